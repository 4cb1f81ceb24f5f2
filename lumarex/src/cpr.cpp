/*
 * Forwards each CPR request to one controller method and keeps no state between calls.
 */
#include "src/flat.h"

#include "lumarex/cpr.h"

int KV_CreateViewCPR(HWND parent) {
    return Call(&CLumarexController::CreateViewCPR, parent);
}

// The angle is not wrapped here: 370 is handed on as 370.
void KV_SetCPRRotationAngle(int viewId, float degrees) {
    Call(&CLumarexController::SetCPRRotationAngle, viewId, degrees);
}

void KV_SetCPRReconAlgorithm(int viewId, KVE_CPRReconAlgorithm algorithm) {
    Call(&CLumarexController::SetCPRReconAlgorithm, viewId, algorithm);
}

void KV_ClearCPRReconResult(int viewId) {
    Call(&CLumarexController::ClearCPRReconResult, viewId);
}
