#include "annotation/interactor_style_roi.h"
#include "control/view_agency.h"
#include "keelbase/clamp.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;
using Action = MouseActionCode;

constexpr int kShortestCreatingDrag = 3;  // Pixels.

/// Three corners, and the doubled last vertex that the finishing double click leaves.
constexpr int kFewestClosedVertices = 4;

bool CreatesByDrag(Action action) {
    return action == Action::Rectangle || action == Action::Circle || action == Action::Ellipse;
}

}  // namespace

/// A new ROI of the left button's tool on the shown image, in the colour for new ROIs but not yet drawn. Only
/// the tools that create by dragging use `second`.
CROIBaseObject* CInteractorStyleROI::CreateForTool(windowing::Point first, windowing::Point second) {
    Vec3 x, y;
    Agency().TransformPointPair(x, y);
    const Vec3 p1 = Agency().DisplayToWorld(first);
    const Vec3 p2 = Agency().DisplayToWorld(second);
    const ROIOwnerKey owner = GetOwnerKey();
    Shape* shape = nullptr;
    switch (leftAction) {
    case Action::Rectangle: shape = Store().CreateRectangle(owner, p1, p2, x, y); break;
    case Action::Circle: shape = Store().CreateCircle(owner, p1, p2, x, y); break;
    case Action::Ellipse: shape = Store().CreateEllipse(owner, p1, p2, x, y); break;
    case Action::Point: shape = Store().CreatePoint(owner, p1, x, y); break;
    case Action::Angle: shape = Store().CreateAngle(owner, p1, x, y); break;
    case Action::Line: shape = Store().CreateLine(owner, p1, x, y); break;
    case Action::Arrow: shape = Store().CreateArrow(owner, p1, x, y); break;
    case Action::Text: shape = Store().CreateText(owner, p1, x, y); break;
    case Action::Polygon: shape = Store().CreatePolygon(owner, p1, x, y, false, false); break;
    case Action::ClosedPolygon: shape = Store().CreatePolygon(owner, p1, x, y, true, false); break;
    case Action::Brush: shape = Store().CreateBrush(owner, p1, x, y); break;
    default: break;
    }
    if (shape) shape->SetColor(roiColor);
    return shape;
}

void CInteractorStyleROI::DrawAsCurrent(Shape& shape) {
    Drawing().DrawROI(shape);
    ClearSelection();
    currentROI = PairOf(shape);
    selectedROIs = {currentROI};
    RequestRender();
}

/// The rest of the drag resizes the new shape from the corner that was pressed, and its release measures it.
void CInteractorStyleROI::CreateByDrag() {
    if (!CreatesByDrag(leftAction) || DragLength() < kShortestCreatingDrag) return;
    Shape* shape = CreateForTool(PressPoint(), Pointer());
    if (!shape) return;
    DrawAsCurrent(*shape);
    ShowSelection();
    drag = Drag::Handle;
    pickedVertexID = shape->GetVertex(0)->GetID();
    DragHandle(Pointer());
    Agency().NotifyROICreated(currentROI);
}

void CInteractorStyleROI::OnCreationClick() {
    if (creationStep == 0 && (event.doubleClick || CreatesByDrag(leftAction))) return;
    if (leftAction == Action::Text) return OnTextClick();
    if (creationStep == 0) return BeginCreation();
    ContinueCreation();
}

void CInteractorStyleROI::BeginCreation() {
    const windowing::Point start = leftAction == Action::Brush ? PressPoint() : Pointer();
    Shape* shape = CreateForTool(start, start);
    if (!shape) return;
    const ROIType type = shape->GetROIType();
    if (type == ROIType_Brush) {
        shape->SetLineThickness(ClampedCast(brushLineWidth));
        shape->SetOpacity(brushOpacity);
    }
    if (type == ROIType_Angle || type == ROIType_Polygon) shape->Set3DTextVisibility(false);
    DrawAsCurrent(*shape);
    MarkEdited(currentROI);

    if (type == ROIType_Point) {
        FinishCreation();
        return PlaceSeedOnPoint(currentROI);
    }
    creationStep = 1;
    // An angle starts at its apex, vertex 1. Everything else is drawn out by its last vertex.
    pickedVertexID = shape->GetVertex(type == ROIType_Angle ? 0 : shape->GetVertexCount() - 1)->GetID();
    if (leftAction == Action::ClosedPolygon) Agency().NotifyROICreated(currentROI);
}

void CInteractorStyleROI::FollowPointer() {
    const Shape* shape = Store().FindROI(currentROI);
    if (!shape) return;
    if (currentROI.type == ROIType_Brush) {
        AddPolygonVertex(currentROI, shape->GetVertexCount() - 1, Pointer());
        RequestRender();
    } else if (!event.leftButton.down) {
        DragHandle(Pointer());
    }
}

void CInteractorStyleROI::ContinueCreation() {
    const Shape* shape = Store().FindROI(currentROI);
    if (!shape || currentROI.type == ROIType_Brush) return FinishCreation();

    // Moves are thinned, so the one that brought the pointer here may never have arrived.
    DragHandle(PressPoint());
    if (currentROI.type == ROIType_Polygon) {
        AddPolygonVertex(currentROI, shape->GetVertexCount() - 1, PressPoint());
    } else if (currentROI.type == ROIType_Angle && creationStep == 1) {
        creationStep = 2;
        pickedVertexID = shape->GetVertex(2)->GetID();
        SetCaptionVisible(currentROI, true);
    } else {
        FinishCreation();
    }
}

void CInteractorStyleROI::FinishCreation() {
    creationStep = 0;
    MeasureEdited();
}

void CInteractorStyleROI::FinishPolygon() {
    MarkEdited(currentROI);
    FinishCreation();
    const Shape* polygon = Store().FindROI(currentROI);
    if (leftAction == Action::ClosedPolygon && polygon && polygon->GetVertexCount() < kFewestClosedVertices) {
        RemoveROI(currentROI);
        std::erase(selectedROIs, currentROI);
        currentROI.Reset();
    }
    drag = Drag::Held;
}

}  // namespace KELOLUMAREX
