/*
 * Passes overlay requests to the controller through Call; they return nothing, so a caller does
 * not learn whether an id was known or an exception was swallowed.
 */
#include "src/flat.h"

#include "lumarex/overlays.h"

void KV_SetOverlay(int viewId, const KVS_OverlayText* text) {
    Call(&CLumarexController::SetOverlay, viewId, text);
}

void KV_RemoveOverlay(int viewId, int id) {
    Call(&CLumarexController::RemoveOverlay, viewId, id);
}

void KV_RemoveAllOverlay(int viewId) {
    Call(&CLumarexController::RemoveAllOverlay, viewId);
}

void KV_HideOverlay(int viewId) {
    Call(&CLumarexController::HideOverlay, viewId);
}

void KV_ShowOverlay(int viewId) {
    Call(&CLumarexController::ShowOverlay, viewId);
}

// A caller that passes false for show still has to name a KVE_CursorValue, because both go on
// together.
void KV_ShowCursorRalativeValue(int viewId, bool show, KVE_CursorValue what) {
    Call(&CLumarexController::ShowCursorRalativeValue, viewId, show, what);
}
