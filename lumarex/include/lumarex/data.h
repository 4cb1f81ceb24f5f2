/// Loading images and giving them to views.
///
/// Either let a view load a folder by itself, or load a series into a record of your own, which any number of
/// views can show. A record starts zeroed and stays yours. The loaders report failure by a `count` of 0, and
/// overwrite the record without freeing what it held.
///
/// A new series resets the camera, the window, the colour table and the unit, and ends `KV_HideView`.
#pragma once

#include "lumarex/types.h"

#ifdef __cplusplus
#include <vector>
#endif

KIT_BEGIN_C

/// Loads the folder's first series and shows it. A folder without one, or null, clears the view.
KIT_API void KV_SetViewData(int viewId, const char16_t* folder);

/// The same for a file of exactly `dims` (columns, rows, slices) floats, `spacing` millimetres apart. It
/// carries no patient position, so the names of its planes and directions mean nothing.
KIT_API void KV_SetViewDataByRawData(int viewId, const int dims[3], const double spacing[3],
                                     const char16_t* file);

/// Shows the record without copying it: release it only once no view shows it. Null or empty clears the view.
KIT_API void KV_SetSeries(int viewId, MED_STRUCT_SERIES* series);

/// The same for a second series, which is blended over the first wherever both lie in the world. Give the
/// first one first. The second stays over a new first one of the same patient, until it is replaced or the
/// view is cleared. One patient's images are never laid over another's: when the new series, first or second,
/// has another Patient ID or Patient's Name than the other one, that older one goes. Null takes only the
/// second away. A slice browser takes none.
KIT_API void KV_SetFusionSeries(int viewId, MED_STRUCT_SERIES* series);

/// Moves the record's slices in the world by a rigid registration: rows of four, applied to column vectors in
/// millimetres. Call it before giving the record to a view; a second call moves them further. A matrix with
/// an element that is not finite, or one that moves a slice beyond the range of a float, changes nothing.
KIT_API void KV_SetFusionMatrix(MED_STRUCT_SERIES* series, const double matrix[4][4]);

/// Leaves the view empty, and lets go of both its series.
KIT_API void KV_ClearViewData(int viewId);

/// Finds the couch in the view's 16-bit CT series and sets its voxels to -1024.
///
/// The couch is the first large piece of tissue (above -500 HU) met coming up from the floor through the
/// middle slice, filled in between its voxels along each line of the volume. It is removed only
/// when all that it would erase touches no other tissue and a larger piece, the body, stays: with no couch in
/// the volume, a couch that touches the patient, or one larger than the patient, nothing changes. It writes
/// to the samples, also when they are the host's and other views show them; only loading the series again
/// undoes it.
KIT_API void KV_EliminateBedplate(int viewId);

/// Reads the folder's first series, its slices in order along their normal. Subfolders are not entered.
KIT_API void KV_LoadDicomSeries(const char16_t* folder, MED_STRUCT_SERIES* series);

/// The same with the headers that the alignment view expects.
KIT_API void KV_LoadDicomSeriesForAlignment(const char16_t* folder, MED_STRUCT_SERIES* series);

/// Reads one file as a series: every frame of an NM file, as a folder of that file gives them; of any other
/// file the first frame.
KIT_API void KV_LoadDicomFile(const char16_t* file, MED_STRUCT_SERIES* series);

/// Reads one file into a slice record, which then owns its samples: of a multi-frame file those of all
/// frames, under the first one's header. On failure the header is all zero and `pixel` is null.
KIT_API void KV_LoadDicomFile2(const char16_t* file, MED_STRUCT_IMAGE* image);

#ifdef __cplusplus
/// Reads the first series among the files.
KIT_API void KV_LoadDicomFileList(std::vector<char16_t*>& files, MED_STRUCT_SERIES* series);
#endif

/// Frees what a loader put into the record and empties it, ready for another load. The record itself stays.
KIT_API void KV_ReleaseMedSeries(MED_STRUCT_SERIES* series);

/// Frees the samples and also the record, which must have come from `new` or `KH_NewImage`. Never for a
/// slice of a series.
KIT_API void KV_ReleaseMedImage(MED_STRUCT_IMAGE* image);

KIT_END_C
