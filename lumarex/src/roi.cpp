/*
 * Forwards two parallel sets of ROI requests to the shared controller, the plain ones and those
 * with 3D in their names, each with its own methods there. No function has a separate parameter
 * that names one ROI: those for the selected one leave it to the controller to know which that is.
 * They return nothing, so a caller gets answers only through the output pointers.
 */
#include "src/flat.h"

#include "lumarex/roi.h"

void KV_CreateROI(int viewId, KVE_ROIType type) {
    Call(&CLumarexController::CreateROI, viewId, type);
}

void KV_RemoveSelectedROI(int viewId) {
    Call(&CLumarexController::RemoveSelectedROI, viewId);
}

void KV_RemoveAllROI(int viewId) {
    Call(&CLumarexController::RemoveAllROI, viewId);
}

void KV_CopySelectedROI(int viewId) {
    Call(&CLumarexController::CopySelectedROI, viewId);
}

void KV_ShowROI(int viewId) {
    Call(&CLumarexController::ShowROI, viewId);
}

void KV_HideROI(int viewId) {
    Call(&CLumarexController::HideROI, viewId);
}

void KV_ShowROICaption(int viewId) {
    Call(&CLumarexController::ShowROICaption, viewId);
}

void KV_HideROICaption(int viewId) {
    Call(&CLumarexController::HideROICaption, viewId);
}

void KV_SetROICommonViewStyle(int viewId, KVS_ROI_Common_ViewStyle style) {
    Call(&CLumarexController::SetROICommonViewStyle, viewId, style);
}

void KV_SetROIViewStyle(int viewId, KVS_ROI_ViewStyle style) {
    Call(&CLumarexController::SetROIViewStyle, viewId, style);
}

void KV_RemoveSelected3DROI(int viewId) {
    Call(&CLumarexController::RemoveSelected3DROI, viewId);
}

void KV_RemoveAll3DROI(int viewId) {
    Call(&CLumarexController::RemoveAll3DROI, viewId);
}

void KV_CopySelected3DROI(int viewId) {
    Call(&CLumarexController::CopySelected3DROI, viewId);
}

void KV_Show3DROI(int viewId) {
    Call(&CLumarexController::Show3DROI, viewId);
}

void KV_Hide3DROI(int viewId) {
    Call(&CLumarexController::Hide3DROI, viewId);
}

void KV_SetSelected3DROIColor(int viewId, KVS_RGB color) {
    Call(&CLumarexController::SetSelected3DROIColor, viewId, color);
}

// No return value says whether color was written, so a caller that must know should preset it to
// something it can recognise.
void KV_GetSelected3DROIColor(int viewId, KVS_RGB* color) {
    Call(&CLumarexController::GetSelected3DROIColor, viewId, color);
}

void KV_SetSelected3DROIProperty(int viewId, KVS_3DROI_Property property) {
    Call(&CLumarexController::SetSelected3DROIProperty, viewId, property);
}

// Both outputs are needed, since a null property stops the whole call; for the type alone there is
// KV_GetSelected3DROIType.
void KV_GetSelected3DROIProperty(int viewId, KVE_3DROI_Type* type, KVS_3DROI_Property* property) {
    Call(&CLumarexController::GetSelected3DROIProperty, viewId, type, property);
}

void KV_GetSelected3DROIType(int viewId, KVE_3DROI_Type* type) {
    Call(&CLumarexController::GetSelected3DROIType, viewId, type);
}
