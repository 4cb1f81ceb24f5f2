/// The bridge's camera, and the conversions between display, world and patient.
#include "control/view_agency_commands.h"
#include "keelbase/clamp.h"
#include "keelbase/patient_axes.h"

namespace KELOLUMAREX {

// The test is written as a negation so that a factor that is not a number is refused as well. The
// limits are checked on the half height the step would lead to, read from the render view's own
// camera: at 100, a factor of 2 asks for 200, or for 50 once the direction setting has inverted
// it.
void CViewAgency::Zoom(double factor) {
    if (!(factor > 0)) return;
    if (zoomDirection_) factor = 1 / factor;
    const double halfHeight = factor * Fill<KVS_Status_CameraProperty>(ViewCommand::GetCamera).extra[2];
    if (halfHeight < zoomScopeMin_ || halfHeight > zoomScopeMax_) return;
    if (Send(ViewCommand::Zoom, factor)) NotifyCamera();
}

void CViewAgency::Pan(double dx, double dy) {
    if (Send(ViewCommand::Pan, dx, dy)) NotifyCamera();
}

void CViewAgency::RefreshCamera() {
    if (Send(ViewCommand::FitView)) NotifyCamera();
}

void CViewAgency::Rotate(double degrees) {
    // The command takes radians, so 90 degrees goes out as about 1.571, while Rotate3D below sends
    // its degrees unconverted.
    if (Send(ViewCommand::Rotate, Radians(degrees))) NotifyTurn();
}

void CViewAgency::Rotate3D(double degreesA, double degreesB) {
    if (Send(ViewCommand::Rotate3D, degreesA, degreesB)) NotifyTurn();
}

void CViewAgency::FlipX() {
    if (Send(ViewCommand::FlipX)) NotifyTurn();
}

void CViewAgency::FlipY() {
    if (Send(ViewCommand::FlipY)) NotifyTurn();
}

void CViewAgency::ResetView() {
    if (Send(ViewCommand::ResetView)) NotifyNewCamera();
}

void CViewAgency::SetCamera(const KVS_Status_CameraProperty& camera) {
    if (Send(ViewCommand::SetCamera, &camera)) NotifyNewCamera();
}

void CViewAgency::GetCamera(KVS_Status_CameraProperty& camera) {
    Send(ViewCommand::GetCamera, &camera);
}

void CViewAgency::SetFloatParameter(float share) {
    Send(ViewCommand::SetFitShare, &share);
}

void CViewAgency::TransformPointPair(Vec3& right, Vec3& up) {
    PointPairParam axes;
    // When the command is refused, both outputs keep what the caller put in them.
    if (!Send(ViewCommand::GetViewAxes, &axes)) return;
    right = Vec3::From(axes.first);
    up = Vec3::From(axes.second);
}

Vec3 CViewAgency::DisplayToWorld(Point display) {
    return Vec3::From(Fill(ViewCommand::DisplayToWorld, AtDisplayPoint(display)).world);
}

CViewAgency::Point CViewAgency::WorldToDisplay(Vec3 world) {
    DisplayWorldPoint point;
    world.CopyTo(point.world);
    Send(ViewCommand::WorldToDisplay, &point);
    return {ClampedCast(point.display[0]), ClampedCast(point.display[1])};
}

Vec3 CViewAgency::MapToPlaneAxesOfView(Vec3 world) const {
    const CKeloSeries* series = view_ ? view_->GetSeries() : nullptr;
    // The header of the first image stands for the whole series. Without a view, series or image
    // the answer is the zero vector.
    const CKeloImage* image = series ? series->GetImageAt(0) : nullptr;
    return image ? MapFromPlaneAxes(image->GetImageHeader()->header, world) : Vec3{};
}

OrientationLabels CViewAgency::GetOrientationLabels() {
    return Fill<OrientationLabels>(ViewCommand::GetOrientationLabels);
}

void CViewAgency::NotifyOrientationLabels() {
    OrientationLabels labels;
    // The message carries the address of a local record, so a receiver that keeps the labels must
    // copy them. The same holds for the camera below.
    if (Send(ViewCommand::GetOrientationLabels, &labels)) Post(VM_OrientationLabelsChanged, &labels);
}

void CViewAgency::NotifyCamera() {
    KVS_Status_CameraProperty camera{};
    if (Send(ViewCommand::GetCamera, &camera)) Post(VM_CameraChanged, &camera);
}

// Labels go out before the camera here, and after it in NotifyNewCamera; callers pick the one that
// matches their documented order.
void CViewAgency::NotifyTurn() {
    NotifyOrientationLabels();
    NotifyCamera();
}

void CViewAgency::NotifyNewCamera() {
    NotifyCamera();
    NotifyOrientationLabels();
}

}  // namespace KELOLUMAREX
