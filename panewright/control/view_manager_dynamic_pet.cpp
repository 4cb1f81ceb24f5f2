/*
 * Creates the dynamic PET browser and passes series, scrolling, lookup and ROI requests to it.
 * Each operation visits the view as a CKeloDynamicPETBrowser. Scrolling and lookup come in pairs,
 * one for time and one for location, which share a browser method and differ only in the StudyAxis
 * value handed over. Several operations finish with Render by id, which runs even when the visit
 * found no browser.
 */
#include "control/view_manager.h"
#include "views/dynamic_pet_browser.h"

namespace KELOLUMAREX {
namespace {

using Browser = CKeloDynamicPETBrowser;
using enum StudyAxis;

}  // namespace

int CKeloPanewright::CreateDynamicPETBrowser(HWND parent) {
    return Create(parent, {.kind = ViewType_DynamicPETBrowser, .makeObject = MakeViewObject<Browser>});
}

void CKeloPanewright::SetDynamicPETSeries(int viewId, const MED_STRUCT_DYNAMICPETDATASETS* sets) {
    Change<Browser>(viewId, [&](auto& view) { view.SetDynamicPETSeries(sets); });
}

void CKeloPanewright::SetPlotType(int viewId, KVE_DYNAMICPET_VIEWTYPE type) {
    Visit<Browser>(viewId, [&](auto& view) { view.SetPlotType(type); });
    Render(viewId);
}

void CKeloPanewright::SetDynamicPETFristSubView(int viewId, KVS_DynamicPETView first) {
    Visit<Browser>(viewId, [&](auto& view) { view.SetDynamicPETFristSubView(first, false); });
    Render(viewId);
}

void CKeloPanewright::MoveToNextSeries(int viewId) {
    Visit<Browser>(viewId, [](auto& view) { view.MoveToNextSeries(); });
    Render(viewId);
}

void CKeloPanewright::MoveToPriorSeries(int viewId) {
    Visit<Browser>(viewId, [](auto& view) { view.MoveToPriorSeries(); });
    Render(viewId);
}

// The Time and Location names come from the using enum above. The pairs have identical signatures,
// so a swapped axis would still compile; check that value first when copying one of them.
void CKeloPanewright::GetLayoutTimeRange(int viewId, KVE_DynamicPET_RollUnit unit, int& last) {
    Visit<Browser>(viewId, [&](auto& view) { view.GetLayoutRange(Time, unit, last); });
}

void CKeloPanewright::GetLayoutLocationRange(int viewId, KVE_DynamicPET_RollUnit unit, int& last) {
    Visit<Browser>(viewId, [&](auto& view) { view.GetLayoutRange(Location, unit, last); });
}

// No render is requested here, in contrast to MoveToNextSeries and MoveToPriorSeries, so any
// redraw after a roll has to come from the browser itself.
void CKeloPanewright::RollTimeToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position) {
    Visit<Browser>(viewId, [&](auto& view) { view.RollToPosition(Time, unit, position); });
}

void CKeloPanewright::RollLocationToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position) {
    Visit<Browser>(viewId, [&](auto& view) { view.RollToPosition(Location, unit, position); });
}

// The position is written only by the browser, so it keeps the caller's value when no browser has
// the id. The unit should match the one later given to RollTimeToPosition, since both calls count
// positions in it.
void CKeloPanewright::GetTimePositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                                KVE_DynamicPET_RollUnit unit, int& position) {
    Visit<Browser>(viewId, [&](auto& view) { view.GetPositionByImageKey(Time, key, unit, position); });
}

void CKeloPanewright::GetLocationPositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                                    KVE_DynamicPET_RollUnit unit, int& position) {
    Visit<Browser>(viewId, [&](auto& view) { view.GetPositionByImageKey(Location, key, unit, position); });
}

void CKeloPanewright::ROIPropagate(int viewId, bool on) {
    Change<Browser>(viewId, [&](auto& view) { view.ROIPropagate(on); });
}

// Although it reads data, this ends with a Render, so calling it repeatedly also asks for repeated
// drawing.
void CKeloPanewright::GetDynamicPETROIStatisticsData(int viewId,
                                                     const KVS_Status_DynamicPETROIProperty& group,
                                                     KVS_StatisticsData& data) {
    Visit<Browser>(viewId, [&](auto& view) { view.GetDynamicPETROIStatisticsData(group, data); });
    Render(viewId);
}

void CKeloPanewright::SetROIDynamicPETName(int viewId, const KVS_Status_DynamicPETROIProperty& group) {
    Visit<Browser>(viewId, [&](auto& view) { view.SetROIDynamicPETName(group); });
}

void CKeloPanewright::SetDynamicPETROISelected(int viewId, const KVS_Status_DynamicPETROIIdentify& member) {
    Visit<Browser>(viewId, [&](auto& view) { view.SetDynamicPETROISelected(member); });
}

}  // namespace KELOLUMAREX
