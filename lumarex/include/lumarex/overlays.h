/// The texts in the corners of a view. CommonOverlays.xml defines those that views start with.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Adds a copy of the item, or replaces the one with its id. Every other view shows it too once it rebuilds
/// its texts.
KIT_API void KV_SetOverlay(int viewId, const KVS_OverlayText* text);

/// Takes one item off this view.
KIT_API void KV_RemoveOverlay(int viewId, int id);

/// Removes the view's texts, forgets every item that the host set, and forgets the configured items of views
/// like this one.
KIT_API void KV_RemoveAllOverlay(int viewId);

/// Hides the texts.
KIT_API void KV_HideOverlay(int viewId);

/// Shows them again.
KIT_API void KV_ShowOverlay(int viewId);

/// Whether the value or the position under the cursor is shown. Only a selected pane shows it; a view of one
/// pane is selected by `KV_ShowSelectionBox`.
KIT_API void KV_ShowCursorRalativeValue(int viewId, bool show, KVE_CursorValue what);

KIT_END_C
