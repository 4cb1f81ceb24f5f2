/*
 * Sets and reads the pixel units of the main and fusion images and turns dose ranges into window
 * width and level. A range call first finds the series it concerns, then checks its image type,
 * and only then computes a Window and sets it on the view. PET ranges are converted in the view's
 * current unit, so the unit has to be set before the range. NM ranges are taken as a share of the
 * series' own values.
 */
#include <cstdlib>

#include "control/view_manager.h"
#include "glasspane/command_records.h"
#include "keelbase/unit_conversion.h"
#include "views/pet_units.h"
#include "views/view_multi.h"

namespace KELOLUMAREX {
namespace {

/// Exact: windows on PET and NM are not cut to whole sample values.
struct Window {
    double width = 0;
    double level = 0;
};

// Callers pass a series they have already found to be non-null.
Window WindowOfRange(double low, double high, const CKeloSeries* series, KVE_PixelWWWLUnit unit) {
    Window window;
    RangeToWindow(low, high, series, unit, &window.width, &window.level);
    return window;
}

/// NM counts have no unit: `share` scales both ends of the series' own range.
Window WindowOfShare(CKeloViewBase& view, double share) {
    ValueRange range;
    view.GetValueRange(range);
    const double top = range.upper * share;
    const double bottom = range.lower * share;
    return {std::abs(top - bottom), (top + bottom) / 2};
}

bool IsOfType(const CKeloSeries* series, ENUM_IMG_SOURCE type) {
    return series && series->GetImageType() == type;
}

/// A browser of single images has no series of its own, so its first pane's stands for it.
const CKeloSeries* ShownSeries(const CKeloViewBase& view) {
    const auto* composite = dynamic_cast<const CKeloViewMulti*>(&view);
    const CKeloViewBase* first = composite ? composite->GetSubView(0) : nullptr;
    return view.GetSeries() || !first ? view.GetSeries() : first->GetSeries();
}

// For NM only the difference counts: 0.2 to 0.7 and 0 to 0.5 both give a share of 0.5. Other image
// types, or no series, leave the window as it was.
void SetMainRange(CKeloViewBase& view, double low, double high) {
    const CKeloSeries* series = ShownSeries(view);
    const bool isPET = IsOfType(series, IMG_SOURCE_PET);
    if (!isPET && !IsOfType(series, IMG_SOURCE_NM)) return;
    const Window window =
        isPET ? WindowOfRange(low, high, series, view.GetPixelUnit()) : WindowOfShare(view, high - low);
    view.SetWWWL(window.width, window.level);
}

// Does not look at the image type, so SetFusionPETDoseRange applies to any fusion series;
// SetFusionRangeIfPET adds that check for SetPETDoseRange.
void SetFusionRange(CKeloViewBase& view, double low, double high) {
    if (!view.GetFusionSeries()) return;
    const Window window = WindowOfRange(low, high, view.GetFusionSeries(), view.GetFusionPixelUnit());
    view.SetFusionWWWL(window.width, window.level);
}

void SetFusionRangeIfPET(CKeloViewBase& view, double low, double high) {
    if (IsOfType(view.GetFusionSeries(), IMG_SOURCE_PET)) SetFusionRange(view, low, high);
}

}  // namespace

/// A unit that the shown PET cannot honour is refused, and the view keeps its unit.
void CKeloPanewright::SetPixelUnit(int viewId, KVE_PixelWWWLUnit unit) {
    Change(viewId, [&](auto& view) {
        const CKeloSeries* series = ShownSeries(view);
        // HonoursUnit is reached only for a PET series, hence never with null. Anything else,
        // including a view without a series, takes the unit unchecked.
        if (!IsOfType(series, IMG_SOURCE_PET) || HonoursUnit(series, unit)) view.SetPixelUnit(unit);
    });
}

void CKeloPanewright::GetPixelUnit(int viewId, KVE_PixelWWWLUnit& unit) {
    Change(viewId, [&](auto& view) { unit = view.GetPixelUnit(); });
}

void CKeloPanewright::SetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit unit) {
    Change(viewId, [&](auto& view) {
        const CKeloSeries* fusion = view.GetFusionSeries();
        if (!IsOfType(fusion, IMG_SOURCE_PET) || HonoursUnit(fusion, unit)) view.SetFusionPixelUnit(unit);
    });
}

void CKeloPanewright::GetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit& unit) {
    Visit(viewId, [&](auto& view) { unit = view.GetFusionPixelUnit(); });
}

void CKeloPanewright::SetPETDoseRange(int viewId, double low, double high) {
    // The two visits cover separate kinds, so no view is set twice. A fusion view has only its
    // fusion window changed, even when that series is not PET and nothing happens. Other kinds
    // fall back to the main image when they have no fusion series, and alignment views are left
    // out.
    Visit(viewId, {ViewType_Fusion}, [&](auto& view) { SetFusionRangeIfPET(view, low, high); });
    Visit(viewId, kAllKinds - ViewKinds{ViewType_Fusion, ViewType_Alignment}, [&](auto& view) {
        (view.GetFusionSeries() ? SetFusionRangeIfPET : SetMainRange)(view, low, high);
    });
    Render(viewId);
}

void CKeloPanewright::SetFusionPETDoseRange(int viewId, double low, double high) {
    Change(viewId, [&](auto& view) { SetFusionRange(view, low, high); });
}

int CKeloPanewright::ConvertWWWLByUnit(int viewId, KVE_PixelWWWLUnit from, double width, double level,
                                       KVE_PixelWWWLUnit to, double& widthOut, double& levelOut) {
    // Stays false, and so returns 0, if no view is visited; the outputs are then unwritten.
    bool changed = false;
    Visit(viewId,
          [&](auto& view) { changed = view.ConvertWWWLByUnit(from, width, level, to, widthOut, levelOut); });
    return changed;
}

int CKeloPanewright::ConvertPETDoseRangeByUnit(int viewId, KVE_PixelWWWLUnit from, double low, double high,
                                               KVE_PixelWWWLUnit to, double& lowOut, double& highOut) {
    bool changed = false;
    Visit(viewId, [&](auto& view) {
        changed = view.ConvertPETDoseRangeByUnit(from, low, high, to, lowOut, highOut);
    });
    return changed;
}

int CKeloPanewright::ValidateUnit(const MED_STRUCT_SERIES* series, KVE_PixelWWWLUnit unit) {
    // Stands in for the first image's header when the series is null or empty, so
    // ValidatePixelUnit always gets a valid pointer.
    static const Med_ImageHeader noPatientData{};
    const bool hasImages = series && series->images && series->count > 0;
    return ValidatePixelUnit(hasImages ? &series->images->header : &noPatientData, unit);
}

}  // namespace KELOLUMAREX
