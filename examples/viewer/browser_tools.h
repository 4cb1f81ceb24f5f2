/// The tools of the views that take `KV_SetBrowserViewMouseAction`.
#pragma once

#include "catalogue.h"

// Ready-made tool bar buttons that bind the left mouse button of a browser view to one action.
// They are initialised before any ViewKind defined below the include, which can therefore copy
// them.
inline const Tool kWindow = BrowserTool("Window", KVEBrowserMouseActionWWWL);
inline const Tool kPage = BrowserTool("Page", KVEBrowserMouseActionSlicing);
inline const Tool kZoom = BrowserTool("Zoom", KVEBrowserMouseActionZoom);
inline const Tool kMove = BrowserTool("Move", KVEBrowserMouseActionMove);
inline const Tool kRotate = BrowserTool("Rotate", KVEBrowserMouseActionRotate);
inline const Tool kMagnify = BrowserTool("Magnify", KVEBrowserMouseActionMagnify);
inline const Tool kSelect = BrowserTool("Select", KVEBrowserMouseActionSelector);
