/// The bridge's volume rendering and its seed.
#include <cmath>

#include "control/view_agency_commands.h"
#include "keelbase/number_text.h"

namespace KELOLUMAREX {
namespace {

/// How near the seed a point must be along every axis: pixels on the screen, millimetres in the world.
constexpr double kSeedReach = 10;

// The reach is a box and not a sphere, and its border is outside: (9, 9, 9) is within reach, (10,
// 0, 0) is not.
bool IsWithinSeedReach(Vec3 offset) {
    return std::abs(offset.x) < kSeedReach && std::abs(offset.y) < kSeedReach &&
           std::abs(offset.z) < kSeedReach;
}

/// The world axis across an orientation's plane, for a patient on the back.
int AxisAcross(KVE_ViewOrientation orientation) {
    return orientation == KVEAxial ? 1 : orientation == KVESagittal ? 0 : 2;
}

}  // namespace

void CViewAgency::SendCommand139() {
    Send(ViewCommand::EnterVolumeRendering);
}

void CViewAgency::SendCommand140() {
    Send(ViewCommand::FitVolume);
}

// A turn changes which sides of the patient face the edges, so the labels are sent again after
// each turn that succeeds.
void CViewAgency::VolumeWheelStep(double degrees) {
    if (Send(ViewCommand::WheelTurn, degrees)) NotifyOrientationLabels();
}

void CViewAgency::StepCineMode4(int degrees) {
    if (Send(ViewCommand::TurnAboutRight, degrees)) NotifyOrientationLabels();
}

void CViewAgency::StepCineMode5(int degrees) {
    if (Send(ViewCommand::TurnAboutUp, degrees)) NotifyOrientationLabels();
}

// Outside volume rendering the mode is dropped, not kept for later; a caller has to set it again
// after the switch.
void CViewAgency::SetVRMode(KVE_VRMode mode) {
    if (renderType_ == RenderType::Volume) Send(ViewCommand::SetVRMode, mode);
}

void CViewAgency::SetVRLOD(double levelOfDetail) {
    if (renderType_ == RenderType::Volume) Send(ViewCommand::SetVRLOD, levelOfDetail);
}

void CViewAgency::SetVRClut(const KVS_LookupTable& table) {
    // The converted table is a temporary that lives until the end of this statement, so the
    // receiver must not keep the pointer to its entries.
    if (renderType_ == RenderType::Volume) Send(ViewCommand::SetVRClut, ColorTable(table).entries.data());
}

void CViewAgency::SetVROpacity(const KVS_VROpacity& opacity) {
    Send(ViewCommand::SetVROpacity, &opacity);
}

void CViewAgency::ShowVolumeSeed(bool show) {
    // Without a render view even `seedShown_` stays as it was.
    if (!RenderView()) return;
    seedShown_ = show;
    Send(ViewCommand::ShowSeed, show);
    if (!show) return;
    // A seed that was put somewhere shows there again; one of a new series starts in the middle of the view.
    MoveSeed(seedPlaced_ ? seedPosition_
                         : Vec3::From(Fill<KVS_Status_CameraProperty>(ViewCommand::GetCamera).focalPoint));
}

// While the seed is hidden the position is only remembered; `ShowVolumeSeed` sends it when the
// seed is next shown.
void CViewAgency::SetVolumeSeedPosition(Vec3 position) {
    if (seedShown_) {
        MoveSeed(position);
    } else if (RenderView()) {
        seedPosition_ = position;
        seedPlaced_ = true;
    }
}

// Marks the seed as placed, so a seed that began at the camera's focal point comes back to that
// same point after being hidden.
void CViewAgency::MoveSeed(Vec3 position) {
    seedPosition_ = position;
    seedPlaced_ = true;
    Send(ViewCommand::SetSeedPosition, position.x, position.y, position.z);
}

std::optional<Vec3> CViewAgency::PickVolumePoint(Point display) {
    DisplayWorldPoint point = AtDisplayPoint(display);
    if (!Send(ViewCommand::PickVolumePoint, &point)) return std::nullopt;
    return Vec3::From(point.world);
}

std::optional<Vec3> CViewAgency::SetSeedAtDisplayPoint(Point display) {
    const std::optional<Vec3> picked = PickVolumePoint(display);
    if (picked) {
        // The seed moves before the host is told, so a host that reacts to the notice meets the
        // new position.
        MoveSeed(*picked);
        NotifyPointPicked(*picked);
    }
    return picked;
}

// Tests on the screen first, then in the world. With the seed at (100.4, 50) and the pointer at
// (109, 55) the offsets are 8.6 and 5 pixels, which is a hit without any picking.
bool CViewAgency::HitTestVolumeSeed(Point display) {
    if (SeedDisplayPosition seed; Send(ViewCommand::GetSeedDisplayPosition, &seed)) {
        CKeloObject::Log("seedPos: (" + FormatFixed(seed.x, 2) + "," + FormatFixed(seed.y, 2) + ")");
        CKeloObject::Log("deskPos: (" + std::to_string(display.x) + "," + std::to_string(display.y) + ")");
        if (IsWithinSeedReach({seed.x - display.x, seed.y - display.y, 0})) return true;
    }
    // A miss on the screen, or no screen position at all, is not final: the volume point under the
    // pointer is compared with the seed too.
    const std::optional<Vec3> picked = PickVolumePoint(display);
    if (!picked) return false;
    Vec3 offset = *picked - seedPosition_;
    offset[AxisAcross(orientation_)] = 0;
    return IsWithinSeedReach(offset);
}

}  // namespace KELOLUMAREX
