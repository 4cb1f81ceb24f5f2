/// From a few control points to points at equal steps along a smooth curve, in volume millimetres.
#pragma once

#include <vector>

#include "keelbase/vec3.h"

namespace PYM {

using KELOLUMAREX::Vec3;
using Polyline = std::vector<Vec3>;

/// A cubic spline through points, whose parameter is the length of the chords between them. An open one has
/// zero slope at both ends; a closed one is periodic. With fewer than 2 points it stays at the origin.
class PymPathSpline {
public:
    PymPathSpline(Polyline points, bool closed);

    /// The parameter at the curve's end.
    double Length() const { return knots_.back(); }

    /// The point at the parameter `t`, or the nearer end.
    Vec3 Evaluate(double t) const;

private:
    double Spacing(size_t interval) const;
    Vec3 Chord(size_t interval) const;
    size_t FindInterval(double t) const;
    Polyline SolveSlopes(Polyline sides, Vec3 endSlope) const;
    void Compute(bool closed);

    Polyline points_;  ///< A closed curve repeats its first point at the end.
    std::vector<double> knots_;
    Polyline slopes_;
};

/// Samples of the spline at equal parameter steps, at most 0.5 mm apart. Empty when the curve is too long for
/// any patient.
Polyline CprSmoothPath(const PymPathSpline& spline);

/// Points `step` apart along at least 2 `points`, measured across the unit direction `ignored` (zero for the
/// true arc length). When there would be more than `maxCount`, `step` grows so that there are exactly that
/// many, the last being one step short of the end.
Polyline CprResamplePath(float& step, int maxCount, const Polyline& points, Vec3 ignored = {});

/// The path's direction at a point, not normalised; zero when its neighbours coincide with it.
Vec3 PathTangent(const Polyline& points, size_t index);

}  // namespace PYM
