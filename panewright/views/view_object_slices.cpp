// The single view's camera, orientation, slices and render types.

#include <algorithm>

#include "control/view_agency.h"
#include "control/view_window.h"
#include "glasspane/opens_view.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

void CKeloViewObject::SetCamera(const KVS_Status_CameraProperty& camera) {
    Change(SeriesAgency(), &CViewAgency::SetCamera, camera);
}

// Without a series the caller's structure is not written to, so it should be initialised first.
void CKeloViewObject::GetCamera(KVS_Status_CameraProperty& camera) {
    if (CViewAgency* agency = SeriesAgency()) agency->GetCamera(camera);
}

void CKeloViewObject::FlipX() {
    Change(SeriesAgency(), &CViewAgency::FlipX);
}

void CKeloViewObject::FlipY() {
    Change(SeriesAgency(), &CViewAgency::FlipY);
}

void CKeloViewObject::Rotate(int degrees) {
    Change(SeriesAgency(), &CViewAgency::Rotate, degrees);
}

void CKeloViewObject::SendCommand36(float share) {
    Change(SeriesAgency(), &CViewAgency::SetFloatParameter, share);
}

// Gives the world length of the shorter side of the shown area, or 0 without an agency or a
// window. For an area of 800 by 600 pixels it is the distance between the world points under (0,
// 0) and (0, 600).
double CKeloViewObject::GetViewWorldSize() const {
    CViewAgency* agency = GetViewAgency();
    if (!agency || !m_pWindow) return 0;
    // A pane shares its composite's window but shows only its own rectangle of it.
    const windowing::Rect pane = GetRectInWindow();
    const windowing::Size shown =
        GetParentView() ? windowing::Size{pane.Width(), pane.Height()} : m_pWindow->GetClientSize();
    return Distance(agency->DisplayToWorld({0, 0}),
                    agency->DisplayToWorld({0, std::min(shown.width, shown.height)}));
}

// Builds a frame whose origin lies under the middle of the view, with x to the right, y down the
// screen and z along the line of sight. With the view up at (0, 1, 0) and a look along (0, 0, -1),
// y is (0, -1, 0) and the cross product of y and z gives x as (1, 0, 0). Without a series the
// result is a default matrix.
mv_math::Matrix CKeloViewObject::GetPlaneFrame() {
    CViewAgency* agency = SeriesAgency();
    if (!agency) return {};
    KVS_Status_CameraProperty camera{};
    agency->GetCamera(camera);
    const Vec3 z = Normalized(Vec3::From(camera.focalPoint) - Vec3::From(camera.position));
    const Vec3 y = Normalized(-Vec3::From(camera.viewUp));
    const Vec3 origin = agency->DisplayToWorld({m_rcView.Width() / 2, m_rcView.Height() / 2});
    return mv_math::Matrix::FromAxes(Cross(y, z), y, z, origin);
}

// Brings the corners of the series into the frame and takes the smallest and largest value on each
// axis. The frame must be invertible.
FrameExtent CKeloViewObject::GetSeriesExtentInFrame(const mv_math::Matrix& frame) const {
    if (!m_pSeries) return {};
    const mv_math::Matrix toFrame = frame.Inverse();
    const auto corners = m_pSeries->GetBoundaryPoints();
    // Starts from a real corner and not from zero: for corners between 10 and 20 a start at zero
    // would give a minimum of 0.
    FrameExtent extent{toFrame.TransformPoint(corners[0]), toFrame.TransformPoint(corners[0])};
    for (const Vec3& corner : corners) {
        const Vec3 point = toFrame.TransformPoint(corner);
        extent = {Min(extent.min, point), Max(extent.max, point)};
    }
    return extent;
}

// A view without a series answers axial.
KVE_ViewOrientation CKeloViewObject::GetViewOrientation() const {
    const CViewAgency* agency = SeriesAgency();
    return agency ? agency->GetOrientation() : KVEAxial;
}

void CKeloViewObject::SetViewOrientation(KVE_ViewOrientation orientation) {
    // Asking for the present orientation does not reach the agency, so the view is not set up
    // again for nothing.
    if (orientation != GetViewOrientation())
        Change(SeriesAgency(), &CViewAgency::SetOrientation, orientation);
}

void CKeloViewObject::SetOrientation(int slice) {
    Change(SeriesAgency(), &CViewAgency::SetAcquisitionSlice, slice);
}

void CKeloViewObject::SetOrientationAtPoint(KVE_ViewOrientation plane, const Vec3& point) {
    Change(SeriesAgency(), &CViewAgency::SetOrientationAtPoint, plane, point);
}

void CKeloViewObject::SetOrientationAtSlice(KVE_ViewOrientation plane, int slice) {
    Change(SeriesAgency(), &CViewAgency::SetOrientationAtSlice, plane, slice);
}

// The gate for everything that counts slices: null unless the render view shows slices and there
// is a series.
CViewAgency* CKeloViewObject::SliceAgency() const {
    return m_pRenderView && m_pRenderView->GetViewType() == VIEW_TYPE_SLICE ? SeriesAgency() : nullptr;
}

int CKeloViewObject::GetSliceNumber() const {
    const CViewAgency* agency = SliceAgency();
    return agency ? agency->GetSliceCount() : 0;
}

int CKeloViewObject::GetImageIndex() const {
    // The overload below writes only in a slice view, so this start value is the answer for all
    // other views.
    int index = 0;
    GetImageIndex(index);
    return index;
}

void CKeloViewObject::GetImageIndex(int& index) const {
    if (const CViewAgency* agency = SliceAgency()) index = agency->GetSliceIndex();
}

// The common path of all paging: move, then take over the window of the image reached. Views that
// do not show slices stop at the first line, so their window is not touched either.
template <class Operation, class Argument>
void CKeloViewObject::Page(Operation operation, const Argument& argument) {
    if (!SliceAgency()) return;
    Change(SliceAgency(), operation, argument);
    // Has to be read after the move, because OwnWindowHeader asks for the current image index.
    // While m_bPerImageWindow is false, the window stays the same from slice to slice.
    if (const Med_ImageHeader* header = OwnWindowHeader(); header && m_bPerImageWindow)
        ApplyHeaderWindow(*header);
}

void CKeloViewObject::SetImageIndex(int index) {
    Page(&CViewAgency::SetSliceIndex, index);
}

void CKeloViewObject::MoveToNextSlice() {
    Page(&CViewAgency::MoveToNextSlice, 1);
}

void CKeloViewObject::MoveToPriorSlice() {
    Page(&CViewAgency::MoveToPriorSlice, 1);
}

// Pages like the methods above, so the window of the image reached is applied.
// SetSliceIndexByNearPoint runs the same operation for any render type and leaves the window
// alone.
void CKeloViewObject::SetSliceByNearPoint(const Vec3& point) {
    Page(&CViewAgency::SetSliceIndexByNearPoint, point);
}

void CKeloViewObject::NotifySliceIndex(int index, int count) {
    if (CViewAgency* agency = SliceAgency()) agency->NotifySliceIndex(index, count);
}

void CKeloViewObject::SetSliceIndexByNearPoint(const Vec3& point) {
    Change(SeriesAgency(), &CViewAgency::SetSliceIndexByNearPoint, point);
}

void CKeloViewObject::GetSliceCenterPoint(Vec3& point) {
    if (CViewAgency* agency = SeriesAgency()) point = agency->GetSliceCenterPoint();
}

void CKeloViewObject::SetSeriesIndex(int index) {
    if (CViewAgency* agency = SeriesAgency()) agency->SetSeriesIndex(index);
    FollowViewWithSolids();
}

void CKeloViewObject::SetSlabThickness(double thickness) {
    // Without a series the thickness is not stored either, so the member does not run ahead of the
    // picture.
    if (!SeriesAgency()) return;
    m_dSlabThickness = thickness;
    Change(SeriesAgency(), &CViewAgency::SetSlabThickness, thickness);
    // A thicker or thinner slab mixes other samples, so the ROIs are measured again and redrawn
    // once the change is made.
    RedrawROIs();
}

void CKeloViewObject::SetSlabStatisticMode(SlabMode mode) {
    if (!SeriesAgency()) return;
    Change(SeriesAgency(), &CViewAgency::SetSlabStatisticMode, mode);
    RedrawROIs();
}

void CKeloViewObject::SetMPRCoordinate(const mv_math::Matrix& frame) {
    // The agency takes the origin first and then the three axes, whereas the matrix holds the axes
    // in columns 0 to 2 and the origin in column 3.
    Change(SeriesAgency(), &CViewAgency::SetMPRCoordinate, frame.GetCol(3), frame.GetCol(0), frame.GetCol(1),
           frame.GetCol(2));
}

void CKeloViewObject::ChangeResampleInterval(double delta) {
    Change(SeriesAgency(), &CViewAgency::ChangeResampleInterval, delta);
    UpdateROIStatistics();  // a slab is made of other samples now
}

void CKeloViewObject::InitResliceView() {
    ChangeRenderType(SeriesAgency(), &CViewAgency::SetRenderTypeReslice, "Reslice");
}

void CKeloViewObject::InitGeneralView() {
    ChangeRenderType(SeriesAgency(), &CViewAgency::SetRenderTypeGeneral, "General");
}

void CKeloViewObject::InitVRView() {
    // Uses the agency that exists without a series, so an empty view can be made a volume view in
    // advance. The other two types need a series.
    ChangeRenderType(GetViewAgency(), &CViewAgency::SetRenderTypeVR, "VR");
}

// Switches the type first, so that the name, the ROIs and the overlay all follow a view that
// already renders in the new way. The overlay is reloaded in full, since its texts are chosen for
// the view. Without an agency the name does not change either.
void CKeloViewObject::ChangeRenderType(CViewAgency* agency, void (CViewAgency::*setType)(),
                                       const char* name) {
    if (!agency) return;
    Change(agency, setType);
    SetViewName(name);
    FollowImageWithROIs();
    LoadOverlay(true);
}

}  // namespace KELOLUMAREX
