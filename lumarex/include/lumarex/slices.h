/// Which slice a view shows. Slice indexes count from 0; points are world millimetres.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Shows the middle slice of one of the patient's planes.
KIT_API void KV_SetViewOrientation(int viewId, KVE_ViewOrientation orientation);

/// Views that show several planes at once, and the dynamic PET browser, answer axial.
KIT_API void KV_GetViewOrientation(int viewId, KIT_REF(KVE_ViewOrientation) orientation);

/// The number of slices in the current orientation. Only views of one pane and the three browsers answer.
KIT_API void KV_GetSliceNumber(int viewId, KIT_REF(int) count);

/// Shows that slice in a plain view, a browser or a fusion view.
KIT_API void KV_SetSliceIndex(int viewId, int index);

/// The shown slice of a plain view or a browser.
KIT_API void KV_GetSliceIndex(int viewId, KIT_REF(int) index);

/// One slice onwards; in a browser, one page.
KIT_API void KV_MoveToNextSlice(int viewId);

/// One slice back; in a browser, one page.
KIT_API void KV_MoveToPriorSlice(int viewId);

/// Moves a plain view or a fusion view to the slice nearest the point.
KIT_API void KV_SetSliceIndexByNearPoint(int viewId, const double point[3]);

/// The centre of a plain view's slice.
KIT_API void GetSliceCenterPoint(int viewId, double point[3]);

/// Places the seed of a volume view, or the cross of a 2-D browser or a fusion view. Draws at the next
/// render.
KIT_API void KV_SetCrossPosition(int viewId, const double point[3]);

/// Where that seed or cross is.
KIT_API void KV_GetCrossPosition(int viewId, double point[3]);

KIT_END_C
