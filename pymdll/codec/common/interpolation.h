/// Samples between the samples of a plane (H.264 clause 8.4.2.2). Source and destination must not overlap.
#pragma once

#include "codec/common/macroblock.h"
#include "codec/common/samples.h"

namespace PYM::Codec {

/// The luma half samples to the right of, below, and to the lower right of each source sample. They read 2
/// samples before the area and 3 after it.
void interpolate_half_h(ConstSamples source, Samples destination, int width, int height);
void interpolate_half_v(ConstSamples source, Samples destination, int width, int height);
void interpolate_half_hv(ConstSamples source, Samples destination, int width, int height);

/// A chroma block moved by the eighths of a sample in the low three bits of the vector.
void interpolate_chroma(ConstSamples source, Samples destination, MotionVector mv, int width, int height);

}  // namespace PYM::Codec
