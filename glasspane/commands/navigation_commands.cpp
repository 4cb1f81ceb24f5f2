/// Which plane is shown, and through which camera.
#include "commands/dispatcher.h"
#include "scene/slice_stack.h"

namespace glasspane {
namespace {

using namespace KELOLUMAREX;
using enum ENUM_VIEW_COMMAND;

// Falls back to axial when the main image has no volume, so callers have an orientation to work
// with even in an empty scene.
Orientation AcquisitionOrientation(const Scene& scene) {
    const std::optional<Volume> volume = scene.main.source.GetVolume();
    return volume ? scene.main.source.Patient().AcquisitionOrientation(*volume) : KVEAxial;
}

/// Callers truncate a display point, and rounding must not cost them a pixel.
double SnappedToPixel(double coordinate) {
    constexpr double kTolerance = 1e-6;
    // Truncating 99.9999999 would give 99, so it is returned as 100. A coordinate of 99.9 is well
    // outside the tolerance and comes back unchanged.
    return std::abs(coordinate - std::round(coordinate)) < kTolerance ? std::round(coordinate) : coordinate;
}

// The orientation is a template argument, so one function serves all three planes and its handlers
// need no captures.
template <Orientation orientation>
void BindStandardPlane(Dispatcher& d, ViewCommand atSlice, ViewCommand atPoint) {
    // A missing slice number is passed on as an empty optional, which leaves the choice of slice
    // to ShowSlice.
    d.On(atSlice, [](Scene& scene, std::optional<int> slice) { return scene.ShowSlice(orientation, slice); });
    d.On(atPoint, [](Scene& scene, Vec3 point) { return scene.ShowPlane(orientation, point); });
}

void BindPlanes(Dispatcher& d) {
    BindStandardPlane<KVEAxial>(d, SetAxial, SetAxialAtPoint);
    BindStandardPlane<KVESagittal>(d, SetSagittal, SetSagittalAtPoint);
    BindStandardPlane<KVECoronal>(d, SetCoronal, SetCoronalAtPoint);
    // The orientation is worked out each time the command runs, not when it is bound, so it
    // follows the volume that is loaded at that moment.
    d.On(SetAcquisitionSlice,
         [](Scene& scene, int slice) { return scene.ShowSlice(AcquisitionOrientation(scene), slice); });
    d.On(GetOrientation, [](const Scene& scene) { return std::tuple(AcquisitionOrientation(scene)); });
    // The frame's axisY is reversed before it goes into the pose: (0, 1, 0) is passed as (0, -1,
    // 0). When the two axes yield no pose, the scene is left alone and the answer is false.
    d.On(SetMPRCoordinate, [](Scene& scene, const MPRCoordinateParam& frame) {
        if (!AreSound(frame.origin, frame.axisY, frame.axisZ)) return false;
        const std::optional<Pose> pose = Pose::From(Vec3::From(frame.axisZ), -Vec3::From(frame.axisY));
        if (pose) scene.ShowPlane(Vec3::From(frame.origin), *pose);
        return pose.has_value();
    });
}

void BindPaging(Dispatcher& d) {
    // The index is widened to 64 bits before the step is added. Index 5 with a step of 2147483647
    // makes 2147483652, which would overflow an int. A negative step pages the other way.
    d.On(NextSlice, [](Scene& scene, int step) {
        return scene.GoToSlice(int64_t{scene.GetSlicePosition().index} + step);
    });
    // The step is subtracted in 64 bits instead of being negated first, because the lowest int has
    // no positive counterpart.
    d.On(PriorSlice, [](Scene& scene, int step) {
        return scene.GoToSlice(int64_t{scene.GetSlicePosition().index} - step);
    });
    d.On(SetSliceIndex, [](Scene& scene, int index) { return scene.GoToSlice(index); });
    d.On(SetSliceNearPoint, [](Scene& scene, Vec3 point) { return scene.GoToSliceNear(point); });
    d.On(GetSliceIndex, [](const Scene& scene) {
        const Scene::SlicePosition position = scene.GetSlicePosition();
        return std::tuple(position.index, position.count);
    });
    // The answer is the volume's centre moved onto the plane that passes through the focal point
    // across the camera's direction, so it lies on the plane shown. Without a volume the array is
    // not written.
    d.On(GetSliceCenter, [](const Scene& scene, double(&centre)[3]) {
        const std::optional<Volume> volume = scene.main.source.GetVolume();
        if (volume)
            OntoPlane(volume->Centre(), scene.camera.FocalPoint(), scene.camera.Direction()).CopyTo(centre);
        return volume.has_value();
    });
    // The axis is checked before it is cast to an orientation. The index is counted along the
    // standard pose for that axis, not along the present camera, so turning the view does not
    // change the answer.
    d.On(GetSliceIndexAtPoint, [](const Scene& scene, SliceIndexAtPointParam& query) {
        const std::optional<Volume> volume = scene.main.source.GetVolume();
        if (!volume || !IsSound(query.point) || query.axis < KVEAxial || query.axis > KVECoronal)
            return false;
        const Pose pose =
            scene.main.source.Patient().StandardPose(static_cast<Orientation>(query.axis), *volume);
        query.index = SliceStack(*volume, pose.direction).IndexOf(Vec3::From(query.point));
        return true;
    });
}

void BindCameraMoves(Dispatcher& d) {
    d.On(Pan, [](Scene& scene, double dx, double dy) { scene.camera.Pan(dx, dy); });
    // The factor multiplies the present half-height, so repeated zooms compound: 100 taken twice
    // at 0.5 becomes 50 and then 25. The camera may refuse the result, and its answer is passed
    // on.
    d.On(Zoom, [](Scene& scene, double factor) {
        return scene.camera.SetHalfHeight(scene.camera.HalfHeight() * factor);
    });
    d.On(Rotate, [](Scene& scene, double radians) { scene.camera.Roll(radians); });
    d.On(Rotate3D, [](Scene& scene, double rightward, double downward) { scene.Orbit(rightward, downward); });
    // Orbit takes the rightward turn first and the downward turn second. A turn about the right
    // axis tips the view up or down, so the degrees go second here, and first for TurnAboutUp and
    // WheelTurn.
    d.On(TurnAboutRight, [](Scene& scene, int degrees) { scene.Orbit(0, degrees); });
    d.On(TurnAboutUp, [](Scene& scene, int degrees) { scene.Orbit(degrees, 0); });
    d.On(WheelTurn, [](Scene& scene, double degrees) { scene.Orbit(degrees, 0); });
    d.On(FlipX, [](Scene& scene) { scene.camera.FlipX(); });
    d.On(FlipY, [](Scene& scene) { scene.camera.FlipY(); });
    d.On(ResetView, [](Scene& scene) { return scene.ResetView(); });
    d.On(FitView, [](Scene& scene) { return scene.Fit(); });
    d.On(FitVolume, [](Scene& scene) { return scene.FitVolume(); });
    // The soundness test is needed beside the comparison, because NaN <= 0 is false and would
    // otherwise let NaN through.
    d.On(SetFitShare, [](Scene& scene, const float& share) {
        if (!IsSound(share) || share <= 0) return false;
        scene.camera.SetFitShare(share);
        return true;
    });
    // The record is checked first, and the scene sees it only if its numbers are sound.
    d.On(SetCamera, [](Scene& scene, const KVS_Status_CameraProperty& camera) {
        return IsSound(camera) && scene.SetCamera(camera);
    });
}

void BindCameraQueries(Dispatcher& d) {
    d.On(GetCamera,
         [](const Scene& scene, KVS_Status_CameraProperty& camera) { camera = scene.camera.ToRecord(); });
    // The first vector of the pair is the pose's right and the second its up. SetCamera, Rotate
    // and the flips can change both, so a sender should ask again after a move.
    d.On(GetViewAxes, [](const Scene& scene, PointPairParam& axes) {
        scene.camera.GetPose().Right().CopyTo(axes.first);
        scene.camera.GetPose().up.CopyTo(axes.second);
    });
    d.On(GetOrientationLabels, [](const Scene& scene, OrientationLabels& labels) {
        labels = scene.main.source.Patient().Labels(scene.camera.GetPose());
    });
    // Only the display half of the record is checked, because the world half is purely output
    // here. WorldToDisplay uses the same record the other way round.
    d.On(DisplayToWorld, [](const Scene& scene, DisplayWorldPoint& point) {
        if (!IsSound(point.display)) return false;
        scene.camera.ToWorld({point.display[0], point.display[1]}).CopyTo(point.world);
        return true;
    });
    d.On(WorldToDisplay, [](const Scene& scene, DisplayWorldPoint& point) {
        if (!IsSound(point.world)) return false;
        const DisplayPoint display = scene.camera.ToDisplay(Vec3::From(point.world));
        point.display[0] = SnappedToPixel(display.x);
        point.display[1] = SnappedToPixel(display.y);
        return true;
    });
    // Unlike DisplayToWorld, this asks the scene and not just the camera, so the point can depend
    // on what the scene contains.
    d.On(PickVolumePoint, [](const Scene& scene, DisplayWorldPoint& point) {
        if (!IsSound(point.display)) return false;
        scene.PickPoint({point.display[0], point.display[1]}).CopyTo(point.world);
        return true;
    });
}

}  // namespace

void BindNavigationCommands(Dispatcher& dispatcher) {
    BindPlanes(dispatcher);
    BindPaging(dispatcher);
    BindCameraMoves(dispatcher);
    BindCameraQueries(dispatcher);
}

}  // namespace glasspane
