/*
 * Forwards the dynamic PET requests of the flat interface to the one shared controller, keeping no
 * state of its own. Apart from the creation of the browser, the functions go through Call, which
 * turns a pointer into a reference where the method wants one and swallows exceptions, so a void
 * function gives its caller no sign of failure. flat.h has to stay the first include: it redefines
 * KIT_REF so that the declarations after it take output pointers, as the definitions here do.
 */
#include "src/flat.h"

#include "lumarex/dynamic_pet.h"

int KV_CreateDynamicPETBrowser(HWND parent) {
    return controller.CreateDynamicPETBrowser(parent);
}

void KV_SetDynamicPETSeries(int viewId, MED_STRUCT_DYNAMICPETDATASETS* sets) {
    Call(&CLumarexController::SetDynamicPETSeries, viewId, sets);
}

void KV_SetPlotType(int viewId, KVE_DYNAMICPET_VIEWTYPE type) {
    Call(&CLumarexController::SetPlotType, viewId, type);
}

void KV_SetDynamicPETFristSubView(int viewId, KVS_DynamicPETView first) {
    Call(&CLumarexController::SetDynamicPETFristSubView, viewId, first);
}

void KV_MoveToNextSeries(int viewId) {
    Call(&CLumarexController::MoveToNextSeries, viewId);
}

void KV_MoveToPriorSeries(int viewId) {
    Call(&CLumarexController::MoveToPriorSeries, viewId);
}

// When the method takes last by reference, a null last makes Call throw and catch before the
// method is entered, so nothing happens. After an exception last may still hold its old value, so
// a caller should set it first.
void KV_GetLayoutTimeRange(int viewId, KVE_DynamicPET_RollUnit unit, int* last) {
    Call(&CLumarexController::GetLayoutTimeRange, viewId, unit, last);
}

void KV_GetLayoutLocationRange(int viewId, KVE_DynamicPET_RollUnit unit, int* last) {
    Call(&CLumarexController::GetLayoutLocationRange, viewId, unit, last);
}

void KV_RollTimeToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position) {
    Call(&CLumarexController::RollTimeToPosition, viewId, unit, position);
}

void KV_RollLocationToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position) {
    Call(&CLumarexController::RollLocationToPosition, viewId, unit, position);
}

// The key is a record passed by value, so AsParameter hands it on as it is; only position can meet
// the null check.
void KV_GetTimePositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key, KVE_DynamicPET_RollUnit unit,
                                  int* position) {
    Call(&CLumarexController::GetTimePositionByImageKey, viewId, key, unit, position);
}

void KV_GetLocationPositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                      KVE_DynamicPET_RollUnit unit, int* position) {
    Call(&CLumarexController::GetLocationPositionByImageKey, viewId, key, unit, position);
}

void KV_ROIPropagate(int viewId, bool on) {
    Call(&CLumarexController::ROIPropagate, viewId, on);
}

void KV_GetDynamicPETROIStatisticsData(int viewId, KVS_Status_DynamicPETROIProperty group,
                                       KVS_StatisticsData* data) {
    Call(&CLumarexController::GetDynamicPETROIStatisticsData, viewId, group, data);
}

void KV_SetROIDynamicPETName(int viewId, KVS_Status_DynamicPETROIProperty group) {
    Call(&CLumarexController::SetROIDynamicPETName, viewId, group);
}

void KV_SetDynamicPETROISelected(int viewId, KVS_Status_DynamicPETROIIdentify member) {
    Call(&CLumarexController::SetDynamicPETROISelected, viewId, member);
}

void KV_AddDynamicPETSliceSum(int viewId, KVE_DynamicPETSliceSum sum) {
    Call(&CLumarexController::AddDynamicPETSliceSum, viewId, sum);
}

void KV_DeleteDynamicPETSliceSum(int viewId, KVE_DynamicPETSliceSum sum) {
    Call(&CLumarexController::DeleteDynamicPETSliceSum, viewId, sum);
}
