/// What each mouse button does. A call for another kind of view has no effect; an unknown action frees the
/// button.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// For the views of one pane and the three browsers. A volume view refuses slicing and moving.
KIT_API void KV_SetBrowserViewMouseAction(int viewId, KVE_MouseButton button, KVE_BrowserMouseAction action);

/// For both kinds of MPR view.
KIT_API void KV_SetMPRViewMouseAction(int viewId, KVE_MouseButton button, KVE_MPRMouseAction action);

/// For a CPR view.
KIT_API void KV_SetCPRViewMouseAction(int viewId, KVE_MouseButton button, KVE_CPRMouseAction action);

/// For an alignment view.
KIT_API void KV_SetAlignmentViewMouseAction(int viewId, KVE_MouseButton button,
                                            KVE_AlignmentMouseAction action);

KIT_END_C
