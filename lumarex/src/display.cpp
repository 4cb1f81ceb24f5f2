/*
 * Hands everything that governs a view's look, from window and colours to camera and capture, to
 * the controller. Each function maps to one method and stores nothing, so a setter and its getter
 * agree only through what the controller keeps. Functions for the fusion image are separate
 * entries with the same arguments as their plain counterparts.
 */
#include "src/flat.h"

#include "lumarex/display.h"

// Width comes before level and both are plain ints, so swapping them would compile unnoticed: 400,
// 40 means a width of 400 around level 40.
void KV_SetWWWL(int viewId, int width, int level) {
    Call(&CLumarexController::SetWWWL, viewId, width, level);
}

// The outputs are not preset here, so one that the controller does not write keeps the host's
// value.
void KV_GetWWWL(int viewId, int* width, int* level) {
    Call(&CLumarexController::GetWWWL, viewId, width, level);
}

void KV_SetDefaultWWWL(int viewId) {
    Call(&CLumarexController::SetDefaultWWWL, viewId);
}

void KV_SetFusionWWWL(int viewId, int width, int level) {
    Call(&CLumarexController::SetFusionWWWL, viewId, width, level);
}

void KV_GetFusionWWWL(int viewId, int* width, int* level) {
    Call(&CLumarexController::GetFusionWWWL, viewId, width, level);
}

// A lambda is needed because this method is overloaded for the enumeration and for a full table;
// the argument's type picks the overload.
void KV_SetLookupTable(int viewId, KVE_LookupTable table) {
    Guarded([&] { controller.SetLookupTable(viewId, table); });
}

// C has no overloading, hence the separate flat name. The table arrives by value, so the host's
// own record stays untouched.
void KV_SetLookupTable2(int viewId, KVS_LookupTable table) {
    Guarded([&] { controller.SetLookupTable(viewId, table); });
}

void KV_SetFusionLookupTable(int viewId, KVE_LookupTable table) {
    Guarded([&] { controller.SetFusionLookupTable(viewId, table); });
}

void KV_SetFusionLookupTable2(int viewId, KVS_LookupTable table) {
    Guarded([&] { controller.SetFusionLookupTable(viewId, table); });
}

void KV_SetImageFilter(int viewId, KVE_ImageFilter filter) {
    Call(&CLumarexController::SetImageFilter, viewId, filter);
}

void KV_SetOpacityMode(int viewId, KVE_OpacityMode mode) {
    Call(&CLumarexController::SetOpacityMode, viewId, mode);
}

void KV_SetFusionOpacityMode(int viewId, KVE_OpacityMode mode) {
    Call(&CLumarexController::SetFusionOpacityMode, viewId, mode);
}

// The ratio is not clamped here: 1.5 is handed on as 1.5.
void KV_SetFusionRatio(int viewId, float ratio) {
    Call(&CLumarexController::SetFusionRatio, viewId, ratio);
}

void KV_ShowRuler(int viewId, bool show) {
    Call(&CLumarexController::ShowRuler, viewId, show);
}

void KV_ShowGreyBar(int viewId, bool show) {
    Call(&CLumarexController::ShowGreyBar, viewId, show);
}

void KV_ShowFusionGreyBar(int viewId, bool show) {
    Call(&CLumarexController::ShowFusionGreyBar, viewId, show);
}

void KV_ShowSelectionBox(int viewId, bool show) {
    Call(&CLumarexController::ShowSelectionBox, viewId, show);
}

void KV_FlipX(int viewId) {
    Call(&CLumarexController::FlipX, viewId);
}

void KV_FlipY(int viewId) {
    Call(&CLumarexController::FlipY, viewId);
}

// The angle is passed as given, without reducing it to one turn: 450 stays 450 and -90 stays
// negative.
void KV_Rotate(int viewId, int degrees) {
    Call(&CLumarexController::Rotate, viewId, degrees);
}

void KV_SetCamera(int viewId, const KVS_Status_CameraProperty* camera) {
    Call(&CLumarexController::SetCamera, viewId, camera);
}

void KV_GetCamera(int viewId, KVS_Status_CameraProperty* camera) {
    Call(&CLumarexController::GetCamera, viewId, camera);
}

void KV_SetImageProperty(int viewId, const KVS_Status_ImageProperty* property) {
    Call(&CLumarexController::SetImageProperty, viewId, property);
}

void KV_GetImageProperty(int viewId, KVS_Status_ImageProperty* property) {
    Call(&CLumarexController::GetImageProperty, viewId, property);
}

void KV_CaptureView(int viewId, KVE_CaptureView kind, KVS_CaptureView* capture) {
    Call(&CLumarexController::CaptureView, viewId, kind, capture);
}
