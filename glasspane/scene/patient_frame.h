/// The radiological convention, for every way a patient can lie.
#pragma once

#include "glasspane/command_records.h"
#include "keelbase/records.h"
#include "scene/camera.h"

namespace glasspane {

using Orientation = KELOLUMAREX::KVE_ViewOrientation;

/// The patient's directions in the world; initially head first supine.
struct PatientFrame {
    Vec3 left{1, 0, 0};
    Vec3 posterior{0, 0, -1};
    Vec3 head{0, 1, 0};

    static PatientFrame Of(const KELOLUMAREX::Med_ImageHeader& header);

    /// Axial is seen from the feet, anterior up; sagittal from the left and coronal from the front, head up.
    Pose StandardPose(Orientation orientation) const;

    /// The standard pose, turned onto the nearest axes of a volume.
    Pose StandardPose(Orientation orientation, const Volume& volume) const;

    /// The plane nearest to that of a volume's slices.
    Orientation AcquisitionOrientation(const Volume& volume) const;

    /// The letters for the edges of a picture.
    OrientationLabels Labels(const Pose& pose) const;
};

}  // namespace glasspane
