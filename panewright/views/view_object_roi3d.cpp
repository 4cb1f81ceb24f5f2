// The single view's 3-D ROI operations, which its 3-D ROI style carries out.

#include "annotation/interactor_style_roi3d.h"
#include "interaction/window_interactor.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using Style = CInteractorStyleROI3D;

// Null means either a hidden view or a missing style, and the callers treat the two alike.
Style* StyleIfVisible(const CKeloViewObject& view) {
    return view.IsVisible() ? view.GetROI3DStyle() : nullptr;
}

}  // namespace

// As with the 2-D style, the cast relies on the role being filled by the right class, and null
// passes through.
CInteractorStyleROI3D* CKeloViewObject::GetROI3DStyle() const {
    return m_pInteractor ? static_cast<Style*>(m_pInteractor->GetStyle(StyleRole::ROI3D)) : nullptr;
}

void CKeloViewObject::RemoveSelected3DROI() {
    Change(GetROI3DStyle(), &Style::RemoveSelected3DROI);
}

void CKeloViewObject::RemoveAll3DROI() {
    Change(GetROI3DStyle(), &Style::RemoveAll3DROI);
}

void CKeloViewObject::CopySelected3DROI() {
    // The copy works on the remembered selection, so this call has to come first.
    Change(GetROI3DStyle(), &Style::RememberSelection);
    Change(GetROI3DStyle(), &Style::CopySelected3DROI);
}

void CKeloViewObject::Show3DROI() {
    // Showing depends on the view being visible, while Hide3DROI asks the style in any case.
    Change(StyleIfVisible(*this), &Style::Show3DROI);
}

void CKeloViewObject::Hide3DROI() {
    Change(GetROI3DStyle(), &Style::Hide3DROI);
}

void CKeloViewObject::SetSelected3DROIColor(KVS_RGB color) {
    // The style keeps colours as fractions of 1, so a byte of 255 becomes 1.0 and one of 51
    // becomes 0.2.
    Change(StyleIfVisible(*this), &Style::SetSelected3DROIColor,
           Vec3{color.r / 255.0, color.g / 255.0, color.b / 255.0});
}

void CKeloViewObject::GetSelected3DROIColor(KVS_RGB& color) {
    const Style* style = StyleIfVisible(*this);
    // Empty if the view is hidden, has no style, or the style has no colour to give. The caller's
    // colour is then left untouched.
    const std::optional<Vec3> fractions = style ? style->GetSelected3DROIColor() : std::nullopt;
    if (!fractions) return;
    uint8_t bytes[3];
    ColorBytes(*fractions, bytes);
    color = {bytes[0], bytes[1], bytes[2]};
}

void CKeloViewObject::SetSelected3DROIProperty(const KVS_3DROI_Property& property) {
    Change(StyleIfVisible(*this), &Style::SetSelected3DROIProperty, property);
}

// Type and property keep the caller's values if the view is hidden or has no style, so the caller
// should set them beforehand.
void CKeloViewObject::GetSelected3DROIProperty(KVE_3DROI_Type& type, KVS_3DROI_Property& property) {
    if (const Style* style = StyleIfVisible(*this)) style->GetSelected3DROIProperty(type, property);
}

void CKeloViewObject::GetSelected3DROIType(KVE_3DROI_Type& type) {
    if (const Style* style = StyleIfVisible(*this)) style->GetSelected3DROIType(type);
}

// Not bound to visibility, so that the figures are also current when a hidden view is shown again.
void CKeloViewObject::Update3DROIStatistics() {
    Change(GetROI3DStyle(), &Style::MeasureAllAgain);
}

// Called after new pixels and after a change of the series index, so that the solids match what
// the view then shows.
void CKeloViewObject::FollowViewWithSolids() {
    Change(GetROI3DStyle(), &Style::FollowView);
}

bool CKeloViewObject::IsROI3DStyleIdle() const {
    const Style* style = GetROI3DStyle();
    return !style || style->IsIdle();
}

}  // namespace KELOLUMAREX
