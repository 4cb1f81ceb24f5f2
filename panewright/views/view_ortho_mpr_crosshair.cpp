// The crosshair of three orthogonal planes, their slab and their positions.

#include "control/status_notifier.h"
#include "control/view_agency.h"
#include "views/view_object.h"
#include "views/view_ortho_mpr.h"

namespace KELOLUMAREX {
namespace {

using KELOGEOMETRY::KeloMath;
using mv_math::Matrix;

constexpr double kThickestSlab = 500;  ///< millimetres
/// Millimetres. A crosshair further out than this, or at no number, could not be given to the planes.
constexpr double kFarthestOrigin = 1e9;
// Tolerance within which a plane's direction counts as lying along a standard axis.
constexpr double kParallelDegrees = 0.001;
constexpr double kPerpendicularDegrees = 0.0001;

bool IsInWorld(Vec3 point) {
    // Written as "at most" so that NaN, which fails every such comparison, is refused along with
    // distances that are too large.
    return Length(point) <= kFarthestOrigin;
}

// An angle of 89.99995 degrees passes, one of 89.999 does not.
bool ArePerpendicular(Vec3 a, Vec3 b) {
    return std::abs(KeloMath::AngleBetween(a, b) - 90) <= kPerpendicularDegrees;
}

/// Keeps a pair of axes that is perpendicular, x with y before y with z, or else x; the others follow
/// right-handedly. Nothing when the axes kept are zero or parallel.
std::optional<Matrix> Orthonormal(const Matrix& frame) {
    Vec3 x = Normalized(frame.GetCol(0)), y = Normalized(frame.GetCol(1)), z = Normalized(frame.GetCol(2));
    if (ArePerpendicular(x, y)) {
        // z is replaced only if it is off, so a left-handed frame that is already perpendicular
        // keeps its handedness.
        if (!ArePerpendicular(x, z) || !ArePerpendicular(y, z)) z = Normalized(Cross(x, y));
    } else if (ArePerpendicular(y, z)) {
        x = Normalized(Cross(y, z));
    } else {
        // With x = (1, 0, 0), y along (1, 1, 0) and z along (1, 0, 1), no pair is perpendicular. z
        // becomes x cross y = (0, 0, 1), and then y becomes z cross x = (0, 1, 0). z has to be
        // settled first, because y is built from it.
        if (!ArePerpendicular(x, z)) z = Normalized(Cross(x, y));
        y = Normalized(Cross(z, x));
    }
    // Checked again because a cross product of parallel or zero axes gives no usable direction.
    if (!ArePerpendicular(x, y) || !ArePerpendicular(x, z) || !ArePerpendicular(y, z)) return std::nullopt;
    return Matrix::FromAxes(x, y, z, frame.GetCol(3));
}

int ColorIndexOf(KVE_MPRCutPlane plane) {
    // Any value outside the enum's range becomes XY, so the result can index the axis colours.
    return plane >= KVEMPRCutPlaneXY && plane <= KVEMPRCutPlaneXZ ? plane : KVEMPRCutPlaneXY;
}

}  // namespace

// The planes are first oriented and bound to their axes, then the axes are set, and only then are
// the cut planes updated. Without a series or a middle image nothing changes.
void CKeloViewOrthoMPR::ResetCrosshair() {
    const CKeloImage* middle = m_pSeries ? m_pSeries->GetImageAt(m_pSeries->GetImageCount() / 2) : nullptr;
    if (!middle) return;
    const Vec3 origin = m_bDefaultOrigin ? Vec3{} : middle->GetCenter();
    SetSlabStatisticMode(SlabMode::Mean);
    for (CKeloViewObject* plane : Panes()) {
        plane->InitGeneralView();
        plane->SetOrientationAtPoint(static_cast<KVE_ViewOrientation>(plane->GetPlaneNumber()), origin);
        plane->SetImageFilter(KVEFilterNone);
        // Reads the pane's frame, so it must follow SetOrientationAtPoint.
        BindToParallelAxis(*plane);
    }
    m_axes.InitAxes(Matrix::FromAxes({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, origin));
    for (CKeloViewObject* plane : Panes()) {
        m_axes.UpdateCutPlane(*plane);
        // The configuration can hide the lines in the selected plane; the others show them
        // regardless.
        m_axes.ShowAxesInView(*plane, m_bSelectedViewAxesVisible || plane != GetSelectedSubView());
    }
    SetSlabThickness(0);
    for (CKeloViewObject* plane : Panes()) plane->GetViewAgency()->RefreshCamera();
    RequestRender();
}

void CKeloViewOrthoMPR::BindToParallelAxis(CKeloViewObject& plane) {
    if (!plane.GetSeries()) return;
    const Vec3 direction = plane.GetPlaneFrame().GetCol(2);
    for (int axis = 0; axis < CMPRAxes::kAxisCount; ++axis) {
        // The smaller of the angle and its supplement is compared, so a plane looking against an
        // axis also matches. At 180 degrees the difference is 0 and the plane is registered as
        // reversed; at 30 degrees it is registered with no axis.
        const double degrees = KeloMath::AngleBetween(Matrix().GetCol(axis), direction);
        if (std::min(degrees, 180 - degrees) < kParallelDegrees)
            m_axes.RegisterView(axis, degrees > 90, plane);
    }
}

void CKeloViewOrthoMPR::SetMPROriginPosition(Vec3 origin) {
    // An origin out of bounds is dropped silently, and unlike SetSlicePosition this sends no
    // report.
    if (IsInWorld(origin)) m_axes.SetOrigin(origin);
}

void CKeloViewOrthoMPR::SetMPRCoordinate(Matrix& frame) {
    const std::optional<Matrix> repaired = Orthonormal(frame);
    // The caller's frame is overwritten only after both tests, so a refused one comes back
    // unchanged.
    if (!repaired || !IsInWorld(frame.GetCol(3))) return;
    frame = *repaired;
    m_axes.SetAxes(frame);
}

void CKeloViewOrthoMPR::ReportCoordinate() const {
    KVS_Status_MPRCoordinate status{};
    m_axes.GetAxisDirection(0).CopyTo(status.axisX);
    m_axes.GetAxisDirection(1).CopyTo(status.axisY);
    m_axes.GetAxisDirection(2).CopyTo(status.axisZ);
    m_axes.GetOrigin().CopyTo(status.origin);
    if (m_pStatusNotifier) m_pStatusNotifier->Notify(KVE_Status_MPRCoordinate, &status);
}

void CKeloViewOrthoMPR::SetMPRCutPlaneColor(KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle color) {
    m_axes.SetAxisColor(ColorIndexOf(plane), PackColor({color.r, color.g, color.b}));
}

void CKeloViewOrthoMPR::GetMPRCutPlaneColor(KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle& color) const {
    const auto [r, g, b] = UnpackColor(m_axes.GetAxisColor(ColorIndexOf(plane)));
    color = {r, g, b};
}

void CKeloViewOrthoMPR::SetSlabThickness(double thickness) {
    // Comes before the clamp, because std::max(NaN, 0.0) returns NaN. A thickness of -5 passes and
    // becomes 0.
    if (!IsInWorld({thickness})) return;
    thickness = std::max(thickness, 0.0);  // as the planes take it
    CKeloViewMulti::SetSlabThickness(thickness);
    m_axes.SetSlabThickness(thickness);
}

void CKeloViewOrthoMPR::GetSlabThicknessMax(double& thickness) const {
    const CKeloViewObject* plane = GetPane(0);
    if (!plane || !plane->GetSeries()) return;
    const FrameExtent extent = plane->GetSeriesExtentInFrame(m_axes.GetAxes());
    // With minima (-120, -200, -90) and maxima (80, 200, 60) the farther distances are 120, 200
    // and 90, so the result is 90.
    const Vec3 farther = Max(-extent.min, extent.max);
    thickness = std::min({farther.x, farther.y, farther.z, kThickestSlab});
}

// Empty for a pane that is missing, has no series or is bound to no axis. The extent is measured
// from the crosshair's origin, so it must be asked for afresh after each move.
std::optional<CKeloViewOrthoMPR::Reach> CKeloViewOrthoMPR::ReachOf(int plane) const {
    const CKeloViewObject* view = GetPane(plane);
    const int axis = view && view->GetSeries() ? m_axes.FindAxisOfView(*view) : CMPRAxes::kUnbound;
    if (axis == CMPRAxes::kUnbound) return std::nullopt;
    const FrameExtent extent = view->GetSeriesExtentInFrame(m_axes.GetAxes());
    return Reach{axis, extent.min[axis], extent.max[axis]};
}

void CKeloViewOrthoMPR::GetSliceRange(int plane, double& min, double& max) const {
    if (const std::optional<Reach> reach = ReachOf(plane)) {
        min = 0;
        max = reach->max - reach->min;
    }
}

void CKeloViewOrthoMPR::GetSlicePosition(int plane, double& position) const {
    // For a reach from -120 to 80 the range is 0 to 200 and the position is 120.
    if (const std::optional<Reach> reach = ReachOf(plane)) position = -reach->min;
}

void CKeloViewOrthoMPR::SetSlicePosition(int plane, double position) {
    const std::optional<Reach> reach = ReachOf(plane);
    if (!reach) return;
    // With that reach, position 150 moves the origin by -120 + 150 = 30 along the axis.
    const Vec3 origin = m_axes.GetOrigin() + m_axes.GetAxisDirection(reach->axis) * (reach->min + position);
    if (!IsInWorld(origin)) return;
    m_axes.SetOrigin(origin);
    ReportCoordinate();
}

void CKeloViewOrthoMPR::StepSelectedPlane(double slices) {
    const int plane = m_nSelectedIndex;
    const std::optional<Reach> reach = ReachOf(plane);
    if (!reach || !m_bSelectionBoxShown) return;
    CViewAgency& agency = *GetPane(plane)->GetViewAgency();
    // A general rendering steps by its zoom factor, any other by the configured millimetres.
    const double step =
        agency.GetRenderType() == RenderType::General ? agency.GetZoomFactor() : m_dResliceMoveStep;
    // The sagittal plane steps the opposite way: two slices of 1 mm give -2.
    const double change = (plane == KVESagittal ? -slices : slices) * step;
    // Subtracting the minimum turns the change into a position. From -120 to 80, a change of 1
    // gives 121, and one of 100 gives 220, which is cut to 200.
    const KVS_Status_MPRSliceCinePosition status{
        std::clamp(change - reach->min, 0.0, reach->max - reach->min)};
    // Reports the crosshair's coordinate before the slice position is announced below.
    SetSlicePosition(plane, status.position);
    if (m_pStatusNotifier) m_pStatusNotifier->Notify(KVE_Status_MPRSliceCinePosition, &status);
}

}  // namespace KELOLUMAREX
