/// Motion compensation (H.264 clause 8.4.2). A vector may point anywhere: a reference's edges repeat for
/// ever.
#pragma once

#include "codec/common/codec_instance.h"

namespace PYM::Codec {

/// The luma block at (x, y) of a reference, moved by `mv`. At a whole or half position that is a view of one
/// of its planes; at a quarter position the block is formed in `room`.
ConstSamples luma_prediction(const FrameBuffer& reference, int x, int y, MotionVector mv, Shape shape,
                             Samples room);

/// Predict the current macroblock into the picture from the motion in its record.
void inter_luma(CodecInstance& codec);
void inter_chroma(CodecInstance& codec);

}  // namespace PYM::Codec
