/// The flat interface to the viewer, for C11 and C++. Link with -lLumarex.
///
/// - Call `KV_Initialize` first, and everything on the thread that owns the host's windows. Callbacks come on
///   that thread too, and may call back into the viewer.
/// - `viewId` is what a `KV_Create` function answered. An id that names no live view does nothing and leaves
///   the outputs as they were; so does a null pointer, unless the function says otherwise. Nothing throws.
/// - `KIT_REF(T)` is `T&` in C++ and `T*` in C. Unless `T` is const it is an output.
/// - Paths are UTF-16. Window positions are pixels, origin top left.
/// - The world is in millimetres, right-handed and fixed to the table: +y into the gantry, +z up. Head first
///   and supine, the DICOM point (x, y, z) is the world point (x, z, -y).
#pragma once

#include "lumarex/browsers.h"
#include "lumarex/cine.h"
#include "lumarex/cpr.h"
#include "lumarex/data.h"
#include "lumarex/display.h"
#include "lumarex/dynamic_pet.h"
#include "lumarex/fusion.h"
#include "lumarex/layout.h"
#include "lumarex/localizer.h"
#include "lumarex/mouse.h"
#include "lumarex/mpr.h"
#include "lumarex/overlays.h"
#include "lumarex/roi.h"
#include "lumarex/slices.h"
#include "lumarex/units.h"
#include "lumarex/views.h"
#include "lumarex/volume.h"
