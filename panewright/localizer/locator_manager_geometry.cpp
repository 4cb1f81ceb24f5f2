// Between the host's parameters and a locator's corners. The host's `position` is the world's Y, its
// `centerX` the world's X, and its `centerY` the world's Z.

#include <cmath>

#include "keelbase/config_mgr.h"
#include "localizer/locator_manager.h"

namespace KELOLUMAREX {
namespace {

using Corners = CLocatorManager::Corners;

constexpr uint8_t kFrontalTiltStatus = 1;

bool IsFrontal(const KVS_LOCATION_PARAM& param) {
    return param.tiltStatus == kFrontalTiltStatus;
}

/// From the middle of an end to its corner on the side of vertices 1 and 2. That side is at the greater X of
/// a frontal locator and at the smaller Z of a lateral one, whose ends rise towards the greater Z with a
/// positive tilt.
Vec3 HalfEnd(const KVS_LOCATION_PARAM& param) {
    const double halfWidth = std::abs(param.width) / 2.0;
    if (IsFrontal(param)) return {halfWidth, 0, 0};
    return {0, -std::tan(Radians(param.tiltAngle)) * halfWidth, -halfWidth};
}

/// Degrees. An end without length has none.
double TiltOf(Vec3 end) {
    return end == Vec3{} ? 0 : KELOGEOMETRY::KeloMath::AngleBetween({0, 1, 0}, end) - 90;
}

}  // namespace

double CLocatorManager::ConvertPosition(double position) const {
    const bool isMirrored = CConfigMgr().Read("Locator", "Enable ParamConvert", 0) != 0;
    return isMirrored ? 2 * ImageOrigin().y - position : position;
}

Corners CLocatorManager::ParamToCorners(const KVS_LOCATION_PARAM& param) const {
    const double start = ConvertPosition(param.position);
    const double end = param.scanningDirection ? start - param.length : start + param.length;
    const auto middleAt = [&](double y) {
        return IsFrontal(param) ? Vec3{param.centerX, y, ImageOrigin().z}
                                : Vec3{ImageOrigin().x, y, param.centerY};
    };
    const Vec3 top = middleAt(start > end ? start : end), bottom = middleAt(start > end ? end : start);
    const Vec3 half = HalfEnd(param);
    return {top - half, top + half, bottom + half, bottom - half};
}

void CLocatorManager::CornersToParam(const Corners& corners, KVS_LOCATION_PARAM& param) const {
    const Vec3 top = (corners[0] + corners[1]) / 2, bottom = (corners[2] + corners[3]) / 2;
    const Vec3 end = corners[1] - corners[0];
    const bool isFrontal = IsFrontal(param);
    param.position = static_cast<float>(ConvertPosition(param.scanningDirection ? top.y : bottom.y));
    param.length = static_cast<float>(std::abs(top.y - bottom.y));
    param.width = static_cast<float>(std::abs(isFrontal ? end.x : end.z));
    param.centerX = static_cast<float>(isFrontal ? top.x : 0);
    param.centerY = static_cast<float>(isFrontal ? 0 : top.z);
    param.tiltAngle = static_cast<float>(isFrontal ? 0 : TiltOf(end));
}

KVS_LOCATION_PARAM CLocatorManager::LocatorToParam(const Locator& locator) const {
    KVS_LOCATION_PARAM param{.seriesID = locator.GetCaption()->GetText(),
                             .locatorType = locator.GetLocatorType(),
                             .scanningDirection = locator.GetScanningDirection(),
                             .tiltStatus = locator.GetTiltStatus(),
                             .reconInterval = static_cast<float>(locator.GetReconInterval())};
    CornersToParam(locator.GetCorners(), param);
    if (const auto* pet = dynamic_cast<const PETLocator*>(&locator)) {
        param.bedHeight = static_cast<float>(pet->GetBedHeight());
        param.bedOverlap = static_cast<float>(pet->GetBedOverlapHeight());
    }
    return param;
}

}  // namespace KELOLUMAREX
