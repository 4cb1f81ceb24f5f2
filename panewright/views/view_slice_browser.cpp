/*
 * Shows a run of consecutive images from one list, pane k taking the image at the current index
 * plus k. The list is filled from a series, a record or single images, and every change of list,
 * layout or position ends in SetImageIndex, which fills or hides the panes. The list holds
 * pointers only: a series is kept by reference, but the images of a record or of AddSlice must
 * outlive their use here.
 */
#include "views/view_slice_browser.h"

#include "interaction/interactor_style_browser.h"
#include "keelbase/text.h"
#include "views/layouts.h"
#include "views/pane_look.h"
#include "views/pet_units.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

/// Grows whenever any slice browser drops its list.
int sliceBrowserGeneration = 10000;

}  // namespace

CKeloSliceBrowser::CKeloSliceBrowser(CKeloView* window)
    : CKeloViewMulti(window), m_generation(sliceBrowserGeneration) {
    m_pStyle = std::make_unique<CInteractorStyleSliceBrowser>(*this);
    m_bOneCamera = true;
    SetViewName("2DBrowser");
}

void CKeloSliceBrowser::Destroy() {
    CKeloViewMulti::Destroy();
    ClearList();
}

void CKeloSliceBrowser::SetStatusNotifyCallBack(StatusCallback callback) {
    SilenceSubViews(
        {KVE_Status_ImageIndex, KVE_Status_MouseWheel, KVE_Status_MouseDBClick, KVE_Status_ViewSelected});
    CKeloViewMulti::SetStatusNotifyCallBack(callback);
}

void CKeloSliceBrowser::ClearList() {
    m_images.clear();
    m_listedSeries = nullptr;
    // The counter is shared, so two browsers that both began at 10000 get 10001 and 10002 when
    // they drop their lists in turn.
    m_generation = ++sliceBrowserGeneration;
    // Names the base class on purpose: the override here would call ClearList again without end.
    CKeloViewMulti::SetViewData(nullptr, false);
}

void CKeloSliceBrowser::SetViewData(CKeloSeries* series, bool) {
    // Taken before ClearList, which lets go of the listed series. If that is the same series, this
    // reference keeps it alive.
    const SeriesRef held(series);
    ClearList();
    m_listedSeries = held;
    for (int i = 0; series && i < series->GetImageCount(); ++i)
        m_images.push_back(series->GetImageAt(i)->GetImageHeader());
    ShowNewList();
}

void CKeloSliceBrowser::SetViewData(const MED_STRUCT_SERIES* record) {
    ClearList();
    if (!record) return;
    for (const MED_STRUCT_IMAGE& image : Slices(*record)) m_images.push_back(&image);
    ShowNewList();
}

void CKeloSliceBrowser::ShowNewList() {
    if (m_images.empty()) return;
    const bool isPET = FieldText(m_images.front()->header.modality) == MED_MARKER_PET;
    // Opens on the last image, so 30 images start at index 29 in the first pane. The panes need
    // their images before the unit is set, since a view without a PET series ignores it.
    SetImageIndex(GetSliceNumber() - 1);
    SetPixelUnit(isPET ? StartingUnit(m_images.front()->header) : KVEPixelUnitBase);
}

void CKeloSliceBrowser::SetFusionViewData(CKeloSeries* series, bool) {
    const SeriesRef freedIfUnheld(series);
}

void CKeloSliceBrowser::AddSlice(const MED_STRUCT_IMAGE* image, bool show) {
    if (!image) return;
    m_images.push_back(image);
    // Without show, the list grows but the panes and the current index stay as they are.
    if (show) SetImageIndex(GetSliceNumber() - 1);
}

void CKeloSliceBrowser::SetLayout(KVE_Layout layout) {
    const int panesBefore = GetSubViewCount();
    // A layout with the same number of panes is ignored, however it arranges them.
    if (!IsBrowserLayout(layout) || ArrangementOf(layout)->panes == panesBefore) return;
    CKeloViewMulti::SetLayout(layout);
    // Makes panes that already have an image take the first pane's look as well. It holds for this
    // refill only, so paging later leaves each pane's settings alone.
    if (GetSubViewCount() > panesBefore) m_resyncSubViews = true;
    SetImageIndex(m_currentIndex);
    m_resyncSubViews = false;
}

void CKeloSliceBrowser::OnCommand(UICommand command) {
    if (!ChoosesPlane(command)) CKeloViewMulti::OnCommand(command);
}

void CKeloSliceBrowser::Show() {
    if (m_images.empty()) return CKeloViewMulti::Show();
    for (int index = 0; CKeloViewObject* pane = GetPane(index); ++index)
        HasImageForPane(index) ? pane->Show() : pane->Hide();
}

void CKeloSliceBrowser::GetImageIndex(int& index) const {
    if (!m_images.empty()) index = m_currentIndex;
}

void CKeloSliceBrowser::SetImageIndex(int index) {
    if (m_images.empty()) return;
    const MessageSuspension quiet(*this);
    m_currentIndex = std::max(index, 0);

    // The panes fill from the first on: if any has an image, the first has.
    CKeloViewObject& first = *GetPane(0);
    // Captured before any pane is refilled, so the others get the look the first pane had until
    // now.
    const std::optional<PaneLook> look = first.GetSeries() ? std::optional(PaneLook(first)) : std::nullopt;
    for (int k = 0; CKeloViewObject* pane = GetPane(k); ++k)
        HasImageForPane(k) ? FillPane(*pane, m_currentIndex + k, k > 0 && look ? &*look : nullptr)
                           : pane->Hide();
}

void CKeloSliceBrowser::FillPane(CKeloViewObject& pane, int image, const PaneLook* look) {
    const bool wasEmpty = !pane.GetSeries();
    if (wasEmpty) {
        pane.SetImageData(m_images[image], true);  // without an image it takes no settings
        pane.ShowRuler(m_bRulerVisible);
        pane.ShowGreyBar(m_bGreyBarVisible);
        m_bOverlayShown ? pane.ShowOverlay() : pane.HideOverlay();
    }
    // Before the image, so that it has the colours of its modality, and its own window if it is of another
    // size or orientation.
    if (look && (wasEmpty || m_resyncSubViews)) look->GiveTo(pane);
    // A pane that was empty gets its image a second time here, now with the look in place.
    pane.SetImageData(m_images[image], true);
    KeepPixelUnitIn(pane);
    pane.SetSeriesIndex(m_generation);
    pane.NotifySliceIndex(image, GetSliceNumber());
    if (!pane.IsVisible()) pane.Show();
}

void CKeloSliceBrowser::MoveToNextSlice() {
    // Moves by a whole page, and only if the next page has an image. With 10 images in 4 panes the
    // index goes 0, 4, 8 and stops there.
    if (HasImageForPane(GetSubViewCount())) SetImageIndex(m_currentIndex + GetSubViewCount());
}

void CKeloSliceBrowser::MoveToPriorSlice() {
    // A step past the start is caught by SetImageIndex: from index 2 with 4 panes, -2 becomes 0.
    if (m_currentIndex > 0) SetImageIndex(m_currentIndex - GetSubViewCount());
}

}  // namespace KELOLUMAREX
