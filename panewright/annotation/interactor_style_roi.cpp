/*
 * Gives mouse buttons their ROI tools and selects, pastes, recolours and removes the ROIs of one
 * view. The shapes belong to the store; this class keeps only IDs, for the current ROI, the
 * selection and the copy buffer, and looks up the shape each time. A change goes to the store, and
 * Drawing passes it on to the picture. Gestures are ended before tools change or shapes are
 * pasted, and a shape is erased from the picture before the store drops it.
 */
#include "annotation/interactor_style_roi.h"

#include "annotation/roi_text_editor.h"
#include "control/view_agency.h"
#include "keelbase/config_mgr.h"
#include "views/view_multi.h"
#include "views/view_object.h"
#include "windowing/input.h"

namespace KELOLUMAREX {
namespace {

// Ties each command to its mouse action and cursor. Sphere, ellipsoid and cylinder are not in it
// and are dealt with in OnUICommand.
constexpr ROITool kTools[] = {
    {UICommand::Selector, MouseActionCode::Selector, KVECursorSelector},
    {UICommand::AddPoint, MouseActionCode::Point, KVECursorPoint},
    {UICommand::AddAngle, MouseActionCode::Angle, KVECursorAngle},
    {UICommand::AddLine, MouseActionCode::Line, KVECursorLine},
    {UICommand::AddArrow, MouseActionCode::Arrow, KVECursorArrowROI},
    {UICommand::AddRectangle, MouseActionCode::Rectangle, KVECursorRectangle},
    {UICommand::AddText, MouseActionCode::Text, KVECursorText},
    {UICommand::AddCircle, MouseActionCode::Circle, KVECursorCircle},
    {UICommand::AddEllipse, MouseActionCode::Ellipse, KVECursorEllipse},
    {UICommand::AddPolygon, MouseActionCode::Polygon, KVECursorPolygon},
    {UICommand::AddClosedPolygon, MouseActionCode::ClosedPolygon, KVECursorClosedPolygon},
    {UICommand::AddBrush, MouseActionCode::Brush, KVECursorBrush},
};

}  // namespace

CInteractorStyleROI::CInteractorStyleROI() : CInteractorStyleROIBase(kTools) {
    // These settings are read once for each style, while the text editor loads its own whenever
    // the text tool is bound.
    CConfigMgr config;
    brushOpacity = config.Read("General", "BrushOpacity", 0.0);
    brushLineWidth = config.Read("General", "BrushLineWidth", 0.0);
    textWithArrow = config.Read("General", "TextType", true);
}

CInteractorStyleROI::~CInteractorStyleROI() {
    // The editor is a shared instance that outlives this style, so it must not stay open for a
    // view that is going away.
    if (HasEditor()) CROITextEditor::GetInstance()->SetVisible(false);
    // The view must still exist at this point, because its address selects the ROIs to remove.
    Store().RemoveROIsOfView(&View());
}

void CInteractorStyleROI::OnUICommand(UICommand command, const UICommandParam& param) {
    // A newly bound tool starts without selection, copy buffer or current ROI.
    if (BindTool(command, param.button)) {
        ResetEditState();
        if (command == UICommand::AddText) CROITextEditor::GetInstance()->LoadConfig();
        return;
    }
    switch (command) {
    case UICommand::DeleteROI: return RemoveSelectedROI();
    case UICommand::DeleteAllROI: return RemoveAllROI();
    // Picking a pixel leaves the tool on the button and any open gesture untouched.
    case UICommand::PickPixel: return;
    case UICommand::AddSphere:
    case UICommand::AddEllipsoid:
    // These shapes have no tool here, so the old edit state is dropped and the button released.
    case UICommand::AddCylinder: ResetEditState(); [[fallthrough]];
    default: ResetMouseAction(param.button);
    }
    // Without its tool an unfinished ROI could never be finished, and would keep the wheel from paging.
    if (!HasROIAction()) EndGesture();
}

void CInteractorStyleROI::OnKeyUp() {
    if (!enabled) return;
    // Delete works without an ROI tool, while copying and pasting need one.
    if (event.keyCode == windowing::kKeyDelete) return RemoveSelectedROI();
    // The modifiers are read when the key comes up, so Control must be held until the letter is
    // released.
    if (!HasROIAction() || !windowing::CurrentModifiers().control) return;
    if (event.keyCode == 'C') RememberSelection();
    if (event.keyCode == 'V') CopySelectedROI();
}

void CInteractorStyleROI::SelectROIs(const ROIList& rois) {
    ResetState();
    ShowROICaption();
    for (const ROIIDPair roi : rois) SetROISelected(roi, true);
    // The first of the list becomes the current ROI, without which RemoveSelectedROI deletes
    // nothing.
    if (!rois.empty()) currentROI = rois.front();
    RequestRender();
}

void CInteractorStyleROI::SetROISelected(ROIIDPair roi, bool selected) {
    const Shape* shape = Store().FindROI(roi);
    // An ID may outlive its shape, so an unknown one is ignored.
    if (!shape) return;
    // The store changes first, so that the handles and properties sent below show the new state.
    // The list selectedROIs is left to the caller.
    Store().SelectROI(roi, selected);
    for (const KELOGEOMETRY::CVertex* handle : shape->GetAllVertex()) Drawing().SendVisibility(*handle);
    Drawing().SendChildProperties(*shape);
}

void CInteractorStyleROI::UnselectOwnerROIs(const ROIOwnerKey& owner) {
    // This goes by the owner's shapes in the store, so it also reaches ROIs marked there but
    // absent from selectedROIs.
    for (const Shape* shape : Store().GetROIsOfOwner(owner)) SetROISelected(PairOf(*shape), false);
}

void CInteractorStyleROI::ClearSelection() {
    // The list is emptied before the loop, so code called from it already sees no selection.
    for (const ROIIDPair roi : std::exchange(selectedROIs, {})) SetROISelected(roi, false);
}

void CInteractorStyleROI::ShowSelection() {
    // Everything is unmarked first and then marked from selectedROIs, which leaves the list as the
    // one source of what is shown.
    UnselectOwnerROIs(GetOwnerKey());
    if (!selectedROIs.empty()) ShowROICaption();
    for (const ROIIDPair roi : selectedROIs) SetROISelected(roi, true);
    RequestRender();
}

void CInteractorStyleROI::SetROICommonViewStyle(Vec3 color) {
    // The colour is kept even when nothing is selected.
    roiColor = color;
    for (const ROIIDPair roi : selectedROIs) {
        Shape* shape = Store().FindROI(roi);
        if (!shape) continue;
        shape->SetColor(color);
        Drawing().SendProperty(*shape);
    }
}

void CInteractorStyleROI::CopySelectedROI() {
    EndGesture();
    FollowImage();
    // The copies replace the old selection. The copy buffer is kept, so the same ROIs can be
    // pasted again.
    ClearSelection();
    for (const ROIIDPair source : copyBuffer) {
        const ROIIDPair copy = Paste(source);
        // The first failure ends the pasting, but copies made before it stay and are selected.
        if (!copy.IsValid()) break;
        selectedROIs.push_back(copy);
    }
    UpdateStatistics(selectedROIs);
    RequestRender();
    for (const ROIIDPair copy : GetSelectedROIList()) PlaceSeedOnPoint(copy);
}

ROIIDPair CInteractorStyleROI::Paste(ROIIDPair source) {
    const Shape* original = Store().FindROI(source);
    if (!original) return {};
    // The view may have turned to another orientation; the copy stays in its source's plane all the same.
    const Vec3 normal = Cross(original->GetAxisX(), original->GetAxisY());
    const Vec3 offset = PasteOffset();
    // Removes the part of the offset that leaves the plane: with normal (0, 0, 1) an offset of (5,
    // 5, 2) becomes (5, 5, 0). This needs unit axes at right angles, or the normal would not have
    // length 1.
    Shape* shape = Store().CloneROI(source, offset - normal * Dot(offset, normal));
    // The source loses its mark even when cloning failed.
    SetROISelected(source, false);
    if (!shape) return {};

    const ROIIDPair copy = PairOf(*shape);
    // A copy on an image that is not shown stays in the store undrawn, but its length and angle
    // are still updated.
    if (IsOnShownImage(copy)) Drawing().DrawROI(*shape);
    UpdateLineLength(copy);
    UpdateAngle(copy);
    return copy;
}

void CInteractorStyleROI::RemoveROI(ROIIDPair roi) {
    // The gesture ends before the lookup, so the shape pointer is not held across it.
    if (roi == currentROI) EndGesture();
    const Shape* shape = Store().FindROI(roi);
    if (!shape) return;
    // Erasing needs the shape, so it comes before the store removes it; the pointer must not be
    // used after that.
    Drawing().EraseROI(*shape);
    if (IsInDynamicPET()) {  // Paging or cine may have brought its image into another pane.
        for (const CKeloViewObject* pane : static_cast<const CKeloViewMulti*>(View().GetRootView())->Panes())
            ShapeDrawing(*pane->GetViewAgency()).EraseROI(*shape);
    }
    Store().RemoveROI(roi);
}

void CInteractorStyleROI::RemoveSelectedROI() {
    if (currentROI.IsValid()) {
        // The list is taken over first, because RemoveROI can end a gesture while the loop runs.
        for (const ROIIDPair roi : std::exchange(selectedROIs, {})) {
            RemoveROI(roi);
            // The shape is gone by now, so the notice carries only its ID.
            Agency().NotifyROIRemoved(roi);
        }
    }
    ResetEditState();
    RequestRender();
}

void CInteractorStyleROI::RemoveAllROI() {
    RemoveOwnerROIs(GetOwnerKey());
    ResetEditState();
    RequestRender();
}

void CInteractorStyleROI::RemoveOwnerROIs(const ROIOwnerKey& owner) {
    // The shapes must be erased while the store can still list them.
    EraseOwnerROIs(owner);
    Store().RemoveROIsOfOwner(owner);
}

void CInteractorStyleROI::RemoveResliceROIs() {
    const ROIOwnerKey shown = GetOwnerKey();
    for (const Shape* shape : Store().GetAllROIs()) {
        const ROIOwnerKey owner = Store().GetOwnerKeyByID(PairOf(*shape));
        // Only these three parts of the key are compared, so ROIs on other planes than the shown
        // one match too.
        if (owner.renderTypeIs1 && owner.seriesIndex == shown.seriesIndex && owner.view == shown.view) {
            RemoveROI(PairOf(*shape));
        }
    }
}

void CInteractorStyleROI::ResetEditState() {
    // The gesture ends first, while the current ROI is still known. The shapes remain in the
    // store; only the IDs are forgotten.
    EndGesture();
    ClearSelection();
    copyBuffer.clear();
    currentROI.Reset();
}

void CInteractorStyleROI::EndGesture() {
    // Callers come here whether or not a gesture is open, so each step must tolerate having
    // nothing to end.
    EndTextEdit(false);
    drag = Drag::None;
    FinishCreation();
}

}  // namespace KELOLUMAREX
