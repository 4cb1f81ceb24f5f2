/*
 * Turns stored levels into a residual and adds it to the prediction in the picture. Intra_16x16
 * luma and chroma first decode a DC block, whose values are then handed to the 4x4 blocks; other
 * luma blocks carry their own DC. The counts are checked before levels are read, because they may
 * be left over from another macroblock.
 */
#include "codec/common/residual.h"

namespace PYM::Codec {
namespace {

/// A block whose DC coefficient comes from a DC block.
void add_ac_block(MacroblockContext& mb, int block, int16_t dc, int qp) {
    if (mb.info->counts[block] != 0) {
        Coefficients coefficients = dequantize_4x4(mb.levels[block], qp);
        // The DC arrives already scaled, so it goes in after dequantizing.
        coefficients[0] = dc;
        add_block(inverse_dct_4x4(coefficients), mb.block_samples(block));
    } else if (dc != 0) {
        Coefficients flat;
        // A lone DC gives 16 equal samples, so the transform is skipped: 100 gives (100 + 32) >> 6
        // = 2.
        flat.fill(static_cast<int16_t>((dc + 32) >> 6));
        add_block(flat, mb.block_samples(block));
    }
}

}  // namespace

void add_luma_block_residual(MacroblockContext& mb, int block, int qp) {
    if (mb.info->counts[block] == 0) return;
    add_block(inverse_dct_4x4(dequantize_4x4(mb.levels[block], qp)), mb.block_samples(block));
}

void add_luma_residual(MacroblockContext& mb, int qp) {
    if (mb.info->kind != MacroblockKind::Intra16x16) {
        for (int block = 0; block < 16; ++block) add_luma_block_residual(mb, block, qp);
        return;
    }
    const Coefficients dc =
        mb.info->counts[kLumaDcBlock] ? dequantize_luma_dc(mb.levels[kLumaDcBlock], qp) : Coefficients{};
    for (int block = 0; block < 16; ++block) add_ac_block(mb, block, dc[block], qp);
}

void add_chroma_residual(MacroblockContext& mb, int qp_chroma) {
    for (Component chroma : kChromaComponents) {
        const int block = dc_block(chroma);
        const Coefficients dc =
            mb.info->counts[block] ? dequantize_chroma_dc(mb.levels[block], qp_chroma) : Coefficients{};
        for (int i = 0; i < 4; ++i) add_ac_block(mb, first_ac_block(chroma) + i, dc[i], qp_chroma);
    }
}

}  // namespace PYM::Codec
