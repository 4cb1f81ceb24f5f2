// The location series: their life, their lookup, and what the host sets and reads.

#include "localizer/locator_manager.h"

#include <algorithm>
#include <cmath>

namespace KELOLUMAREX {
namespace {

// Any other type in the parameters makes a PET locator.
constexpr uint8_t kCTLocatorType = 1;

/// Millimetres. A smaller change leaves the beds as they are.
constexpr double kBedTolerance = 0.001;

// Counts up from 0 in one counter shared by all managers, so it does not hand out `kNoLocator`.
// The number of a removed locator is not given again: an identity remembered too long finds
// nothing instead of a newcomer.
int NextIdentity() {
    static int next = 0;
    return next++;
}

/// An outline that could not be drawn must not be kept: the host would read what nobody has seen.
bool IsDrawable(const CLocatorManager::Corners& corners) {
    constexpr double kFarthest = 1e6;  // millimetres
    // A NaN length fails this comparison as well, which the opposite test, looking for a corner
    // that is too far, would let through.
    return std::ranges::all_of(corners, [](Vec3 corner) { return Length(corner) <= kFarthest; });
}

// Compares only what the beds depend on here; a new position or tilt alone does not count. With a
// length of 200, a change to 200.0005 keeps the beds and one to 200.002 rebuilds them. A NaN
// difference counts as a change.
bool NeedsNewBeds(const KVS_LOCATION_PARAM& before, const KVS_LOCATION_PARAM& after) {
    using Param = KVS_LOCATION_PARAM;
    return !std::ranges::all_of(
        std::array{&Param::reconInterval, &Param::length, &Param::bedHeight, &Param::bedOverlap},
        [&](auto field) { return std::abs(after.*field - before.*field) <= kBedTolerance; });
}

}  // namespace

// Only the central line follows at once. The locators keep the corners that they have until their
// parameters are set again.
void CLocatorManager::SetImageMatrix(const mv_math::Matrix& imageInScanner) {
    m_imageMatrix = imageInScanner;
    PlaceImageCentralLine();
}

void CLocatorManager::SetImageExtent(double width, double height) {
    m_imageWidth = width;
    m_imageHeight = height;
    PlaceImageCentralLine();
}

int CLocatorManager::AddLocationSeries(const KVS_LOCATION_PARAM& param) {
    // For a known key the other parameters are ignored; changing them takes
    // `SetLocationSeriesParam`.
    if (const Locator* existing = FindLocationSeries(param.seriesID)) return existing->GetIdentity();
    // Tested before anything is created, so a refused outline uses up no identity and leaves no
    // series behind.
    if (!IsDrawable(ParamToCorners(param))) return kNoLocator;

    const bool isCT = param.locatorType == kCTLocatorType;
    m_series.push_back({isCT ? CreateCTLocator(param) : CreatePETLocator(param), {}});
    // Refers to the locator on the heap, not to the vector's element, so it stays valid when the
    // vector grows.
    Locator& locator = *m_series.back().locator;
    locator.SetIdentity(NextIdentity());
    DrawLocator(locator);
    return locator.GetIdentity();
}

std::unique_ptr<CLocatorManager::Locator> CLocatorManager::CreateCTLocator(
    const KVS_LOCATION_PARAM& param) const {
    auto locator = std::make_unique<Locator>();
    UpdateCTLocatorFromParam(*locator, param);
    locator->SetHFSState(m_headFirst);
    return locator;
}

std::unique_ptr<CLocatorManager::Locator> CLocatorManager::CreatePETLocator(
    const KVS_LOCATION_PARAM& param) const {
    auto locator = std::make_unique<PETLocator>();
    UpdateCTLocatorFromParam(*locator, param);
    RebuildBeds(*locator, param);
    return locator;
}

// Serves both kinds and leaves the beds alone. The caption set here is what `Series::Key` reads,
// so this is also where a series is renamed; a name already in use is not refused.
void CLocatorManager::UpdateCTLocatorFromParam(Locator& locator, const KVS_LOCATION_PARAM& param) const {
    locator.SetCaption(param.seriesID);
    locator.SetLocatorType(param.locatorType);
    locator.SetTiltStatus(param.tiltStatus);
    locator.SetReconInterval(param.reconInterval);
    locator.SetScanningDirection(param.scanningDirection);
    locator.CreateLocator(ParamToCorners(param));
}

void CLocatorManager::UpdatePETLocatorFromParam(PETLocator& locator, const KVS_LOCATION_PARAM& param) const {
    // Must be read before the update, after which the locator would already report the new length
    // and interval and their change would go unnoticed.
    const KVS_LOCATION_PARAM before = LocatorToParam(locator);
    UpdateCTLocatorFromParam(locator, param);
    if (NeedsNewBeds(before, param)) RebuildBeds(locator, param);
}

void CLocatorManager::RebuildBeds(PETLocator& locator, const KVS_LOCATION_PARAM& param) const {
    // The old beds leave the view while the locator still holds them; afterwards nothing here
    // could name their primitives.
    for (const auto& bed : locator.GetBed()) Drawing().EraseROI(*bed);
    locator.SetBedHeight(param.bedHeight);
    locator.SetBedOverlapHeigth(param.bedOverlap);
    // Takes no arguments, so the outline, interval, height and overlap must be on the locator
    // before this call.
    locator.CreateBed();
}

bool CLocatorManager::RemoveLocationSeries(int identity) {
    const auto found = std::ranges::find(m_series, identity, &Series::Identity);
    if (found == m_series.end()) return false;
    // Comes before the erase below, which destroys the locator whose ids are needed to clear the
    // view.
    EraseLocator(*found->locator);
    m_series.erase(found);
    return true;
}

void CLocatorManager::RemoveAllLocationSeries() {
    for (const Series& series : m_series) EraseLocator(*series.locator);
    m_series.clear();
}

// The pointer leads into the vector and holds only until a series is added or removed. The locator
// that a series owns keeps its address until that series goes.
const CLocatorManager::Series* CLocatorManager::FindSeries(int identity) const {
    const auto found = std::ranges::find(m_series, identity, &Series::Identity);
    return found == m_series.end() ? nullptr : &*found;
}

const CLocatorManager::Locator* CLocatorManager::FindLocatorByIdentity(int identity) const {
    const Series* series = FindSeries(identity);
    return series ? series->locator.get() : nullptr;
}

CLocatorManager::Locator* CLocatorManager::FindLocator(int identity) {
    // The cast is lawful because the series own non-const locators and this method is itself
    // non-const; it saves a second copy of the search.
    return const_cast<Locator*>(FindLocatorByIdentity(identity));
}

CLocatorManager::Locator* CLocatorManager::FindLocationSeries(const std::string& key) {
    const auto found = std::ranges::find(m_series, key, &Series::Key);
    return found == m_series.end() ? nullptr : found->locator.get();
}

int CLocatorManager::FindLocationSeriesByIdentity(const std::string& key) const {
    // Searches from the back, unlike `FindLocationSeries`. If the series 4 and 7 both came to be
    // called "A", this gives 7 and the other gives the locator of 4.
    const auto found = std::ranges::find(m_series.rbegin(), m_series.rend(), key, &Series::Key);
    return found == m_series.rend() ? kNoLocator : found->Identity();
}

std::string CLocatorManager::GetLocationSeriesCaption(int identity) const {
    const Series* series = FindSeries(identity);
    return series ? series->Key() : std::string();
}

// The lock lives only in the status record; the shape does not know it. An unknown identity counts
// as unlocked, so callers that need an existing locator must also ask `IsShown`.
bool CLocatorManager::IsLocked(int identity) const {
    const Series* series = FindSeries(identity);
    return series && series->status.lockState != 0;
}

bool CLocatorManager::IsShown(int identity) const {
    const Locator* locator = FindLocatorByIdentity(identity);
    return locator && locator->GetVisibility();
}

bool CLocatorManager::SetLocationSeriesParam(int identity, const KVS_LOCATION_PARAM& param) {
    Locator* locator = FindLocator(identity);
    // Both tests precede the first change, so a refused call leaves the locator as it was.
    if (!locator || !IsDrawable(ParamToCorners(param))) return false;
    // The object's class decides, not `param.locatorType`, so a CT locator gains no beds whatever
    // type the record names.
    if (auto* pet = dynamic_cast<PETLocator*>(locator)) {
        UpdatePETLocatorFromParam(*pet, param);
    } else {
        UpdateCTLocatorFromParam(*locator, param);
    }
    DrawLocator(*locator);
    return true;
}

// On failure `param` is left untouched.
bool CLocatorManager::GetLocationSeriesParam(int identity, KVS_LOCATION_PARAM& param) const {
    const Locator* locator = FindLocatorByIdentity(identity);
    if (locator) param = LocatorToParam(*locator);
    return locator != nullptr;
}

bool CLocatorManager::SetLocationSeriesViewStyle(int identity, const KVS_LOCATION_VIEWSTYLE& style) {
    Locator* locator = FindLocator(identity);
    if (!locator) return false;
    locator->SetColor(Vec3::From(style.lineColor));
    locator->SetOpacity(style.lineOpacity);
    locator->SetLineThickness(style.lineThickness);
    locator->SetSelectPrecision(style.selectPrecision);
    // The style has no opacity or thickness of its own for the central line, which therefore
    // shares the outline's.
    locator->SetCentralLineOpacity(style.lineOpacity);
    locator->SetCentralLineThickness(style.lineThickness);
    locator->SetCentralLineShape(style.centralLineShape);
    locator->SetCaptionColor(Vec3::From(style.captionColor));
    locator->SetCaptionFontSize(style.captionFontSize);
    if (auto* pet = dynamic_cast<PETLocator*>(locator))
        pet->SetBedHighLightColor(Vec3::From(style.bedHighlightColor));
    DrawLocator(*locator);
    return true;
}

bool CLocatorManager::GetLocationSeriesViewStyle(int identity, KVS_LOCATION_VIEWSTYLE& style) const {
    const Locator* locator = FindLocatorByIdentity(identity);
    if (!locator) return false;
    locator->GetColor().CopyTo(style.lineColor);
    style.lineOpacity = static_cast<float>(locator->GetOpacity());
    style.lineThickness = locator->GetLineThickness();
    style.selectPrecision = static_cast<float>(locator->GetSelectPrecision());
    style.centralLineShape = locator->GetCentralLineShape();
    locator->GetCaptionColor().CopyTo(style.captionColor);
    style.captionFontSize = locator->GetCaptionFontSize();
    if (const auto* pet = dynamic_cast<const PETLocator*>(locator))
        pet->GetBedHighLightColor().CopyTo(style.bedHighlightColor);
    return true;
}

void CLocatorManager::SetLocationSeriesStatus(const std::string& key,
                                              const KVS_LOCATION_SERIESSTATUS& status) {
    const auto series = std::ranges::find(m_series, key, &Series::Key);
    if (series == m_series.end()) return;
    // The whole record is kept, since the lock has no counterpart on the shape; the fields that
    // affect the drawing are then passed on to the locator.
    series->status = status;
    Locator& locator = *series->locator;
    locator.SetHighLight(status.selected);
    locator.SetCentralLineVisibility(status.centralLineVisible);
    locator.SetDirectionIconVisibility(status.directionIconVisible);
    locator.SetVisibility(status.visible);
    DrawLocator(locator);
}

bool CLocatorManager::GetLocationSeriesStatus(const std::string& key,
                                              KVS_LOCATION_SERIESSTATUS& status) const {
    const auto series = std::ranges::find(m_series, key, &Series::Key);
    if (series == m_series.end()) return false;
    status = series->status;
    // The stored record holds whatever `seriesID` the host passed last, which may be empty or out
    // of date after a renaming, so the caption replaces it.
    status.seriesID = series->Key();
    return true;
}

bool CLocatorManager::ReverseLocationSeries(int identity) {
    Locator* locator = FindLocator(identity);
    if (!locator) return false;
    locator->SetScanningDirection(!locator->GetScanningDirection());
    DrawLocator(*locator);
    return true;
}

bool CLocatorManager::ReverseLocationDirection(int identity) {
    Locator* locator = FindLocator(identity);
    if (!locator) return false;
    // A state separate from the scanning direction, so this flip and that of
    // `ReverseLocationSeries` do not undo each other.
    locator->SetDirectionReverseState(!locator->GetDirectionReverseState());
    DrawLocator(*locator);
    return true;
}

// False can mean either that the direction is not reversed or that the identity is unknown.
bool CLocatorManager::GetReverseLocationDirectionState(int identity) const {
    const Locator* locator = FindLocatorByIdentity(identity);
    return locator && locator->GetDirectionReverseState();
}

void CLocatorManager::ResetPETLocation(const std::string& key) {
    // The cast gives null both for an unknown key and for a CT locator, so neither is drawn.
    if (auto* locator = dynamic_cast<PETLocator*>(FindLocationSeries(key))) DrawLocator(*locator);
}

void CLocatorManager::SetPETBedHighLight(const std::string& key, int bed) {
    auto* locator = dynamic_cast<PETLocator*>(FindLocationSeries(key));
    if (!locator) return;
    locator->SetBedHighLight(bed);
    DrawLocator(*locator);
}

}  // namespace KELOLUMAREX
