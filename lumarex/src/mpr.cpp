/*
 * Forwards requests for MPR views to the shared controller: slab, slice positions, coordinate
 * system, colours and cameras. Setters hand their values on as given, and getters write through
 * the caller's pointers, with nothing cached in between. A plane or sub-view is chosen by a
 * further argument beside viewId.
 */
#include "src/flat.h"

#include "lumarex/mpr.h"

int KV_CreateOrthoMPR(HWND parent) {
    return controller.CreateOrthoMPR(parent);
}

int KV_CreateVRMPR(HWND parent) {
    return controller.CreateVRMPR(parent);
}

// The value is not compared here with what KV_GetSlabThicknessMax gives: 50 goes on as 50 even
// when that maximum is 30.
void KV_SetSlabThickness(int viewId, double thickness) {
    Call(&CLumarexController::SetSlabThickness, viewId, thickness);
}

// Call matches only methods that are not const, so making the controller's getter const would stop
// this line from compiling.
void KV_GetSlabThickness(int viewId, double* thickness) {
    Call(&CLumarexController::GetSlabThickness, viewId, thickness);
}

void KV_GetSlabThicknessMax(int viewId, double* thickness) {
    Call(&CLumarexController::GetSlabThicknessMax, viewId, thickness);
}

void KV_SetSlabStatisticMode(int viewId, int mode) {
    Call(&CLumarexController::SetSlabStatisticMode, viewId, mode);
}

// Arguments are converted before the method is entered, so one null output is enough to leave the
// other unfilled.
void KV_GetSliceRange(int viewId, int plane, double* low, double* high) {
    Call(&CLumarexController::GetSliceRange, viewId, plane, low, high);
}

void KV_SetSlicePosition(int viewId, int plane, double position) {
    Call(&CLumarexController::SetSlicePosition, viewId, plane, position);
}

void KV_GetSlicePosition(int viewId, int plane, double* position) {
    Call(&CLumarexController::GetSlicePosition, viewId, plane, position);
}

// The 3 in the signature is not enforced, since an array parameter is only a pointer; the caller
// has to supply three doubles.
void KV_SetMPROriginPosition(int viewId, const double point[3]) {
    Call(&CLumarexController::SetMPROriginPosition, viewId, point);
}

// Only origin is const. The signature lets the axes be written to, so a caller should not rely on
// them being unchanged, and cannot pass const arrays for them.
void KV_SetMPRCoordinate(int viewId, const double origin[3], double axisX[3], double axisY[3],
                         double axisZ[3]) {
    Call(&CLumarexController::SetMPRCoordinate, viewId, origin, axisX, axisY, axisZ);
}

void KV_GetMPRCoordinate(int viewId, double origin[3], double axisX[3], double axisY[3], double axisZ[3]) {
    Call(&CLumarexController::GetMPRCoordinate, viewId, origin, axisX, axisY, axisZ);
}

void KV_SetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle color) {
    Call(&CLumarexController::SetMPRCutPlaneColor, viewId, plane, color);
}

void KV_GetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle* color) {
    Call(&CLumarexController::GetMPRCutPlaneColor, viewId, plane, color);
}

void KV_SetMPRAxisVisibility(int viewId, bool visible) {
    Call(&CLumarexController::SetMPRAxisVisibility, viewId, visible);
}

void KV_SetSubViewCamera(int viewId, int subView, const KVS_Status_CameraProperty* camera) {
    Call(&CLumarexController::SetSubViewCamera, viewId, subView, camera);
}

void KV_GetSubViewCamera(int viewId, int subView, KVS_Status_CameraProperty* camera) {
    Call(&CLumarexController::GetSubViewCamera, viewId, subView, camera);
}
