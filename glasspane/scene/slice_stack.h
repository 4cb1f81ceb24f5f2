/// How a volume falls into slices along any direction.
#pragma once

#include "scene/patient_frame.h"

namespace glasspane {

/// Parallel slices, a slice distance apart, that cover a volume. Along one of its axes they are its voxel
/// layers: in the series' own order across its images, and otherwise counted up the nearest world axis.
class SliceStack {
public:
    /// `normal` is a unit vector of either sense.
    SliceStack(const Volume& volume, Vec3 normal);

    int Count() const { return m_count; }
    /// The nearest slice that there is.
    int IndexOf(Vec3 point) const;
    /// The centre of a slice; an index out of range stands for the nearest end.
    Vec3 CentreOf(int64_t index) const;
    /// From one slice to the next.
    Vec3 Step() const { return m_step; }

private:
    Vec3 m_first;
    Vec3 m_step;
    int m_count;
};

/// The volume's part of a plane at the volume's own resolution, whatever the camera's zoom, roll and flip.
/// Across the series' images its columns and rows are theirs; otherwise it stands as the standard camera
/// shows it.
Grid NativeGrid(const Volume& volume, const PatientFrame& patient, Vec3 onPlane, Vec3 normal);

}  // namespace glasspane
