/*
 * Projects points onto planes, measures their distance from lines, and finds where two lines come
 * nearest, the last by least squares.
 */
#include "core/lines.h"

#include "core/fitting.h"

namespace PYM {

Vec3 ProjectPointToPlane(Vec3 point, Vec3 normal, double offset) {
    return point + normal * (offset - Dot(normal, point));
}

// Dividing by the direction's length lets it be any but 0.
double PointLineDistance(Vec3 point, const Line3D& line) {
    const Vec3 direction = Vec3::From(line.direction);
    return Length(Cross(point - Vec3::From(line.point), direction)) / Length(direction);
}

LineApproach IntersectLines(const Line3D& line1, const Line3D& line2) {
    // Solves s * d1 - t * d2 = gap, which is where both lines reach one point, hence the minus
    // sign. Parallel lines make the columns dependent, and the result is not finite.
    Matrix directions(3, 2);
    Vector gap(3);
    for (int axis = 0; axis < 3; ++axis) {
        directions[axis][0] = line1.direction[axis];
        directions[axis][1] = -line2.direction[axis];
        gap[axis] = line2.point[axis] - line1.point[axis];
    }
    const double along = SolveLeastSquares(directions, gap).x[0];
    const Vec3 point = Vec3::From(line1.point) + Vec3::From(line1.direction) * along;
    return {point, PointLineDistance(point, line2)};
}

}  // namespace PYM
