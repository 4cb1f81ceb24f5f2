#include "core/path_curve.h"

#include <cstdio>

#include "core/reformat_context.h"

namespace PYM {
namespace {

/// Stands in for the chord between two points that coincide.
constexpr double kShortestChord = 1e-6;
constexpr double kWidestSmoothGap = 0.5;
/// Enough for a few hundred metres of path.
constexpr int kMostSmoothSamples = 1 << 20;
/// A length that falls short of a whole number of steps only by rounding still gets its last point.
constexpr double kStepRounding = 1e-6;

double WidestGap(const Polyline& points) {
    double widest = 0;
    for (size_t i = 1; i < points.size(); ++i) widest = std::max(widest, Distance(points[i - 1], points[i]));
    return widest;
}

/// The length of the polyline up to each point, leaving out its movement along the unit direction `ignored`.
std::vector<double> RunningLengths(const Polyline& points, Vec3 ignored = {}) {
    std::vector<double> lengths = {0};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 segment = points[i] - points[i - 1];
        lengths.push_back(lengths.back() + Length(segment - ignored * Dot(segment, ignored)));
    }
    return lengths;
}

}  // namespace

PymPathSpline::PymPathSpline(Polyline points, bool closed) : points_(std::move(points)) {
    if (points_.size() < 2) {
        std::printf("Cannot compute a spline with less than 2 points. # of points is: %zu ", points_.size());
        points_.assign(2, Vec3{});
    }
    if (closed) points_.push_back(points_.front());
    knots_ = RunningLengths(points_);
    Compute(closed);
}

double PymPathSpline::Spacing(size_t interval) const {
    return std::max(knots_[interval + 1] - knots_[interval], kShortestChord);
}

/// The mean slope over an interval.
Vec3 PymPathSpline::Chord(size_t interval) const {
    return (points_[interval + 1] - points_[interval]) / Spacing(interval);
}

/// The slopes s, equal to `endSlope` at both ends, for which at each inner knot k, with h the spacings,
/// h[k] s[k-1] + 2 (h[k-1] + h[k]) s[k] + h[k-1] s[k+1] = sides[k]. The diagonal dominates, so no pivot is
/// small.
Polyline PymPathSpline::SolveSlopes(Polyline sides, Vec3 endSlope) const {
    Polyline slopes = std::move(sides);
    slopes.front() = slopes.back() = endSlope;
    std::vector<double> upper(slopes.size());
    for (size_t k = 1; k + 1 < slopes.size(); ++k) {
        const double before = Spacing(k - 1), after = Spacing(k);
        const double pivot = 2 * (before + after) - after * upper[k - 1];
        upper[k] = before / pivot;
        slopes[k] = (slopes[k] - slopes[k - 1] * after) / pivot;
    }
    for (size_t k = slopes.size() - 2; k > 0; --k) slopes[k] -= slopes[k + 1] * upper[k];
    return slopes;
}

/// Finds the slopes that make the curvature continuous.
void PymPathSpline::Compute(bool closed) {
    const auto side = [&](size_t before, size_t after) {
        return 3 * (Chord(after) * Spacing(before) + Chord(before) * Spacing(after));
    };
    const size_t last = points_.size() - 1;
    Polyline sides(points_.size());
    for (size_t k = 1; k < last; ++k) sides[k] = side(k - 1, k);
    slopes_ = SolveSlopes(sides, {});
    if (!closed) return;

    // Every slope is linear in the one at the seam, which the seam's own equation then fixes.
    const Polyline response = SolveSlopes(Polyline(points_.size()), {1, 0, 0});
    const double before = Spacing(last - 1), after = Spacing(0);
    const Vec3 seam = (side(last - 1, 0) - slopes_[last - 1] * after - slopes_[1] * before) /
                      (2 * (before + after) + response[last - 1].x * after + response[1].x * before);
    slopes_ = SolveSlopes(sides, seam);
}

size_t PymPathSpline::FindInterval(double t) const {
    return std::lower_bound(knots_.begin() + 1, knots_.end() - 1, t) - knots_.begin() - 1;
}

Vec3 PymPathSpline::Evaluate(double t) const {
    t = std::clamp(t, 0.0, Length());
    const size_t k = FindInterval(t);
    const double dt = t - knots_[k], h = Spacing(k);
    const Vec3 square = (3 * Chord(k) - 2 * slopes_[k] - slopes_[k + 1]) / h;
    const Vec3 cube = (slopes_[k] + slopes_[k + 1] - 2 * Chord(k)) / (h * h);
    return ((cube * dt + square) * dt + slopes_[k]) * dt + points_[k];
}

Polyline CprSmoothPath(const PymPathSpline& spline) {
    for (int count = 12; count <= kMostSmoothSamples; count += count / 5) {
        Polyline samples(count);
        for (int i = 0; i < count; ++i) samples[i] = spline.Evaluate(i / (count - 1.0) * spline.Length());
        if (WidestGap(samples) <= kWidestSmoothGap) return samples;
    }
    return {};
}

Polyline CprResamplePath(float& step, int maxCount, const Polyline& points, Vec3 ignored) {
    const std::vector<double> lengths = RunningLengths(points, ignored);
    const double steps = lengths.back() / step + kStepRounding;
    const bool limited = steps >= maxCount;
    if (limited) step = static_cast<float>(lengths.back() / maxCount);

    Polyline samples(limited ? maxCount : static_cast<int>(steps) + 1);
    size_t segment = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double target = static_cast<double>(i) * step;
        while (segment + 2 < points.size() && lengths[segment + 1] < target) ++segment;
        const double length = lengths[segment + 1] - lengths[segment];
        const double fraction = length > 0 ? std::min((target - lengths[segment]) / length, 1.0) : 0;
        samples[i] = points[segment] + (points[segment + 1] - points[segment]) * fraction;
    }
    return samples;
}

Vec3 PathTangent(const Polyline& points, size_t index) {
    const size_t last = points.size() - 1;
    Vec3 tangent = index < last ? points[index + 1] - points[index] : points[last] - points[last - 1];
    if (IsNegligible(tangent) && last >= 2)
        tangent = index + 2 <= last ? points[index + 2] - points[index] : points[last - 2] - points[last];
    return IsNegligible(tangent) ? Vec3{} : tangent;
}

}  // namespace PYM
