/*
 * Turns left-button input, keys, commands and messages from the planes into changes of one shared
 * crosshair, and collects the points of a curved path. A press settles what is held in `grab`; the
 * moves that follow act on it and on the armed actions until the release clears it. A command
 * first settles the action of its button and is then applied to each pane. The curve lives in
 * `path` and is drawn in each pane, while `planeAxes` is taken once, when the path begins.
 */
#include "interaction/interactor_style_ortho_mpr.h"

#include "annotation/interactor_style_roi.h"
#include "annotation/roi_manager.h"
#include "annotation/shape_drawing.h"
#include "control/view_agency.h"
#include "interaction/interactor_style_image.h"
#include "keelbase/config_mgr.h"
#include "keelbase/lookup.h"
#include "views/view_object.h"
#include "views/view_ortho_mpr.h"
#include "windowing/input.h"

namespace KELOLUMAREX {
namespace {

using Action = MouseActionCode;

constexpr double kResampleIntervalStep = 0.5;  ///< millimetres
// The first press stores its point twice, so four vertices stand for three presses.
constexpr int kFewestPathVertices = 4;

constexpr std::pair<UICommand, Action> kBindings[] = {
    {UICommand::Selector, Action::Selector},
    {UICommand::MoveOrigin, Action::MoveOrigin},
    {UICommand::RotateAxis, Action::RotateAxis},
    {UICommand::DrawCurve, Action::DrawCurve},
};

/// These arm no tool, so the button keeps its action.
constexpr UICommand kOneOffCommands[] = {UICommand::SliceImage, UICommand::SlabImage,
                                         UICommand::IncreaseResampleInterval,
                                         UICommand::DecreaseResampleInterval, UICommand::ClearCurve};

// Odd in its sign: 10 pixels give (36 - 1) / 30, about 1.17 degrees, and -10 pixels give about
// -1.17. Zero would still give 1/30 of a degree, so the caller must leave it out.
double AxisDragDegrees(int pixels) {
    return (3.6 * pixels - (pixels > 0 ? 1 : -1)) / 30;
}

}  // namespace

CInteractorStyleOrthoMPR::CInteractorStyleOrthoMPR(CKeloViewOrthoMPR& owner)
    : CInteractorStyleComposite(InteractorStyleType::OrthoMPR, owner),
      view(owner),
      axes(owner.GetMPRAxes()),
      fixPositionOnPress(CConfigMgr().Read("MPR", "MouseLeftBtnDownFixPos", true)) {}

CKeloViewObject* CInteractorStyleOrthoMPR::EventPlane() const {
    return view.GetPane(view.GetSubViewIndex(event.view));
}

// Moving wins over turning unless the left button itself has RotateAxis. With RotateAxis on the
// right button and the axes shown, a left drag therefore moves the crosshair; with RotateAxis on
// the left, it does not, even if the right button has MoveOrigin.
bool CInteractorStyleOrthoMPR::MovesCrosshair() const {
    return leftAction != Action::RotateAxis && (IsArmed(Action::MoveOrigin) || axes.AreAxesShown());
}

void CInteractorStyleOrthoMPR::OnLeftButtonDown() {
    CKeloViewObject* plane = EventPlane();
    if (!plane) return;
    // Drops the grab of an earlier press before the returns below, so that a press which takes
    // hold of nothing cannot go on with an old one.
    Hold(Grab::Nothing, *plane);
    if (IsArmed(Action::DrawCurve)) return AddCPRPathPoint(*plane);
    if (!MovesCrosshair()) return;

    // The center is tried before the axes, because they meet there and a press on it could count
    // as either.
    if (axes.PickCenter({event.x, event.y}, *plane)) {
        Hold(Grab::Center, *plane);
    } else if (axes.PickAxis({event.x, event.y}, *plane)) {
        Hold(Grab::Axis, *plane);
    } else {
        // Here `grab` is still Nothing, so the crosshair jumps to the pointer only if
        // `fixPositionOnPress` is set.
        DragCrosshair(*plane);
    }
}

void CInteractorStyleOrthoMPR::Hold(Grab what, CKeloViewObject& plane) {
    grab = what;
    // Both styles of the plane hear of the grab and of its end, so each call with Center or Axis
    // needs a later one with Nothing.
    plane.GetROIStyle()->SetAxesGrab(grab != Grab::Nothing);
    plane.GetImageStyle()->SetAxesGrab(grab != Grab::Nothing);
}

void CInteractorStyleOrthoMPR::OnMouseMove() {
    CKeloViewObject* plane = EventPlane();
    if (!plane || !event.leftButton.down) return;
    if (MovesCrosshair()) {
        DragCrosshair(*plane);
    } else if (IsArmed(Action::RotateAxis) && event.HasMoved()) {
        RotateByDrag(*plane);
        view.ReportCoordinate();
    }
}

// Center and Nothing both put the origin under the pointer; only Axis shifts a single line. A drag
// that began beside the crosshair moves it just when `fixPositionOnPress` is set, as the press
// did.
void CInteractorStyleOrthoMPR::DragCrosshair(CKeloViewObject& plane) {
    if (grab == Grab::Nothing && !fixPositionOnPress) return;
    if (grab == Grab::Axis) {
        axes.MoveAxis({event.x, event.y}, plane);
    } else {
        axes.SetOriginAtPoint({event.x, event.y}, plane);
    }
    view.ReportCoordinate();
}

// Each pane is switched to reslicing and loses the ROIs of its current image before the axes turn.
// Only vertical movement turns them; a purely horizontal drag stops after this preparation.
void CInteractorStyleOrthoMPR::RotateByDrag(CKeloViewObject& plane) {
    for (CKeloViewObject* each : view.Panes()) {
        // Once only, for it also builds all the corner texts anew.
        if (each->GetViewAgency()->GetRenderType() != RenderType::Reslice) each->InitResliceView();
        each->RemoveROIsOfCurrentImage();
    }
    // Event rows count upwards, so dragging up by 10 pixels turns by about -1.17 degrees. The test
    // for zero keeps the 1/30 degree that `AxisDragDegrees` gives for no movement from creeping
    // in.
    if (event.DeltaY() != 0) axes.RotateAxis(-Radians(AxisDragDegrees(event.DeltaY())), plane);
}

void CInteractorStyleOrthoMPR::OnLeftButtonUp() {
    CKeloViewObject* plane = EventPlane();
    if (!plane) return;
    if (IsArmed(Action::MoveOrigin)) {
        axes.ApplyToView(*plane);
        axes.UpdateAxisLines();
    }
    // The still rate is set in all panes before the render is requested, so that the picture after
    // a drag is drawn with it.
    for (CKeloViewObject* each : view.Panes()) each->ApplyStillUpdateRate();
    view.RequestRender();
    Hold(Grab::Nothing, *plane);
}

void CInteractorStyleOrthoMPR::OnKeyDown() {
    // Keys do not change the slice while an ROI is being worked on. Home and End set only the
    // plane that the key came from, to the two ends of its range.
    if (!view.IsROIIdle()) return;
    const int plane = view.GetSubViewIndex(event.view);
    double min = 0, max = 0;
    view.GetSliceRange(plane, min, max);
    switch (event.keyCode) {
    case windowing::kKeyPageUp: return view.MoveToPriorSlice();
    case windowing::kKeyPageDown: return view.MoveToNextSlice();
    case windowing::kKeyEnd: return view.SetSlicePosition(plane, max);
    case windowing::kKeyHome: return view.SetSlicePosition(plane, min);
    }
}

void CInteractorStyleOrthoMPR::OnUICommand(UICommand command, const UICommandParam& param) {
    const MessageSuspension quiet(view);
    // Read before `TrackTool`, which may give the button another action. One-off commands put this
    // one back: SliceImage sent with a button that has RotateAxis leaves it with RotateAxis.
    const Action bound = ActionOf(param.button);
    TrackTool(command, param);
    if (const auto action = Lookup(kBindings, command)) SetMouseAction(param.button, *action);
    if (std::ranges::count(kOneOffCommands, command)) SetMouseAction(param.button, bound);
    if (command == UICommand::ClearCurve) ClearCPRPath();
    for (CKeloViewObject* plane : view.Panes()) ApplyToPlane(command, *plane);
}

void CInteractorStyleOrthoMPR::ApplyToPlane(UICommand command, CKeloViewObject& plane) {
    switch (command) {
    case UICommand::SliceImage: return plane.InitGeneralView();
    case UICommand::SlabImage: return plane.InitResliceView();
    case UICommand::IncreaseResampleInterval: return plane.ChangeResampleInterval(kResampleIntervalStep);
    case UICommand::DecreaseResampleInterval: return plane.ChangeResampleInterval(-kResampleIntervalStep);
    case UICommand::MoveOrigin:
    case UICommand::RotateAxis: return plane.GetROIStyle()->ResetState();
    // The plane has carried these out itself, while no camera message could tell the crosshair.
    case UICommand::FlipX:
    case UICommand::FlipY: return axes.UpdateCutPlane(plane);
    case UICommand::ResetView: axes.ResetCutPlane(plane); return plane.GetViewAgency()->RefreshCamera();
    default: return;
    }
}

void CInteractorStyleOrthoMPR::OnMessage(const ViewMessage& message) {
    const MessageSuspension quiet(view);
    switch (message.kind) {
    case VM_NextSlice: return view.MoveToNextSlice();
    case VM_PriorSlice: return view.MoveToPriorSlice();
    case VM_SliceDragged: return SliceByDrag();
    case VM_CameraChanged: return FollowCamera(message);
    // The window goes to the other planes first and is reported afterwards, so a host that reacts
    // to the report finds them already alike.
    case VM_WWWLChanged: ShareWindow(message); return ReportWindow(message);
    case VM_FusionWWWLChanged: ShareFusionWindow(message); return ReportWindow(message);
    case VM_PointPicked:
        view.SetMPROriginPosition(std::make_from_tuple<Vec3>(message.Read<double, double, double>()));
        return view.ReportCoordinate();
    case VM_ROI3DCreated:
    case VM_ROI3DChanged:
    case VM_ROI3DRemoved: return ShareSolid(message);
    default: return;
    }
}

void CInteractorStyleOrthoMPR::SliceByDrag() {
    const CKeloViewObject* plane = EventPlane();
    // A plane without slices is left alone before the step size is worked out from the slice
    // number.
    if (!plane || plane->GetSliceNumber() < 1) return;
    const int count = SlicesPerDragStep(event, plane->GetSliceNumber());
    // Rows count upwards, so dragging down steps to prior slices and dragging up to next ones; a
    // purely horizontal move steps nowhere.
    if (event.DeltaY() < 0) view.MoveToPriorSlice(count);
    if (event.DeltaY() > 0) view.MoveToNextSlice(count);
}

void CInteractorStyleOrthoMPR::FollowCamera(const ViewMessage& message) {
    CKeloViewObject* plane = view.GetPane(view.GetSubViewIndex(message.source));
    if (!plane) return;
    // The crosshair follows the new camera before the report goes out, with the plane's number
    // attached to tell which pane it concerns.
    axes.UpdateCutPlane(*plane);
    const KVS_Status_SubView subView{plane->GetPlaneNumber()};
    ReportCamera(message, &subView);
}

void CInteractorStyleOrthoMPR::AddCPRPathPoint(CKeloViewObject& plane) {
    axes.SetOriginAtPoint({event.x, event.y}, plane);
    if (!plane.GetSeries()) return;  // the host may have answered a message by clearing the view
    const Vec3 point = plane.GetViewAgency()->DisplayToWorld({event.leftButton.x, event.leftButton.y});
    if (!path) BeginCPRPath(plane, point);
    // The first press finds the vertex that `BeginCPRPath` has just made and adds the same point,
    // which gives two vertices; each later press adds one more.
    path->InsertVertex(path->GetVertexCount() - 1, point);
    for (CKeloViewObject* each : view.Panes()) ShapeDrawing(*each->GetViewAgency()).SendPosition(*path);
    view.RequestRender();
    SendMessageFrom(view, VM_OrthoPlaneSelected, path->GetVertexCount());
}

/// The caller adds the point again: a path begins with a double vertex.
void CInteractorStyleOrthoMPR::BeginCPRPath(CKeloViewObject& plane, Vec3 point) {
    // Fixed by the plane of the first press, in the coordinates of the series; later presses in
    // other planes do not change it. The caller has already made sure that the plane has a series.
    planeAxes = plane.GetSeries()->GetImageInScanner().Inverse() * plane.GetPlaneFrame();
    path = std::make_unique<KELOGEOMETRY::CROIPolygon>();
    path->SetID(CROIManager::NewROIID());
    path->CreatePolygon({point});
    path->SetBsplineState(true);
    path->SetColor(kCurveColor);
    // The polyline must exist in each pane under the path's ID before the caller sends positions
    // to it.
    for (CKeloViewObject* each : view.Panes()) {
        each->GetViewAgency()->CreatePolyline(path->GetID(), /*straight=*/false);
        ShapeDrawing(*each->GetViewAgency()).SendProperty(*path);
    }
}

void CInteractorStyleOrthoMPR::ClearCPRPath() {
    if (!path) return;
    // The drawings are deleted while `path` still exists, since they are found through it. Once it
    // is reset, the next press begins a new path.
    for (CKeloViewObject* plane : view.Panes()) ShapeDrawing(*plane->GetViewAgency()).DeletePrimitive(*path);
    view.RequestRender();
    path.reset();
}

// Converts a copy of the vertices from scanner to series coordinates, so the path itself stays as
// it is drawn. The result is empty without a path, without a series or with fewer than four
// vertices.
std::vector<Vec3> CInteractorStyleOrthoMPR::GetCPRPathPoints() const {
    if (!path || path->GetVertexCount() < kFewestPathVertices || !view.GetSeries()) return {};
    const mv_math::Matrix toSeries = view.GetSeries()->GetImageInScanner().Inverse();
    std::vector<Vec3> points = path->GetVertexPositions();
    for (Vec3& point : points) point = toSeries.TransformPoint(point);
    return points;
}

// Copies only the 3 by 3 part and leaves out the translation. The values are those of the path
// begun last, even after it has been cleared.
void CInteractorStyleOrthoMPR::GetAxes(double (&out)[3][3]) const {
    for (int row = 0; row < 3; ++row) std::copy_n(planeAxes[row], 3, out[row]);
}

}  // namespace KELOLUMAREX
