/// The dynamic PET browser: a grid of a study's images over time and location, ROI groups and their curves.
/// It takes the KVEDynamicPET layouts, and leaves the wheel to the host. Other views ignore these functions.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Starts as a matrix plot of two rows and two columns. Answers the view's id, or -1.
KIT_API int KV_CreateDynamicPETBrowser(HWND parent);

/// Shows a study from its first location, in the window of its first image; PET is measured in kBq/ml. The
/// layout, the plot type and the first frame stay. So do the 2-D ROIs, unless the patient's id or name is
/// another: then they are deleted, and KVE_Status_DynamicPETROIRemoved reports each group.
///
/// The browser keeps pointers into the series: leave them unchanged until other sets, KV_ClearViewData or the
/// view's removal replace them. Null empties the browser, and so does a frame that is null or has no images.
/// Frames may differ in their number of images.
KIT_API void KV_SetDynamicPETSeries(int viewId, MED_STRUCT_DYNAMICPETDATASETS* sets);

/// Stays on the selected pane's frame or, for the location plot, on its location. Raises
/// KVE_Status_DynamicPETPlotType.
KIT_API void KV_SetPlotType(int viewId, KVE_DYNAMICPET_VIEWTYPE type);

/// Scrolls so that the first pane shows that image. The record's `viewType` is not applied.
KIT_API void KV_SetDynamicPETFristSubView(int viewId, KVS_DynamicPETView first);

/// One time frame onwards. KV_MoveToNextSlice pages the locations.
KIT_API void KV_MoveToNextSeries(int viewId);

/// One time frame back.
KIT_API void KV_MoveToPriorSeries(int viewId);

/// The last position of a scroll bar over the frames, for the current plot type and layout.
KIT_API void KV_GetLayoutTimeRange(int viewId, KVE_DynamicPET_RollUnit unit, KIT_REF(int) last);

/// The same over the locations.
KIT_API void KV_GetLayoutLocationRange(int viewId, KVE_DynamicPET_RollUnit unit, KIT_REF(int) last);

/// Scrolls the frames; a negative position is ignored. Draws at the next render.
KIT_API void KV_RollTimeToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position);

/// The same for the locations.
KIT_API void KV_RollLocationToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position);

/// The scroll position of an image: the page that holds it, or the first line that starts at it or after it.
/// The matrix plot gives no answer.
KIT_API void KV_GetTimePositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                          KVE_DynamicPET_RollUnit unit, KIT_REF(int) position);

/// The same over the locations.
KIT_API void KV_GetLocationPositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                              KVE_DynamicPET_RollUnit unit, KIT_REF(int) position);

/// Copies each selected rectangle, circle, ellipse or closed polygon onto every image, as a group whose
/// members are edited and deleted together; KVE_Status_DynamicPETROIProperty tells its key. Any other ROI
/// ends the call. With `on` false only the selected members remain of their groups.
KIT_API void KV_ROIPropagate(int viewId, bool on);

/// The curve of the group `roiKey`, in the view's pixel unit: over the frames in the location plot, over the
/// locations in the frame plot, and without points in the matrix plot. `sum` is 0 in the uptake units.
/// `data` stays as it is when the selected pane shows no member; a hidden circle or ellipse gives no points,
/// and an image on which the outline holds no sample centre gives none, so each point is a measurement.
KIT_API void KV_GetDynamicPETROIStatisticsData(int viewId, KVS_Status_DynamicPETROIProperty group,
                                               KIT_REF(KVS_StatisticsData) data);

/// Renames a group, and raises KVE_Status_DynamicPETROIName. Draws at the next render.
KIT_API void KV_SetROIDynamicPETName(int viewId, KVS_Status_DynamicPETROIProperty group);

/// Selects the member of group `roiKey` at `time` and `location`, and its pane. When that image is off
/// screen, KVE_Status_DynamicPETImageKey names it. Nothing in the matrix plot. Draws at the next render.
KIT_API void KV_SetDynamicPETROISelected(int viewId, KVS_Status_DynamicPETROIIdentify member);

/// Has no effect.
KIT_API void KV_AddDynamicPETSliceSum(int viewId, KVE_DynamicPETSliceSum sum);

/// Has no effect.
KIT_API void KV_DeleteDynamicPETSliceSum(int viewId, KVE_DynamicPETSliceSum sum);

KIT_END_C
