/// Adds the current macroblock's residual to the prediction that lies in the picture.
#pragma once

#include "codec/common/macroblock_context.h"

namespace PYM::Codec {

/// One luma block of an Intra_4x4 or inter macroblock.
void add_luma_block_residual(MacroblockContext& mb, int block, int qp);

/// All luma blocks of an Intra_16x16 or inter macroblock.
void add_luma_residual(MacroblockContext& mb, int qp);

void add_chroma_residual(MacroblockContext& mb, int qp_chroma);

}  // namespace PYM::Codec
