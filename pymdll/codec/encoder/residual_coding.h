/// Codes what the chosen prediction leaves over, and reconstructs the macroblock as the decoder will.
#pragma once

#include "codec/encoder/encoder_instance.h"

namespace PYM::Codec {

/// One block of Intra_4x4, whose prediction lies in the picture.
void encode_intra4x4_block(EncoderInstance& codec, int block);

/// All that the analysis has not coded yet: everything but the luma of Intra_4x4.
void encode_macroblock(EncoderInstance& codec);

/// Keeps a block's levels and their count.
void store_levels(MacroblockContext& mb, int block, const Coefficients& levels);

/// Completes the record for writing: derives its pattern, clears what losing trials have left in it, and
/// makes the macroblock a skipped one if it says nothing that the decoder would not infer.
void finish_macroblock(MacroblockContext& mb);

}  // namespace PYM::Codec
