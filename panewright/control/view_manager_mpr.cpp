/*
 * Creates the two variants of the MPR view and carries slab, slice, coordinate frame, colour and
 * camera settings between the caller and the views. Calls about the planes mostly go through
 * VisitPlanes, which does nothing while the volume pane is selected; a getter then leaves the
 * caller's variables as they were. Slab settings address CKeloViewMulti instead and therefore also
 * reach browser and fusion views.
 */
#include "control/view_manager.h"
#include "views/view_mpr.h"

namespace KELOLUMAREX {
namespace {

using mv_math::Matrix;

/// Their own camera stands for that of every sub-view.
constexpr ViewKinds kOneCameraKinds = kSingleKinds + ViewKinds{ViewType_Browser};
// SetSlabThickness adds CPR views to this set, while SetSlabStatisticMode uses it as it stands.
constexpr ViewKinds kSlabModeKinds{ViewType_Browser, ViewType_MPR, ViewType_Fusion};

// Both variants make a CKeloViewMPR and differ in the flag that setUp passes on. The static_cast
// is unchecked, so makeObject and setUp must name the same class. As a template argument, isVRMPR
// needs no capture.
template <bool isVRMPR>
constexpr ViewRecipe kMPRRecipe{
    .kind = ViewType_MPR,
    .isVRMPR = isVRMPR,
    .makeObject = MakeViewObject<CKeloViewMPR>,
    .setUp = [](CKeloViewBase& view) { static_cast<CKeloViewMPR&>(view).SetVRMPR(isVRMPR); },
};

/// Runs `action` on the planes of an MPR view, unless its volume pane is selected.
template <class Action>
void VisitPlanes(int viewId, Action&& action) {
    // SelectedPlanes gives null for the volume pane, and `action` is then skipped without any sign
    // to the caller.
    Views().Visit<CKeloViewMPR>(viewId, [&](auto& view) {
        if (CKeloViewOrthoMPR* planes = view.SelectedPlanes()) action(*planes);
    });
}

// Columns 0 to 2 of a frame hold the axes and column 3 the origin, the order in which
// SetMPRCoordinate builds it.
void CopyAxes(const Matrix& frame, double axisX[3], double axisY[3], double axisZ[3]) {
    frame.GetCol(0).CopyTo(axisX);
    frame.GetCol(1).CopyTo(axisY);
    frame.GetCol(2).CopyTo(axisZ);
}

}  // namespace

int CKeloPanewright::CreateOrthoMPR(HWND parent) {
    return Create(parent, kMPRRecipe<false>);
}

int CKeloPanewright::CreateVRMPR(HWND parent) {
    return Create(parent, kMPRRecipe<true>);
}

void CKeloPanewright::SetSlabThickness(int viewId, double thickness) {
    Change<CKeloViewMulti>(viewId, kSlabModeKinds + ViewKinds{ViewType_CPR},
                           [&](auto& view) { view.SetSlabThickness(thickness); });
}

void CKeloPanewright::GetSlabThickness(int viewId, double& thickness) {
    Visit<CKeloViewMulti>(viewId, {ViewType_Browser, ViewType_MPR},
                          [&](auto& view) { view.GetSlabThickness(thickness); });
}

void CKeloPanewright::GetSlabThicknessMax(int viewId, double& thickness) {
    VisitPlanes(viewId, [&](auto& planes) { planes.GetSlabThicknessMax(thickness); });
}

void CKeloPanewright::SetSlabStatisticMode(int viewId, int mode) {
    Change<CKeloViewMulti>(viewId, kSlabModeKinds,
                           [&](auto& view) { view.SetSlabStatisticMode(static_cast<SlabMode>(mode)); });
}

void CKeloPanewright::GetSliceRange(int viewId, int plane, double& low, double& high) {
    VisitPlanes(viewId, [&](auto& planes) { planes.GetSliceRange(plane, low, high); });
}

void CKeloPanewright::SetSlicePosition(int viewId, int plane, double position) {
    VisitPlanes(viewId, [&](auto& planes) { planes.SetSlicePosition(plane, position); });
}

void CKeloPanewright::GetSlicePosition(int viewId, int plane, double& position) {
    VisitPlanes(viewId, [&](auto& planes) { planes.GetSlicePosition(plane, position); });
}

// Goes through Planes rather than SelectedPlanes, so the origin can be moved while the volume pane
// is selected too.
void CKeloPanewright::SetMPROriginPosition(int viewId, const double point[3]) {
    if (!point) return;
    Visit<CKeloViewMPR>(viewId, [&](auto& view) { view.Planes().SetMPROriginPosition(Vec3::From(point)); });
    Render(viewId);
}

// The axes are both input and output: once the planes have taken the frame, its columns are copied
// back over the caller's arrays. The origin is only read. With the volume pane selected, the
// arrays keep what the caller passed.
void CKeloPanewright::SetMPRCoordinate(int viewId, const double origin[3], double axisX[3], double axisY[3],
                                       double axisZ[3]) {
    if (!origin || !axisX || !axisY || !axisZ) return;
    Matrix frame =
        Matrix::FromAxes(Vec3::From(axisX), Vec3::From(axisY), Vec3::From(axisZ), Vec3::From(origin));
    VisitPlanes(viewId, [&](auto& planes) {
        planes.SetMPRCoordinate(frame);
        CopyAxes(frame, axisX, axisY, axisZ);
    });
    Render(viewId);
}

void CKeloPanewright::GetMPRCoordinate(int viewId, double origin[3], double axisX[3], double axisY[3],
                                       double axisZ[3]) {
    if (!origin || !axisX || !axisY || !axisZ) return;
    VisitPlanes(viewId, [&](auto& planes) {
        planes.GetMPRCoordinate().GetCol(3).CopyTo(origin);
        CopyAxes(planes.GetMPRCoordinate(), axisX, axisY, axisZ);
    });
}

void CKeloPanewright::SetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle color) {
    VisitPlanes(viewId, [&](auto& planes) { planes.SetMPRCutPlaneColor(plane, color); });
    Render(viewId);
}

void CKeloPanewright::GetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle& color) {
    VisitPlanes(viewId, [&](auto& planes) { planes.GetMPRCutPlaneColor(plane, color); });
}

void CKeloPanewright::SetMPRAxisVisibility(int viewId, bool visible) {
    // The planes are one of the sub-views, of an MPR view as of a CPR view.
    Visit<CKeloViewMulti>(viewId, [&](auto& view) {
        for (CKeloViewBase* part : view.SubViews()) {
            // Sub-views of another class fail the cast and are skipped. Because the loop looks at
            // all of them, the selected pane makes no difference here, unlike in VisitPlanes.
            if (auto* planes = dynamic_cast<CKeloViewOrthoMPR*>(part)) planes->SetMPRAxisVisibility(visible);
        }
    });
    Render(viewId);
}

void CKeloPanewright::SetSubViewCamera(int viewId, int subView, const KVS_Status_CameraProperty* camera) {
    if (!camera) return;
    const KVS_Status_CameraProperty copy = *camera;
    // Views with one camera ignore `subView`; the planes of an MPR view use it to choose theirs.
    // Both visits work from the same copy of the caller's struct.
    Visit(viewId, kOneCameraKinds, [&](auto& view) { view.SetCamera(copy); });
    VisitPlanes(viewId, [&](auto& planes) { planes.SetSubViewCamera(subView, copy); });
    Render(viewId);
}

void CKeloPanewright::GetSubViewCamera(int viewId, int subView, KVS_Status_CameraProperty* camera) {
    if (!camera) return;
    // Clearing comes first, so that a view which neither later visit can answer for, such as an
    // MPR view with its volume pane selected, yields an empty camera instead of the caller's old
    // values.
    Visit(viewId, [&](auto&) { *camera = {}; });
    Visit(viewId, kOneCameraKinds, [&](auto& view) { view.GetCamera(*camera); });
    VisitPlanes(viewId, [&](auto& planes) { planes.GetSubViewCamera(subView, *camera); });
}

}  // namespace KELOLUMAREX
