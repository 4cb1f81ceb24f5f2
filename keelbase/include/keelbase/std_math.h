#pragma once

#include "keelbase/api.h"
#include "keelbase/vec3.h"

namespace KELOLUMAREX {

/// A line through `point`; `direction` need not be a unit vector.
struct Line3 {
    Vec3 point;
    Vec3 direction;
};

/// Projections and intersections. Degenerate input gives a finite answer.
class KIT_API CStdMath {
public:
    /// Makes `vector` a unit vector; false, and unchanged, when it is zero or not finite.
    static bool Normalize(Vec3& vector);

    /// The foot of `point` on the plane `normal` . p = `d`; the point itself for a zero normal.
    static Vec3 PointProjection(Vec3 point, Vec3 normal, double d);

    /// The foot of the perpendicular from `point` to a line; `linePoint` for a zero direction.
    static Vec3 PointLineProjection(Vec3 point, Vec3 linePoint, Vec3 lineDirection);

    /// Where two lines meet, or the point of `a` nearest to `b`; `a.point` when they are parallel.
    /// `distance`, if given, receives the gap between that point and `b`.
    static Vec3 Line2LineIntersect(const Line3& a, const Line3& b, double* distance = nullptr);
};

}  // namespace KELOLUMAREX
