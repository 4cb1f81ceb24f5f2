/// Between the world frame, which is the table's, and DICOM patient coordinates (left, posterior, head).
/// The two differ by a rotation that depends on how the patient lies; it maps points and directions alike.
#pragma once

#include "keelbase/series.h"

namespace KELOLUMAREX {

/// World to patient, by the header's `posture` and `feetFirst`.
KIT_API Vec3 MapFromPlaneAxes(const Med_ImageHeader& header, Vec3 world);
/// Patient to world.
KIT_API Vec3 MapToPlaneAxes(const Med_ImageHeader& header, Vec3 patient);

/// The same by the header of a series' first slice; without one nothing is written. `out` may be `in`.
KIT_API void MapFromPlaneAxes(const CKeloSeries* series, const double in[3], double out[3]);
KIT_API void MapToPlaneAxes(const CKeloSeries* series, const double in[3], double out[3]);

}  // namespace KELOLUMAREX
