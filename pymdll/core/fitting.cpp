/*
 * Fits lines, planes and circles to points by least squares. The line and plane fits take the
 * centroid and covariance of the points, whose singular vectors give the directions of most and
 * least spread. The circle fit builds on the plane fit: it turns the points into a frame whose z
 * axis is the plane's normal, solves a linear system in two dimensions, and turns the centre back.
 * Deviations gathers the errors, and NaN runs through to the results when points are too few.
 */
#include "core/fitting.h"

#include <algorithm>
#include <functional>

#include "core/singular_values.h"
#include "pymdll/geometry.h"

namespace PYM {
namespace {

using KELOLUMAREX::Degrees;
using KELOLUMAREX::Radians;

constexpr Vec3 kUndefined = {NAN, NAN, NAN};
constexpr Vec3 kAxisX = {1, 0, 0}, kAxisY = {0, 1, 0}, kAxisZ = {0, 0, 1};

/// Within this many degrees of a pitch of 90, yaw and roll turn about one axis and cannot be told apart.
constexpr double kGimbalLock = 0.0005;

bool Enough(std::span<const Vec3> points, size_t least) {
    if (points.size() < least) ReportTooFewRows();
    return points.size() >= least;
}

struct Moments {
    Vec3 mean;
    Matrix covariance;
};

// Divides by the count, not by one less; this scale does not alter the singular vectors.
Moments MeanAndCovariance(std::span<const Vec3> points) {
    const auto count = static_cast<double>(points.size());
    Vec3 sum;
    for (const Vec3& point : points) sum += point;
    Moments moments{sum / count, Matrix(3, 3)};
    for (int row = 0; row < 3; ++row) {
        Vec3 products;
        for (const Vec3& point : points) products += (point - moments.mean) * (point - moments.mean)[row];
        (products / count).CopyTo(moments.covariance[row]);
    }
    return moments;
}

/// The left singular vector of the first singular value that no other one beats.
template <class Beats>
Vec3 SingularVector(const Matrix& matrix, Beats beats) {
    const auto [u, w, v] = DecomposeSingularValues(matrix);
    // Ties keep the earlier value, and a NaN beats nothing, so the index stays valid.
    int best = 0;
    for (int i = 1; i < w.Size(); ++i)
        if (beats(w[i], w[best])) best = i;
    return {u[0][best], u[1][best], u[2][best]};
}

// The direction of least spread, which for points near a plane is its normal.
Vec3 SmallestSingularVector(const Matrix& matrix) {
    return Normalized(SingularVector(matrix, std::less()));
}

Vec3 LargestSingularVector(const Matrix& matrix) {
    return SingularVector(matrix, std::greater());
}

/// Fits x^2 + y^2 + D x + E y + F = 0, ignoring z.
CircleFit FitCircle2D(std::span<const Vec3> points) {
    const int count = static_cast<int>(points.size());
    Matrix rows(count, 3);
    Vector squares(count);
    for (int i = 0; i < count; ++i) {
        Vec3{points[i].x, points[i].y, 1}.CopyTo(rows[i]);
        squares[i] = -(points[i].x * points[i].x + points[i].y * points[i].y);
    }
    const Vector factors = SolveLeastSquares(rows, squares).x;
    // The points (0, 0), (2, 0) and (1, 1) give D = -2, E = 0 and F = 0, hence the centre (1, 0)
    // and the radius sqrt(1 - 0) = 1.
    const Vec3 centre = {-factors[0] / 2, -factors[1] / 2, 0};
    CircleFit circle{centre, std::sqrt(Dot(centre, centre) - factors[2]), kAxisZ};
    for (const Vec3& point : points)
        circle.deviations.Add(std::abs(Distance(Vec3{point.x, point.y, 0}, centre) - circle.radius));
    return circle;
}

// A vector at right angles to `normal`, not of unit length: (2, 4, 0) gives (-2, 1, 0), and -4 + 4
// = 0. When x is 0 the x axis is already perpendicular, and no division by zero occurs.
Vec3 Perpendicular(Vec3 normal) {
    return normal.x != 0 ? Vec3{-normal.y / normal.x, 1, 0} : kAxisX;
}

// Undoes OutOfFrame, so the turns are negated and taken in the opposite order. Neither applies the
// frame's origin, which FitCircle3D leaves at zero.
Vec3 IntoFrame(Vec3 point, const EulerFrame& frame) {
    point = Rotated(point, kAxisZ, -Radians(frame.yaw));
    point = Rotated(point, kAxisY, -Radians(frame.pitch));
    return Rotated(point, kAxisX, -Radians(frame.roll));
}

Vec3 OutOfFrame(Vec3 point, const EulerFrame& frame) {
    point = Rotated(point, kAxisX, Radians(frame.roll));
    point = Rotated(point, kAxisY, Radians(frame.pitch));
    return Rotated(point, kAxisZ, Radians(frame.yaw));
}

void Write(Vec3 vector, double* x, double* y, double* z) {
    *x = vector.x;
    *y = vector.y;
    *z = vector.z;
}

}  // namespace

void Deviations::Add(double distance) {
    ++count_;
    sum_ += distance;
    squares_ += distance * distance;
    // std::max drops a NaN distance here, but the sum keeps it, which is how Largest can tell.
    largest_ = std::max(largest_, distance);
}

LeastSquares SolveLeastSquares(const Matrix& a, const Vector& b) {
    LeastSquares solution{a.Inverse() * b};
    const Vector reached = a * solution.x;
    for (int row = 0; row < a.Rows(); ++row) solution.residuals.Add(std::abs(reached[row] - b[row]));
    return solution;
}

// The plane passes through the centroid, so its offset is the centroid's dot product with the
// normal: (1, 2, 5) and (0, 0, 1) give 5.
PlaneFit FitPlane(std::span<const Vec3> points) {
    if (!Enough(points, 3)) return {kUndefined, NAN};
    const auto [centroid, covariance] = MeanAndCovariance(points);
    const Vec3 normal = SmallestSingularVector(covariance);
    PlaneFit plane{normal, Dot(normal, centroid)};
    for (const Vec3& point : points) plane.distances.Add(std::abs(Dot(point - centroid, normal)));
    return plane;
}

// `u` need not be perpendicular to `normal`, as the cross products drop its part along the normal.
// The axes x, y and z are the columns of the rotation, from which the angles are read.
EulerFrame FrameToEulerAngles(Vec3 origin, Vec3 u, Vec3 normal) {
    const Vec3 z = Normalized(normal);
    const Vec3 y = Normalized(Cross(z, u));
    const Vec3 x = Cross(y, z);
    const double pitch = Degrees(std::atan2(-x.z, std::hypot(x.x, x.y)));
    // Here x.x and x.y vanish, so yaw is set to 0 and roll takes the whole turn. The y axis is
    // then (sin roll, cos roll, 0); at -90 it is (-sin roll, cos roll, 0), hence the other sign
    // below.
    if (std::abs(pitch - 90) < kGimbalLock) return {origin, 0, 90, Degrees(std::atan2(y.x, y.y))};
    if (std::abs(pitch + 90) < kGimbalLock) return {origin, 0, -90, Degrees(std::atan2(-y.x, y.y))};
    return {origin, Degrees(std::atan2(x.y, x.x)), pitch, Degrees(std::atan2(y.z, z.z))};
}

CircleFit FitCircle3D(std::span<Vec3> points) {
    if (!Enough(points, 3)) return {kUndefined, NAN, kUndefined};
    const Vec3 normal = FitPlane(points).normal;
    // The choice of `u` only fixes the turn about the normal, which affects neither the circle's
    // centre nor its radius.
    const EulerFrame frame = FrameToEulerAngles({}, Perpendicular(normal), normal);
    for (Vec3& point : points) point = IntoFrame(point, frame);

    CircleFit circle = FitCircle2D(points);
    // FitCircle2D ignores z, so the first point supplies the height in the frame before the centre
    // is turned back.
    circle.centre = OutOfFrame({circle.centre.x, circle.centre.y, points[0].z}, frame);
    circle.normal = normal;
    return circle;
}

std::vector<Vec3> ReadPoints(int count, double** points) {
    std::vector<Vec3> copies;
    for (int i = 0; points && i < count; ++i) {
        // One null pointer empties the list, so that the fits report too few points rather than
        // use some of them.
        if (!points[i]) return {};
        copies.push_back(Vec3::From(points[i]));
    }
    return copies;
}

void pymLineFitting(int count, double** points, double* dirX, double* dirY, double* dirZ, double* pointX,
                    double* pointY, double* pointZ, double* rms, double* maxDistance) {
    const std::vector<Vec3> copies = ReadPoints(count, points);
    const auto [centroid, covariance] = MeanAndCovariance(copies);
    // With fewer than 2 points, the NaN direction makes the distances and the written point NaN as
    // well.
    const Vec3 direction = Enough(copies, 2) ? LargestSingularVector(covariance) : kUndefined;
    Deviations distances;
    // The direction has unit length, so the cross product's length is the distance from the line.
    for (const Vec3& point : copies) distances.Add(Length(Cross(point - centroid, direction)));

    Write(direction, dirX, dirY, dirZ);
    // Takes from the centroid its part along the line: (3, 4, 0) with the direction (1, 0, 0)
    // gives (0, 4, 0).
    Write(centroid - direction * Dot(direction, centroid), pointX, pointY, pointZ);
    *rms = distances.Rms();
    *maxDistance = distances.Largest();
}

}  // namespace PYM

void pymPlaneFitting(int count, double** points, double* a, double* b, double* c, double* d, double* rms,
                     double* maxDistance) {
    if (!a || !b || !c || !d || !rms || !maxDistance) return;
    const PYM::PlaneFit plane = PYM::FitPlane(PYM::ReadPoints(count, points));
    PYM::Write(plane.normal, a, b, c);
    *d = plane.offset;
    *rms = plane.distances.Rms();
    *maxDistance = plane.distances.Largest();
}

void pymCircleFitting(int count, double** points, double* cx, double* cy, double* cz, double* radius,
                      double* nx, double* ny, double* nz, double* meanDeviation, double* maxDeviation) {
    if (!cx || !cy || !cz || !radius || !nx || !ny || !nz || !meanDeviation || !maxDeviation) return;
    std::vector<PYM::Vec3> copies = PYM::ReadPoints(count, points);
    const PYM::CircleFit circle = PYM::FitCircle3D(copies);
    // FitCircle3D has turned the copies into the circle's frame, and these coordinates overwrite
    // the caller's points. Too few points come back unchanged; a null list or entry leaves
    // `copies` empty, so nothing is written.
    for (size_t i = 0; i < copies.size(); ++i) copies[i].CopyTo(points[i]);
    PYM::Write(circle.centre, cx, cy, cz);
    PYM::Write(circle.normal, nx, ny, nz);
    *radius = circle.radius;
    *meanDeviation = circle.deviations.Mean();
    *maxDeviation = circle.deviations.Largest();
}
