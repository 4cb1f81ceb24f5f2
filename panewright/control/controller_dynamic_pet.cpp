// The operations of the dynamic PET browser.
#include "control/view_manager.h"
#include "panewright/controller.h"

namespace KELOLUMAREX {

// Creates the dynamic PET browser and forwards its operations to the view manager. A caller
// creates the browser, gives it its data sets under the returned id, and then moves through them
// by time or by location. Positions and ranges are exchanged as an int together with a roll unit,
// and results come back through references.
int CLumarexController::CreateDynamicPETBrowser(HWND parent) {
    return CreateOrFail([&] { return Views().CreateDynamicPETBrowser(parent); });
}

void CLumarexController::SetDynamicPETSeries(int viewId, MED_STRUCT_DYNAMICPETDATASETS* sets) {
    Views().SetDynamicPETSeries(viewId, sets);
}

void CLumarexController::SetPlotType(int viewId, KVE_DYNAMICPET_VIEWTYPE type) {
    Views().SetPlotType(viewId, type);
}

void CLumarexController::SetDynamicPETFristSubView(int viewId, KVS_DynamicPETView first) {
    Views().SetDynamicPETFristSubView(viewId, first);
}

void CLumarexController::MoveToNextSeries(int viewId) {
    Views().MoveToNextSeries(viewId);
}

void CLumarexController::MoveToPriorSeries(int viewId) {
    Views().MoveToPriorSeries(viewId);
}

// The result goes into last, the only output; there is no matching output for the start of the
// range.
void CLumarexController::GetLayoutTimeRange(int viewId, KVE_DynamicPET_RollUnit unit, int& last) {
    Views().GetLayoutTimeRange(viewId, unit, last);
}

void CLumarexController::GetLayoutLocationRange(int viewId, KVE_DynamicPET_RollUnit unit, int& last) {
    Views().GetLayoutLocationRange(viewId, unit, last);
}

// The position is not compared here with the range from GetLayoutTimeRange.
void CLumarexController::RollTimeToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position) {
    Views().RollTimeToPosition(viewId, unit, position);
}

void CLumarexController::RollLocationToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position) {
    Views().RollLocationToPosition(viewId, unit, position);
}

// Turns an image key into a position for the given unit. Pass the same unit when handing that
// position to RollTimeToPosition, because the int does not carry it.
void CLumarexController::GetTimePositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                                   KVE_DynamicPET_RollUnit unit, int& position) {
    Views().GetTimePositionByImageKey(viewId, key, unit, position);
}

// The location counterpart, whose result pairs with RollLocationToPosition.
void CLumarexController::GetLocationPositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                                       KVE_DynamicPET_RollUnit unit, int& position) {
    Views().GetLocationPositionByImageKey(viewId, key, unit, position);
}

void CLumarexController::ROIPropagate(int viewId, bool on) {
    Views().ROIPropagate(viewId, on);
}

// The group selects the regions and is copied; the statistics are written into the caller's data.
void CLumarexController::GetDynamicPETROIStatisticsData(int viewId, KVS_Status_DynamicPETROIProperty group,
                                                        KVS_StatisticsData& data) {
    Views().GetDynamicPETROIStatisticsData(viewId, group, data);
}

void CLumarexController::SetROIDynamicPETName(int viewId, KVS_Status_DynamicPETROIProperty group) {
    Views().SetROIDynamicPETName(viewId, group);
}

// Takes the identify struct, whereas naming and statistics take the property struct.
void CLumarexController::SetDynamicPETROISelected(int viewId, KVS_Status_DynamicPETROIIdentify member) {
    Views().SetDynamicPETROISelected(viewId, member);
}

void CLumarexController::AddDynamicPETSliceSum(int, KVE_DynamicPETSliceSum) {}

void CLumarexController::DeleteDynamicPETSliceSum(int, KVE_DynamicPETSliceSum) {}

}  // namespace KELOLUMAREX
