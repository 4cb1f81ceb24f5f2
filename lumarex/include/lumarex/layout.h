/// The panes of a view that has several: their arrangement, their frames and their slices.
///
/// Panes count from 0, row by row. One of them is selected: it takes the keys, and a left click on another
/// only selects that one. An index of no pane does nothing.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Arranges the panes. Each kind of view takes the layouts named after it, and the slice browser the 2-D
/// browser's. New panes get the mouse actions, unit, colours, ruler and colour bars that the host last set,
/// and so do the old ones: a tool or a colour table chosen from the context menu is dropped.
KIT_API void KV_SetLayout(int viewId, KVE_Layout layout);

/// The layout last accepted: `KVEBrowser1x1` before the first, and always for a CPR view or a view of one
/// pane. Plain and alignment views do not answer.
KIT_API void KV_GetLayout(int viewId, KIT_REF(KVE_Layout) layout);

/// That layout's grid; 0 and 0 when it is no grid. `KVEFusion2x2` does not answer either.
KIT_API void KV_GetLayoutProperty(int viewId, KIT_REF(int) rows, KIT_REF(int) columns);

/// Lets the selected pane fill the view, and writes where it was to `rect`. Keep that for the call that
/// restores it, which also gives the other panes its camera, except in an MPR or CPR view. A new size or
/// layout brings the other panes back by itself, and outdates `rect`.
KIT_API void KV_MaximizeSelectedView(int viewId, bool maximize, KVS_RECT* rect);

/// Switches one pane's frame on or off. The selection stays.
KIT_API void KV_ShowMultiViewSelectionBox(int viewId, int subView, bool show);

/// Frames that pane, or a view of one pane. The selection stays.
KIT_API void KV_SetMultiViewSelectionState(int viewId, int subView);

/// Moves one pane of a 2-D browser to the slice nearest a world point; the others stay until the next paging.
KIT_API void KV_SetSubViewSliceIndexByNearPoint(int viewId, int subView, const double point[3]);

/// The world centre of the slice in one pane of a 2-D browser.
KIT_API void GetSubViewSliceCenterPoint(int viewId, int subView, double point[3]);

KIT_END_C
