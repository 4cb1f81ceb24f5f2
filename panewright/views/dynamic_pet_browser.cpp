// The dynamic PET browser's data, and how its images get into the panes.

#include "views/dynamic_pet_browser.h"

#include "annotation/interactor_style_roi.h"
#include "annotation/roi3d_manager.h"
#include "control/status_notifier.h"
#include "control/view_agency.h"
#include "interaction/interactor_style_dynamic_pet.h"
#include "keelbase/clamp.h"
#include "keelbase/text.h"
#include "views/layouts.h"
#include "views/pane_look.h"
#include "views/pet_units.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

CKeloDynamicPETBrowser::CKeloDynamicPETBrowser(CKeloView* window) : CKeloViewMulti(window) {
    m_pStyle = std::make_unique<CInteractorStyleDynamicPET>(*this);
    SetViewName("DynamicPET");
}

// The unchecked cast relies on the constructor having put this type into m_pStyle. Storing another
// style there would make each use undefined.
CInteractorStyleDynamicPET& CKeloDynamicPETBrowser::Style() const {
    return static_cast<CInteractorStyleDynamicPET&>(*m_pStyle);
}

// The layout is set whether or not the base class succeeded; the result reports only the base
// class's part.
bool CKeloDynamicPETBrowser::Initialize() {
    const bool initialized = CKeloViewMulti::Initialize();
    SetLayout(KVEDynamicPET2x2);
    return initialized;
}

void CKeloDynamicPETBrowser::Destroy() {
    CKeloViewMulti::Destroy();
    // A later view at the same address would inherit them.
    CROIManager::GetInstance()->RemoveROIsOfView(this);
}

// A null series empties the browser, and any other is ignored, because images come in through
// SetDynamicPETSeries.
void CKeloDynamicPETBrowser::SetViewData(CKeloSeries* series, bool) {
    if (!series) SetDynamicPETSeries(nullptr);
}

// Replaces the whole study. An empty one stops the cine and leaves the panes cleared. Otherwise
// the panes are filled before the cine and the defaults are set up, since both work on the new
// images. ROIs outlast a new study of the same patient and are dropped when the patient changes.
void CKeloDynamicPETBrowser::SetDynamicPETSeries(const MED_STRUCT_DYNAMICPETDATASETS* sets) {
    DynamicPETStudy study(sets);
    if (study.IsEmpty()) CineStop();
    ClearPanes();
    m_study = std::move(study);
    m_grid.SetFrames(m_study.ImageCounts());
    if (m_study.IsEmpty()) return;

    std::vector<KVS_Status_DynamicPETROIProperty> lostGroups;
    // The exchange stores the new key and yields the old one for the comparison. An empty study
    // returns before this point, so clearing the browser and reloading the same patient keeps the
    // ROIs.
    if (std::exchange(m_patient, m_study.PatientKey()) != m_study.PatientKey()) {
        // Collected before the ROIs are discarded, and reported only at the end, when the new
        // study is in place.
        lostGroups = Style().AllGroups();
        DiscardROIs();
    }
    Fill();
    SetupCine(*Cine());  // a run goes on, over the new frames and locations
    ApplyStudyDefaults();
    for (const auto& group : lostGroups) m_pStatusNotifier->Notify(KVE_Status_DynamicPETROIRemoved, &group);
}

/// Nothing of the last patient stays, not even in a hidden pane.
void CKeloDynamicPETBrowser::ClearPanes() {
    for (CKeloViewObject* pane : Panes()) pane->GetROIStyle()->ResetState();
    // The qualified call is essential: this class's own SetViewData would lead through
    // SetDynamicPETSeries back here without end.
    CKeloViewMulti::SetViewData(nullptr, false);
    // A solid is not measured again when it comes into view, so it would show the last study's numbers.
    CROI3DManager::GetInstance()->Remove3DROIsOfView(this);
    RequestRender();
}

// Takes window, colours and unit for the whole study from its very first image, so the study must
// not be empty.
void CKeloDynamicPETBrowser::ApplyStudyDefaults() {
    const Med_ImageHeader& header = m_study.Image({0, 0})->header;
    double width = header.windowWidth, level = header.windowCenter;
    // Written as a negation so that a width that is not a number is replaced too, as well as zero
    // and negative ones.
    if (!(width > 0)) GetWWWL(width, level);  // the range of the first pane's values
    SetWWWL(width, level);

    const bool isPET = FieldText(header.modality) == MED_MARKER_PET;
    m_nLookupTable = ConfiguredLookupTable(isPET ? IMG_SOURCE_PET : IMG_SOURCE_CT);
    // The setter cannot go back to stored values.
    m_nPixelUnit = isPET ? StartingUnit(header, KVEPixelUnitKBqcc) : KVEPixelUnitBase;
    SetPixelUnit(m_nPixelUnit);
}

// Moves the grid's first cell and refills the panes. With an empty study only the grid moves.
void CKeloDynamicPETBrowser::ShowFirstSubView(ImageKey first) {
    m_grid.MoveTo(first);
    Fill();
}

// Images go in before the panes are shown, so a pane that appears already has its own.
void CKeloDynamicPETBrowser::Fill() {
    if (m_study.IsEmpty()) return;
    GiveGridImages();
    Show();
}

void CKeloDynamicPETBrowser::GiveGridImages() {
    GiveImages([this](int index) { return m_grid.KeyAt(index); });
}

// Asks choose for the image of each pane by index. A pane for which it gives nothing, or a key
// outside the grid's data, keeps what it has.
void CKeloDynamicPETBrowser::GiveImages(const std::function<std::optional<ImageKey>(int)>& choose) {
    // Holds back this view's messages to its parents until the function returns, as every image
    // set below could cause some.
    const MessageSuspension quiet(*this);
    // A load fills the first pane, and it keeps an image from then on.
    CKeloViewObject& first = *GetPane(0);
    // Has to be read before the loop replaces the first pane's image. On a first load there is no
    // look yet, and the panes keep what their images bring.
    const std::optional<PaneLook> look = first.GetSeries() ? std::optional(PaneLook(first)) : std::nullopt;
    const KVS_LookupTable colors = first.GetViewAgency()->GetLookupTableRGB();

    bool startedAfresh = false;
    for (int index = 0; CKeloViewObject* pane = GetPane(index); ++index) {
        const std::optional<ImageKey> key = choose(index);
        if (!key || !m_grid.Contains(*key)) continue;
        const SeriesRef before(pane->GetSeries());
        pane->SetImageData(m_study.Image(*key), true);
        KeepPixelUnitIn(*pane);
        // Series indices count from 1 and time indices from 0; SelectedKey takes the 1 off again.
        pane->SetSeriesIndex(m_grid.KeyAt(index).timeIndex + 1);
        pane->NotifySliceIndex(key->locationIndex, m_grid.LocationCount());
        if (look) pane->SetLookupTable(colors);  // an image brings its modality's
        startedAfresh |= pane->GetSeries() != before;
    }
    // Panes that only changed image within the same series still have their settings.
    if (!startedAfresh) return;

    // A pane takes no setting while it is empty, and its first image brings its own camera and window.
    if (look) look->GiveTo(*this);
    ShowSelectionBox(m_bSelectionBoxShown);
    ShowRuler(m_bRulerVisible);
    ShowGreyBar(m_bGreyBarVisible);
    m_bOverlayShown ? ShowOverlay() : HideOverlay();
}

void CKeloDynamicPETBrowser::Show() {
    if (m_study.IsEmpty()) return CKeloViewMulti::Show();
    for (int index = 0; CKeloViewObject* pane = GetPane(index); ++index) {
        // A grid can be larger than the data: with 3 frames in a row of 4, the last cell has no
        // key in range and its pane is hidden.
        if (!m_grid.Contains(m_grid.KeyAt(index))) {
            pane->Hide();
        } else if (!pane->IsVisible()) {
            pane->Show();
        }
    }
}

// Falls back to the grid's first key when the selected index has no pane or its cell lies outside
// the data, so callers get a key in either case.
ImageKey CKeloDynamicPETBrowser::SelectedKey() const {
    const CKeloViewObject* pane = GetPane(m_nSelectedIndex);
    if (!pane || !m_grid.Contains(m_grid.KeyAt(m_nSelectedIndex))) return m_grid.First();
    return {pane->GetViewAgency()->GetSeriesIndex() - 1, pane->GetImageIndex()};
}

void CKeloDynamicPETBrowser::SetLayout(KVE_Layout layout) {
    // The range check relies on the dynamic PET layouts having consecutive values, and it is what
    // allows ArrangementOf to be dereferenced unchecked below.
    if (layout < KVEDynamicPET1x1 || layout > KVEDynamicPET6x6 || layout == m_nLayout) return;
    ReleaseROISelection();
    const Arrangement arrangement = *ArrangementOf(layout);
    // The grid gets its new size before the base class lays out the panes, so the refill at the
    // end pairs panes and keys by the new arrangement.
    m_grid.SetSize(arrangement.rows, arrangement.columns);
    CKeloViewMulti::SetLayout(layout);
    ShowFirstSubView(m_grid.First());
}

void CKeloDynamicPETBrowser::MaximizeSelectedView(bool maximize, KVS_RECT& rect) {
    CKeloViewMulti::MaximizeSelectedView(maximize, rect);
    if (!maximize) ShowROI();  // the other panes drew none while they were inactive
}

void CKeloDynamicPETBrowser::SetPlotType(KVE_DYNAMICPET_VIEWTYPE type) {
    if (type < KVEDynamicPETMatrix || type > KVEDynamicPETLocation || type == GetPlotType()) return;
    // Read before SetPlot, which changes the key that each cell stands for.
    const auto [frame, location] = SelectedKey();
    m_grid.SetPlot(type);
    // The location plot starts at frame 0 of the selected location, the others at the selected
    // frame: with frame 3 and location 12 selected, it starts at {0, 12}.
    ShowFirstSubView(type == KVEDynamicPETLocation ? ImageKey{0, location}
                                                   : ImageKey{frame, m_grid.First().locationIndex});
    if (type != KVEDynamicPETMatrix) AnnounceROIs();
    // The status names the selected frame even in the location plot, where the first cell is at
    // frame 0. It is a local, so the pointer is good only during the call.
    const ImageKey status{frame, m_grid.First().locationIndex};
    m_pStatusNotifier->Notify(KVE_Status_DynamicPETPlotType, &status);
    RequestRender();
}

void CKeloDynamicPETBrowser::SetPixelUnit(KVE_PixelWWWLUnit unit) {
    CKeloViewMulti::SetPixelUnit(unit);
    // Announced after the base class has switched units, so that the ROIs are reported under the
    // new one.
    AnnounceROIs();
}

void CKeloDynamicPETBrowser::SetStatusNotifyCallBack(StatusCallback callback) {
    // The panes are silenced for these kinds before the callback goes in, so none of their reports
    // can slip out in between.
    SilenceSubViews(
        {KVE_Status_ImageIndex, KVE_Status_MouseWheel, KVE_Status_MouseDBClick, KVE_Status_ViewSelected});
    CKeloViewMulti::SetStatusNotifyCallBack(callback);
}

// The view type only takes part in the comparison; changing the plot is left to SetPlotType. A
// request for the present position does nothing, not even announce.
void CKeloDynamicPETBrowser::SetDynamicPETFristSubView(KVS_DynamicPETView first, bool announce) {
    const auto [time, location] = m_grid.First();
    if (first.viewType == GetPlotType() && first.timePosition == time && first.locationPosition == location)
        return;
    ShowFirstSubView({first.timePosition, first.locationPosition});
    if (announce) AnnounceGroups();
    RequestRender();
}

// When the grid has no answer, last keeps the caller's value, so it must be initialized before the
// call.
void CKeloDynamicPETBrowser::GetLayoutRange(StudyAxis axis, KVE_DynamicPET_RollUnit unit, int& last) const {
    last = m_grid.LastPosition(axis, unit).value_or(last);
}

void CKeloDynamicPETBrowser::RollToPosition(StudyAxis axis, KVE_DynamicPET_RollUnit unit, int position) {
    // Another frame in the frame plot, or location in the location plot, gives every group another curve.
    if (const std::optional<ImageKey> first = m_grid.Rolled(axis, unit, position))
        SetDynamicPETFristSubView({GetPlotType(), first->timeIndex, first->locationIndex},
                                  m_grid.IsFixed(axis));
}

void CKeloDynamicPETBrowser::GetPositionByImageKey(StudyAxis axis, ImageKey key, KVE_DynamicPET_RollUnit unit,
                                                   int& position) const {
    // As with GetLayoutRange, the caller's value stays when the grid finds no position.
    position = m_grid.PositionOf(axis, unit, key).value_or(position);
}

}  // namespace KELOLUMAREX
