/*
 * Passes pairs of mouse button and action to the controller, with one function per kind of view
 * because each has its own action type; whether viewId belongs to a view of that kind is not
 * checked here.
 */
#include "src/flat.h"

#include "lumarex/mouse.h"

void KV_SetBrowserViewMouseAction(int viewId, KVE_MouseButton button, KVE_BrowserMouseAction action) {
    Call(&CLumarexController::SetBrowserViewMouseAction, viewId, button, action);
}

void KV_SetMPRViewMouseAction(int viewId, KVE_MouseButton button, KVE_MPRMouseAction action) {
    Call(&CLumarexController::SetMPRViewMouseAction, viewId, button, action);
}

void KV_SetCPRViewMouseAction(int viewId, KVE_MouseButton button, KVE_CPRMouseAction action) {
    Call(&CLumarexController::SetCPRViewMouseAction, viewId, button, action);
}

void KV_SetAlignmentViewMouseAction(int viewId, KVE_MouseButton button, KVE_AlignmentMouseAction action) {
    Call(&CLumarexController::SetAlignmentViewMouseAction, viewId, button, action);
}
