/*
 * Offers small geometric calculations on raw pointers: rotations of 4x4 matrices, angles,
 * distances, projections and intersections. The pointers are checked first, and the work then goes
 * to Matrix, Vec3 and the line functions or is done directly in floats. A null pointer leaves the
 * outputs untouched, or gives NaN where a number is returned.
 */
#include "pymdll/geometry.h"

#include <algorithm>

#include "core/lines.h"
#include "core/matrix.h"

using namespace PYM;

namespace {

// `rotate` picks the axis. The four rows are separate arrays, so they are copied into a Matrix and
// the result is copied back; one null row leaves the others as they were.
void Rotate(double** rows, Matrix (Matrix::*rotate)(double) const, double angle) {
    if (!rows || std::count(rows, rows + 4, nullptr) > 0) return;
    Matrix matrix(4, 4);
    for (int row = 0; row < 4; ++row) std::copy_n(rows[row], 4, matrix[row]);
    matrix = (matrix.*rotate)(angle);
    for (int row = 0; row < 4; ++row) std::copy_n(matrix[row], 4, rows[row]);
}

/// Radians.
template <class Number>
double AngleBetween(const Number a[3], const Number b[3]) {
    if (!a || !b) return NAN;
    const double cosine = Dot(Vector(a[0], a[1], a[2]).Normalize(), Vector(b[0], b[1], b[2]).Normalize());
    // Rounding can take the cosine of parallel vectors beyond 1.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

float DotProduct(const float a[3], const float b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

/// Where a line meets the plane through `planePoint` with the normal `n`, in single precision.
void MeetPlane(const float n[3], const float planePoint[3], const float dir[3], const float linePoint[3],
               float out[3]) {
    float gap[3];
    for (int axis = 0; axis < 3; ++axis) gap[axis] = planePoint[axis] - linePoint[axis];
    // With n = (0, 0, 1), a plane at z = 5, a line from z = 1 and a dir of z = 2, this is 4 / 2 =
    // 2 steps of `dir`. The length of `n` cancels, so it need not be 1.
    const float along = DotProduct(gap, n) / DotProduct(dir, n);
    for (int axis = 0; axis < 3; ++axis) out[axis] = linePoint[axis] + along * dir[axis];
}

}  // namespace

void pymMatrix4x4RoateX(double** m, double angle) {
    Rotate(m, &Matrix::RotateX, angle);
}

void pymMatrix4x4RoateY(double** m, double angle) {
    Rotate(m, &Matrix::RotateY, angle);
}

void pymMatrix4x4RoateZ(double** m, double angle) {
    Rotate(m, &Matrix::RotateZ, angle);
}

// The direction is from a to b; equal points give NaN.
void pymGetVectorNormalized(const double a[3], const double b[3], double out[3]) {
    if (!a || !b || !out) return;
    const Vec3 difference = Vec3::From(b) - Vec3::From(a);
    (difference / Length(difference)).CopyTo(out);
}

// The normal must have unit length, since ProjectPointToPlane does not divide by it. A point at z
// = 5 with the normal (0, 0, 1) and d = 2 lands at z = 2.
void pymPointProjection(double x, double y, double z, double nx, double ny, double nz, double d, double* outX,
                        double* outY, double* outZ) {
    if (!outX || !outY || !outZ) return;
    const Vec3 foot = ProjectPointToPlane({x, y, z}, {nx, ny, nz}, d);
    *outX = foot.x;
    *outY = foot.y;
    *outZ = foot.z;
}

// Gives degrees, whereas pymAngleBetweenvectors gives radians.
double pymGetAngleInVectors(const double a[3], const double b[3]) {
    return KELOLUMAREX::Degrees(AngleBetween(a, b));
}

float pymAngleBetweenvectors(const float a[3], const float b[3]) {
    return static_cast<float>(AngleBetween(a, b));
}

// The point lies on line1, and the distance is measured from there to line2.
void pymLine2LineIntersect(const Line3D* line1, const Line3D* line2, double out[3], double* distance) {
    if (!line1 || !line2 || !out || !distance) return;
    const LineApproach approach = IntersectLines(*line1, *line2);
    approach.point.CopyTo(out);
    *distance = approach.distance;
}

void pymCalPlaneLineIntersectPoint(const float n[3], const float planePoint[3], const float dir[3],
                                   const float linePoint[3], float out[3]) {
    if (!n || !planePoint || !dir || !linePoint || !out) return;
    // A line parallel to the plane has no single meeting point and is answered by -1 in all three
    // coordinates, which a true intersection can also have.
    if (DotProduct(dir, n) == 0)
        std::fill_n(out, 3, -1.f);
    else
        MeetPlane(n, planePoint, dir, linePoint, out);
}

float pymSpacingBetweenPoints(const float a[3], const float b[3]) {
    return a && b ? static_cast<float>(Distance(Vec3::From(a), Vec3::From(b))) : NAN;
}

// The foot is where the line meets the plane through `p` at right angles to it, so `dir` also
// serves as the normal.
void CalPedal(const float p[3], const float linePoint[3], const float dir[3], float foot[3]) {
    if (p && linePoint && dir && foot) MeetPlane(dir, p, dir, linePoint, foot);
}

// The points (1, 3) and (3, 7) give slope 2 and intercept 3 - 2 * 1 = 1. Points with equal x give
// a slope that is not finite.
void pymTwopointsTOline(PymPoint2F a, PymPoint2F b, float* slope, float* intercept) {
    if (!slope || !intercept) return;
    *slope = (b.y - a.y) / (b.x - a.x);
    *intercept = a.y - *slope * a.x;
}
