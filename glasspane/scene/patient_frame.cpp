/*
 * Turns a patient's left, posterior and head directions into camera poses and edge letters. World
 * directions are first rewritten as components along those three axes, and the largest component
 * decides which axis a direction stands for. Poses run either exactly along the patient's axes or
 * along the volume's axes, reached through a one-to-one match.
 */
#include "scene/patient_frame.h"

#include "keelbase/patient_axes.h"

namespace glasspane {

using namespace KELOLUMAREX;

namespace {

/// Left, posterior, head.
Vec3 ToPatient(const PatientFrame& patient, Vec3 world) {
    return {Dot(world, patient.left), Dot(world, patient.posterior), Dot(world, patient.head)};
}

/// For each axis of the patient, the axis of the volume that stands for it. The slices' normal chooses
/// first, so that even at 45 degrees each axis is used once.
std::array<int, 3> MatchAxes(const PatientFrame& patient, const Volume& volume) {
    const int across = DominantAxis(ToPatient(patient, volume.axes[2]));
    const int a = (across + 1) % 3, b = (across + 2) % 3;
    const Vec3 row = ToPatient(patient, volume.axes[0]), column = ToPatient(patient, volume.axes[1]);
    // Of the two ways to pair rows and columns with the remaining patient axes, the better aligned
    // one wins. An axial slice with row (1, 0, 0) and column (0, 1, 0) scores 2 against 0 and
    // gives {0, 1, 2}.
    const bool rowIsA = std::abs(row[a]) + std::abs(column[b]) >= std::abs(row[b]) + std::abs(column[a]);
    std::array<int, 3> match;
    match[across] = 2;
    match[a] = rowIsA ? 0 : 1;
    match[b] = rowIsA ? 1 : 0;
    return match;
}

// Writes up to two letters, strongest direction first, and leaves the other characters as they
// were. (0.8, -0.6, 0) gives L, then A; (1, 0.05, 0) gives L alone.
void WriteLabel(Vec3 inPatient, char (&label)[3]) {
    constexpr double kWorthALetter = 0.1;
    for (int letter = 0; letter < 2; ++letter) {
        const int axis = DominantAxis(inPatient);
        if (std::abs(inPatient[axis]) <= kWorthALetter) return;
        label[letter] = (inPatient[axis] > 0 ? "LPS" : "RAI")[axis];
        inPatient[axis] = 0;
    }
}

}  // namespace

PatientFrame PatientFrame::Of(const Med_ImageHeader& header) {
    return {MapToPlaneAxes(header, {1, 0, 0}), MapToPlaneAxes(header, {0, 1, 0}),
            MapToPlaneAxes(header, {0, 0, 1})};
}

Pose PatientFrame::StandardPose(Orientation orientation) const {
    switch (orientation) {
    case KVESagittal: return {-left, head};
    case KVECoronal: return {posterior, head};
    default: return {head, -posterior};
    }
}

Pose PatientFrame::StandardPose(Orientation orientation, const Volume& volume) const {
    const std::array<int, 3> match = MatchAxes(*this, volume);
    const auto nearest = [&](Vec3 patientAxis) {
        return Along(volume.axes[match[DominantAxis(ToPatient(*this, patientAxis))]], patientAxis);
    };
    const Pose exact = StandardPose(orientation);
    // Direction and up lie along different patient axes, which the match sends to different volume
    // axes, so the two cannot fall together.
    return {nearest(exact.direction), nearest(exact.up)};
}

Orientation PatientFrame::AcquisitionOrientation(const Volume& volume) const {
    constexpr Orientation kAcross[] = {KVESagittal, KVECoronal, KVEAxial};
    return kAcross[DominantAxis(ToPatient(*this, volume.axes[2]))];
}

OrientationLabels PatientFrame::Labels(const Pose& pose) const {
    const Vec3 right = ToPatient(*this, pose.Right()), up = ToPatient(*this, pose.up);
    OrientationLabels result;
    WriteLabel(-right, result.labels[OrientationLabels::Left]);
    WriteLabel(right, result.labels[OrientationLabels::Right]);
    WriteLabel(up, result.labels[OrientationLabels::Top]);
    WriteLabel(-up, result.labels[OrientationLabels::Bottom]);
    return result;
}

}  // namespace glasspane
