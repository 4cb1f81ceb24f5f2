// Curved reformation.
#include "control/view_manager.h"
#include "panewright/controller.h"

namespace KELOLUMAREX {

// Creates the curved reformation view and passes its rotation, algorithm and clear requests on to
// the view manager; nothing is stored here, so the view id is the only link between the calls.
int CLumarexController::CreateViewCPR(HWND parent) {
    return CreateOrFail([&] { return Views().CreateViewCPR(parent); });
}

void CLumarexController::SetCPRRotationAngle(int viewId, float degrees) {
    Views().SetCPRRotationAngle(viewId, degrees);
}

void CLumarexController::SetCPRReconAlgorithm(int viewId, KVE_CPRReconAlgorithm algorithm) {
    Views().SetCPRReconAlgorithm(viewId, algorithm);
}

void CLumarexController::ClearCPRReconResult(int viewId) {
    Views().ClearCPRReconResult(viewId);
}

}  // namespace KELOLUMAREX
