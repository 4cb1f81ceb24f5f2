/// Each filler adds the slices of the open file to the list of its series, and tells whether it added any.
/// The list's first slice gives later ones the patient, the size and the tag table.
#pragma once

#include "src/dicom_file.h"
#include "src/slice_list.h"

namespace KELOLUMAREX {

/// CT, MR and every modality without a filler of its own. Each slice has its own window.
bool InitCT(DicomFile& file, SliceList& list);

/// As `InitCT`, but everything is marked as CT and takes nothing from the first slice.
bool InitCTForAlignment(DicomFile& file, SliceList& list);

/// One slice for each frame, all with the same header.
bool InitNM(DicomFile& file, SliceList& list);

/// Always float: Bq/ml, or body-weight SUV when the slice's `privateScale` is 1.
bool InitPET(DicomFile& file, SliceList& list);

}  // namespace KELOLUMAREX
