// The single view's life cycle, its series, its render cycle and its place in the window.

#include "views/view_object.h"

#include "annotation/overlay_manager.h"
#include "control/cursor_manager.h"
#include "control/render_view_registry.h"
#include "control/view_agency.h"
#include "control/view_window.h"
#include "glasspane/opens_view.h"
#include "interaction/interactor_factory.h"
#include "interaction/interactor_style_image.h"
#include "keelbase/config_mgr.h"
#include "views/pet_units.h"

namespace KELOLUMAREX {

CKeloViewObject::CKeloViewObject(CKeloView* window) : CKeloViewBase(window) {
    SetViewName("General");
}

CKeloViewObject::~CKeloViewObject() = default;

// Each step needs the one before: the render view's index creates the interactor, and the
// interactor supplies the agency for the overlay. A standard exception on the way gives false and
// leaves the members made so far in place, which is why Destroy checks for a missing render view.
bool CKeloViewObject::Initialize() try {
    CInteractorFactory& factory = CInteractorFactory::GetInstance();
    m_pRenderView = CreateRenderView(m_pWindow);
    m_nInteractorID = factory.Create(*this, m_pRenderView->GetViewIndex());
    m_pInteractor = factory.GetWindowInteractor(m_nInteractorID);
    m_pOverlayManager = std::make_unique<COverlayManager>(*this, m_pInteractor->GetAgency());
    m_pCursorManager = std::make_unique<CCursorManager>();
    // There is nothing to interact with yet; ShowNewSeries enables it when a series arrives.
    m_pInteractor->Disable();
    return true;
} catch (const std::exception&) {
    return false;
}

// Takes things down in an order that respects their ties: annotations go while the agency is still
// there, and the overlay manager goes before the interactor whose agency it was given. The
// interactor pointer does not own anything, so it is cleared and the factory deletes the object by
// its number.
void CKeloViewObject::Destroy() {
    ClearAnnotations();
    m_pOverlayManager.reset();
    if (m_pRenderView) DeleteRenderView(std::exchange(m_pRenderView, nullptr)->GetViewIndex());
    m_pInteractor = nullptr;
    CInteractorFactory::GetInstance().Delete(std::exchange(m_nInteractorID, -1));
    m_pSeries = nullptr;
    m_pFusionSeries = nullptr;
    m_pCursorManager.reset();
    CKeloViewBase::Destroy();
}

// Null before Initialize and again after Destroy, so callers must check unless they already know
// that there is an interactor.
CViewAgency* CKeloViewObject::GetViewAgency() const {
    return m_pInteractor ? &m_pInteractor->GetAgency() : nullptr;
}

CInteractorStyleImage* CKeloViewObject::GetImageStyle() const {
    return m_pInteractor ? static_cast<CInteractorStyleImage*>(m_pInteractor->GetStyle(StyleRole::Image))
                         : nullptr;
}

const char* CKeloViewObject::GetSeriesInformation(uint16_t group, uint16_t element) const {
    return m_pSeries ? m_pSeries->GetInformation(group, element) : nullptr;
}

// Setting the series already shown does nothing. Before Initialize the series is merely recorded,
// since there is no interactor to show it with.
void CKeloViewObject::SetViewData(CKeloSeries* series, bool update) {
    // Also in a view that never had a first series: the host is about to free the second.
    if (!series) SetFusionViewData(nullptr, false);
    if (series == m_pSeries) return;
    m_pSeries = series;
    if (!m_pInteractor) return;
    if (series) {
        ShowNewSeries(update);
    } else {
        ClearViewData();
    }
}

// Expects the interactor and the render view to exist, as SetViewData has checked. The interactor
// stays disabled until the next series.
void CKeloViewObject::ClearViewData() {
    m_pRenderView->SetImage(nullptr, false);
    SetBackgroundColor(0);
    ClearAnnotations();
    FollowViewWithSolids();
    m_pInteractor->Disable();
    m_bPerImageWindow = true;
}

// Needs m_pSeries and the interactor. The agency gets the image before the steps that draw on it,
// and ReadModality settles the pixel unit before the lookup table and the default window are
// applied.
void CKeloViewObject::ShowNewSeries(bool update) {
    m_pInteractor->Enable();
    GetViewAgency()->SetImage(m_pSeries, update);
    ResetVRCoordinate();
    ReadModality();
    SetLookupTable(ConfiguredLookupTable(m_pSeries->GetImageType()));
    LoadOverlay(m_bLoadOverlay);
    ShowROIsOfImage();
    FollowViewWithSolids();
    // A view that was hidden comes back with its new series; one already shown is not shown twice.
    if (!m_bShown) Show();
    // The world and the patient share their origin, however the patient lies.
    if (CConfigMgr().Read("General", "DefaultImagePositionFouseOrigin", false)) SetSliceIndexByNearPoint({});
    ApplyDecorations();
    SetDefaultWWWL();
}

void CKeloViewObject::ApplyDecorations() {
    ShowRuler(m_bRulerVisible);
    ShowGreyBar(m_bGreyBarVisible);
}

// Only PET takes its unit from the series. NM is told apart as a modality but starts in the base
// unit, like all the rest.
void CKeloViewObject::ReadModality() {
    const ENUM_IMG_SOURCE source = m_pSeries->GetImageType();
    m_nModality = source == IMG_SOURCE_PET  ? ViewModality::PET
                  : source == IMG_SOURCE_NM ? ViewModality::NM
                                            : ViewModality::Other;
    m_nPixelUnit = source == IMG_SOURCE_PET ? StartingUnit(m_pSeries) : KVEPixelUnitBase;
}

// Goes by the source it is given instead of the one the series reports, and leaves m_nModality
// alone.
void CKeloViewObject::ApplySourceDefaults(ENUM_IMG_SOURCE source) {
    m_nPixelUnit = source == IMG_SOURCE_PET ? StartingUnit(m_pSeries) : KVEPixelUnitBase;
    SetLookupTable(ConfiguredLookupTable(source));
}

// The pointer and its unit are settled before the agency is told. ROI statistics are also updated
// when the second series is taken away, so that they do not keep counting it; the table and the
// grey bar matter just for a new one.
void CKeloViewObject::SetFusionViewData(CKeloSeries* series, bool update) {
    if (series == m_pFusionSeries) return;
    m_pFusionSeries = series;
    KeepFusionUnitFor(series);
    // Taking the series away passes false for the update, whatever the caller asked for.
    Change(GetViewAgency(), &CViewAgency::SetFusionImage, series, series && update);
    UpdateROIStatistics();
    if (!series) return;
    SetFusionLookupTable(static_cast<KVE_LookupTable>(CConfigMgr().Read("General", "LookupTable_Fusion", 0)));
    ShowFusionGreyBar(m_bFusionGreyBarVisible);
}

void CKeloViewObject::ClearAnnotations() {
    RemoveOverlayTexts();
    HideROIsOfImage();
    Hide3DROI();
    RequestRender();
}

// Without force, a view paints only if it is active and a render was requested. An inactive view
// ends its pending request without painting, while force paints it all the same.
void CKeloViewObject::Render(bool force) {
    if (!m_pInteractor || !(force || IsRenderRequested())) return;
    if (m_bActive || force) {
        m_pRenderView->OnPaint();
        RequestRender();
    }
    EndRender();
}

void CKeloViewObject::RequestRender() {
    if (m_pInteractor) m_pInteractor->RequestRender();
}

void CKeloViewObject::EndRender() {
    if (m_pInteractor) m_pInteractor->EndRender();
}

bool CKeloViewObject::IsRenderRequested() const {
    return m_pInteractor && m_pInteractor->IsRenderRequested();
}

void CKeloViewObject::StartInteraction() {
    if (CViewAgency* agency = GetViewAgency()) agency->RequestRender();
}

void CKeloViewObject::EndInteraction() {
    if (CViewAgency* agency = GetViewAgency()) agency->EndRender();
}

// Turns window pixels, counted from the top, into fractions counted from the bottom. In a client
// area of 800 by 600, the upper right quarter with left 400, top 0, right 800 and bottom 300
// becomes {0.5, 0.5, 1, 1}.
std::optional<CKeloViewObject::Viewport> CKeloViewObject::ViewportOf(const windowing::Rect& rect) const {
    if (!m_pWindow || !m_pInteractor) return std::nullopt;
    const windowing::Size client = m_pWindow->GetClientSize();
    // An empty window, such as a minimized one, has no fractions to give and would mean dividing
    // by zero.
    if (client.width <= 0 || client.height <= 0) return std::nullopt;
    const double width = client.width, height = client.height;
    return Viewport{rect.left / width, (height - rect.bottom) / height, rect.right / width,
                    (height - rect.top) / height};
}

// Placing a view also activates it. The rectangle is stored even when no viewport can be worked
// out, so Activate can apply it later.
void CKeloViewObject::SetViewRect(int x, int y, int cx, int cy) {
    m_rcView = {x, y, x + cx, y + cy};
    if (const auto port = ViewportOf(GetRectInWindow())) {
        // The agency needs no check here, since ViewportOf gives no result without an interactor.
        GetViewAgency()->SetViewRect(port->left, port->bottom, port->right, port->top);
    }
    if (m_pInteractor) m_pInteractor->SetSize(cx, cy);
    // The texts are placed in the window, so they must also follow a pane that only moves.
    if (m_pOverlayManager) m_pOverlayManager->OnWindowSize();
    // The exchange tells whether the view was inactive until now; the solids are updated on that
    // change and not at every move.
    if (!std::exchange(m_bActive, true)) FollowViewWithSolids();
    RequestRender();
}

void CKeloViewObject::OnSize(int cx, int cy) {
    if (m_pRenderView) m_pRenderView->OnWindowSize(cx, cy);
    RequestRender();
}

// Applies the stored rectangle once more, which restores the viewport and sets m_bActive.
void CKeloViewObject::Activate() {
    if (m_pInteractor) SetViewRect(m_rcView.left, m_rcView.top, m_rcView.Width(), m_rcView.Height());
}

// Shrinks the viewport to nothing but leaves m_rcView alone, so that Activate finds the old place
// again.
void CKeloViewObject::Deactivate() {
    if (!m_pInteractor) return;
    Change(GetViewAgency(), &CViewAgency::SetViewRect, 0, 0, 0, 0);
    m_bActive = false;
}

// Being shown is separate from being active: m_bShown follows Show and Hide, m_bActive follows the
// rectangle.
void CKeloViewObject::Show() {
    m_bShown = true;
    Change(GetViewAgency(), &CViewAgency::ShowView);
    ShowROIsOfImage();
}

// Runs in the reverse order of Show, with the ROIs hidden before the view they belong to.
void CKeloViewObject::Hide() {
    m_bShown = false;
    HideROIsOfImage();
    Change(GetViewAgency(), &CViewAgency::HideView);
}

}  // namespace KELOLUMAREX
