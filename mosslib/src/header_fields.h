/// The groups of header fields that every kind of slice reads alike.
#pragma once

#include "keelbase/records.h"
#include "src/dicom_file.h"

namespace KELOLUMAREX {

enum class LoadPath {
    Normal,
    /// Patient Position must equal its code rather than contain it, and an image's centre is taken half its
    /// extent from the first pixel's centre, not from that pixel's corner.
    Alignment,
};

/// Whether the extents are positive, and they, the orientation and the position finite.
bool HasUsableGeometry(const Med_ImageHeader& header);

/// What the slices of a series share: patient, study, posture, size, extents and the tag table.
/// False without a size, or without two positive pixel spacings.
bool ReadSeriesFields(DicomFile& file, LoadPath path, Med_ImageHeader& header);

/// What each file has of its own: orientation, position, instance number, slope and intercept. Needs the
/// series' fields. False for a position or orientation with the wrong number of values.
bool ReadSliceFields(DicomFile& file, LoadPath path, Med_ImageHeader& header);

}  // namespace KELOLUMAREX
