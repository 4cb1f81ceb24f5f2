/*
 * Turns left-button presses, moves and releases into picking, reshaping and moving ROIs. A press
 * stores what it grabbed in `drag`, moves act on that value, and the release sets it back to None
 * and finishes the drag, the text edit or a creation click. Changed ROIs collect in `editedROIs`,
 * so that areas are measured once, by MeasureEdited, and not at each move. Hit tests look under
 * `lastOwnerKey`, so FollowImage has to run before a pick.
 */
#include <algorithm>

#include "annotation/interactor_style_roi.h"
#include "control/view_agency.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;

// The larger of the two reaches applies: at 0.1 mm per pixel, 4 pixels are 0.4 mm and the 2 mm
// win; at 1 mm per pixel, the 4 pixels win with 4 mm.
constexpr double kPickReach = 2;  // Millimetres.
constexpr int kLeastPickPixels = 4;

bool IsPolygonTool(MouseActionCode action) {
    return action == MouseActionCode::Polygon || action == MouseActionCode::ClosedPolygon;
}

}  // namespace

void CInteractorStyleROI::OnLeftButtonDown() {
    if (!TakesMouse()) return;
    FollowImage();
    if (IsPolygonTool(leftAction) && event.doubleClick && currentROI.type == ROIType_Polygon) {
        FinishPolygon();
    } else if (IsIdle()) {
        Pick();
    } else {
        // The release ignores a drag of None, so without this a running creation or text edit
        // would not get its click.
        drag = Drag::Empty;
    }
}

void CInteractorStyleROI::Pick() {
    MeasureEdited();  // A cine run swallows the release of a drag.
    const ROIIDPair picked = GrabAt(Agency().DisplayToWorld(Pointer()));
    const bool extends = ExtendsSelection();
    if (!extends) ClearSelection();
    if (picked.IsValid()) {
        currentROI = picked;
        ToggleSelection(picked);
    } else if (extends) {
        // Ctrl on empty ground keeps the selection and lets the drag move it. Left at Empty, the
        // release would count as a creation click.
        drag = Drag::Selection;
    } else {
        currentROI.Reset();
    }
    ShowSelection();
}

/// Sets `drag`, and answers the ROI that it is about. A handle wins over an edge, an edge over a caption, and
/// a caption over an interior.
ROIIDPair CInteractorStyleROI::GrabAt(Vec3 point) {
    RefitTexts();  // Not every change of the camera is announced.
    // Over a whole body, millimetres alone would leave a band too thin to hit.
    const double reach = std::max(kPickReach, Distance(Agency().DisplayToWorld({0, 0}),
                                                       Agency().DisplayToWorld({kLeastPickPixels, 0})));
    for (Shape* shape : Store().GetROIsOfOwner(lastOwnerKey)) shape->SetSelectPrecision(reach);

    if (const CVertex* handle = Store().FindVertexAt(lastOwnerKey, point, View())) {
        return GrabHandle(*handle);
    }
    if (const ROIIDPair roi = Store().FindROIByEdge(lastOwnerKey, point); roi.IsValid()) {
        drag = roi.type == ROIType_Circle || roi.type == ROIType_Polygon ? Drag::Handle : Drag::Held;
        // A press on a polygon's edge inserts a vertex there and makes it the picked one, so the
        // drag that follows bends the edge at that spot.
        if (const auto* polygon = dynamic_cast<CROIPolygon*>(Store().FindROI(roi))) {
            AddPolygonVertex(roi, polygon->GetVertexIDOfPickedEdge(), PressPoint());
        }
        return roi;
    }
    if (const ROIIDPair roi = Store().FindROIForMove(lastOwnerKey, point); roi.IsValid()) {
        // Single moves this ROI alone, whereas Selection, set by a press inside, moves the whole
        // selection.
        drag = Drag::Single;
        return roi;
    }
    const ROIIDPair roi = Store().FindROIInside(lastOwnerKey, point);
    drag = roi.IsValid() ? Drag::Selection : Drag::Empty;
    return roi;
}

ROIIDPair CInteractorStyleROI::GrabHandle(const CVertex& handle) {
    const ROIIDPair roi{handle.GetParent(), handle.GetParentROIType()};
    // A point has nothing to resize. A circle's handle moves it, and its edge resizes it.
    drag = roi.type == ROIType_Point    ? Drag::Single
           : roi.type == ROIType_Circle ? Drag::Selection
                                        : Drag::Handle;
    pickedVertexID = handle.GetID();

    // A corner is resized by naming the one opposite.
    const auto corner = std::ranges::find(kCornerRemarks, handle.GetRemark());
    if (corner != kCornerRemarks.end()) {
        // Two steps on among four corners is the opposite one: corner 1 gives vertex 3, and corner
        // 3 gives (3 + 2) % 4 = 1. This needs the vertices in the order of kCornerRemarks.
        pickedVertexID = Store().FindROI(roi)->GetVertex((corner - kCornerRemarks.begin() + 2) % 4)->GetID();
    }
    return roi;
}

/// The new vertex becomes the picked one.
void CInteractorStyleROI::AddPolygonVertex(ROIIDPair roi, int afterIndex, windowing::Point display) {
    CVertex* vertex =
        Store().AddVertex(roi, afterIndex, Agency().DisplayToWorld(display), {display.x, display.y});
    if (!vertex) return;
    pickedVertexID = vertex->GetID();
    Drawing().Draw(*vertex);
    MarkEdited(roi);
    SendPosition(roi);
}

void CInteractorStyleROI::OnMouseMove() {
    if (!TakesMouse()) return;
    UpdateCursor();
    // Comes after UpdateCursor, so that the cursor for the ROI under the pointer replaces the
    // tool's.
    ShowHoverCursor();
    // Creation also follows the pointer while the button is up, so this must precede the test of
    // the button.
    if (creationStep > 0) return FollowPointer();
    if (!event.leftButton.down || textEdit) return;
    switch (drag) {
    case Drag::Empty: return CreateByDrag();
    case Drag::Handle: return DragHandle(Pointer());
    case Drag::Single:
        TranslateROIByMouse(currentROI);
        // A point's caption is refreshed at each move instead of being hidden until the release.
        if (currentROI.type == ROIType_Point) UpdateStatistics({currentROI});
        return;
    case Drag::Selection: return MoveSelectedROIs();
    case Drag::Held:
    case Drag::None: return;
    }
}

void CInteractorStyleROI::ShowHoverCursor() {
    if (!currentROI.IsValid()) return;
    const Vec3 point = Agency().DisplayToWorld(Pointer());
    if (Store().IsPointOnROIVertex(currentROI, point, View())) {
        View().SetCursor(priority, KVECursorOverHandle);
    } else if (Store().IsPointOnROIEdge(currentROI, point)) {
        View().SetCursor(priority, KVECursorOverEdge);
    } else if (Store().IsPointInROI(currentROI, point)) {
        View().SetCursor(priority, KVECursorOverROI);
    }
}

/// Lengths and angles follow at once. An area's caption hides until its statistics are made, at the end.
void CInteractorStyleROI::DragHandle(windowing::Point display) {
    Store().ResizeROI(currentROI, pickedVertexID, Agency().DisplayToWorld(display));
    MarkEdited(currentROI);
    UpdateLineLength(currentROI);
    UpdateAngle(currentROI);
    if (IsAreaKind(currentROI.type)) SetCaptionVisible(currentROI, false);
    SendPosition(currentROI);
    RequestRender();
}

void CInteractorStyleROI::TranslateROIByMouse(ROIIDPair roi) {
    // PointerStep covers the last move alone, so a second call for the same ROI and event would
    // shift it twice as far.
    Store().TranslateROI(roi, PointerStep());
    MarkEdited(roi);
    SendPosition(roi);
    RequestRender();
}

void CInteractorStyleROI::MoveSelectedROIs() {
    // Walks a copy: a moved point places the seed, other panes and the host react to that at once,
    // and the selection may change under the loop.
    for (const ROIIDPair roi : GetSelectedROIList()) TranslateROIByMouse(roi);
    if (std::ranges::none_of(selectedROIs, IsAreaKind, &ROIIDPair::type))
        return UpdateStatistics({currentROI});
    // A Ctrl press may have just taken the current ROI out of the selection, and then the loop has
    // not marked it. Unmarked, its caption would stay hidden after the drag.
    MarkEdited(currentROI);
    SetCaptionVisible(currentROI, false);
}

void CInteractorStyleROI::MarkEdited(ROIIDPair roi) {
    // A drag marks the same ROI at each move; one entry gives one measurement.
    if (std::ranges::find(editedROIs, roi) == editedROIs.end()) editedROIs.push_back(roi);
}

void CInteractorStyleROI::MeasureEdited() {
    if (editedROIs.empty()) return;
    UpdateStatistics(editedROIs);
    // Shown after measuring, so that no outdated number appears. The list is emptied here, which
    // makes a second call do nothing.
    for (const ROIIDPair roi : std::exchange(editedROIs, {})) SetCaptionVisible(roi, true);
    RequestRender();
}

void CInteractorStyleROI::OnLeftButtonUp() {
    // Cleared ahead of the returns, so that a release which is not taken cannot leave a drag
    // running.
    const Drag ended = std::exchange(drag, Drag::None);
    if (!TakesMouse() || ended == Drag::None) return;
    if (textEdit) {
        EndTextEdit(true);
    } else if (ended == Drag::Empty) {
        OnCreationClick();
    } else if (leftAction == MouseActionCode::Text && event.doubleClick && currentROI.type == ROIType_Text) {
        MeasureEdited();
        StartTextEdit();
    } else {
        FinishDrag();
    }
}

void CInteractorStyleROI::FinishDrag() {
    // Must be read before MeasureEdited empties the list. An edit without movement, such as a
    // vertex added by a press on an edge, is not a click.
    const bool isClick = editedROIs.empty() && !HasDragged();
    MeasureEdited();
    AnnounceSelection(VM_ROIEditStarted);
    if (isClick) return;
    for (std::size_t left = selectedROIs.size(); left > 0; --left) AnnounceSelection(VM_ROIModified);
    RequestRender();
}

}  // namespace KELOLUMAREX
