/// Samples a 16-bit volume along straight lines, each of which becomes a column of an image.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "core/reformat_context.h"

namespace PYM {

struct SampleLine {
    Vec3 start;
    Vec3 step;        ///< From one row to the next.
    Vec3 slabNormal;  ///< Unit.
};

/// The samples across the image that make up one pixel.
struct Slab {
    /// A slab of `thickness` sampled about `step` apart; at most half a step is no slab. Nothing when the
    /// mode is unknown or the slab is thicker than any volume.
    static std::optional<Slab> Make(int mode, float thickness, float step);

    PymSlabMode mode = PymSlabMode_Maximum;
    int reach = 0;    ///< Samples on each side of the image.
    double step = 0;  ///< Millimetres between them.
};

/// The pixels, row after row, of an image with one column for each line. Interpolation is cubic; positions
/// outside the volume take the value of its first voxel.
std::unique_ptr<int16_t[]> SampleLines(const PymImage& volume, std::span<const SampleLine> lines, int rows,
                                       const Slab& slab = {});

}  // namespace PYM
