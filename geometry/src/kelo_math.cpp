/*
 * Does the arithmetic on angles, distances, rotations and projections that shapes need. The
 * functions keep no state and take world or pixel coordinates alike.
 */
#include "geometry/kelo_math.h"

#include <algorithm>
#include <cmath>

#include "keelbase/std_math.h"

namespace KELOGEOMETRY {

double KeloMath::AngleBetween(Point3D a, Point3D b) {
    // The arc cosine of the dot product would lose half the digits near 0 and 180 degrees.
    const double sine = Length(KELOLUMAREX::Cross(a, b));
    const double cosine = Dot(a, b);
    // Both are zero when a vector has no length; the angle is then taken as 0.
    return sine == 0 && cosine == 0 ? 0 : KELOLUMAREX::Degrees(std::atan2(sine, cosine));
}

bool KeloMath::VectorVerticaiPlane(Point3D vector, Point3D a, Point3D b) {
    // Directions come from headers that hold about six digits.
    constexpr double kLargestCosine = 1e-5;
    const auto isPerpendicular = [&](Point3D other) {
        // Allows about 0.0006 degrees off a right angle, whichever way the vector points.
        return std::abs(Dot(Normalized(vector), Normalized(other))) <= kLargestCosine;
    };
    return isPerpendicular(a) && isPerpendicular(b);
}

// The line runs on beyond `a` and `b`, unlike the segment in `PointSegmentDistance`.
double KeloMath::PointLineDistance_2D(Point2D point, Point2D a, Point2D b) {
    const auto widen = [](Point2D p) {
        return Point3D{static_cast<double>(p.x), static_cast<double>(p.y), 0};
    };
    return Distance(widen(point),
                    KELOLUMAREX::CStdMath::PointLineProjection(widen(point), widen(a), widen(b) - widen(a)));
}

double KeloMath::PointSegmentDistance(Point3D point, Point3D a, Point3D b) {
    const Point3D along = b - a;
    const double lengthSquared = Dot(along, along);
    // Clamping makes the nearer end count beyond the segment. From (0, 0, 0) to (10, 0, 0), the
    // point (13, 4, 0) has share 1.3, cut to 1, and distance 5.
    const double share = lengthSquared > 0 ? std::clamp(Dot(point - a, along) / lengthSquared, 0.0, 1.0) : 0;
    return Distance(point, a + along * share);
}

Point3D KeloMath::PointRotateByAxis(Point3D point, Point3D axis, double degrees) {
    return axis == Point3D{} ? point : Rotated(point, Normalized(axis), KELOLUMAREX::Radians(degrees));
}

bool KeloMath::ProjectVector(Point3D vector, Point3D direction, Point3D& out) {
    const double lengthSquared = Dot(direction, direction);
    // `out` keeps its old value when there is no direction to project on.
    if (lengthSquared == 0) return false;
    out = direction * (Dot(vector, direction) / lengthSquared);
    return true;
}

}  // namespace KELOGEOMETRY
