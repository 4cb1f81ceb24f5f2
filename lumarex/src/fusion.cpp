/*
 * Forwards fusion and alignment view requests to the same controller object that the other flat
 * functions use.
 */
#include "src/flat.h"

#include "lumarex/fusion.h"

int KV_CreateFusionView(HWND parent) {
    return controller.CreateFusionView(parent);
}

void KV_SetFusionViewMouseAction(int viewId, KVE_MouseButton button, KVE_FusionMouseAction action) {
    Call(&CLumarexController::SetFusionViewMouseAction, viewId, button, action);
}

void KV_SetFusionCrosslineVisibility(int viewId, bool visible) {
    Call(&CLumarexController::SetFusionCrossLineVisibility, viewId, visible);
}

int KV_CreateAlignmentView(HWND parent) {
    return controller.CreateAlignmentView(parent);
}

// False can come from a null z or an exception as well as from the controller, so read z only
// after true.
bool KV_GetAlignmentCTZEnd(int viewId, double* z) {
    return Call(&CLumarexController::GetAlignmentCTZEnd, viewId, z);
}
