/// Motion that is predicted from the neighbouring blocks (H.264 clause 8.4.1).
#pragma once

#include "codec/common/codec_instance.h"

namespace PYM::Codec {

/// The vector that a partition's own is coded against. Of the current macroblock it reads only the blocks
/// that come before the partition, so the later ones may hold anything.
MotionVector predict_motion_vector(const MacroblockContext& mb, int list, Partition part, int ref);

/// The motion of a P_Skip macroblock.
MotionCandidate predict_skip_vector(const MacroblockContext& mb);

/// Gives the current macroblock the motion of B_Skip and B_Direct_16x16. The co-located blocks count one by
/// one, or by the corners of their quadrants where the sequence has direct_8x8_inference_flag.
void predict_direct_spatial(CodecInstance& codec);

}  // namespace PYM::Codec
