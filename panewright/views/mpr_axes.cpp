/*
 * Keeps one frame of axes and makes the bound views and the lines drawn in them follow it. A
 * change is written to m_axes first, then passed through ApplyToView to the views that must move,
 * then through UpdateAxisLines to the traces. m_viewFrames remembers how each camera stands to the
 * axes, so that a view can be placed again from m_axes. Views have to be registered before
 * InitAxes, which builds their traces, and MoveAxis needs a trace chosen by PickAxis.
 */
#include "views/mpr_axes.h"

#include "annotation/roi_manager.h"
#include "annotation/shape_drawing.h"
#include "control/view_agency.h"
#include "keelbase/config_mgr.h"
#include "keelbase/std_math.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using KELOGEOMETRY::CROILine;
using mv_math::Matrix;
using enum CMPRAxisLines::Line;

// Millimetres.
constexpr double kHalfAxisLength = 400;
constexpr double kCenterRadius = 20;  ///< of the gap that leaves the point of interest free
constexpr double kPickPrecision = 5;
constexpr double kThinnestSlab = 0.0001;

// Leaves the directions alone, so that inverting and multiplying frames does not mix positions
// into the result.
Matrix WithoutOrigin(Matrix frame) {
    frame.SetCol(3, {});
    return frame;
}

Vec3 WorldAt(windowing::Point display, const CKeloViewObject& view) {
    return view.GetViewAgency()->DisplayToWorld(display);
}

double PixelsFromLine(windowing::Point display, const CROILine& line, const CKeloViewObject& view) {
    const auto end = [&](int index) {
        const windowing::Point point = view.GetViewAgency()->WorldToDisplay(line.GetLinePoint(index));
        return KELOGEOMETRY::Point2D{point.x, point.y};
    };
    return KELOGEOMETRY::KeloMath::PointLineDistance_2D({display.x, display.y}, end(0), end(1));
}

}  // namespace

CMPRAxisLines::CMPRAxisLines(int drawnIn, int along) : viewAxis(drawnIn), axis(along) {
    for (CROILine& line : lines) {
        line.CreateLine();
        line.SetLineThickness(1);
        line.SetPrecision(kPickPrecision);
        line.SetID(CROIManager::NewROIID());
    }
}

void CMPRAxisLines::SetColor(uint32_t color) {
    for (CROILine& line : lines) line.SetColor(ColorFractions(color));
}

CMPRAxes::CMPRAxes() {
    CConfigMgr config;
    m_colors = {config.ReadRGB("MPR", "AxesColorX", 0), config.ReadRGB("MPR", "AxesColorY", 0),
                config.ReadRGB("MPR", "AxesColorZ", 0)};
    // Read by the two pick tests. While it is false PickAxis chooses no trace, so MoveAxis has
    // nothing to move; SetOriginAtPoint and RotateAxis do not consult it.
    m_moveEnabled = config.Read("MPR", "MoveAxes", true);
}

// An axis outside 0 to 2 throws std::out_of_range. The binding's visible flag stays as it was, and
// ClearAxisLines does not reset it either, so a new view inherits it.
void CMPRAxes::RegisterView(int axis, bool reversed, CKeloViewObject& view) {
    m_bindings.at(axis).view = &view;
    m_bindings.at(axis).reversed = reversed;
}

int CMPRAxes::FindAxisOfView(const CKeloViewObject& view) const {
    const auto found = std::ranges::find(m_bindings, &view, &Binding::view);
    return found == m_bindings.end() ? kUnbound : static_cast<int>(found - m_bindings.begin());
}

std::optional<int> CMPRAxes::MouseAxisOf(const CKeloViewObject& view) const {
    const int axis = FindAxisOfView(view);
    return axis != kUnbound && m_bindings[axis].visible ? std::optional(axis) : std::nullopt;
}

std::vector<CKeloViewObject*> CMPRAxes::BoundViews() const {
    std::vector<CKeloViewObject*> views;
    for (const Binding& binding : m_bindings) {
        if (binding.view) views.push_back(binding.view);
    }
    return views;
}

void CMPRAxes::ClearAxisLines() {
    for (const auto& trace : m_traces) {
        // The agency is reached through the binding, so the primitives must be deleted before the
        // views are unbound below.
        const ShapeDrawing drawing(*m_bindings[trace->viewAxis].view->GetViewAgency());
        for (const CROILine& line : trace->lines) drawing.DeletePrimitive(line);
    }
    // Points into m_traces, so it must not outlive them.
    m_pickedTrace = nullptr;
    m_traces.clear();
    m_viewFrames.clear();
    for (Binding& binding : m_bindings) binding.view = nullptr;
}

void CMPRAxes::InitAxes(const Matrix& frame) {
    m_axes = frame;
    // Existing traces are reused until ClearAxisLines, so a view registered after they were built
    // gets none.
    if (m_traces.empty()) BuildTraces();
    UpdateAxisLines();
}

void CMPRAxes::BuildTraces() {
    for (CKeloViewObject* view : BoundViews()) {
        const int viewAxis = FindAxisOfView(*view);
        for (int axis = 0; axis < kAxisCount; ++axis) {
            // A view shows a trace along each axis but its own. In the view of axis 2, the trace
            // along axis 0 has normal 1, so its cut plane is (1 + 1) % 3 = 2 and its colour
            // m_colors[2].
            if (axis == viewAxis) continue;
            CMPRAxisLines& trace = *m_traces.emplace_back(std::make_unique<CMPRAxisLines>(viewAxis, axis));
            trace.SetColor(m_colors[trace.CutPlane()]);
            for (CROILine& line : trace.lines) ShapeDrawing(*view->GetViewAgency()).CreatePrimitive(line);
        }
    }
}

void CMPRAxes::SetAxes(const Matrix& frame) {
    m_axes = frame;
    for (CKeloViewObject* view : BoundViews()) ApplyToView(*view);
    UpdateAxisLines();
}

void CMPRAxes::SetOrigin(Vec3 origin) {
    m_axes.SetCol(3, origin);
    for (CKeloViewObject* view : BoundViews()) {
        // Noting the camera before moving it makes ApplyToView give back the same directions, so
        // that only the position changes.
        UpdateCutPlane(*view);
        ApplyToView(*view);
    }
    UpdateAxisLines();
}

void CMPRAxes::UpdateCutPlane(CKeloViewObject& view) {
    if (!view.GetSeries()) return;
    // The inverse of the axes times the camera gives the camera in the axes' coordinates.
    // Multiplying by m_axes later restores its directions and puts it at the origin of the axes,
    // because the position column is zero here.
    m_viewFrames[&view] = WithoutOrigin(m_axes).Inverse() * WithoutOrigin(view.GetPlaneFrame());
}

void CMPRAxes::ResetCutPlane(CKeloViewObject& view) {
    if (!view.GetSeries()) return;
    // A camera that is reset stands to the world's axes as it should stand to ours.
    m_viewFrames[&view] = WithoutOrigin(view.GetPlaneFrame());
    ApplyToView(view);
}

void CMPRAxes::ApplyToView(CKeloViewObject& view) {
    const auto frame = m_viewFrames.find(&view);
    // A view that had no series when its plane was to be noted has no entry, and keeps the plane
    // it has.
    if (frame == m_viewFrames.end()) return;
    view.SetMPRCoordinate(m_axes * frame->second);
    view.GetViewAgency()->NotifyZoom();  // a slice's thickness depends on its direction
}

void CMPRAxes::MoveOtherViews(CKeloViewObject& still) {
    for (CKeloViewObject* view : BoundViews()) {
        if (view != &still) ApplyToView(*view);
    }
    // The still view is given no plane, so its labels and slice index have to be refreshed
    // separately.
    still.GetViewAgency()->NotifyOrientationLabels();
    still.GetViewAgency()->RefreshSliceIndex();
    UpdateAxisLines();
}

bool CMPRAxes::HasSlab() const {
    return std::abs(m_slabThickness) >= kThinnestSlab;
}

void CMPRAxes::UpdateAxisLines() {
    for (const auto& trace : m_traces) {
        PlaceTrace(*trace);
        SendTrace(*trace);
    }
}

void CMPRAxes::PlaceTrace(CMPRAxisLines& trace) const {
    const Vec3 along = GetAxisDirection(trace.axis);
    const Vec3 head = GetOrigin() + along * kHalfAxisLength, tail = GetOrigin() - along * kHalfAxisLength;
    // Half the thickness to either side of the traced plane: a slab of 10 mm puts the faces 5 mm
    // away from it. Unlike the half-axes, the faces run through without a gap.
    const Vec3 toFace = GetAxisDirection(trace.Normal()) * (m_slabThickness / 2);
    // Each half-axis runs from 400 mm to 20 mm from the origin, which leaves 40 mm free between
    // the two.
    trace.lines[PositiveHalf].SetLine(head, GetOrigin() + along * kCenterRadius);
    trace.lines[NegativeHalf].SetLine(tail, GetOrigin() - along * kCenterRadius);
    trace.lines[PositiveFace].SetLine(head + toFace, tail + toFace);
    trace.lines[NegativeFace].SetLine(head - toFace, tail - toFace);
    for (const auto face : {PositiveFace, NegativeFace}) trace.lines[face].SetVisibility(HasSlab());
}

void CMPRAxes::SendTrace(CMPRAxisLines& trace) const {
    // Not null, because BuildTraces makes traces for bound views alone and ClearAxisLines drops
    // the traces when it unbinds.
    CKeloViewObject& view = *m_bindings[trace.viewAxis].view;
    const ShapeDrawing drawing(*view.GetViewAgency());
    for (CROILine& line : trace.lines) {
        drawing.SendProperty(line);
        drawing.SendPosition(line);
        drawing.SendVisibility(line);
    }
    view.RequestRender();
}

void CMPRAxes::SetOriginAtPoint(Point display, CKeloViewObject& view) {
    if (!MouseAxisOf(view)) return;
    m_axes.SetCol(3, WorldAt(display, view));
    MoveOtherViews(view);
}

bool CMPRAxes::PickCenter(Point display, CKeloViewObject& view) const {
    return m_moveEnabled && Distance(WorldAt(display, view), GetOrigin()) <= kCenterRadius;
}

bool CMPRAxes::PickAxis(Point display, CKeloViewObject& view) {
    const std::optional<int> viewAxis = MouseAxisOf(view);
    if (!m_moveEnabled || !viewAxis) return false;
    // The former choice goes first, so a press that touches no line leaves nothing for MoveAxis to
    // move.
    m_pickedTrace = nullptr;
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& trace : m_traces) {
        const CROILine& line = trace->lines[PositiveHalf];
        // The touch test takes the world point, while the ranking below is in pixels. Of two
        // equally near traces the later one wins.
        if (trace->viewAxis != viewAxis || !line.IsPicked(WorldAt(display, view))) continue;
        if (const double distance = PixelsFromLine(display, line, view); distance <= nearest) {
            nearest = distance;
            m_pickedTrace = trace.get();
        }
    }
    return m_pickedTrace != nullptr;
}

void CMPRAxes::MoveAxis(Point display, CKeloViewObject& view) {
    // A view that is unbound or not visible yields no axis, which differs from the trace's, so
    // this test stops it too.
    if (!m_pickedTrace || MouseAxisOf(view) != m_pickedTrace->viewAxis) return;
    // Movement counts only along the traced plane's normal: a point 30 mm along the trace and 7 mm
    // across it shifts the origin by 7 mm. The normal lies in this view's plane, which is why this
    // view can stay still.
    const Vec3 across = GetAxisDirection(m_pickedTrace->Normal());
    m_axes.SetCol(3, CStdMath::PointLineProjection(WorldAt(display, view), GetOrigin(), across));
    MoveOtherViews(view);
}

void CMPRAxes::RotateAxis(double radians, CKeloViewObject& view) {
    const std::optional<int> axis = MouseAxisOf(view);
    if (!axis) return;
    // A view that looks against its axis sees the turn mirrored, hence the opposite sign.
    m_axes = m_axes.Rotate(*axis, m_bindings[*axis].reversed ? -radians : radians);
    // Must follow the rotation, to note the unmoved camera against the turned axes. With the old
    // note, the next ApplyToView would turn this view as well.
    UpdateCutPlane(view);
    MoveOtherViews(view);
}

void CMPRAxes::SetAxesVisibleExcept(const CKeloViewObject& view, bool visible) {
    for (Binding& binding : m_bindings) {
        if (binding.view && binding.view != &view) binding.visible = visible;
    }
}

void CMPRAxes::SetAxesShown(bool show) {
    // Set before the loop, because ShowAxesInView combines each request with it.
    m_shown = show;
    for (const CKeloViewObject* view : BoundViews()) ShowAxesInView(*view, show);
}

void CMPRAxes::ShowAxesInView(const CKeloViewObject& view, bool show) {
    show = show && m_shown;
    for (const auto& trace : m_traces) {
        if (trace->viewAxis != FindAxisOfView(view)) continue;
        for (const auto half : {PositiveHalf, NegativeHalf}) trace->lines[half].SetVisibility(show);
        for (const auto face : {PositiveFace, NegativeFace})
            trace->lines[face].SetVisibility(show && HasSlab());
        SendTrace(*trace);
    }
}

void CMPRAxes::SetAxisColor(int cutPlane, uint32_t color) {
    m_colors.at(cutPlane) = color;
    for (const auto& trace : m_traces) {
        if (trace->CutPlane() != cutPlane) continue;
        trace->SetColor(color);
        SendTrace(*trace);
    }
}

void CMPRAxes::SetSlabThickness(double thickness) {
    m_slabThickness = thickness;
    for (CKeloViewObject* view : BoundViews()) {
        ApplyToView(*view);
        view->UpdateROIStatistics();
    }
    UpdateAxisLines();
}

}  // namespace KELOLUMAREX
