/*
 * Joins a scout image, the locators drawn over it and the interactor style that edits them in one
 * window. `Create` builds the manager on the view object and lends it to the style, and
 * `OnDestroy` takes that apart in the opposite order. A new image gives its geometry to the
 * manager before it is shown, and the locators are updated after it. Operations on a series mostly
 * turn its key into an identity first, which also checks that there is a scout. Several of them
 * end by running the Selector command once they have succeeded.
 */
#include "localizer/view_locator.h"

#include <utility>

#include "control/view_agency.h"
#include "glasspane/opens_view.h"
#include "interaction/window_interactor.h"
#include "localizer/locator_manager.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

CKeloViewLocator::CKeloViewLocator() = default;

// Done here because a virtual call made from the base destructor would no longer reach this
// class's `OnDestroy`.
CKeloViewLocator::~CKeloViewLocator() {
    Destroy();
}

bool CKeloViewLocator::Create(HWND parent) {
    if (!CKeloView::Create(parent)) return false;
    CKeloViewObject& view = *Scout();
    m_manager = std::make_unique<CLocatorManager>(view, *view.GetViewAgency());
    // The cast is unchecked: it relies on the style registered for this role being a
    // `CInteractorStyleLocator`.
    m_style = static_cast<CInteractorStyleLocator*>(view.GetInteractor()->GetStyle(StyleRole::Locator));
    m_style->SetLocatorManager(m_manager.get());
    view.SetViewName("Locator");
    view.SetViewType(m_style->GetViewType());
    return true;
}

void CKeloViewLocator::OnDestroy() {
    // The style outlives the manager, so it must let go of the pointer first. The exchange also
    // lets this run twice, or after a `Create` that failed early.
    if (m_style) std::exchange(m_style, nullptr)->SetLocatorManager(nullptr);
    m_manager.reset();
    CKeloView::OnDestroy();
}

CKeloViewObject* CKeloViewLocator::Scout() const {
    return static_cast<CKeloViewObject*>(GetViewObject());
}

bool CKeloViewLocator::HasScout() const {
    // The manager exists only between `Create` and destruction, so testing it first keeps
    // `Scout()` from being dereferenced when it is null.
    return m_manager && Scout()->GetSeries();
}

int CKeloViewLocator::IdentityOf(const std::string& key) const {
    return HasScout() && !key.empty() ? m_manager->FindLocationSeriesByIdentity(key) : kNoLocator;
}

void CKeloViewLocator::Render(bool force) {
    WithViewObject([force](CKeloViewBase& view) { view.Render(force); });
}

void CKeloViewLocator::SetLocatorImage(CKeloSeries* series) {
    CKeloViewObject& view = *Scout();
    // The view is really emptied below, so the next image needs no extra clearing in
    // `UpdateLocatorImageData`.
    m_blanked = false;
    // A view without an image takes no input, and so would miss the button's release.
    if (!series) m_style->CancelDrag();
    view.SetViewData(nullptr, false);
    view.GetViewAgency()->SetSelectionBoxFlag();
    if (!series || !m_manager) return;

    // First, because a host that hears of the new window may place its locators at once.
    UpdateManagerGeometry(*series->GetImageAt(0)->GetImageHeader());
    view.SetViewData(series, true);
    // Tested again, since the host called while the scout was being shown may have destroyed the
    // window and the manager with it.
    if (m_manager) m_manager->UpdateAllLocators();
}

void CKeloViewLocator::UpdateLocatorImageData(const MED_STRUCT_IMAGE& image) {
    // An image without pixels or samples is ignored before any state changes, so a blanked view
    // stays blanked.
    if (!image.pixel || SampleCount(image.header) == 0) return;
    CKeloViewObject& view = *Scout();
    // After `ClearLocalizer` the view still holds its old series, and the branch below would take
    // the image for an update of it. Emptying the view first makes the image a new scout.
    if (std::exchange(m_blanked, false)) view.SetViewData(nullptr, false);
    if (!m_manager) return;

    UpdateManagerGeometry(image);
    if (view.GetSeries()) {
        view.UpdateImageData(image);
    } else {
        view.SetImageData(&image, true);
    }
    if (m_manager) m_manager->UpdateAllLocators();
}

// Call it before the image is shown. The extent is the resolution times the pixel spacing: 512
// columns of 0.5 mm make a width of 256 mm.
void CKeloViewLocator::UpdateManagerGeometry(const MED_STRUCT_IMAGE& image) {
    // The caller's image is const while `CKeloImage` takes a pointer to a mutable record, hence
    // the local copy.
    MED_STRUCT_IMAGE record = image;
    const CKeloImage scout(&record);
    const auto [spacingX, spacingY] = scout.GetPixelSpacing();
    m_manager->SetImageMatrix(scout.GetImageInScanner());
    m_manager->SetImageExtent(scout.GetResolutionX() * spacingX, scout.GetResolutionY() * spacingY);
    m_manager->SetHeadFirst(!image.header.feetFirst);
    // Comes last because a new line is placed by the matrix and the extent set above. A line that
    // already exists is left where it is.
    if (m_manager->GetShowScanningLine()) m_manager->CreateScanningLine();
}

void CKeloViewLocator::RemovePlan() {
    m_manager->RemoveAllLocationSeries();
    m_manager->RemoveImageCentralLine();
    m_manager->RemoveScanningLine();
    // Ends a drag that may still be holding one of the locators just removed.
    m_style->CancelDrag();
}

void CKeloViewLocator::ClearLocatorImage() {
    if (!m_manager) return;
    RemovePlan();
    Scout()->ClearAnnotations();
}

void CKeloViewLocator::ClearLocalizer() {
    CKeloViewObject& view = *Scout();
    RemovePlan();
    m_blanked = true;
    // Only the render view loses its image. The view object keeps its series, so `HasScout` still
    // holds and locators can be added to the blank view.
    view.GetRenderView()->SetImage(nullptr, false);
    view.SetFusionViewData(nullptr, false);
    view.RequestRender();
}

void CKeloViewLocator::InitLocalizer(const KVS_LOCATION_CFG& config) {
    m_style->SetLocatorConfig(config.localizerConfig);
    m_style->SetShowScanningLine(config.showScanningLine);
}

// The second parameter is ignored. With a scout, a command other than these two does nothing and
// still returns true.
bool CKeloViewLocator::SetLocalizerOperateCommand(int command, int32_t) {
    if (!HasScout()) return false;
    if (command == KVE_LOCATION_SHOW_CENTRALLINE) RunCommand(UICommand::ShowCentralLine);
    if (command == KVE_LOCATION_HIDE_CENTRALLINE) RunCommand(UICommand::HideCentralLine);
    return true;
}

void CKeloViewLocator::SetScanningSeriesPos(float position, float tiltDegrees) {
    // The manager would create a missing scanning line in order to place it, so a hidden line is
    // filtered out here.
    if (HasScout() && m_manager->GetShowScanningLine())
        m_manager->SetScanningSeriesPos(position, tiltDegrees);
}

bool CKeloViewLocator::AddLocationSeries(const KVS_LOCATION_PARAM& param) {
    if (!HasScout() || m_manager->AddLocationSeries(param) == kNoLocator) return false;
    RunCommand(UICommand::Selector);
    return true;
}

bool CKeloViewLocator::RemoveLocationSeries(const std::string& key) {
    if (!m_manager->RemoveLocationSeries(IdentityOf(key))) return false;
    RunCommand(UICommand::Selector);
    return true;
}

bool CKeloViewLocator::RemoveAllLocationSeries() {
    if (!HasScout()) return false;
    m_manager->RemoveAllLocationSeries();
    RunCommand(UICommand::Selector);
    return true;
}

bool CKeloViewLocator::ReverseLocationSeries(const std::string& key) {
    if (!m_manager->ReverseLocationSeries(IdentityOf(key))) return false;
    RunCommand(UICommand::Selector);
    return true;
}

bool CKeloViewLocator::ReverseLocationDirection(const std::string& key) {
    return m_manager->ReverseLocationDirection(IdentityOf(key));
}

bool CKeloViewLocator::GetReverseLocationDirectionState(const std::string& key) {
    return m_manager->GetReverseLocationDirectionState(IdentityOf(key));
}

bool CKeloViewLocator::SetLocationSeriesParam(const std::string& key, const KVS_LOCATION_PARAM& param) {
    return m_manager->SetLocationSeriesParam(IdentityOf(key), param);
}

// Asks the manager directly, because `IdentityOf` would find nothing without a scout. The check
// for an empty key is therefore repeated here.
bool CKeloViewLocator::GetLocationSeriesParam(const std::string& key, KVS_LOCATION_PARAM& param) {
    return !key.empty() &&
           m_manager->GetLocationSeriesParam(m_manager->FindLocationSeriesByIdentity(key), param);
}

void CKeloViewLocator::SetLocationSeriesViewStyle(const std::string& key,
                                                  const KVS_LOCATION_VIEWSTYLE& style) {
    m_manager->SetLocationSeriesViewStyle(IdentityOf(key), style);
}

bool CKeloViewLocator::GetLocationSeriesViewStyle(const std::string& key, KVS_LOCATION_VIEWSTYLE& style) {
    return m_manager->GetLocationSeriesViewStyle(IdentityOf(key), style);
}

void CKeloViewLocator::SetLocationSeriesStatus(const std::string& key,
                                               const KVS_LOCATION_SERIESSTATUS& status) {
    // The manager takes the key itself here; the identity only proves that there is a scout and
    // that the series is known.
    if (IdentityOf(key) != kNoLocator) m_manager->SetLocationSeriesStatus(key, status);
}

bool CKeloViewLocator::GetLocationSeriesStatus(const std::string& key, KVS_LOCATION_SERIESSTATUS& status) {
    return IdentityOf(key) != kNoLocator && m_manager->GetLocationSeriesStatus(key, status);
}

void CKeloViewLocator::ResetPETLocation(const std::string& key) {
    if (HasScout()) m_manager->ResetPETLocation(key);
}

void CKeloViewLocator::SetPETBedHighLight(const std::string& key, int bed) {
    if (HasScout()) m_manager->SetPETBedHighLight(key, bed);
}

}  // namespace KELOLUMAREX
