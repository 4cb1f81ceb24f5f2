/*
 * Normalises vectors, projects points onto planes and lines, and finds where two lines come
 * nearest.
 */
#include "keelbase/std_math.h"

namespace KELOLUMAREX {
namespace {

/// Below this sine of their angle, where two lines meet is mostly rounding error.
constexpr double kParallelSine = 1e-9;

}  // namespace

bool CStdMath::Normalize(Vec3& vector) {
    const double length = Length(vector);
    // A zero, infinite or NaN length leaves the vector unchanged.
    if (!std::isnormal(length)) return false;
    vector = vector / length;
    return true;
}

Vec3 CStdMath::PointProjection(Vec3 point, Vec3 normal, double d) {
    const double squared = Dot(normal, normal);
    // The plane holds the points whose dot product with the normal is d, and the normal need not
    // have unit length: from the origin, normal (0, 0, 2) and d = 6 give 6 / 4 * 2 = 3 along z.
    return squared > 0 ? point + normal * ((d - Dot(normal, point)) / squared) : point;
}

Vec3 CStdMath::PointLineProjection(Vec3 point, Vec3 linePoint, Vec3 lineDirection) {
    const Vec3 along = Normalized(lineDirection);
    return linePoint + along * Dot(point - linePoint, along);
}

Vec3 CStdMath::Line2LineIntersect(const Line3& a, const Line3& b, double* distance) {
    const Vec3 alongA = Normalized(a.direction);
    const Vec3 alongB = Normalized(b.direction);
    const Vec3 normal = Cross(alongA, alongB);
    // The result lies on line a; for nearly parallel lines it stays at a's own point.
    Vec3 nearest = a.point;
    if (Length(normal) > kParallelSine) {
        nearest += alongA * (Dot(Cross(b.point - a.point, alongB), normal) / Dot(normal, normal));
    }
    if (distance) *distance = Distance(nearest, PointLineProjection(nearest, b.point, b.direction));
    return nearest;
}

}  // namespace KELOLUMAREX
