/// Which slice a view shows. Points are world millimetres. Slice indexes count from 0: in the order of the
/// record's images in the plane that they were acquired in, and along the positive world axis in the other
/// two.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Changes a view of one pane or a 2-D browser to the middle slice of another of the patient's planes, and a
/// fusion view to that plane through the centre of its slice.
KIT_API void KV_SetViewOrientation(int viewId, KVE_ViewOrientation orientation);

/// A plain view or a 2-D browser opens a series on the plane of its images, even an oblique one, and answers
/// the patient's plane nearest to it. The MPR, CPR, fusion and alignment views and the dynamic PET browser
/// always answer axial.
KIT_API void KV_GetViewOrientation(int viewId, KIT_REF(KVE_ViewOrientation) orientation);

/// The number of slices in the current orientation. Only views of one pane and the three browsers answer.
KIT_API void KV_GetSliceNumber(int viewId, KIT_REF(int) count);

/// Shows that slice in a plain view, a browser or a fusion view.
KIT_API void KV_SetSliceIndex(int viewId, int index);

/// The shown slice of a plain view or a browser. A plain view does not report paging: ask after its input.
KIT_API void KV_GetSliceIndex(int viewId, KIT_REF(int) index);

/// One slice onwards in a plain view, or in the selected pane of an MPR, fusion or alignment view; in a
/// browser, one page.
KIT_API void KV_MoveToNextSlice(int viewId);

/// The same backwards.
KIT_API void KV_MoveToPriorSlice(int viewId);

/// Moves a plain view or a fusion view to the slice nearest the point.
KIT_API void KV_SetSliceIndexByNearPoint(int viewId, const double point[3]);

/// The centre of a plain view's slice.
KIT_API void GetSliceCenterPoint(int viewId, double point[3]);

/// Places the seed of a volume view or of a 2-D browser's selected pane, which shows once a button is bound
/// to it. A fusion view goes to the slice nearest the point, and puts the cross of each pane on it. Draws at
/// the next render.
KIT_API void KV_SetCrossPosition(int viewId, const double point[3]);

/// Where that seed is; in a fusion view, the centre of the CT's slice.
KIT_API void KV_GetCrossPosition(int viewId, double point[3]);

KIT_END_C
