// The operations that forward to the annotation styles, for a view whose chain does not have them.

#include "views/view_object.h"

namespace KELOLUMAREX {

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
