/*
 * Common ground of the ROI styles: it ties commands to mouse-button tools, measures pointer
 * movement in pixels and in world units, and keeps the selection and the copy buffer. The tools
 * are a span handed over at construction, so the array behind it must outlive the style. Cursor
 * and tool checks compare that span with the current button actions when called, so there is no
 * cached state to refresh.
 */
#include "annotation/interactor_style_roi_base.h"

#include <algorithm>
#include <cstdlib>

#include "control/view_agency.h"
#include "keelbase/config_mgr.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

constexpr int kShortestDrag = 2;  // Pixels; less is a click.
constexpr windowing::Point kPasteOffset{15, 15};

}  // namespace

CInteractorStyleROIBase::CInteractorStyleROIBase(std::span<const ROITool> offered)
    : roiColor(ColorFractions(CConfigMgr().ReadRGB("General", "ROIColor", 0))), tools(offered) {}

bool CInteractorStyleROIBase::BindTool(UICommand command, KVE_MouseButton button) {
    const auto tool = std::ranges::find(tools, command, &ROITool::command);
    // An unknown command leaves the button's action as it was.
    if (tool == tools.end()) return false;
    SetMouseAction(button, tool->action);
    return true;
}

bool CInteractorStyleROIBase::HasROIAction() const {
    return std::ranges::find(tools, leftAction, &ROITool::action) != tools.end();
}

void CInteractorStyleROIBase::UpdateCursor() {
    for (const ROITool& tool : tools) {
        if (tool.action == leftAction || tool.action == rightAction)
            return View().SetCursor(priority, tool.cursor);
    }
}

int CInteractorStyleROIBase::DragLength() const {
    // 3 pixels across and 4 down give 4, not the diagonal 5.
    return std::max(std::abs(event.x - event.leftButton.x), std::abs(event.y - event.leftButton.y));
}

bool CInteractorStyleROIBase::HasDragged() const {
    return DragLength() >= kShortestDrag;
}

Vec3 CInteractorStyleROIBase::PointerStep() const {
    return Agency().DisplayToWorld(Pointer()) - Agency().DisplayToWorld({event.lastX, event.lastY});
}

Vec3 CInteractorStyleROIBase::PasteOffset() const {
    // Subtracting the world position of pixel (0, 0) leaves a pure displacement.
    return Agency().DisplayToWorld(kPasteOffset) - Agency().DisplayToWorld({0, 0});
}

void CInteractorStyleROIBase::ToggleSelection(ROIIDPair roi) {
    // std::erase answers how many it removed; 0 means the ROI was not selected, so it joins at the
    // end.
    if (std::erase(selectedROIs, roi) == 0) selectedROIs.push_back(roi);
}

void CInteractorStyleROIBase::RememberSelection() {
    if (!selectedROIs.empty()) copyBuffer = selectedROIs;
}

bool CInteractorStyleROIBase::IsInDynamicPET() const {
    return View().GetTopViewType() == InteractorStyleType::DynamicPET;
}

void CInteractorStyleROIBase::AnnounceSelection(ViewMessageKind kind) {
    // A copy, which the receivers may walk while they change the selection.
    const ROIList selection = selectedROIs;
    // The pointer is to a local, so it is valid only until this returns.
    if (IsInDynamicPET()) SendMessageFrom(View(), kind, &selection);
}

}  // namespace KELOLUMAREX
