/// Start-up, and the views' lives, windows and callbacks.
///
/// A view is a child of one of the host's windows. The creation functions answer its id (1001 and up, never
/// the same twice), or -1 when `parent` names no window. Unless they say otherwise the view starts hidden:
/// follow with `KV_MoveView` and `KV_ShowView`.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Reads Lumarex.INI and the overlay definitions from the library's folder and starts the viewer. Answers 1
/// when the machine offers OpenGL 3.2 or newer, else 0. Drawing does not depend on it: the viewer works
/// either way.
KIT_API int KV_Initialize(void);

/// A plain view, which pages through a series, placed and shown. Its mouse buttons and wheel do nothing until
/// `KV_SetBrowserViewMouseAction` binds them.
KIT_API int KV_CreateView(HWND parent, int x, int y, int width, int height);

/// A plain view.
KIT_API int KV_CreateView2(HWND parent);

/// A view of one image: a copy of the first of each record given to `KV_SetSeries`. One of the same size,
/// orientation and sample type as the last keeps the window, the zoom and the pan.
KIT_API int KV_CreateSingleSliceView(HWND parent);

/// A view that renders a series as a volume.
KIT_API int KV_CreateSingleVRView(HWND parent);

/// Hides the view, clears its data, deletes its ROIs and ends its id. The next view of that kind made in the
/// same parent is this one again, under a new id and with its callbacks and settings.
KIT_API void KV_RemoveView(int viewId);

/// The same for every view in that window.
KIT_API void KV_RemoveAllView(HWND parent);

/// Destroys all views, the removed ones too. A view also goes when the host destroys its parent.
KIT_API void KV_RemoveAll(void);

/// Places the view in its parent.
KIT_API void KV_MoveView(int viewId, int x, int y, int width, int height);

/// Shows the view's window and its picture.
KIT_API void KV_ShowView(int viewId);

/// Blanks the picture. The window stays, and is shown if it was not.
KIT_API void KV_HideView(int viewId);

/// Undoes zoom, pan, rotation, flips and the filter. The window and the colours stay, and so does all of an
/// alignment view.
KIT_API void KV_ResetView(int viewId);

/// Draws what has changed. Nearly every function that changes a view does this by itself.
KIT_API void KV_Render(int viewId);

/// The window of a plain or a single-slice view; null for the other kinds.
KIT_API HWND KV_GetSafeHWND(int viewId);

/// Has the view report what happens in it; null stops that.
KIT_API void KV_SetStatusNotifyCallBack(int viewId, StatusCallback callback);

/// Has the view report its cursor as the mouse leaves it; null stops that.
KIT_API void KV_SetCursorCallBack(int viewId, CursorCallback callback);

#ifdef __cplusplus
/// Has the view hand its context menu to the host instead of showing it; null goes back to showing it. The
/// plain, single-slice, volume, fusion and alignment views have no items: a right click there shows nothing,
/// or calls the host with an empty list. The host hands the item chosen from its own menu back with
/// `KH_PostViewCommand` (lumarex/host.h).
KIT_API void KV_SetContextMenuCallBack(int viewId, ContextMenuCallback callback);
#endif

KIT_END_C
