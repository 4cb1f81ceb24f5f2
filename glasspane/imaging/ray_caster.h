/// Volume rendering: one parallel ray through each pixel of a grid, along the grid's normal, through the
/// whole volume wherever the grid lies.
#pragma once

#include <optional>

#include "imaging/block_ranges.h"
#include "imaging/colouring.h"

namespace glasspane {

/// The opacity of one millimetre, 0 to 1, spread evenly over the window.
using OpacityTable = std::array<float, 1024>;

OpacityTable OpacityRamp();

struct Rays {
    const Volume& volume;
    const BlockRanges& ranges;
    Grid grid;
    int stride = 1;  ///< Samples lie this many voxels apart.
};

/// The largest sample along each ray, or not a number for a ray that misses the volume. It is exact only
/// within the window: what is below or above may come out as another value below or above.
void CastMaximum(const Rays& rays, ValueWindow window, float* samples);

/// Composites front to back, lit from the viewer, over the background.
void CastComposite(const Rays& rays, const Appearance& appearance, const OpacityTable& opacity,
                   uint32_t background, uint32_t* pixels);

/// The brightest point of the ray through a grid's first pixel; of equally bright ones in a row, the middle
/// one.
std::optional<Vec3> BrightestPoint(const Volume& volume, const Grid& ray);

}  // namespace glasspane
