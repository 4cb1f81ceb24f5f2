/*
 * Points a context at one macroblock of a picture, leaving neighbour pointers null past its edges,
 * and derives an Intra_4x4 block's mode from the blocks to its left and above.
 */
#include "codec/common/macroblock_context.h"

namespace PYM::Codec {

void MacroblockContext::load_context(FrameBuffer& picture, int index) {
    static const MacroblockInfo blank;
    const int mb_x = index % picture.mb_width;
    const int mb_y = index / picture.mb_width;
    mb_index = index;
    x = 16 * mb_x;
    y = 16 * mb_y;

    info = &picture.macroblocks[index];
    *info = blank;
    left = mb_x > 0 ? info - 1 : nullptr;
    top = mb_y > 0 ? info - picture.mb_width : nullptr;
    top_left = top && left ? top - 1 : nullptr;
    top_right = top && mb_x + 1 < picture.mb_width ? top + 1 : nullptr;
    recon = macroblock_planes(picture.planes(), x, y);
}

int MacroblockContext::predicted_intra4x4_mode(int block) const {
    const BlockNeighbour a = left_of(block);
    const BlockNeighbour b = above(block);
    // One missing neighbour is enough to give DC; otherwise the lower mode number wins, so 2 and 5
    // give 2.
    if (!a.macroblock || !b.macroblock) return kIntra4x4Dc;
    return std::min(a.macroblock->intra4x4_modes[a.block], b.macroblock->intra4x4_modes[b.block]);
}

}  // namespace PYM::Codec
