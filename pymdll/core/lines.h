/// Points, lines and planes in space.
#pragma once

#include "keelbase/vec3.h"
#include "pymdll/geometry.h"

namespace PYM {

using KELOLUMAREX::Vec3;

/// The nearest point of the plane of all p with Dot(normal, p) == offset. `normal` has unit length.
Vec3 ProjectPointToPlane(Vec3 point, Vec3 normal, double offset);

double PointLineDistance(Vec3 point, const Line3D& line);

struct LineApproach {
    Vec3 point;       ///< The point of the first line that is nearest to the second.
    double distance;  ///< From that point to the second line.
};

/// Not finite for parallel lines.
LineApproach IntersectLines(const Line3D& line1, const Line3D& line2);

}  // namespace PYM
