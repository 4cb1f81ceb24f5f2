#include "core/cpr_prepare.h"

#include <array>

#include "core/column.h"
#include "core/fitting.h"

namespace PYM {
namespace {

/// A bend is measured between the points this many before and after it.
constexpr size_t kBendReach = 5;
/// Sharp points at most this many apart belong to one bend.
constexpr size_t kBendLength = 10;
constexpr double kGentlestBend = KELOLUMAREX::Radians(30);

/// The direction that the sampling starts from: the drawing view's normal, signed by the way `axis` runs
/// across the view, or the view's horizontal when `axis` is that normal.
Vec3 ReferenceNormal(const double orientation[9], Vec3 axis) {
    const Vec3 horizontal = Column<3>(orientation, 0), normal = Column<3>(orientation, 2);
    if (IsNegligible(Cross(axis, normal))) return horizontal;
    return Dot(axis, horizontal + Column<3>(orientation, 1)) > 0 ? normal : -normal;
}

/// The index of the sharpest point of the first bend, or of the last point when there is no bend.
size_t FirstBend(const Polyline& points) {
    size_t bend = points.size() - 1;
    double sharpest = kGentlestBend;
    for (size_t i = kBendReach; i + kBendReach < points.size() && i <= bend + kBendLength; ++i) {
        const Vec3 before = points[i] - points[i - kBendReach], after = points[i + kBendReach] - points[i];
        const double angle = std::atan2(Length(Cross(before, after)), Dot(before, after));
        if (angle > sharpest) {
            sharpest = angle;
            bend = i;
        }
    }
    return bend;
}

/// The direction of the least-squares line, from the first point toward the last.
Vec3 LineDirection(std::span<const Vec3> points) {
    std::vector<std::array<double, 3>> coordinates(points.size());
    std::vector<double*> list;
    for (size_t i = 0; i < points.size(); ++i) points[i].CopyTo(list.emplace_back(coordinates[i].data()));

    Vec3 direction, foot;
    double rms = 0, maxDistance = 0;
    pymLineFitting(static_cast<int>(list.size()), list.data(), &direction.x, &direction.y, &direction.z,
                   &foot.x, &foot.y, &foot.z, &rms, &maxDistance);
    return Dot(direction, points.back() - points.front()) < 0 ? -direction : direction;
}

}  // namespace

Polyline CprPrepareStraight(PymReformatContext& context, const double orientation[9], float& step,
                            int maxCount, const Polyline& smoothed) {
    Polyline prepared = CprResamplePath(step, maxCount, smoothed);
    if (prepared.size() < 2) return prepared;
    const Vec3 direction = LineDirection(std::span(prepared).first(FirstBend(prepared) + 1));
    context.pathDirection = direction;
    context.samplingDirection = context.InPlaneDirection(ReferenceNormal(orientation, direction), direction);
    return prepared;
}

Polyline CprPrepareStretched(PymReformatContext& context, const double orientation[9], float& step,
                             int maxCount, const Polyline& smoothed, float angle) {
    const Vec3 chord = smoothed.back() - smoothed.front();
    context.pathDirection = context.Unit(chord);
    const Vec3 unturned =
        context.InPlaneDirection(ReferenceNormal(orientation, chord), context.pathDirection);
    context.samplingDirection = Rotated(unturned, context.pathDirection, angle);
    return CprResamplePath(step, maxCount, smoothed, context.samplingDirection);
}

}  // namespace PYM
