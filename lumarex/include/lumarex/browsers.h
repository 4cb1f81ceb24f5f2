/// Several images side by side, in the grids of `KV_SetLayout`. All panes share one window, zoom and pan;
/// the images are fitted to the panes until the first pan or zoom.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// A 2-D browser: consecutive slices of one series, in any of the three orientations, starting at the middle.
///
/// Its slice index is that of the LAST pane. Towards the first pane the slices run to the patient's feet,
/// right or back, so the index rises or falls depending on how the series is stored. Pages overlap by one
/// slice. `KV_MoveToNextSlice`, Page Down and a forward turn of the wheel page towards the head, left or
/// front. Every paging is reported as `KVE_Status_ImageIndex`.
///
/// A new layout brings back the images' own window, unless the user has dragged it.
KIT_API int KV_CreateBrowser(HWND parent);

/// A slice browser: a list of single images, which need not form a volume. `KV_SetSeries` replaces the list
/// by the record's slices and shows the last.
///
/// Its slice index is that of the first pane, and may lie past the end. Pages do not overlap; a forward turn
/// of the wheel goes to the prior one. Every paging gives the images the colour table of their modality.
KIT_API int KV_CreateSliceBrowser(HWND parent);

/// Appends an image to a slice browser's list, and with `show` goes to it. The record is not copied: keep it
/// until the view is cleared, removed or given a series.
KIT_API void KV_AddSlice(int viewId, const MED_STRUCT_IMAGE* image, bool show);

KIT_END_C
