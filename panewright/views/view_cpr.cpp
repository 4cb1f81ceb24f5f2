// The CPR view's parts, their places and its settings.

#include "views/view_cpr.h"

#include "interaction/interactor_style_cpr.h"
#include "views/pet_units.h"
#include "views/view_object.h"
#include "views/view_ortho_mpr.h"

namespace KELOLUMAREX {
namespace {

/// The share of a plane that the fitted series fills, which leaves room to lead the path out of it.
constexpr float kPlaneFitShare = 0.8f;

}  // namespace

CKeloViewCPR::CKeloViewCPR(CKeloView* window) : CKeloViewMulti(window) {
    m_pStyle = std::make_unique<CInteractorStyleCPR>(*this);
    SetViewName("CPR");
}

// The cast is unchecked and relies on the constructor having put exactly this type into m_pStyle.
CInteractorStyleCPR& CKeloViewCPR::Style() const {
    return static_cast<CInteractorStyleCPR&>(*m_pStyle);
}

bool CKeloViewCPR::Initialize() {
    auto planes = std::make_unique<CKeloViewOrthoMPR>(m_pWindow);
    m_orthoView = planes.get();
    m_orthoView->Initialize();
    AddSubView(std::move(planes));

    m_resultView = AddResultPane();
    for (CKeloViewObject*& pane : m_crossViews) {
        pane = AddResultPane();
        pane->SendCommand147();
    }
    // Comes last because laying out dereferences the planes, the result pane and every
    // cross-section pane.
    SetLayout(KVECPR2x2);
    return true;
}

CKeloViewObject* CKeloViewCPR::AddResultPane() {
    auto pane = std::make_unique<CKeloViewObject>(m_pWindow);
    // Taken before the move empties the unique_ptr; the returned pointer does not own the pane.
    CKeloViewObject* added = pane.get();
    added->SetViewName("CPRResult");
    added->Initialize();
    AddSubView(std::move(pane));
    return added;
}

// A null series also drops the fusion series but keeps the pixel unit. Either way the curve result
// is cleared, since it belonged to the previous data.
void CKeloViewCPR::SetViewData(CKeloSeries* series, bool update) {
    m_pSeries = series;
    if (!series) m_pFusionSeries = nullptr;
    m_orthoView->SetViewData(series, update);
    if (series) SetPixelUnit(StartingUnit(series));
    m_orthoView->SendCommand36(kPlaneFitShare);
    m_orthoView->OnCommand(UICommand::Selector);
    ResetCPR();
}

// Goes to the planes alone; the result and cross-section panes are not given the fusion series
// here.
void CKeloViewCPR::SetFusionViewData(CKeloSeries* series, bool update) {
    m_pFusionSeries = series;
    m_orthoView->SetFusionViewData(series, update);
}

void CKeloViewCPR::ResetCPR() {
    ClearResultImage();
    m_orthoView->ResetCrosshair();
    RequestRender();
}

void CKeloViewCPR::ResetView() {
    ResetCPR();
    m_orthoView->SetMPRMouseAction(KVELeftMouseButton, KVEMPRMouseAction_Selector);
    m_resultView->SetBrowserMouseAction(KVELeftMouseButton, KVEBrowserMouseActionSelector);
}

void CKeloViewCPR::SetStatusNotifyCallBack(StatusCallback callback) {
    m_orthoView->SetStatusNotifyCallBack(callback);
    m_resultView->SetStatusNotifyCallBack(callback);
}

void CKeloViewCPR::SetViewRect(int x, int y, int cx, int cy) {
    m_rcView = {x, y, x + cx, y + cy};
    PlaceParts();
}

void CKeloViewCPR::SetLayout(KVE_Layout layout) {
    if (layout == GetLayout()) return;
    if (layout != KVECPR2x2 && layout != KVECPRT3B1) {
        // Placing a view also activates it, so the deactivation has to follow. A later PlaceParts
        // brings the pane back the same way.
        m_resultView->SetViewRect(0, 0, 0, 0);
        return m_resultView->Deactivate();
    }
    // Set before PlaceParts, which reads the planes' layout to choose between quarters and halves.
    m_orthoView->SetLayout(layout == KVECPR2x2 ? KVEOrthoMPR2x2 : KVEOrthoMPR1x3);
    PlaceParts();
    for (CKeloViewObject* pane : Panes()) pane->HideOverlay();
    ClearResultImage();
    Style().UpdateCPRPath();
}

// Coordinates are relative to this view, so its own x and y play no part. With three
// cross-sections in 1000 by 600, side is 100: in quarters the result takes 400 by 300 at (500,
// 300), otherwise 900 by 300 at (0, 300), and the squares stand at x 900, y 300, 400 and 500.
void CKeloViewCPR::PlaceParts() {
    const int width = m_rcView.Width(), height = m_rcView.Height();
    const bool inQuarters = m_orthoView->GetLayout() == KVEOrthoMPR2x2;
    const int side = height / (2 * kCrossSections), resultLeft = inQuarters ? width / 2 : 0;
    const int resultWidth = (inQuarters ? width / 2 : width) - side;

    m_orthoView->SetViewRect(0, 0, width, inQuarters ? height : height / 2);
    // In a narrow, tall view the column of squares can be wider than the space left, so the width
    // is held at zero.
    m_resultView->SetViewRect(resultLeft, height / 2, std::max(resultWidth, 0), height / 2);
    // Multiplying before dividing keeps rounding from adding up: at height 610 three squares start
    // at 305, 406 and 508.
    for (int k = 0; k < kCrossSections; ++k)
        m_crossViews[k]->SetViewRect(width - side, height / 2 + k * height / (2 * kCrossSections), side,
                                     side);
}

void CKeloViewCPR::SetSlabThickness(double thickness) {
    m_orthoView->SetSlabThickness(thickness);
}

// Degrees come in and radians are kept, so 90 is stored as about 1.571. No render is requested
// here.
void CKeloViewCPR::SetCPRRotationAngle(float degrees) {
    m_rotationAngle = static_cast<float>(Radians(degrees));
}

// Takes the same path as the menu commands; any other value only requests a render.
void CKeloViewCPR::SetCPRReconAlgorithm(KVE_CPRReconAlgorithm algorithm) {
    if (algorithm == KVECPRStraightened) OnCommand(UICommand::Straightened);
    if (algorithm == KVECPRStretched) OnCommand(UICommand::Stretched);
    RequestRender();
}

void CKeloViewCPR::ClearCPRReconResult() {
    OnCommand(UICommand::ClearCurve);
}

void CKeloViewCPR::ApplyWWWL(double width, double level) {
    for (CKeloViewObject* pane : Panes()) pane->SetWWWL(width, level);
}

}  // namespace KELOLUMAREX
