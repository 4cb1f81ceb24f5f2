// The fusion view and the alignment view.
#include "control/view_manager.h"
#include "panewright/controller.h"

namespace KELOLUMAREX {

// Creates the fusion and alignment views and passes their settings and queries on to the view
// manager by view id, keeping nothing here.
int CLumarexController::CreateFusionView(HWND parent) {
    return CreateOrFail([&] { return Views().CreateFusionView(parent); });
}

int CLumarexController::CreateAlignmentView(HWND parent) {
    return CreateOrFail([&] { return Views().CreateAlignmentView(parent); });
}

void CLumarexController::SetFusionViewMouseAction(int viewId, KVE_MouseButton button,
                                                  KVE_FusionMouseAction action) {
    Views().SetFusionViewMouseAction(viewId, button, action);
}

void CLumarexController::SetFusionCrossLineVisibility(int viewId, bool visible) {
    Views().SetFusionCrossLineVisibility(viewId, visible);
}

// The position goes into the caller's z, and the bool is the view manager's answer, returned
// unchanged.
bool CLumarexController::GetAlignmentCTZEnd(int viewId, double& z) {
    return Views().GetAlignmentCTZEnd(viewId, z);
}

}  // namespace KELOLUMAREX
