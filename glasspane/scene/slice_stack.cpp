#include "scene/slice_stack.h"

#include "keelbase/clamp.h"

namespace glasspane {

using namespace KELOLUMAREX;

namespace {

/// No image has more columns or rows, so only an oblique plane through absurd spacings is ever cut short.
constexpr int kMaxSamples = 65535;

/// How many samples a slice distance apart fit between a volume's outermost voxel centres.
int SampleCount(const Volume& volume, Vec3 direction) {
    constexpr double kRounding = 1e-4;
    const double steps = 2 * volume.ReachOfCentres(direction) / volume.SliceDistance(direction);
    return std::min(ClampedFloor(steps + kRounding), std::numeric_limits<int>::max() - 1) + 1;
}

Vec3 CountingDirection(const Volume& volume, Vec3 normal) {
    const int axis = volume.NearestAxis(normal);
    const Vec3 guide = volume.axes[axis];
    return Along(normal, axis == 2 || guide[DominantAxis(guide)] > 0 ? guide : -guide);
}

/// The pose along an axis of the volume whose right and down are the columns and rows of a native grid.
Pose NativePose(const Volume& volume, const PatientFrame& patient, int axis) {
    if (axis != 2) {
        for (const Orientation orientation : {KVEAxial, KVESagittal, KVECoronal}) {
            const Pose pose = patient.StandardPose(orientation, volume);
            if (volume.NearestAxis(pose.direction) == axis) return pose;
        }
    }
    return {volume.axes[2], -volume.axes[1]};
}

}  // namespace

SliceStack::SliceStack(const Volume& volume, Vec3 normal)
    : m_step(CountingDirection(volume, normal) * volume.SliceDistance(normal)),
      m_count(SampleCount(volume, normal)) {
    m_first = volume.Centre() - m_step * ((m_count - 1) / 2.0);
}

int SliceStack::IndexOf(Vec3 point) const {
    return std::clamp(ClampedRound(Dot(point - m_first, m_step) / Dot(m_step, m_step)), 0, m_count - 1);
}

Vec3 SliceStack::CentreOf(int64_t index) const {
    return m_first + m_step * static_cast<double>(std::clamp<int64_t>(index, 0, m_count - 1));
}

Grid NativeGrid(const Volume& volume, const PatientFrame& patient, Vec3 onPlane, Vec3 normal) {
    const Pose aligned = NativePose(volume, patient, volume.NearestAxis(normal));
    const Pose pose = Pose::From(Along(normal, aligned.direction), aligned.up).value_or(aligned);
    Grid grid = {.across = pose.Right() * volume.SliceDistance(pose.Right()),
                 .down = -pose.up * volume.SliceDistance(pose.up),
                 .width = std::min(SampleCount(volume, pose.Right()), kMaxSamples),
                 .height = std::min(SampleCount(volume, pose.up), kMaxSamples)};
    grid.origin = OntoPlane(volume.Centre(), onPlane, normal) -
                  (grid.across * (grid.width - 1) + grid.down * (grid.height - 1)) / 2;
    return grid;
}

}  // namespace glasspane
