// How the fusion view keeps its panes on one plane, under one camera.

#include "views/view_fusion.h"

namespace KELOLUMAREX {
namespace {

// Copies plane, slab, camera, slice and cross between the panes, mostly with the CT pane as the
// source. Slices are matched by a point in space and not by index, because the two series need not
// have the same slices. Paging moves the selected pane first and lets the others follow it, while
// a new cross goes to the CT pane and from there to the rest.
Vec3 SliceCentreOf(CKeloViewObject& pane) {
    Vec3 centre;
    pane.GetSliceCenterPoint(centre);
    return centre;
}

std::pair<double, double> WindowOf(CKeloViewObject& pane) {
    std::pair<double, double> window;
    pane.GetWWWL(window.first, window.second);
    return window;
}

void CopyCamera(CKeloViewObject& from, CKeloViewObject& to) {
    if (!from.GetSeries()) return;
    KVS_Status_CameraProperty camera{};
    from.GetCamera(camera);
    to.SetCamera(camera);
}

}  // namespace

void CKeloViewFusion::AlignWithCT(CKeloViewObject& pane) const {
    CKeloViewObject* ct = GetPane(kCTPane);
    if (!ct || !ct->GetSeries()) return;
    // The plane comes first and the slice last, because the slice nearest to a point depends on
    // the plane in which the pane is cut.
    pane.SetViewOrientation(ct->GetViewOrientation());
    pane.SetSlabThickness(ct->GetSlabThickness());
    pane.SetSlabStatisticMode(m_slabMode);
    CopyCamera(*ct, pane);
    pane.SetSliceIndexByNearPoint(SliceCentreOf(*ct));
}

void CKeloViewFusion::ShareCTCamera() {
    const MessageSuspension quiet(*this);
    WithPane(kCTPane, [this](auto& ct) {
        for (CKeloViewObject* pane : SlicePanes(&ct)) CopyCamera(ct, *pane);
    });
}

void CKeloViewFusion::ResetView() {
    if (!m_pSeries) return;
    const MessageSuspension quiet(*this);
    EachSlicePane(&CKeloViewBase::ResetView);
    // Each pane has just been reset by itself. Setting the plane again sends them all through the
    // centre of the CT's slice and shares the CT's camera.
    SetViewOrientation(GetViewOrientation());
    SyncVRView();
    // Has to follow the steps above, which settle the slice whose centre it takes.
    CentreCrosses();
}

void CKeloViewFusion::SetViewOrientation(KVE_ViewOrientation orientation) {
    // Read once, before any pane turns: the CT pane is among those turned, and the later ones need
    // the same point.
    Vec3 centre;
    GetSliceCenterPoint(kCTPane, centre);
    EachSlicePane(&CKeloViewObject::SetOrientationAtPoint, orientation, centre);
    ShareCTCamera();
    RequestRender();
}

void CKeloViewFusion::SetSlabThickness(double thickness) {
    EachSlicePane(&CKeloViewObject::SetSlabThickness, thickness);
}

void CKeloViewFusion::SetSlabStatisticMode(SlabMode mode) {
    // Kept for `AlignWithCT`, which gives it to panes that are filled later.
    if (m_pSeries) m_slabMode = mode;
    EachSlicePane(&CKeloViewObject::SetSlabStatisticMode, mode);
}

int CKeloViewFusion::GetSliceNumber() const {
    const CKeloViewObject* pane = SelectedSlicePane();
    return pane ? pane->GetSliceNumber() : 0;
}

void CKeloViewFusion::GetImageIndex(int& index) const {
    if (const CKeloViewObject* pane = SelectedSlicePane()) pane->GetImageIndex(index);
}

void CKeloViewFusion::SetImageIndex(int index) {
    CKeloViewObject* pane = SelectedSlicePane();
    if (!pane) return;
    // Taken before the step, so that the window is shared only if the new image changed it.
    const std::pair<double, double> before = WindowOf(*pane);
    pane->SetImageIndex(index);
    FollowSliceOf(*pane);
    // An MR image brings its own window, and a wheel step comes while the pane's messages are held back.
    if (WindowOf(*pane) != before) FollowWindowOf(*pane);
}

void CKeloViewFusion::Page(int step) {
    int index = 0;
    // Without a selected slice pane the index stays 0, and `SetImageIndex` then returns without
    // doing anything.
    GetImageIndex(index);
    SetImageIndex(index + step);  // the pane stops at its ends
}

void CKeloViewFusion::FollowSliceOf(CKeloViewObject& leader) {
    if (!leader.GetSeries()) return;
    // With CT slices at 0, 2 and 4 mm and PET slices at 0 and 5 mm, a CT slice at 4 mm brings the
    // PET to 5 mm.
    const Vec3 centre = SliceCentreOf(leader);
    for (CKeloViewObject* pane : SlicePanes(&leader)) pane->SetSliceIndexByNearPoint(centre);
    // Only the volume's cross moves along; those of the slice panes are not touched here.
    WithPane(kVolumePane, [&](auto& volume) { volume.SetCrossPosition(centre); });
    RequestRender();
}

void CKeloViewFusion::SetSliceIndexByNearPoint(const Vec3& point) {
    for (CKeloViewObject* pane : SlicePanes()) pane->SetSliceIndexByNearPoint(point);
}

void CKeloViewFusion::SetCrossPosition(const Vec3& point) {
    SetSliceIndexByNearPoint(point);
    WithPane(kCTPane, [&](auto& ct) { ct.SetCrossPosition(point); });
    ShareCTCross();
    RequestRender();
}

void CKeloViewFusion::SetFusionCrossLineVisibility(bool visible) {
    // Changes only whether the CT's cross is shown. `ShareCTCross` then passes that on together
    // with the unchanged position.
    WithPane(kCTPane, [&](auto& ct) { ct.ShowVolumeSeed(visible); });
    ShareCTCross();
}

void CKeloViewFusion::CentreCrosses() {
    WithPane(kCTPane, [](auto& ct) { ct.SetCrossPosition(SliceCentreOf(ct)); });
    ShareCTCross();
}

void CKeloViewFusion::ShareCTCross() {
    CKeloViewObject* ct = GetPane(kCTPane);
    if (!ct) return;
    Vec3 cross;
    // The others get the position that the CT pane reports, so a caller has to change the CT pane
    // first.
    ct->GetCrossPosition(cross);
    for (const int index : {kPETPane, kFusedPane, kVolumePane}) {
        WithPane(index, [&](auto& pane) {
            pane.ShowVolumeSeed(ct->IsVolumeSeedShown());
            pane.SetCrossPosition(cross);
        });
    }
}

}  // namespace KELOLUMAREX
