/// How a volume view renders. Views of several panes ignore these, and none of them draws: follow with
/// KV_Render.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Until this is called PET and NM are projected and all else is shaded.
KIT_API void KV_SetVRMode(int viewId, KVE_VRMode mode);

/// The volume's colours, spread over the window.
KIT_API void KV_SetVRClut(int viewId, KVS_LookupTable table);

/// The volume's opacities, spread over the window; initially a ramp.
KIT_API void KV_SetVROpacity(int viewId, KVS_VROpacity opacity);

/// The level of detail, 0 to 1; initially 1, the finest.
KIT_API void KV_SetVRLOD(int viewId, double level);

KIT_END_C
