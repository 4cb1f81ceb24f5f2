/*
 * Normalises directions for a reformation, and checks the volumes and paths given to it.
 */
#include "core/reformat_context.h"

#include "core/samples.h"

namespace PYM {

Vec3 PymReformatContext::Unit(Vec3 vector) {
    constexpr double kShortestDirection = 1e-8;
    const double length = Length(vector);
    if (length > kShortestDirection) return vector / length;
    // Keeps an earlier failure instead of overwriting it.
    if (!Failed()) status = PymStatus_Degenerate;
    return vector;
}

bool IsVolume(const PymImage* volume) {
    return HasSamples(volume) && volume->kind == ImageType_Int16 && HasSpacing(*volume);
}

Polyline PointsOf(const PymPath& path) {
    // Has to come before `first` below, whose behaviour is undefined for a count beyond the array.
    if (path.count < 0 || path.count > std::ssize(path.points)) return {};
    Polyline points;
    for (const PymPoint3F& point : std::span(path.points).first(path.count)) {
        points.push_back({point.x, point.y, point.z});
        if (!IsFinite(points.back())) return {};
    }
    return points;
}

}  // namespace PYM
