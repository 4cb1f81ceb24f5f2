// The single view's 2-D ROI operations, which its ROI style carries out.

#include "annotation/interactor_style_roi.h"
#include "interaction/window_interactor.h"
#include "keelbase/config_mgr.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using Style = CInteractorStyleROI;

// Runs a member function of the ROI style and does nothing if the view has no such style. It
// requests no render, which suits callers that only measure or that render later.
template <class Operation, class... Arguments>
void CallStyle(CKeloViewObject& view, Operation operation, Arguments... arguments) {
    if (Style* style = view.GetROIStyle()) std::invoke(operation, *style, arguments...);
}

// The render is requested even if there was no style to call.
template <class Operation, class... Arguments>
void ChangeROIs(CKeloViewObject& view, Operation operation, Arguments... arguments) {
    CallStyle(view, operation, arguments...);
    view.RequestRender();
}

}  // namespace

// The cast is unchecked and relies on the ROI role being filled by a CInteractorStyleROI. A null
// from GetStyle stays null, so callers test the result.
CInteractorStyleROI* CKeloViewObject::GetROIStyle() const {
    return m_pInteractor ? static_cast<Style*>(m_pInteractor->GetStyle(StyleRole::ROI)) : nullptr;
}

void CKeloViewObject::RemoveSelectedROI() {
    ChangeROIs(*this, &Style::RemoveSelectedROI);
}

void CKeloViewObject::RemoveAllROI() {
    ChangeROIs(*this, &Style::RemoveAllROI);
}

// Asks the shared ROI manager and not the style, so it works without an interactor. It requests no
// render.
void CKeloViewObject::DiscardROIs() {
    CROIManager::GetInstance()->RemoveROIsOfView(this);
}

void CKeloViewObject::CopySelectedROI() {
    // The selection has to be remembered before the copy is made from it. Only the second call
    // requests a render, so one serves both.
    CallStyle(*this, &Style::RememberSelection);
    ChangeROIs(*this, &Style::CopySelectedROI);
}

void CKeloViewObject::ShowROI() {
    // A hidden view must not bring its ROIs up, whereas HideROI works at any time. ShowROIsOfImage
    // runs the same operation without this check and without a render.
    if (IsVisible()) ChangeROIs(*this, &Style::ShowROI);
}

void CKeloViewObject::HideROI() {
    ChangeROIs(*this, &Style::HideROI);
}

void CKeloViewObject::ShowROICaption() {
    ChangeROIs(*this, &Style::ShowROICaption);
}

void CKeloViewObject::HideROICaption() {
    ChangeROIs(*this, &Style::HideROICaption);
}

void CKeloViewObject::SetROICommonViewStyle(KVS_ROI_Common_ViewStyle style) {
    // Of the whole structure only the colour is passed on, converted to fractions.
    ChangeROIs(*this, &Style::SetROICommonViewStyle, ColorFractions(style.color));
}

void CKeloViewObject::UpdateROIStatistics() {
    CallStyle(*this, &Style::UpdateROIStatistics);
}

void CKeloViewObject::RemoveROIsOfCurrentImage() {
    CallStyle(*this, &Style::RemoveResliceROIs);
}

void CKeloViewObject::AddCurve(std::span<const Vec3> points, bool closed, bool bspline) {
    CallStyle(*this, &Style::AddCurve, points, closed, bspline);
}

void CKeloViewObject::ShowROIsOfImage() {
    CallStyle(*this, &Style::ShowROI);
}

void CKeloViewObject::HideROIsOfImage() {
    CallStyle(*this, &Style::HideROI);
}

/// For new pixels or a new render type, of which no message tells.
void CKeloViewObject::FollowImageWithROIs() {
    // Measured first, so that the style follows the image with values of the new pixels. No render
    // is requested here, and SendPixels does so after its call.
    UpdateROIStatistics();
    CallStyle(*this, &Style::FollowImage);
}

/// For a change of the slab, which also changes the values under the ROIs.
void CKeloViewObject::RedrawROIs() {
    UpdateROIStatistics();
    CallStyle(*this, &Style::RedrawROIs);
}

bool CKeloViewObject::IsROIStyleIdle() const {
    const Style* style = GetROIStyle();
    // A view without the style has nothing in progress and therefore counts as idle.
    return !style || style->IsIdle();
}

}  // namespace KELOLUMAREX
