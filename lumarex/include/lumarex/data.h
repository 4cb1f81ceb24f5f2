/// Loading images and giving them to views.
///
/// Either let a view load a folder by itself, or load a series into a record of your own, which any number of
/// views can show. A record starts zeroed and stays yours. The loaders report failure by a `count` of 0, and
/// overwrite the record without freeing what it held.
#pragma once

#include "lumarex/types.h"

#ifdef __cplusplus
#include <vector>
#endif

KIT_BEGIN_C

/// Loads the folder's first series and shows it. A folder without one clears the view.
KIT_API void KV_SetViewData(int viewId, const char16_t* folder);

/// The same for a file of exactly `dims` (columns, rows, slices) floats, `spacing` millimetres apart.
KIT_API void KV_SetViewDataByRawData(int viewId, const int dims[3], const double spacing[3],
                                     const char16_t* file);

/// Shows the record without copying it: release it only once no view shows it. Null or empty clears the view.
KIT_API void KV_SetSeries(int viewId, MED_STRUCT_SERIES* series);

/// The same for a second series, which is blended over the first wherever both lie in the world.
KIT_API void KV_SetFusionSeries(int viewId, MED_STRUCT_SERIES* series);

/// Moves the record's slices in the world by a rigid registration: rows of four, applied to column vectors in
/// millimetres. Call it before giving the record to a view.
KIT_API void KV_SetFusionMatrix(MED_STRUCT_SERIES* series, const double matrix[4][4]);

/// Leaves the view empty, and lets go of its series.
KIT_API void KV_ClearViewData(int viewId);

/// Blanks the couch in the view's 16-bit CT series. This writes to the samples, also when they are the
/// host's.
KIT_API void KV_EliminateBedplate(int viewId);

/// Reads the folder's first series, its slices in order along their normal. Subfolders are not entered.
KIT_API void KV_LoadDicomSeries(const char16_t* folder, MED_STRUCT_SERIES* series);

/// The same with the headers that the alignment view expects.
KIT_API void KV_LoadDicomSeriesForAlignment(const char16_t* folder, MED_STRUCT_SERIES* series);

/// Reads one file as a series.
KIT_API void KV_LoadDicomFile(const char16_t* file, MED_STRUCT_SERIES* series);

/// Reads one file into a slice record, which then owns its samples. On failure the header is all zero and
/// `pixel` is null.
KIT_API void KV_LoadDicomFile2(const char16_t* file, MED_STRUCT_IMAGE* image);

#ifdef __cplusplus
/// Reads the first series among the files.
KIT_API void KV_LoadDicomFileList(std::vector<char16_t*>& files, MED_STRUCT_SERIES* series);
#endif

/// Frees what a loader put into the record and empties it, ready for another load. The record itself stays.
KIT_API void KV_ReleaseMedSeries(MED_STRUCT_SERIES* series);

/// Frees the samples and also the record, which must have come from `new`. Never for a slice of a series.
KIT_API void KV_ReleaseMedImage(MED_STRUCT_IMAGE* image);

KIT_END_C
