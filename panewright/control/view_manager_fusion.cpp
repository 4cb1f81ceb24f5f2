/*
 * Creates the fusion and alignment views and forwards the operations that only they have, visiting
 * each as its own class.
 */
#include "control/view_manager.h"
#include "views/view_alignment.h"
#include "views/view_fusion.h"

namespace KELOLUMAREX {

int CKeloPanewright::CreateFusionView(HWND parent) {
    return Create(parent, {.kind = ViewType_Fusion, .makeObject = MakeViewObject<CKeloViewFusion>});
}

int CKeloPanewright::CreateAlignmentView(HWND parent) {
    return Create(parent, {.kind = ViewType_Alignment, .makeObject = MakeViewObject<CKeloViewAlignment>});
}

void CKeloPanewright::SetFusionViewMouseAction(int viewId, KVE_MouseButton button,
                                               KVE_FusionMouseAction action) {
    Change<CKeloViewFusion>(viewId, [&](auto& view) { view.SetFusionViewMouseAction(button, action); });
}

void CKeloPanewright::SetFusionCrossLineVisibility(int viewId, bool visible) {
    Visit<CKeloViewFusion>(viewId, [&](auto& view) { view.SetFusionCrossLineVisibility(visible); });
}

// True only when an alignment view was reached and it answered true itself. Starting from false
// covers an id without such a view, in which case z is not touched, so callers should test the
// result before using z.
bool CKeloPanewright::GetAlignmentCTZEnd(int viewId, double& z) {
    bool known = false;
    Visit<CKeloViewAlignment>(viewId, [&](auto& view) { known = view.GetAlignmentCTZEnd(z); });
    return known;
}

}  // namespace KELOLUMAREX
