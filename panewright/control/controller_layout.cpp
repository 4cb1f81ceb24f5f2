// Layouts and sub-views.
#include "control/view_manager.h"
#include "panewright/controller.h"

namespace KELOLUMAREX {

// Forwards layout, maximizing and sub-view requests to the view manager, with the view id, and
// where needed a sub-view index, naming the target.
void CLumarexController::SetLayout(int viewId, KVE_Layout layout) {
    Views().SetLayout(viewId, layout);
}

void CLumarexController::GetLayout(int viewId, KVE_Layout& layout) {
    Views().GetLayout(viewId, layout);
}

void CLumarexController::GetLayoutProperty(int viewId, int& rows, int& columns) {
    Views().GetLayoutProperty(viewId, rows, columns);
}

void CLumarexController::MaximizeSelectedView(int viewId, bool maximize, KVS_RECT* rect) {
    Views().MaximizeSelectedView(viewId, maximize, rect);
}

void CLumarexController::ShowMultiViewSelectionBox(int viewId, int subView, bool show) {
    Views().ShowMultiViewSelectionBox(viewId, subView, show);
}

void CLumarexController::SetMultiViewSelectionState(int viewId, int subView) {
    Views().SetMultiViewSelectionState(viewId, subView);
}

// This overload addresses one sub-view; the version without subView is a separate call. The point
// must hold three doubles, because an array parameter is only a pointer and its size is not
// enforced.
void CLumarexController::SetSliceIndexByNearPoint(int viewId, int subView, const double point[3]) {
    Views().SetSliceIndexByNearPoint(viewId, subView, point);
}

void CLumarexController::GetSliceCenterPoint(int viewId, int subView, double point[3]) {
    Views().GetSliceCenterPoint(viewId, subView, point);
}

}  // namespace KELOLUMAREX
