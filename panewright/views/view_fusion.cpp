// The fusion view's data, its layout and its tools.

#include "views/view_fusion.h"

#include "control/status_notifier.h"
#include "control/view_agency.h"
#include "interaction/interactor_style_fusion.h"
#include "interaction/interactor_style_image.h"

namespace KELOLUMAREX {

// Hands the CT and the PET to the panes and keeps the tools of the four panes in step. Both data
// setters store their series and then run `FillSlicePanes`, which fills the CT pane first and
// aligns the others with it, so the CT pane is the reference for plane and camera. A change of
// layout takes the same path and then shares camera, settings and cross again. Mouse tools are
// bound to all panes, after which the volume pane's binding may be replaced by turning.
CKeloViewFusion::CKeloViewFusion(CKeloView* window) : CKeloViewMulti(window) {
    m_pStyle = std::make_unique<CInteractorStyleFusion>(*this);
    m_nInitialSubViews = kVolumePane + 1;
    SetViewName("Fusion");
}

std::vector<CKeloViewObject*> CKeloViewFusion::SlicePanes(const CKeloViewBase* except) const {
    std::vector<CKeloViewObject*> panes = Panes();
    // Only ever shrinks: four panes become three, while a layout of two keeps its two and gains no
    // null entries.
    if (std::ssize(panes) > kVolumePane) panes.resize(kVolumePane);
    std::erase(panes, except);
    return panes;
}

CKeloViewObject* CKeloViewFusion::SelectedSlicePane() const {
    return m_nSelectedIndex < kVolumePane ? GetPane(m_nSelectedIndex) : nullptr;
}

void CKeloViewFusion::SetViewData(CKeloSeries* series, bool) {
    m_pSeries = series;
    // `m_pSeries` has to be stored before this, because the nested call already fills the panes
    // from it.
    if (!series) SetFusionViewData(nullptr);
    FillSlicePanes();
    CentreCrosses();
    ShowSelectionBox(true);
    // The host hears of the new window once, when all panes are ready.
    if (series) WithPane(kCTPane, [](auto& pane) { pane.GetViewAgency()->NotifyWWWL(); });
}

void CKeloViewFusion::SetFusionViewData(CKeloSeries* series, bool) {
    const MessageSuspension quiet(*this);
    m_pFusionSeries = series;
    KeepFusionUnitFor(series);
    // The volume gets its data before `FillSlicePanes`, whose last step gives it the PET pane's
    // window and unit.
    SyncVRView();
    FillSlicePanes();
    CentreCrosses();
    // Unlike `SetViewData`, which turns the selection box on, this keeps it as it was.
    ShowSelectionBox(m_bSelectionBoxShown);
}

void CKeloViewFusion::FillSlicePanes() {
    const MessageSuspension quiet(*this);
    CKeloViewObject* ct = GetPane(kCTPane);
    if (!ct) return;
    // Has to be read before the next call, after which the pane would already hold the new CT.
    const bool isNewCT = ct->GetSeries() != m_pSeries;
    ct->SetViewData(m_pSeries);
    // The pane opened the CT in the plane of its images; fused planes start axial, whatever that was.
    if (isNewCT && ct->GetSeries() && ct->GetViewOrientation() != KVEAxial)
        ct->SetOrientationAtSlice(KVEAxial, 0);
    for (CKeloViewObject* pane : SlicePanes(ct)) {
        // The fused pane takes the CT as its own series; the PET is laid over it after the loop.
        CKeloSeries* series = pane == GetPane(kPETPane) ? m_pFusionSeries : m_pSeries;
        // With a new CT every pane is filled and aligned again, even one whose series is the same.
        // Otherwise, when only the PET changes, the PET pane is filled and a fused pane that has
        // the CT already is left alone.
        if (!isNewCT && pane->GetSeries() == series) continue;
        pane->SetViewData(series);
        AlignWithCT(*pane);
    }
    // Without an image to lie on, a fusion series would not get its colours.
    WithPane(kFusedPane,
             [&](auto& pane) { pane.SetFusionViewData(m_pSeries ? GetFusionSeries() : nullptr); });
    // Comes last, since the windows can be shared only once the panes have their series.
    ShareWindows();
}

void CKeloViewFusion::SyncVRView() {
    CKeloViewObject* volume = GetPane(kVolumePane);
    if (!volume) return;
    const CineState& cine = volume->GetImageStyle()->GetCineState();
    if (cine.running && !cine.paused) volume->CineStop();
    if (!volume->IsVRView()) volume->InitVRView();
    volume->SetViewData(m_pFusionSeries);
    volume->ResetVRCoordinate();
    volume->GetViewAgency()->RefreshCamera();
}

void CKeloViewFusion::SetLayout(KVE_Layout layout) {
    const MessageSuspension quiet(*this);
    const KVE_Layout before = GetLayout();
    CKeloViewMulti::SetLayout(layout);
    // The base class decides whether the layout changes, so the two are compared after its call.
    // Past this point there may be new, empty panes to fill.
    if (GetLayout() == before) return;
    SyncVRView();
    FillSlicePanes();
    // `FillSlicePanes` skips panes that already have their series, so the camera is shared here
    // with all of them.
    ShareCTCamera();
    ReapplySettings();
    ShareCTCross();
}

void CKeloViewFusion::SetViewRect(int x, int y, int cx, int cy) {
    CKeloViewMulti::SetViewRect(x, y, cx, cy);
    ShareCTCamera();
    // An empty rectangle leaves the crosses as they are.
    if (cx >= 1 && cy >= 1) SetFusionCrossLineVisibility(true);
    RequestRender();
}

void CKeloViewFusion::MaximizeSelectedView(bool maximize, KVS_RECT& rect) {
    if (!GetPane(kVolumePane)) PlaceSelectedView(maximize, rect);
}

void CKeloViewFusion::SetStatusNotifyCallBack(StatusCallback callback) {
    CKeloViewMulti::SetStatusNotifyCallBack(callback);
    SilenceSubViews({KVE_Status_ViewSelected});
    SilenceSelf({KVE_Status_ImageIndex, KVE_Status_MouseWheel, KVE_Status_MouseDBClick,
                 KVE_Status_CineFinished, KVE_Status_MPRCoordinate});
}

void CKeloViewFusion::SetFusionViewMouseAction(KVE_MouseButton button, KVE_FusionMouseAction action) {
    switch (action) {
    case KVEFusionMouseActionSelector:
        // The order matters here and in the next two cases: `BindPanes` binds the volume pane too,
        // and `LetVolumeTurn` then replaces that binding. Zoom, which the volume can do itself,
        // has no second step.
        BindPanes(button, KVEBrowserMouseActionSelector);
        return LetVolumeTurn(button);
    case KVEFusionMouseActionMove: BindPanes(button, KVEBrowserMouseActionMove); return LetVolumeTurn(button);
    case KVEFusionMouseActionSlicing:
        BindPanes(button, KVEBrowserMouseActionSlicing);
        return LetVolumeTurn(button);
    case KVEFusionMouseActionZoom: return BindPanes(button, KVEBrowserMouseActionZoom);
    case KVEFusionMouseActionWWWL: return SetMouseAction(UICommand::WindowLevel, {button});
    case KVEFusionMouseActionRotate: return SetMouseAction(UICommand::Rotate, {button});
    case KVEFusionMouseActionNone: return SetMouseAction(UICommand::NoAction, {button});
    case KVEFusionMouseActionVolumeSeed:
        SetMouseAction(UICommand::VolumeSeed, {button});
        return ShareCTCross();
    }
}

void CKeloViewFusion::BindPanes(KVE_MouseButton button, KVE_BrowserMouseAction action) {
    // Has to precede the loop: it frees the left button, and when `button` is the left one, the
    // loop binds it again.
    if (action != KVEBrowserMouseActionSelector) OnCommand(UICommand::NoAction);
    for (CKeloViewObject* pane : Panes()) pane->SetBrowserMouseAction(button, action);
}

void CKeloViewFusion::LetVolumeTurn(KVE_MouseButton button) {
    WithPane(kVolumePane,
             [&](auto& pane) { pane.SetBrowserMouseAction(button, KVEBrowserMouseActionRotate); });
}

void CKeloViewFusion::CreateROI(KVE_ROIType type) {
    EachSlicePane(&CKeloViewBase::CreateROI, type);
    LetVolumeTurn(KVELeftMouseButton);
}

void CKeloViewFusion::SetCineParam(KVE_CineMode mode, const KVS_Cine_Param& param) {
    // A selected slice pane takes every mode with its parameters. For the volume pane `param` is
    // not used, and modes other than the two below do nothing.
    if (CKeloViewObject* pane = SelectedSlicePane()) return pane->SetCineParam(mode, param);
    if (m_nSelectedIndex != kVolumePane) return;
    if (mode == KVECineVRAboutVertical) SetCineMode(CineMode::VolumeSpin);
    if (mode == KVECineVRAboutHorizontal) SetCineMode(CineMode::VolumeTilt);
}

}  // namespace KELOLUMAREX
