/// Finds spheres by random-sample consensus over the edge points of their projections.
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "core/sampler.h"
#include "filters/edge_map.h"
#include "filters/sphere_search.h"
#include "pymdll/analysis.h"

using namespace PYM;
using KELOLUMAREX::ClampedCast;

namespace {

using Point = PymPoint2F;

constexpr int kSpheres = 4;
constexpr double kEdgeSigma = 1.2;
constexpr int kDraws = 20000;

// In radii of the sphere.
constexpr double kWindowReach = 2;
constexpr double kCentreReach = 1.5;
constexpr double kRadiusTolerance = 0.5;

// In millimetres.
constexpr float kLeastSeparation = 2;
constexpr double kLineTolerance = 2;
constexpr float kCircleTolerance = 1;

// What a circle needs: its points, their mean deviation in radii, and their number per millimetre of its rim.
constexpr int kFewestInliers = 5;
constexpr double kLargestMeanError = 0.1;
constexpr double kLeastCoverage = 0.55;

/// Stands in for the zero that an upright or level line would divide by.
constexpr double kTiny = 1e-9;

float Distance(Point a, Point b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

struct Circle {
    float DeviationOf(Point point) const { return std::abs(Distance(point, centre) - radius); }

    Point centre;
    float radius;
};

/// y = slope x + intercept.
struct Line {
    static Line Through(Point a, Point b) {
        const double slope = (b.y - a.y) / ((b.x - a.x) + kTiny);
        return {slope, b.y - slope * b.x};
    }

    static Line Bisecting(Point a, Point b) {
        const Line chord = Through(a, b);
        const double slope = -1 / (chord.slope + kTiny), middle = (a.x + b.x) * 0.5;
        return {slope, chord.At(middle) - slope * middle};
    }

    double At(double x) const { return slope * x + intercept; }

    double slope;
    double intercept;
};

/// The 8-bit image, with pixels of one millimetre, of a 16-bit one.
OwnedImage InMillimetres(const PymImage& image) {
    const PymSampler2D<int16_t> grid(image, 0);
    const PymImage size{.width = ClampedCast(grid.x.maximum + 1.0),
                        .height = ClampedCast(grid.y.maximum + 1.0)};
    OwnedImage result(size, ImageType_UInt8);
    auto out = SamplesAs<uint8_t>(result).begin();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            *out++ = ToSample<uint8_t>(pymSampleLinear2D(grid, float(x), float(y)));
    return result;
}

std::vector<Point> EdgePointsAround(const PymImage& image, const Sphere& sphere) {
    OwnedImage edges(image, ImageType_UInt8);
    DetectEdges(image, edges, kEdgeSigma);
    const auto bound = [](double position, int size) { return std::clamp(ClampedCast(position), 0, size); };
    const double reach = kWindowReach * sphere.radius;
    const int left = bound(sphere.seed.x - reach, edges.width),
              right = bound(sphere.seed.x + reach, edges.width);
    const int top = bound(sphere.seed.y - reach, edges.height),
              bottom = bound(sphere.seed.y + reach, edges.height);

    const auto strengths = SamplesAs<const uint8_t>(edges);
    std::vector<Point> points;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (strengths[size_t(y) * edges.width + x] != 0) points.push_back({float(x), float(y)});
    return points;
}

/// The circle through three random points, if it could be the sphere's and a fourth lies on it too.
std::optional<Circle> DrawCircle(std::span<const Point> points, const Sphere& sphere) {
    const auto draw = [&] { return points[std::rand() % points.size()]; };
    const Point p1 = draw(), p2 = draw(), p3 = draw(), p4 = draw();
    if (std::min({Distance(p1, p2), Distance(p2, p3), Distance(p3, p1), Distance(p3, p4)}) < kLeastSeparation)
        return {};
    // The band that counts as collinear lies wholly above the line.
    if (std::abs(p3.y - (Line::Through(p1, p2).At(p3.x) + kLineTolerance)) < kLineTolerance) return {};

    const Line first = Line::Bisecting(p1, p2), second = Line::Bisecting(p2, p3);
    const double x = (first.intercept - second.intercept) / ((second.slope - first.slope) + kTiny);
    const double y = first.At(x), reach = kCentreReach * sphere.radius;
    if (!(std::abs(x - sphere.seed.x) <= reach && std::abs(y - sphere.seed.y) <= reach)) return {};

    const Point centre = {float(x), float(y)};
    const Circle circle = {centre, Distance(p2, centre)};
    if (std::abs(circle.radius - sphere.radius) > kRadiusTolerance * sphere.radius) return {};
    if (circle.DeviationOf(p4) > kCircleTolerance) return {};
    return circle;
}

/// The number of points on the circle, or 0 when they are too few or too loose to make it one.
int Support(const Circle& circle, std::span<const Point> points) {
    int inliers = 0;
    float error = 0;
    for (const Point& point : points) {
        const float deviation = circle.DeviationOf(point);
        if (deviation >= kCircleTolerance) continue;
        ++inliers;
        error += deviation / circle.radius;
    }
    const double rim = 2 * std::numbers::pi * circle.radius;
    const bool accepted = inliers >= kFewestInliers && error / float(inliers) < kLargestMeanError &&
                          inliers / rim >= kLeastCoverage;
    return accepted ? inliers : 0;
}

std::optional<Vec3> FindCrossSectionCentreRansac(const PymImage& volume, CrossSection section,
                                                 const Sphere& sphere) {
    const Sphere projected = {section.FromVolume(sphere.seed), sphere.radius};
    const auto points = EdgePointsAround(InMillimetres(SlabMaximum(volume, section, sphere)), projected);
    if (points.empty()) {
        std::fputs("error input", stdout);
        return {};
    }

    std::optional<Vec3> centre;
    int best = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::optional<Circle> circle = DrawCircle(points, projected);
        const int support = circle ? Support(*circle, points) : 0;
        if (support <= best) continue;
        best = support;
        centre = Vec3{circle->centre.x, circle->centre.y, 0};
    }
    if (!centre) std::fputs("no result", stdout);
    return centre;
}

}  // namespace

bool pymFindSphereCenterRansac(const PymImage* volume, const double radii[4], const double seeds[4][3],
                               double centres[4][3], double quality[4]) {
    if (!volume || !radii || !seeds || !centres || !quality) return false;
    return FindSphereCentres(*volume, kSpheres, radii, seeds, centres, quality,
                             std::bind_front(FindCrossSectionCentreRansac, std::cref(*volume)));
}
