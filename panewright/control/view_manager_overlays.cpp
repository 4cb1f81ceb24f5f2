/*
 * Forwards overlay text, its visibility and the cursor value display to the view with the given
 * id. Each method wraps one view call in Change and names no view kinds, leaving the response to
 * the view's own class.
 */
#include "control/view_manager.h"

namespace KELOLUMAREX {

void CKeloPanewright::SetOverlay(int viewId, const KVS_OverlayText* text) {
    // A null text is ignored before any view is looked up.
    if (text) Change(viewId, [&](auto& view) { view.SetOverlay(*text); });
}

void CKeloPanewright::RemoveOverlay(int viewId, int id) {
    Change(viewId, [&](auto& view) { view.RemoveOverlay(id); });
}

void CKeloPanewright::RemoveAllOverlay(int viewId) {
    Change(viewId, [](auto& view) { view.RemoveAllOverlay(); });
}

void CKeloPanewright::HideOverlay(int viewId) {
    Change(viewId, [](auto& view) { view.HideOverlay(); });
}

void CKeloPanewright::ShowOverlay(int viewId) {
    Change(viewId, [](auto& view) { view.ShowOverlay(); });
}

void CKeloPanewright::ShowCursorRalativeValue(int viewId, bool show, KVE_CursorValue what) {
    Change(viewId, [&](auto& view) { view.ShowCursorRalativeValue(show, what); });
}

}  // namespace KELOLUMAREX
