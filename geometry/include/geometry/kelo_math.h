#pragma once

#include "keelbase/api.h"
#include "keelbase/vec3.h"

namespace KELOGEOMETRY {

/// A position or a direction in world millimetres.
using Point3D = KELOLUMAREX::Vec3;

/// A position in a pane's pixels, origin bottom left.
struct Point2D {
    int x = 0;
    int y = 0;

    bool operator==(const Point2D&) const = default;
};

/// Vector helpers. Angles are degrees, and degenerate input gives a finite answer.
class KIT_API KeloMath {
public:
    static void Duplicate(Point3D source, Point3D& out) { out = source; }
    static void Subtraction(Point3D a, Point3D b, Point3D& out) { out = a - b; }
    static void Cross(Point3D a, Point3D b, Point3D& out) { out = KELOLUMAREX::Cross(a, b); }
    static void Normalize(Point3D& vector) { vector = Normalized(vector); }
    /// Reverses the vector.
    static void Relative(Point3D& vector) { vector = -vector; }
    static double Norm(Point3D vector) { return Length(vector); }
    /// The distance itself, not its square.
    static double Distance2BetweenPoints(Point3D a, Point3D b) { return Distance(a, b); }

    /// Unsigned, 0 to 180, and as exact near those ends as anywhere else; 0 for a zero vector.
    static double AngleBetween(Point3D a, Point3D b);

    /// Whether `vector` is perpendicular to both `a` and `b`.
    static bool VectorVerticaiPlane(Point3D vector, Point3D a, Point3D b);

    /// The distance from the endless line through `a` and `b`; from `a` when the two coincide.
    static double PointLineDistance_2D(Point2D point, Point2D a, Point2D b);

    /// The distance from the nearest point between `a` and `b`.
    static double PointSegmentDistance(Point3D point, Point3D a, Point3D b);

    /// `point` turned right-handedly about an axis through the origin; unchanged for a zero axis.
    static Point3D PointRotateByAxis(Point3D point, Point3D axis, double degrees);

    /// The component of `vector` along `direction`; false, and `out` untouched, for a zero direction.
    static bool ProjectVector(Point3D vector, Point3D direction, Point3D& out);
};

}  // namespace KELOGEOMETRY
