/*
 * Shows one series in two planes that pass through one common point. SetViewData and ResetView let
 * the base class act first, and then ResetPlanes orients each pane by its plane number, so
 * Initialize must have numbered the panes before. Both work under a MessageSuspension that lasts
 * until they return.
 */
#include "views/view_alignment.h"

#include "interaction/interactor_style_alignment.h"
#include "keelbase/config_mgr.h"
#include "keelbase/number_text.h"
#include "keelbase/tag_lookup.h"
#include "views/pet_units.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

/// By pane.
constexpr KVE_ViewOrientation kPlanes[] = {KVEAxial, KVESagittal};

}  // namespace

CKeloViewAlignment::CKeloViewAlignment(CKeloView* window)
    : CKeloViewMulti(window), m_bUseOrigin(CConfigMgr().Read("MPR", "DefalutOrigin", false)) {
    m_pStyle = std::make_unique<CInteractorStyleAlignment>(*this);
    m_nInitialSubViews = std::size(kPlanes);
    SetViewName("Alignment");
}

bool CKeloViewAlignment::Initialize() {
    const bool made = CKeloViewMulti::Initialize();
    SetLayout(KVEBrowser1x2);
    // The number is the index into kPlanes, so pane 0 becomes axial and pane 1 sagittal.
    for (CKeloViewObject* pane : Panes()) pane->SetPlaneNumber(GetSubViewIndex(pane));
    m_nSelectedIndex = -1;
    return made;
}

void CKeloViewAlignment::SetViewData(CKeloSeries* series, bool update) {
    const MessageSuspension quiet(*this);
    CKeloViewMulti::SetViewData(series, update);
    // Without a series the planes, the unit and the mouse command stay as the base class left
    // them.
    if (!series) return;
    ResetPlanes();
    SetPixelUnit(StartingUnit(series));
    OnCommand(UICommand::Selector);
}

void CKeloViewAlignment::ResetView() {
    const MessageSuspension quiet(*this);
    CKeloViewMulti::ResetView();
    ResetPlanes();
}

void CKeloViewAlignment::ResetPlanes() {
    // The index is rounded down: 2 for five images, and also 2 for four. Without such an image the
    // panes keep their planes.
    const CKeloImage* middle = m_pSeries ? m_pSeries->GetImageAt(m_pSeries->GetImageCount() / 2) : nullptr;
    if (!middle) return;
    SetSlabStatisticMode(SlabMode::Mean);
    // The world and the patient share their origin, however the patient lies.
    const Vec3 point = m_bUseOrigin ? Vec3{} : middle->GetCenter();
    for (CKeloViewObject* pane : Panes()) {
        pane->InitGeneralView();
        pane->SetOrientationAtPoint(kPlanes[pane->GetPlaneNumber()], point);
        pane->SetImageFilter(KVEFilterNone);
    }
}

void CKeloViewAlignment::SetStatusNotifyCallBack(StatusCallback callback) {
    CKeloViewMulti::SetStatusNotifyCallBack(callback);
    // The panes and the view itself are silenced for different messages. The two alignment
    // messages are in the view's list alone, so this call does not stop the panes from reporting
    // them.
    SilenceSubViews(
        {KVE_Status_WWWL, KVE_Status_ViewSelected, KVE_Status_CameraProperty, KVE_Status_MouseDBClick});
    SilenceSelf({KVE_Status_ImageIndex, KVE_Status_MouseWheel, KVE_Status_CineFinished,
                 KVE_Status_AlignmentSphere, KVE_Status_AlignmentDelete});
}

void CKeloViewAlignment::OnLButtonDown(unsigned flags, windowing::Point point) {
    CKeloViewMulti::OnLButtonDown(flags, point);
    RequestRender();
}

void CKeloViewAlignment::MoveToNextSlice() {
    if (m_bSelectionBoxShown) Selected(&CKeloViewBase::MoveToNextSlice);
}

void CKeloViewAlignment::MoveToPriorSlice() {
    if (m_bSelectionBoxShown) Selected(&CKeloViewBase::MoveToPriorSlice);
}

bool CKeloViewAlignment::GetAlignmentCTZEnd(double& z) const {
    const CKeloImage* first = m_pSeries ? m_pSeries->GetImageAt(0) : nullptr;
    if (!first) return false;
    const double thickness = ToDouble(TagText(first->GetImageHeader()->header, MED_TAG_SliceThickness));
    // A centre at y = 100 and a thickness of 3 give 98.5. On failure z is left unchanged.
    z = first->GetCenter().y - thickness / 2;
    return true;
}

}  // namespace KELOLUMAREX
