/// What a host without a toolkit, or without C++, needs beside the flat interface. Link with -lLumarexHost.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Delivers the views' waiting input, cine ticks and paints, and returns. A host that runs neither Qt's nor
/// GLib's event loop calls it every few milliseconds.
KIT_API void KH_ProcessEvents(void);

/// A top-level window to create views in; it also works without a display. Null on failure.
KIT_API HWND KH_CreateWindow(int width, int height);

/// Destroys a window of `KH_CreateWindow`, and the views in it.
KIT_API void KH_DestroyWindow(HWND window);

/// An empty series record, for a host that cannot lay one out itself. It lasts as long as the process and
/// can be loaded and released any number of times. Null when memory is short.
KIT_API MED_STRUCT_SERIES* KH_NewSeries(void);

/// An empty slice record that `KV_ReleaseMedImage` can free. Null when memory is short.
KIT_API MED_STRUCT_IMAGE* KH_NewImage(void);

/// `KV_LoadDicomFileList` for an array of `count` UTF-16 paths.
KIT_API void KH_LoadDicomFileList(const char16_t* const* files, int count, MED_STRUCT_SERIES* series);

/// Frees the pixels of a capture and zeroes the record.
KIT_API void KH_FreeCapture(KVS_CaptureView* capture);

/// Carries out an item of a view's context menu for a host that shows the menu itself (see
/// `KV_SetContextMenuCallBack`): posts `command`, a `KVS_Menu::id` from 1000 to 1076, to the view's window as
/// a choice from its own menu, for the left button. It takes effect when the host next pumps events or
/// returns to its loop, never inside this call, so it may be called from any callback. An id of no live view,
/// or another command, does nothing.
KIT_API void KH_PostViewCommand(int viewId, int command);

KIT_END_C
