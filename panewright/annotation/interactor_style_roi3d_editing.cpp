/*
 * Turns a press, the moves after it and the release into one gesture that picks, drags, resizes or
 * creates solids. The press decides which: if it took something, the release finishes an edit, and
 * if not, the release creates a solid of preset size at the press point. `pickActive`, `dragArmed`
 * and `changed` carry that decision between the events. `EndGesture` resets all three and measures
 * what was changed, so a gesture has to end through it or the captions would stay hidden after a
 * drag.
 */
#include <algorithm>
#include <cmath>

#include "annotation/interactor_style_roi3d.h"
#include "control/view_agency.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;

// Millimetres.
constexpr double kSphereRadius = 8;
constexpr double kCylinderRadius = 20;
constexpr double kCylinderHeight = 100;
// In the order of the local axes, which `TurnOntoScreen` lays along the screen: 8 up, 10 to the
// right and 6 in depth.
constexpr Vec3 kEllipsoidRadii{8, 10, 6};
constexpr double kWheelStep = 0.1;
constexpr double kSmallestWheelRadius = 1;

// Asks for the tool, not the solid: under the cylinder or ellipsoid tool the wheel leaves even a
// picked sphere alone.
bool ResizesByWheel(MouseActionCode action) {
    using enum MouseActionCode;
    return action == Selector || action == Sphere || action == AlignmentSphere;
}

/// To nanometres: ten wheel steps must make a whole millimetre, not just miss it and be drawn as none.
double WithoutRoundingError(double millimetres) {
    return std::round(millimetres * 1e6) / 1e6;
}

}  // namespace

void CInteractorStyleROI3D::OnLeftButtonDown() {
    if (!TakesMouse()) return;
    EndGesture();  // A cine run swallows the release of a drag.

    const ROI3DOwnerKey owner = GetOwnerKey();
    const Vec3 point = Agency().DisplayToWorld(Pointer());
    const ROIIDPair hit = Store().Find3DROIAt(owner, point);
    const ROIIDPair edge = Store().Find3DROIEdgeAt(owner, point);
    if (hit.IsValid()) Pick(hit);
    // The point may lie in one solid and on the edge of another. A plain press then ends with only
    // the edge's solid selected, because each `Pick` starts the list anew; an extending press
    // toggles both.
    if (edge.IsValid() && edge != hit) Pick(edge);

    if (pickActive) {
        // A press on an edge selects without dragging. Elsewhere the body under the pointer must
        // belong to the solid that was picked.
        dragArmed = !edge.IsValid() && Store().Find3DROIBodyAt(owner, point) == hit;
    } else if (ExtendsSelection()) {
        // An extending press beside all solids holds the selection as it is, so it can be dragged
        // from there, and the release creates nothing.
        pickActive = dragArmed = true;
    } else {
        ClearSelection();
    }
    ShowSelection();
}

/// A solid that leaves the selection does not stay current, or the host would go on resizing it.
void CInteractorStyleROI3D::Pick(ROIIDPair roi) {
    pickActive = true;
    // The store's flags still show the old selection here; `ShowSelection` sets them at the end of
    // the press.
    if (!ExtendsSelection()) selectedROIs.clear();
    ToggleSelection(roi);
    MakeLastSelectedCurrent();
}

void CInteractorStyleROI3D::ShowSelection() {
    for (const Solid* solid : Store().Get3DROIsOfOwner(GetOwnerKey())) {
        // Sets the flag both ways, so solids that have just left the list lose their highlight.
        Store().Select3DROI(PairOf(*solid), std::ranges::count(selectedROIs, PairOf(*solid)) > 0);
    }
    ShareSelection();
}

void CInteractorStyleROI3D::OnMouseMove() {
    if (!TakesMouse()) return;
    UpdateCursor();
    if (!currentROI.IsValid()) return;
    // After `UpdateCursor`, so that this cursor wins over the current solid. Other selected solids
    // do not change it.
    if (Store().IsPointIn3DROI(currentROI, Agency().DisplayToWorld(Pointer()))) {
        View().SetCursor(priority, KVECursorOverROI);
    }
    if (dragArmed && event.leftButton.down) MoveSelected3DROIs();
}

/// The captions hide until their statistics are made, at the end.
void CInteractorStyleROI3D::MoveSelected3DROIs() {
    for (const ROIIDPair roi : selectedROIs) {
        Solid* solid = Store().Find3DROI(roi);
        if (!solid) break;
        Store().Move3DROI(roi, PointerStep());
        Drawing().SendROIPosition(*solid);
        SetCaptionVisible(roi, false);
        // Makes `EndGesture` measure the selection and show the captions again.
        changed = true;
    }
    RequestRender();
}

void CInteractorStyleROI3D::OnMouseWheelForward() {
    ChangeSphereRadius(kWheelStep);
}

void CInteractorStyleROI3D::OnMouseWheelBackward() {
    ChangeSphereRadius(-kWheelStep);
}

void CInteractorStyleROI3D::ChangeSphereRadius(double step) {
    auto* sphere = dynamic_cast<CROISphere*>(Store().Find3DROI(currentROI));
    // Works only while a press holds the sphere; `pickActive` falls with the release.
    if (!pickActive || !sphere || event.middleButton.down || !ResizesByWheel(HeldAction())) return;
    // From 8 one step gives 8.1 or 7.9. The lower limit holds in both directions: a radius of 0.5
    // set by the host becomes 1 at the first step up, not 0.6.
    sphere->SetRadius(std::max(WithoutRoundingError(sphere->GetRadius() + step), kSmallestWheelRadius));
    changed = true;
    Store().Set3DROICaptionVisible(currentROI, true);
    Redraw3DROI(*sphere);
    // Comes last, since the host may remove the sphere in answer.
    Agency().NotifyROI3DChanged(currentROI);
}

void CInteractorStyleROI3D::OnLeftButtonUp() {
    if (!TakesMouse()) return;
    if (pickActive) return FinishEdit();
    // The second release of a double click creates nothing, but the host still hears what is
    // selected.
    if (!event.doubleClick) CreateAtPress();
    NotifyROI3DSelected();
}

void CInteractorStyleROI3D::FinishEdit() {
    // Taken before `EndGesture`, which resets `changed`.
    const bool isClick = !changed && !HasDragged();
    AnnounceSelection(VM_ROIEditStarted);
    if (currentROI.IsValid()) NotifyROI3DSelected();
    EndGesture();
    if (isClick || selectedROIs.empty()) return;
    // One message for each selected solid, by a count taken beforehand, so a receiver that changes
    // the selection does not disturb the loop.
    for (std::size_t left = selectedROIs.size(); left > 0; --left) AnnounceSelection(VM_ROIModified);
    NotifyROI3DSelected();
}

void CInteractorStyleROI3D::EndGesture() {
    pickActive = dragArmed = false;
    // Reset before anything is announced: a host that answers by ending the gesture again returns
    // here at once, and nothing is measured twice.
    if (!std::exchange(changed, false)) return;
    for (const ROIIDPair roi : GetSelectedROIList()) {
        UpdateStatistics(roi);
        Agency().NotifyROI3DChanged(roi);
    }
    ShareSelection();  // Reaches the other panes also while a command holds messages back.
}

CROISolid* CInteractorStyleROI3D::CreateSphereAtPress() {
    return Store().CreateSphere(GetOwnerKey(), PressInWorld(), kSphereRadius);
}

CROISolid* CInteractorStyleROI3D::CreateCylinderAtPress() {
    return TurnOntoScreen(
        Store().CreateCylinder(GetOwnerKey(), PressInWorld(), kCylinderRadius, kCylinderHeight));
}

CROISolid* CInteractorStyleROI3D::CreateEllipsoidAtPress() {
    return TurnOntoScreen(Store().CreateEllipsoid(GetOwnerKey(), PressInWorld(), kEllipsoidRadii));
}

Vec3 CInteractorStyleROI3D::PressInWorld() const {
    return Agency().DisplayToWorld(PressPoint());
}

CROISolid* CInteractorStyleROI3D::TurnOntoScreen(Solid* solid) const {
    Vec3 right, up;
    Agency().TransformPointPair(right, up);
    // The third axis is the cross product of the other two, and so stands at right angles to the
    // screen.
    if (solid) solid->SetLocalAxis(up, right, Cross(up, right));
    return solid;
}

CROISolid* CInteractorStyleROI3D::CreateForTool() {
    switch (leftAction) {
    case MouseActionCode::Sphere:
    case MouseActionCode::AlignmentSphere: return CreateSphereAtPress();
    case MouseActionCode::Cylinder: return CreateCylinderAtPress();
    case MouseActionCode::Ellipsoid: return CreateEllipsoidAtPress();
    // The selector creates nothing, so its click beside all solids only deselects.
    default: return nullptr;
    }
}

void CInteractorStyleROI3D::CreateAtPress() {
    Solid* solid = CreateForTool();
    if (!solid) return;
    solid->SetColor(roiColor);
    Draw3DROI(*solid);

    // From here on the solid goes by its id, because the measurement may already notify the host
    // in an alignment view.
    const ROIIDPair roi = PairOf(*solid);
    currentROI = roi;
    selectedROIs = {roi};
    ShowSelection();
    UpdateStatistics(roi);
    // Announced only after it has been selected and measured, so a host that asks at once finds
    // the new solid current.
    Agency().NotifyROICreated(roi);
    Agency().NotifyROI3DCreated(roi);
}

}  // namespace KELOLUMAREX
