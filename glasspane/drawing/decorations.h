/// What a pane draws by itself. The ruler and the bars stand halfway up the sides, clear of the corner
/// texts and of the patient letters at the very edges.
#pragma once

#include "imaging/colouring.h"
#include "imaging/volume.h"

namespace glasspane {

class Canvas;

struct Decorations {
    bool ruler = false;
    bool greyBar = false;
    bool fusionGreyBar = false;
    bool selectionFrame = false;
    bool seed = false;
    Vec3 seedPosition;
};

/// The ruler's usual division.
inline constexpr double kRulerDivisionMm = 10;

/// On the right, with its length written under it.
void DrawRuler(Canvas& canvas, uint32_t background);

/// On the left, the window's top at the top; `place` 1 stands beside `place` 0.
void DrawGreyBar(Canvas& canvas, const Appearance& appearance, int place);

void DrawSelectionFrame(Canvas& canvas);

void DrawSeed(Canvas& canvas, Vec3 position);

}  // namespace glasspane
