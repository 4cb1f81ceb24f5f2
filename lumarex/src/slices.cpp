/*
 * Forwards slice, orientation and cross position requests to the shared controller, through Call
 * or, where a method is overloaded, through Guarded with a lambda.
 */
#include "src/flat.h"

#include "lumarex/slices.h"

void KV_SetViewOrientation(int viewId, KVE_ViewOrientation orientation) {
    Call(&CLumarexController::SetViewOrientation, viewId, orientation);
}

void KV_GetViewOrientation(int viewId, KVE_ViewOrientation* orientation) {
    Call(&CLumarexController::GetViewOrientation, viewId, orientation);
}

void KV_GetSliceNumber(int viewId, int* count) {
    Call(&CLumarexController::GetSliceNumber, viewId, count);
}

// The slice index is the controller's image index without an offset: 5 goes to SetImageIndex as 5,
// and KV_GetSliceIndex reads GetImageIndex the same way.
void KV_SetSliceIndex(int viewId, int index) {
    Call(&CLumarexController::SetImageIndex, viewId, index);
}

void KV_GetSliceIndex(int viewId, int* index) {
    Call(&CLumarexController::GetImageIndex, viewId, index);
}

void KV_MoveToNextSlice(int viewId) {
    Call(&CLumarexController::MoveToNextSlice, viewId);
}

void KV_MoveToPriorSlice(int viewId) {
    Call(&CLumarexController::MoveToPriorSlice, viewId);
}

// Picks the overload without a sub-view; KV_SetSubViewSliceIndexByNearPoint uses the other.
void KV_SetSliceIndexByNearPoint(int viewId, const double point[3]) {
    Guarded([&] { controller.SetSliceIndexByNearPoint(viewId, point); });
}

// The name has no KV_ prefix, and callers depend on it as it stands.
void GetSliceCenterPoint(int viewId, double point[3]) {
    Guarded([&] { controller.GetSliceCenterPoint(viewId, point); });
}

void KV_SetCrossPosition(int viewId, const double point[3]) {
    Call(&CLumarexController::SetCrossPosition, viewId, point);
}

void KV_GetCrossPosition(int viewId, double point[3]) {
    Call(&CLumarexController::GetCrossPosition, viewId, point);
}
