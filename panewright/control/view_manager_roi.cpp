/*
 * Forwards commands on regions of interest to the view with the given id, in one group for flat
 * ROIs and one for 3D ROIs. Commands that alter something go through Change and the getters
 * through Visit. No ROI state is kept here: which ROI counts as selected is up to the view.
 */
#include "control/view_manager.h"

namespace KELOLUMAREX {

void CKeloPanewright::CreateROI(int viewId, KVE_ROIType type) {
    // The lambda refers to the parameter itself, so it must run before this method returns. The
    // same holds for each `[&]` action below.
    Change(viewId, [&](auto& view) { view.CreateROI(type); });
}

void CKeloPanewright::RemoveSelectedROI(int viewId) {
    Change(viewId, [](auto& view) { view.RemoveSelectedROI(); });
}

void CKeloPanewright::RemoveAllROI(int viewId) {
    Change(viewId, [](auto& view) { view.RemoveAllROI(); });
}

void CKeloPanewright::CopySelectedROI(int viewId) {
    Change(viewId, [](auto& view) { view.CopySelectedROI(); });
}

void CKeloPanewright::ShowROI(int viewId) {
    Change(viewId, [](auto& view) { view.ShowROI(); });
}

void CKeloPanewright::HideROI(int viewId) {
    Change(viewId, [](auto& view) { view.HideROI(); });
}

void CKeloPanewright::ShowROICaption(int viewId) {
    Change(viewId, [](auto& view) { view.ShowROICaption(); });
}

void CKeloPanewright::HideROICaption(int viewId) {
    Change(viewId, [](auto& view) { view.HideROICaption(); });
}

void CKeloPanewright::SetROICommonViewStyle(int viewId, KVS_ROI_Common_ViewStyle style) {
    Change(viewId, [&](auto& view) { view.SetROICommonViewStyle(style); });
}

// The 3D commands call separate view methods, so removing the selected flat ROI does not go
// through here, nor the other way round.
void CKeloPanewright::RemoveSelected3DROI(int viewId) {
    Change(viewId, [](auto& view) { view.RemoveSelected3DROI(); });
}

void CKeloPanewright::RemoveAll3DROI(int viewId) {
    Change(viewId, [](auto& view) { view.RemoveAll3DROI(); });
}

void CKeloPanewright::CopySelected3DROI(int viewId) {
    Change(viewId, [](auto& view) { view.CopySelected3DROI(); });
}

void CKeloPanewright::Show3DROI(int viewId) {
    Change(viewId, [](auto& view) { view.Show3DROI(); });
}

void CKeloPanewright::Hide3DROI(int viewId) {
    Change(viewId, [](auto& view) { view.Hide3DROI(); });
}

void CKeloPanewright::SetSelected3DROIColor(int viewId, KVS_RGB color) {
    Change(viewId, [&](auto& view) { view.SetSelected3DROIColor(color); });
}

// `color` is handed to the view by reference and has no default here; a caller that needs a known
// value when nothing is written must set it beforehand.
void CKeloPanewright::GetSelected3DROIColor(int viewId, KVS_RGB& color) {
    Visit(viewId, [&](auto& view) { view.GetSelected3DROIColor(color); });
}

void CKeloPanewright::SetSelected3DROIProperty(int viewId, const KVS_3DROI_Property& property) {
    Change(viewId, [&](auto& view) { view.SetSelected3DROIProperty(property); });
}

// Fills the type along with the property in one visit, so both describe the same selection.
void CKeloPanewright::GetSelected3DROIProperty(int viewId, KVE_3DROI_Type& type,
                                               KVS_3DROI_Property& property) {
    Visit(viewId, [&](auto& view) { view.GetSelected3DROIProperty(type, property); });
}

void CKeloPanewright::GetSelected3DROIType(int viewId, KVE_3DROI_Type& type) {
    Visit(viewId, [&](auto& view) { view.GetSelected3DROIType(type); });
}

}  // namespace KELOLUMAREX
