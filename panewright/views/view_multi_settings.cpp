// What a composite remembers for its later sub-views, and which of them it asks.

#include "views/view_multi.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

// A custom table takes precedence over the named one in ReapplyLookupTable. m_nLookupTable keeps
// its value meanwhile.
void CKeloViewMulti::SetLookupTable(const KVS_LookupTable& table) {
    m_customTable = table;
    EachQuietly([&](Base& view) { view.SetLookupTable(table); });
}

void CKeloViewMulti::SetLookupTable(KVE_LookupTable table) {
    // Without this the earlier custom table would come back at the next change of layout.
    m_customTable.reset();
    m_nLookupTable = table;
    EachQuietly([&](Base& view) { view.SetLookupTable(table); });
}

void CKeloViewMulti::SetFusionLookupTable(const KVS_LookupTable& table) {
    EachQuietly([&](Base& view) { view.SetFusionLookupTable(table); });
}

void CKeloViewMulti::SetFusionLookupTable(KVE_LookupTable table) {
    EachQuietly([&](Base& view) { view.SetFusionLookupTable(table); });
}

// The sub-views are set first, and if one of them has a series, the unit it then reports is
// remembered. A view that settles on another unit than the one asked for thus decides what later
// sub-views get.
void CKeloViewMulti::SetPixelUnit(KVE_PixelWWWLUnit unit) {
    EachQuietly(&Base::SetPixelUnit, unit);
    if (FirstWithSeries()) {
        m_nPixelUnit = GetPixelUnit();
    } else {
        CKeloViewBase::SetPixelUnit(unit);
    }
}

// A sub-view with a series overrules the remembered unit, which counts while nothing is loaded.
KVE_PixelWWWLUnit CKeloViewMulti::GetPixelUnit() const {
    const Base* shown = FirstWithSeries();
    return shown ? shown->GetPixelUnit() : m_nPixelUnit;
}

void CKeloViewMulti::KeepPixelUnitIn(CKeloViewObject& pane) const {
    if (pane.GetPixelUnit() != m_nPixelUnit) pane.SetPixelUnit(m_nPixelUnit);
}

void CKeloViewMulti::SetFusionPixelUnit(KVE_PixelWWWLUnit unit) {
    CKeloViewBase::SetFusionPixelUnit(unit);
    EachQuietly(&Base::SetFusionPixelUnit, unit);
}

// Remembered as well as passed on, like the two grey bars below, so that ReapplySettings can give
// it to later sub-views.
void CKeloViewMulti::ShowRuler(bool show) {
    m_bRulerVisible = show;
    EachQuietly(&Base::ShowRuler, show);
}

void CKeloViewMulti::ShowGreyBar(bool show) {
    m_bGreyBarVisible = show;
    EachQuietly(&Base::ShowGreyBar, show);
}

void CKeloViewMulti::ShowFusionGreyBar(bool show) {
    m_bFusionGreyBarVisible = show;
    EachQuietly(&Base::ShowFusionGreyBar, show);
}

void CKeloViewMulti::HideOverlay() {
    Each(&Base::HideOverlay);
    m_bOverlayShown = false;
}

void CKeloViewMulti::ShowOverlay() {
    Each(&Base::ShowOverlay);
    m_bOverlayShown = true;
}

void CKeloViewMulti::SetSlabThickness(double thickness) {
    for (CKeloViewObject* pane : Panes()) pane->SetSlabThickness(thickness);
}

void CKeloViewMulti::SetSlabStatisticMode(SlabMode mode) {
    for (CKeloViewObject* pane : Panes()) pane->SetSlabStatisticMode(mode);
}

// The first sub-view speaks for all; without one the answer is KVEAxial.
KVE_ViewOrientation CKeloViewMulti::GetViewOrientation() const {
    return ValidAt(0) ? ValidAt(0)->GetViewOrientation() : KVEAxial;
}

// Without a first sub-view the result is false and the outputs are left untouched, so check the
// result before using them.
bool CKeloViewMulti::ConvertWWWLByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to,
                                       double& outA, double& outB) {
    return ValidAt(0) && ValidAt(0)->ConvertWWWLByUnit(from, a, b, to, outA, outB);
}

bool CKeloViewMulti::ConvertPETDoseRangeByUnit(KVE_PixelWWWLUnit from, double a, double b,
                                               KVE_PixelWWWLUnit to, double& outA, double& outB) {
    return ValidAt(0) && ValidAt(0)->ConvertPETDoseRangeByUnit(from, a, b, to, outA, outB);
}

// A composite of type OrthoMPR is asked through its first pane. For other composites, or with
// nothing selected, range keeps what the caller put in.
void CKeloViewMulti::GetValueRange(ValueRange& range) {
    CKeloViewBase* view = GetSelectedSubView();
    if (view && view->GetViewType() == InteractorStyleType::OrthoMPR) {
        view = static_cast<CKeloViewMulti*>(view)->GetPane(0);
    }
    if (view && !view->IsMultiView()) view->GetValueRange(range);
}

// Works on the selected pane alone and does nothing when the selection is not a pane.
void CKeloViewMulti::SetCrossPosition(const Vec3& point) {
    if (CKeloViewObject* pane = GetPane(m_nSelectedIndex)) pane->SetCrossPosition(point);
}

void CKeloViewMulti::GetCrossPosition(Vec3& point) {
    if (CKeloViewObject* pane = GetPane(m_nSelectedIndex)) pane->GetCrossPosition(point);
}

// Addresses a pane by its index, regardless of which one is selected.
void CKeloViewMulti::SetSliceIndexByNearPoint(int index, const Vec3& point) {
    if (CKeloViewObject* pane = GetPane(index)) pane->SetSliceIndexByNearPoint(point);
}

void CKeloViewMulti::GetSliceCenterPoint(int index, Vec3& point) {
    if (CKeloViewObject* pane = GetPane(index)) pane->GetSliceCenterPoint(point);
}

// Interaction is ended everywhere before the selected view starts its own. The other way round,
// the sweep over all views would also end the interaction of the one about to play.
void CKeloViewMulti::CineStart() {
    Selected([this](Base& view) {
        All(&Base::EndInteraction);
        view.StartInteraction();
        view.CineStart();
    });
}

// Undoes CineStart: all the sub-views take up interaction again, and then the selected one stops
// playing.
void CKeloViewMulti::CineStop() {
    Selected([this](Base& view) {
        All(&Base::StartInteraction);
        view.CineStop();
    });
}

}  // namespace KELOLUMAREX
