#pragma once

#include "glasspane/command_records.h"
#include "imaging/volume.h"

namespace glasspane {

/// The planes that make up a thick slice: the plane itself and, `step` apart on both sides, all that lie
/// within half the thickness. So a slab around a slice of the series never falls between its slices.
struct Slab {
    double thickness = 0;
    double step = 1;
    SlabMode mode = SlabMode::Maximum;

    bool operator==(const Slab&) const = default;
};

/// Fills `samples` with the volume's linearly interpolated value at each pixel of the grid. Planes of the
/// slab that miss the volume do not count; where all do, the sample is not a number.
void SampleSlice(const Volume& volume, const Grid& grid, const Slab& slab, float* samples);

/// One sample of the above, to the bit.
float SamplePixel(const Volume& volume, const Grid& grid, const Slab& slab, int column, int row);

}  // namespace glasspane
