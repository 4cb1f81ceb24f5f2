#pragma once

#include "drawing/primitives.h"

namespace glasspane {

class Canvas;

/// Draws all visible primitives. Solids are cut by the camera's plane or, over a volume rendering, which
/// has no plane, through their own centres.
void DrawPrimitives(Canvas& canvas, const Primitives& primitives, bool overVolume);

}  // namespace glasspane
