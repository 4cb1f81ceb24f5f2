/*
 * Passes layout and sub-view requests to the controller; viewId and subView are both plain int, so
 * the compiler does not notice when they are swapped.
 */
#include "src/flat.h"

#include "lumarex/layout.h"

void KV_SetLayout(int viewId, KVE_Layout layout) {
    Call(&CLumarexController::SetLayout, viewId, layout);
}

void KV_GetLayout(int viewId, KVE_Layout* layout) {
    Call(&CLumarexController::GetLayout, viewId, layout);
}

// Both outputs are needed: with rows valid and columns null, Call drops the request and rows keeps
// its value.
void KV_GetLayoutProperty(int viewId, int* rows, int* columns) {
    Call(&CLumarexController::GetLayoutProperty, viewId, rows, columns);
}

void KV_MaximizeSelectedView(int viewId, bool maximize, KVS_RECT* rect) {
    Call(&CLumarexController::MaximizeSelectedView, viewId, maximize, rect);
}

void KV_ShowMultiViewSelectionBox(int viewId, int subView, bool show) {
    Call(&CLumarexController::ShowMultiViewSelectionBox, viewId, subView, show);
}

void KV_SetMultiViewSelectionState(int viewId, int subView) {
    Call(&CLumarexController::SetMultiViewSelectionState, viewId, subView);
}

// The controller overloads this method with and without subView, so its address alone would be
// ambiguous for Call. The lambda picks the overload by its arguments, and Guarded still catches
// exceptions.
void KV_SetSubViewSliceIndexByNearPoint(int viewId, int subView, const double point[3]) {
    Guarded([&] { controller.SetSliceIndexByNearPoint(viewId, subView, point); });
}

void GetSubViewSliceCenterPoint(int viewId, int subView, double point[3]) {
    Guarded([&] { controller.GetSliceCenterPoint(viewId, subView, point); });
}
