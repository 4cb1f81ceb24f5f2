/// Least squares, and the shapes nearest to sets of points. Too few points are reported on standard error and
/// give NaN.
#pragma once

#include <span>
#include <vector>

#include "core/matrix.h"
#include "keelbase/vec3.h"

namespace PYM {

using KELOLUMAREX::Vec3;

/// Gathers the distances of points from a fitted shape. Every figure is NaN when a distance was, or none
/// came.
class Deviations {
public:
    void Add(double distance);

    double Mean() const { return sum_ / count_; }
    double Rms() const { return std::sqrt(squares_ / count_); }
    double Largest() const { return std::isnan(Mean()) ? Mean() : largest_; }

private:
    double count_ = 0;
    double sum_ = 0;
    double squares_ = 0;
    double largest_ = 0;
};

struct LeastSquares {
    Vector x;
    Deviations residuals;
};

/// The x that brings a x nearest to b. It is not finite when the columns of `a` depend on each other.
LeastSquares SolveLeastSquares(const Matrix& a, const Vector& b);

/// The points p with Dot(normal, p) == offset. The normal has unit length and either sign.
struct PlaneFit {
    Vec3 normal;
    double offset;
    Deviations distances;
};

PlaneFit FitPlane(std::span<const Vec3> points);

struct CircleFit {
    Vec3 centre;
    double radius;
    Vec3 normal;
    Deviations deviations;  ///< From the radius, within the circle's plane.
};

/// Leaves in `points` their coordinates in a frame whose z axis is the circle's normal.
CircleFit FitCircle3D(std::span<Vec3> points);

/// The rotation Rz(yaw) Ry(pitch) Rx(roll), in degrees, at an origin.
struct EulerFrame {
    Vec3 origin;
    double yaw;
    double pitch;
    double roll;
};

/// The frame whose third axis is along `normal` and whose first lies toward `u`.
EulerFrame FrameToEulerAngles(Vec3 origin, Vec3 u, Vec3 normal);

/// Copies a list of pointers to x, y, z. It is empty when the list or any of its pointers is null.
std::vector<Vec3> ReadPoints(int count, double** points);

/// The least-squares line through a point list: its unit direction, of either sign, its point nearest to the
/// origin, and the root-mean-square and largest distance of the points from it.
void pymLineFitting(int count, double** points, double* dirX, double* dirY, double* dirZ, double* pointX,
                    double* pointY, double* pointZ, double* rms, double* maxDistance);

}  // namespace PYM
