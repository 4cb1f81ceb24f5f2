/*
 * Moves the camera over the main image: to standard views, slices, free planes and cameras
 * received as records. The shown slice is not stored but worked out from the focal point and view
 * direction through a SliceStack, so a move in a slice mode has to leave the focal point on the
 * intended plane. Standard views meet in ShowStandard, which records the pose that ResetView
 * returns to. LoneImage guards the moves that would turn a single image away from its face-on
 * view.
 */
#include "scene/scene.h"
#include "scene/slice_stack.h"

namespace glasspane {

using namespace KELOLUMAREX;

std::optional<Volume> Scene::LoneImage() const {
    const std::optional<Volume> volume = main.source.GetVolume();
    return volume && volume->size[2] == 1 && !ShowsVolume() ? volume : std::nullopt;
}

void Scene::ShowStandard(const Volume& volume, const Pose& pose, Vec3 onPlane) {
    const bool lone = LoneImage().has_value();
    m_standardPose = lone ? Pose{volume.axes[2], -volume.axes[1]} : pose;
    // The focal point picks the plane and must come first: in the slice modes ResetView ends by
    // centring the image only within the plane through that point.
    camera.MoveTo(lone ? volume.origin : onPlane);
    ResetView();
}

bool Scene::ShowSlice(Orientation orientation, std::optional<int> index) {
    const std::optional<Volume> volume = main.source.GetVolume();
    if (!volume) return false;
    const Pose pose = main.source.Patient().StandardPose(orientation, *volume);
    const SliceStack stack(*volume, pose.direction);
    // Without an index, stacks of 4 and of 5 both open on slice 2. CentreOf clamps an index out of
    // range.
    ShowStandard(*volume, pose, stack.CentreOf(index.value_or(stack.Count() / 2)));
    return true;
}

bool Scene::ShowPlane(Orientation orientation, Vec3 point) {
    const std::optional<Volume> volume = main.source.GetVolume();
    if (volume) ShowStandard(*volume, main.source.Patient().StandardPose(orientation), point);
    return volume.has_value();
}

void Scene::ShowPlane(Vec3 origin, const Pose& pose) {
    if (LoneImage()) return;
    // A crosshair also sends the planes that it did not move. Rounding must not have those sampled again.
    constexpr double kRounding = 1e-9;
    const Pose& shown = camera.GetPose();
    // The last term is the distance from the shown plane, so an origin that merely slides within
    // that plane counts as no change.
    const double change = Distance(shown.direction, pose.direction) + Distance(shown.up, pose.up) +
                          std::abs(Dot(origin - camera.FocalPoint(), shown.direction));
    if (change < kRounding && !ShowsVolume()) return;

    // Has to be read before the camera moves, while it still tells where the origin was on screen.
    const DisplayPoint pixel = camera.ToDisplay(origin);
    camera.SetPose(pose);
    camera.MoveTo(origin);
    if (ShowsVolume()) {
        m_standardPose = pose;  // This is how a volume view is given its front.
    } else {
        // The origin is now at the focal point. If its old pixel shows a point 5 to the right, the
        // focal point goes 5 to the left, which brings the origin to that pixel.
        camera.MoveTo(origin - (camera.ToWorld(pixel) - origin));
    }
}

Scene::SlicePosition Scene::GetSlicePosition() const {
    const std::optional<Volume> volume = main.source.GetVolume();
    if (!volume) return {};
    const SliceStack stack(*volume, camera.Direction());
    return {stack.IndexOf(camera.FocalPoint()), stack.Count()};
}

bool Scene::GoToSlice(int64_t index) {
    const std::optional<Volume> volume = main.source.GetVolume();
    if (!volume || LoneImage()) return false;
    if (ShowsVolume()) return true;
    const Vec3 centre = SliceStack(*volume, camera.Direction()).CentreOf(index);
    camera.MoveTo(OntoPlane(camera.FocalPoint(), centre, camera.Direction()));
    return true;
}

bool Scene::GoToSliceNear(Vec3 point) {
    const std::optional<Volume> volume = main.source.GetVolume();
    return volume && GoToSlice(SliceStack(*volume, camera.Direction()).IndexOf(point));
}

void Scene::Orbit(double rightwardDegrees, double downwardDegrees) {
    if (!LoneImage()) camera.Orbit(rightwardDegrees, downwardDegrees);
}

bool Scene::Fit() {
    const std::optional<Volume> volume = main.source.GetVolume();
    if (!volume || ShowsVolume()) return FitVolume();
    camera.MoveTo(OntoPlane(volume->Centre(), camera.FocalPoint(), camera.Direction()));
    camera.Fit(volume->Reach(camera.GetPose().Right()), volume->Reach(camera.GetPose().up));
    return true;
}

bool Scene::FitVolume() {
    const std::optional<Volume> volume = main.source.GetVolume();
    if (!volume) return false;
    camera.MoveTo(ShowsVolume() ? volume->Centre()
                                : OntoPlane(volume->Centre(), camera.FocalPoint(), camera.Direction()));
    camera.Fit(volume->Radius(), volume->Radius());
    return true;
}

bool Scene::ResetView() {
    if (!main.source.GetVolume()) return false;
    camera.SetPose(m_standardPose);
    return Fit();
}

bool Scene::SetCamera(const KVS_Status_CameraProperty& record) {
    const Vec3 focalPoint = Vec3::From(record.focalPoint);
    const std::optional<Pose> pose =
        Pose::From(focalPoint - Vec3::From(record.position), Vec3::From(record.viewUp));
    // The pose is tested first, so a record without a usable direction is refused before its half
    // height is applied.
    if (!pose || !camera.SetHalfHeight(record.extra[2])) return false;
    camera.KeepUnusedValues(record);
    if (ShowsVolume()) {
        camera.SetPose(*pose);
        camera.MoveTo(focalPoint);
        return true;
    }

    // Panes that show other slices, or other planes, are sent the same camera.
    const Vec3 normal = Along(camera.Direction(), pose->direction);
    // A plane over 45 degrees away takes nothing beyond the half height and unused values above.
    // Against (0, 0, 1), a direction of (0, 0.8, 0.6) gives 0.6, below 0.707, and stops here; (0,
    // 0.6, 0.8) goes on.
    if (Dot(normal, pose->direction) < std::cos(Radians(45))) return true;
    // A record's direction is a difference of two points; its rounding must not tilt the plane.
    constexpr double kSameDirection = 1e-9;
    const bool keepsNormal = LoneImage() || Distance(normal, pose->direction) < kSameDirection;
    // The record's focal point is brought onto the plane shown here, so panes on different slices
    // pan together and keep their slices.
    camera.MoveTo(OntoPlane(focalPoint, camera.FocalPoint(), normal));
    camera.SetPose(keepsNormal ? Pose::From(normal, pose->up).value_or(*pose) : *pose);
    return true;
}

}  // namespace glasspane
