#include "views/view_browser.h"

#include "control/status_notifier.h"
#include "control/view_agency.h"
#include "interaction/interactor_style_browser.h"
#include "keelbase/config_mgr.h"
#include "keelbase/patient_axes.h"
#include "views/layouts.h"
#include "views/pane_look.h"
#include "views/pet_units.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

/// Enough for the common layouts, which then need no new render view.
constexpr int kPanesMadeAhead = 6;

/// By `KVE_ViewOrientation`: the direction in which the panes read, which is to the patient's head, left and
/// front.
constexpr Vec3 kReadingDirections[] = {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}};

/// Whether the first and the last of several images lie in one plane, as the frames of a planar NM file do.
/// The loader then leaves them in the order they were taken in.
bool TakenInOnePlane(const CKeloSeries& series) {
    constexpr double kSamePosition = 1e-3;  // millimetres, as the loader counts them
    const int count = series.GetImageCount();
    if (count < 2) return false;
    const Vec3 extent = series.GetImageAt(count - 1)->GetCenter() - series.GetImageAt(0)->GetCenter();
    return std::abs(Dot(extent, series.GetImageInScanner().GetCol(2))) < kSamePosition;
}

}  // namespace

CKeloViewBrowser::CKeloViewBrowser(CKeloView* window)
    : CKeloViewMulti(window),
      m_startAtOrigin(CConfigMgr().Read("General", "DefaultImagePositionFouseOrigin", false)) {
    m_pStyle = std::make_unique<CInteractorStyleBrowser>(*this);
    m_nInitialSubViews = kPanesMadeAhead;
    m_bOneCamera = true;
    SetViewName("2DBrowser");
}

void CKeloViewBrowser::SetStatusNotifyCallBack(StatusCallback callback) {
    SilenceSubViews({KVE_Status_MouseWheel, KVE_Status_MouseDBClick, KVE_Status_CameraProperty,
                     KVE_Status_WWWL, KVE_Status_ViewSelected});
    CKeloViewMulti::SetStatusNotifyCallBack(callback);
}

void CKeloViewBrowser::SetViewData(CKeloSeries* series, bool update) {
    Hide();
    const MessageSuspension quiet(*this);
    CKeloViewMulti::SetViewData(series, update);
    if (!m_pSeries) return;

    const int first = ShowStartSlice();
    ProbeIndexSteps();
    MatchPanesToModel();
    SetPixelUnit(StartingUnit(m_pSeries));
    SetDefaultWWWL();
    SetImageIndex(first);  // last, so that what the host does when it hears of the page holds
}

int CKeloViewBrowser::ShowStartSlice() {
    const int panes = GetSubViewCount(), count = m_pSeries->GetImageCount();
    Model().SetOrientation(panes + 2 < count ? (count - panes) / 2 : 0);
    // The world and the patient share their origin, however the patient lies.
    if (m_startAtOrigin) Model().SetSliceIndexByNearPoint({});
    return Model().GetImageIndex();
}

void CKeloViewBrowser::ProbeIndexSteps() {
    const CKeloImage* middle = m_pSeries->GetImageAt(m_pSeries->GetImageCount() / 2);
    CViewAgency* agency = Model().GetViewAgency();
    m_indexStep = {1, 1, 1};
    if (!middle || !agency) return;
    // Such images have no direction to read in: in any plane, the panes follow their order in time.
    if (TakenInOnePlane(*m_pSeries)) {
        m_indexStep = {-1, -1, -1};
        return;
    }
    // A slice distance to either side reaches a neighbour along every axis, and the render view answers the
    // nearest end for a point beyond one: a stack of two slices, or one thinner than a fixed probe, reads
    // alike.
    const Vec3 spacing = m_pSeries->GetSpacing();
    const double reach = std::max({spacing.x, spacing.y, spacing.z});
    for (const KVE_ViewOrientation plane : {KVEAxial, KVESagittal, KVECoronal}) {
        const Vec3 probe =
            MapToPlaneAxes(middle->GetImageHeader()->header, kReadingDirections[plane] * reach);
        const int behind = agency->GetSliceIndexAtPoint(middle->GetCenter() - probe, plane);
        if (agency->GetSliceIndexAtPoint(middle->GetCenter() + probe, plane) > behind)
            m_indexStep[plane] = -1;
    }
}

void CKeloViewBrowser::MatchPanesToModel() {
    const MessageSuspension quiet(*this);
    const PaneLook look(Model());
    for (CKeloViewObject* pane : Panes()) {
        // Not the model, which would stop fitting its pane if it were given a camera.
        if (pane != &Model()) {
            pane->SetViewData(m_pSeries, false);
            pane->SetFusionViewData(m_pFusionSeries, false);
            pane->SetOrientationAtSlice(Model().GetViewOrientation(), Model().GetImageIndex());
            look.GiveTo(*pane);
            pane->SetPerImageWindow(Model().HasPerImageWindow());
        }
        pane->SetSlabThickness(Model().GetSlabThickness());
        pane->SetSlabStatisticMode(m_slabMode);
        if (m_solidsShown) pane->Show3DROI();
    }
}

void CKeloViewBrowser::SetLayout(KVE_Layout layout) {
    if (!IsBrowserLayout(layout) || layout == GetLayout()) return;
    const int panesBefore = GetSubViewCount();
    CKeloViewMulti::SetLayout(layout);
    if (!m_pSeries) return;

    if (GetSubViewCount() > panesBefore) MatchPanesToModel();
    if (Model().HasPerImageWindow()) SetDefaultWWWL();
    ReapplySettings();
    m_bOverlayShown ? ShowOverlay() : HideOverlay();
    SetImageIndex(m_firstIndex);
}

void CKeloViewBrowser::SetViewOrientation(KVE_ViewOrientation orientation) {
    if (!m_pSeries) return;
    const MessageSuspension quiet(*this);
    Model().SetViewOrientation(orientation);
    MatchPanesToModel();
    SetImageIndex(Model().GetImageIndex());
}

void CKeloViewBrowser::OnCommand(UICommand command) {
    CKeloViewMulti::OnCommand(command);
    if (ChoosesPlane(command)) SetViewOrientation(GetViewOrientation());  // every pane is on the middle slice
}

void CKeloViewBrowser::Show() {
    if (!m_pSeries) return CKeloViewMulti::Show();
    for (int index = 0; CKeloViewObject* pane = GetPane(index); ++index) {
        const int slice = SliceOfPane(index);
        if (slice < 0 || slice >= GetSliceNumber()) {
            pane->Hide();
        } else if (!pane->IsVisible()) {
            pane->Show();
        }
    }
}

int CKeloViewBrowser::GetSliceNumber() const {
    return m_pSeries ? Model().GetSliceNumber() : 0;
}

void CKeloViewBrowser::GetImageIndex(int& first) const {
    if (m_pSeries) first = m_firstIndex;
}

int CKeloViewBrowser::ClampedFirst(int first) const {
    const int panes = GetSubViewCount(), count = GetSliceNumber();
    first = std::max(std::min(first, count - 1), 0);
    if (panes == 1) return first;
    // Counting upwards, the last page leaves one pane empty. A series of fewer slices than panes has one
    // page, whose first slice is still one of the series.
    return Step() < 0 ? std::max(first, std::min(panes - 1, count - 1))
                      : std::min(first, std::max(count - panes + 1, 0));
}

void CKeloViewBrowser::SetImageIndex(int first) {
    if (!m_pSeries) return;
    m_firstIndex = ClampedFirst(first);
    {
        const MessageSuspension quiet(*this);
        for (int index = 0; CKeloViewObject* pane = GetPane(index); ++index)
            pane->SetImageIndex(SliceOfPane(index));
        Show();
    }
    const KVS_Status_ImageIndex status{m_firstIndex};
    if (m_pStatusNotifier) m_pStatusNotifier->Notify(KVE_Status_ImageIndex, &status);
}

void CKeloViewBrowser::MoveToPriorSlice() {
    const int from = std::max(m_firstIndex, 0), page = GetSubViewCount() * Step();
    const int to = from + page < GetSliceNumber() ? from + page : from;
    if (to != m_firstIndex) SetImageIndex(to - Overlap());
}

void CKeloViewBrowser::MoveToNextSlice() {
    const int panes = GetSubViewCount(), count = GetSliceNumber();
    int to = m_firstIndex - panes * Step();
    // A page that ends exactly at the count stops one slice short, unless it would then not move at all.
    to = to == count && panes > 2 ? count - 1 : std::min(to, count);
    SetImageIndex(to > 0 ? to + Overlap() : 0);
}

void CKeloViewBrowser::SetSliceIndexByNearPoint(int index, const Vec3& point) {
    CKeloViewObject* pane = GetPane(index);
    if (!pane) return;
    pane->SetSliceIndexByNearPoint(point);
    m_firstIndex = std::clamp(pane->GetImageIndex() - index, 0, std::max(GetSliceNumber() - 1, 0));
}

void CKeloViewBrowser::GetSlabThickness(double& thickness) const {
    thickness = Model().GetSlabThickness();
}

void CKeloViewBrowser::SetSlabStatisticMode(SlabMode mode) {
    if (m_pSeries) m_slabMode = mode;
    CKeloViewMulti::SetSlabStatisticMode(mode);
}

void CKeloViewBrowser::Show3DROI() {
    m_solidsShown = true;
    CKeloViewMulti::Show3DROI();
}

void CKeloViewBrowser::Hide3DROI() {
    m_solidsShown = false;
    CKeloViewMulti::Hide3DROI();
}

}  // namespace KELOLUMAREX
