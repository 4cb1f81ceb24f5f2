// The MPR views and the slab.
#include "control/view_manager.h"
#include "panewright/controller.h"

namespace KELOLUMAREX {

// Creates two kinds of MPR view and passes slab, slice, axis, colour and sub-view camera requests
// on to the view manager. Setters pass on what the caller gives; getters let the view manager
// write into variables the caller supplies. No value is stored or range-checked on the way.
int CLumarexController::CreateOrthoMPR(HWND parent) {
    return CreateOrFail([&] { return Views().CreateOrthoMPR(parent); });
}

int CLumarexController::CreateVRMPR(HWND parent) {
    Log("LumarexController::CreateVRMPR");
    return CreateOrFail([&] { return Views().CreateVRMPR(parent); });
}

// The thickness is not compared here with the limit from GetSlabThicknessMax.
void CLumarexController::SetSlabThickness(int viewId, double thickness) {
    Views().SetSlabThickness(viewId, thickness);
}

void CLumarexController::GetSlabThickness(int viewId, double& thickness) {
    Views().GetSlabThickness(viewId, thickness);
}

void CLumarexController::GetSlabThicknessMax(int viewId, double& thickness) {
    Views().GetSlabThicknessMax(viewId, thickness);
}

void CLumarexController::SetSlabStatisticMode(int viewId, int mode) {
    Views().SetSlabStatisticMode(viewId, mode);
}

// The plane is a plain int in the slice calls, so any number compiles; the colour calls take an
// enumeration instead.
void CLumarexController::GetSliceRange(int viewId, int plane, double& low, double& high) {
    Views().GetSliceRange(viewId, plane, low, high);
}

void CLumarexController::SetSlicePosition(int viewId, int plane, double position) {
    Views().SetSlicePosition(viewId, plane, position);
}

void CLumarexController::GetSlicePosition(int viewId, int plane, double& position) {
    Views().GetSlicePosition(viewId, plane, position);
}

void CLumarexController::SetMPROriginPosition(int viewId, const double point[3]) {
    Views().SetMPROriginPosition(viewId, point);
}

// The origin is const but the three axes are not, so the call may change the caller's axis arrays.
// Pass copies if they have to keep their values.
void CLumarexController::SetMPRCoordinate(int viewId, const double origin[3], double axisX[3],
                                          double axisY[3], double axisZ[3]) {
    Views().SetMPRCoordinate(viewId, origin, axisX, axisY, axisZ);
}

// Each of the four arrays needs room for three doubles, twelve in all.
void CLumarexController::GetMPRCoordinate(int viewId, double origin[3], double axisX[3], double axisY[3],
                                          double axisZ[3]) {
    Views().GetMPRCoordinate(viewId, origin, axisX, axisY, axisZ);
}

void CLumarexController::SetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle color) {
    Views().SetMPRCutPlaneColor(viewId, plane, color);
}

// The style comes back by reference, while the setter takes a copy.
void CLumarexController::GetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane,
                                             KVS_MPR_AxisViewStyle& color) {
    Views().GetMPRCutPlaneColor(viewId, plane, color);
}

void CLumarexController::SetMPRAxisVisibility(int viewId, bool visible) {
    Views().SetMPRAxisVisibility(viewId, visible);
}

void CLumarexController::SetSubViewCamera(int viewId, int subView, const KVS_Status_CameraProperty* camera) {
    Views().SetSubViewCamera(viewId, subView, camera);
}

void CLumarexController::GetSubViewCamera(int viewId, int subView, KVS_Status_CameraProperty* camera) {
    Views().GetSubViewCamera(viewId, subView, camera);
}

}  // namespace KELOLUMAREX
