/// The mode decision. Each analysis leaves its choice in the current macroblock's record and returns its
/// cost.
#pragma once

#include "codec/encoder/encoder_instance.h"

namespace PYM::Codec {

/// Chooses the luma modes, and an intra kind unless `to_beat` is cheaper; returns the lower of the two costs.
/// Each 4x4 block predicts from the ones before it, so trying Intra_4x4 also codes the luma that way.
Cost analyse_intra(EncoderInstance& codec, Cost to_beat = kNoCost);

/// Chooses the chroma mode of an intra macroblock and predicts both planes into the picture.
void analyse_chroma_intra(EncoderInstance& codec);

/// Choose an inter kind, its partitions and their motion. Skipping is decided once the residual is known.
Cost analyse_p_macroblock(EncoderInstance& codec);
Cost analyse_b_macroblock(EncoderInstance& codec);

}  // namespace PYM::Codec
