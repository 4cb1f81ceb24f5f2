/// The two views of PET/CT: fusion, and the alignment of the two scanners.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// A view of a CT (`KV_SetSeries`) and a PET series (`KV_SetFusionSeries`), or -1. It starts with one pane;
/// `KV_SetLayout` with `KVEFusion2x2` gives all four: the CT, the PET, both fused, and the PET as a volume.
///
/// - The first three panes share a plane and a camera. `KV_SetSliceIndex` and the paging calls count the
///   slices of the selected one; `KV_SetCrossPosition` goes to the slice nearest a point, and puts every
///   pane's cross on it.
/// - The `Fusion` window, range and unit calls act on the PET in all its panes, and so do
///   `KV_SetPETDoseRange` and the unit conversions. `KV_SetLookupTable` colours the selected pane.
/// - The user can drag the cross in any pane: the others follow, and `KVE_Status_VolumeSeedPosition` reports.
/// - No pane can be maximized while there are four.
KIT_API int KV_CreateFusionView(HWND parent);

/// What a button does in a fusion view; an unknown action changes nothing. Under the selector, moving and
/// slicing the volume turns instead. The selector hides the crosses. Moving, zooming and slicing also free
/// the left button, so bind that one last.
KIT_API void KV_SetFusionViewMouseAction(int viewId, KVE_MouseButton button, KVE_FusionMouseAction action);

/// Hides a fusion view's crosses, or shows them again where they were, with the next render. A resize shows
/// them too. Only new data and `KV_ResetView` bring them to the middle of the CT's slice.
KIT_API void KV_SetFusionCrosslineVisibility(int viewId, bool visible);

/// A view of one series, axial on the left and sagittal on the right, or -1. A sphere placed with
/// `KVEROI3DAlignment` reports the weighted centre of its voxels as `KVE_Status_AlignmentSphere`. The paging
/// calls move the selected pane; at first none is.
KIT_API int KV_CreateAlignmentView(HWND parent);

/// Where an alignment view's series ends along the table: the world y of its first image, less half the
/// slice thickness. False, and `z` untouched, without a series or for another kind of view.
KIT_API bool KV_GetAlignmentCTZEnd(int viewId, KIT_REF(double) z);

KIT_END_C
