#include <vector>

#include "keelbase/clamp.h"
#include "keelbase/mv_math.h"
#include "keelbase/std_math.h"
#include "mosslib/kmath.h"
#include "src/roi_samples.h"

namespace KELOLUMAREX {
namespace {

using mv_math::Matrix;

constexpr KMath kMath;

/// A continuous index this close to a whole one is that pixel's centre, missed only by the arithmetic of the
/// projection; the rule for centres on an edge needs to see it there, so that tiles share their edge pixels.
constexpr double kOnCentre = 1e-6;

double Snapped(double index) {
    const double whole = std::round(index);
    return std::abs(index - whole) < kOnCentre ? whole : index;
}

/// The columns at which the edges cross a row, ascending. The centres from an even crossing up to, but not
/// including, the next are inside: the rule of `KMath::PointInPolygon2D`, a row at a time. So a centre on a
/// left or top edge is inside, and one on a right or bottom edge is not.
std::vector<double> Crossings(std::span<const Vec3> corners, int row) {
    std::vector<double> columns;
    Vec3 b = corners.back();
    for (const Vec3 a : corners) {
        if ((a.y <= row) != (b.y <= row)) columns.push_back((b.x - a.x) * (row - a.y) / (b.y - a.y) + a.x);
        b = a;
    }
    std::ranges::sort(columns);
    return columns;
}

/// The samples whose centres lie inside a polygon of continuous indices, on which a whole index is a centre.
std::vector<float> SamplesInside(const Image2D& image, std::span<const Vec3> corners) {
    std::vector<float> values;
    const auto isFinite = [](Vec3 corner) { return std::isfinite(corner.x) && std::isfinite(corner.y); };
    if (image.width <= 0 || !std::ranges::all_of(corners, isFinite)) return values;
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vec3::y);
    for (int j = std::max(ClampedCeil(top.y), 0); j < std::min(ClampedCeil(bottom.y), image.height); ++j) {
        const float* row = static_cast<const float*>(image.data) + std::ptrdiff_t{j} * image.width;
        const auto pixelAt = [&](double column) {
            return row + std::clamp(ClampedCeil(column), 0, image.width);
        };
        const std::vector<double> columns = Crossings(corners, j);
        if (std::ranges::any_of(columns, [](double column) { return std::isnan(column); })) continue;
        for (std::size_t n = 0; n + 1 < columns.size(); n += 2) {
            values.insert(values.end(), pixelAt(columns[n]), pixelAt(columns[n + 1]));
        }
    }
    return values;
}

/// Whether `contains` holds for a corner of pixel (i, j), given as millimetres in the image's plane.
template <class Contains>
bool AnyCorner(const Image2D& image, int i, int j, Contains contains) {
    if (i < 0 || i >= image.width || j < 0 || j >= image.height) return false;
    for (const double x : {i - 0.5, i + 0.5}) {
        for (const double y : {j - 0.5, j + 0.5}) {
            if (contains(Vec3{x * image.spacing[0], y * image.spacing[1], 0})) return true;
        }
    }
    return false;
}

}  // namespace

bool CROIStatistic::GetPolygonROIInfo(const Image2D* image, int32_t count, const double* points,
                                      ROIInfo& info) const {
    info = {};
    if (count < 1) return true;
    std::vector<Vec3> corners;
    Vec3 low{INFINITY, INFINITY};
    Vec3 high = -low;
    for (int32_t n = 0; n < count; ++n) {
        Vec3 index;
        getIndex(points + 3 * n, image, index.x, index.y);
        low = Min(low, index);
        high = Max(high, index);
        corners.push_back({Snapped(index.x), Snapped(index.y)});
        info.perimeter += kMath.DistancePnt2Pnt(points + 3 * n, points + 3 * ((n + 1) % count));
    }
    info.extentX = (high.x - low.x) * image->spacing[0];
    info.extentY = (high.y - low.y) * image->spacing[1];
    info.area = kMath.ComputeArea(count, points, nullptr);
    if (!image->data) return true;
    Summarize(SamplesInside(*image, corners), info);
    return true;
}

void CROIStatistic::getIndex(const double* world, const Image2D* image, double& i, double& j) const {
    const Matrix toWorld = Matrix::FromRows(image->matrix);
    const Vec3 normal = toWorld.GetCol(2);
    const Vec3 onPlane = CStdMath::PointProjection(Vec3::From(world), normal, Dot(normal, toWorld.GetCol(3)));
    const Vec3 mm = toWorld.Inverse().TransformPoint(onPlane);
    i = mm.x / image->spacing[0];
    j = mm.y / image->spacing[1];
}

bool CROIStatistic::isInPolygon2D(const Image2D* image, int32_t i, int32_t j, int32_t count,
                                  const double* points) const {
    return AnyCorner(*image, i, j, [&](Vec3 corner) {
        const double point[] = {corner.x, corner.y};
        return kMath.PointInPolygon2D(point, count, points) == 1;
    });
}

bool CROIStatistic::isInPolygon(const Image2D* image, int32_t i, int32_t j, int32_t count,
                                const double* points, const double* bounds) const {
    const Matrix toWorld = Matrix::FromRows(image->matrix);
    double normal[3];
    toWorld.GetCol(2).CopyTo(normal);
    return AnyCorner(*image, i, j, [&](Vec3 corner) {
        double point[3];
        toWorld.TransformPoint(corner).CopyTo(point);
        return kMath.PointInPolygon(point, count, points, bounds, normal) == 1;
    });
}

}  // namespace KELOLUMAREX
