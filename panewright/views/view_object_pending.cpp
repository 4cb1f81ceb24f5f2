// The operations that forward to the annotation styles, for a view whose chain does not have them.

#include "views/view_object.h"

namespace KELOLUMAREX {

// 2-D ROIs.
void CKeloViewObject::RemoveSelectedROI() {}
void CKeloViewObject::RemoveAllROI() {}
void CKeloViewObject::CopySelectedROI() {}
void CKeloViewObject::ShowROI() {}
void CKeloViewObject::HideROI() {}
void CKeloViewObject::ShowROICaption() {}
void CKeloViewObject::HideROICaption() {}
void CKeloViewObject::SetROICommonViewStyle(KVS_ROI_Common_ViewStyle) {}
void CKeloViewObject::UpdateROIStatistics() {}
void CKeloViewObject::RemoveROIsOfCurrentImage() {}
void CKeloViewObject::AddCurve(std::span<const Vec3>, bool, bool) {}
void CKeloViewObject::ShowROIsOfImage() {}
void CKeloViewObject::HideROIsOfImage() {}
void CKeloViewObject::RedrawROIs() {}
bool CKeloViewObject::IsROIStyleIdle() const {
    return true;
}

// 3-D ROIs.
void CKeloViewObject::RemoveSelected3DROI() {}
void CKeloViewObject::RemoveAll3DROI() {}
void CKeloViewObject::CopySelected3DROI() {}
void CKeloViewObject::Show3DROI() {}
void CKeloViewObject::Hide3DROI() {}
void CKeloViewObject::SetSelected3DROIColor(KVS_RGB) {}
void CKeloViewObject::GetSelected3DROIColor(KVS_RGB&) {}
void CKeloViewObject::SetSelected3DROIProperty(const KVS_3DROI_Property&) {}
void CKeloViewObject::GetSelected3DROIProperty(KVE_3DROI_Type&, KVS_3DROI_Property&) {}
void CKeloViewObject::GetSelected3DROIType(KVE_3DROI_Type&) {}
void CKeloViewObject::HideSolids() {}
bool CKeloViewObject::IsROI3DStyleIdle() const {
    return true;
}

}  // namespace KELOLUMAREX
