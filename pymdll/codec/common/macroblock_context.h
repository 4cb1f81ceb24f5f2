/// The macroblock being coded or decoded, and the way to its neighbours.
#pragma once

#include "codec/common/frame_buffer.h"
#include "codec/common/transform.h"

namespace PYM::Codec {

/// A block and the macroblock it lies in, which is null outside the picture.
struct BlockNeighbour {
    const MacroblockInfo* macroblock;
    int block;
};

/// The current macroblock is built in its own place in the picture, so a neighbouring block is found the same
/// way whether it lies in this macroblock or in the next one.
struct MacroblockContext {
    /// Moves to a macroblock of the picture, by its number in raster order, and clears its record.
    void load_context(FrameBuffer& picture, int index);

    /// The neighbours of a residual block: the next block of the same kind.
    BlockNeighbour left_of(int block) const {
        if (block >= kLumaDcBlock) return {left, block};
        const int last_column = block < kFirstChromaBlock ? 3 : 1;
        return block & last_column ? BlockNeighbour{info, block - 1}
                                   : BlockNeighbour{left, block + last_column};
    }
    BlockNeighbour above(int block) const {
        if (block >= kLumaDcBlock) return {top, block};
        if (block >= kFirstChromaBlock) return {block & 2 ? info : top, block ^ 2};
        return {block >= 4 ? info : top, (block - 4) & 15};
    }

    /// The motion of the 4x4 block in a column from -1 to 4 and a row from -1 to 3.
    MotionCandidate motion_at(int list, int column, int row) const {
        const MacroblockInfo* owner = row < 0 ? (column < 0   ? top_left
                                                 : column > 3 ? top_right
                                                              : top)
                                              : (column < 0   ? left
                                                 : column > 3 ? nullptr
                                                              : info);
        return owner ? owner->motion[list][4 * (row & 3) + (column & 3)] : MotionCandidate{{}, kUnavailable};
    }
    MotionCandidate motion_of(int list, Partition part) const {
        return info->motion[list][part.first_block()];
    }
    void fill_motion_entries(int list, Partition part, MotionCandidate motion) {
        part.fill(info->motion[list], motion);
    }

    /// The mode that an Intra_4x4 block codes most cheaply.
    int predicted_intra4x4_mode(int block) const;

    /// Where a luma or chroma AC block lies in the picture.
    Samples block_samples(int block) const { return block_in(recon, block); }

    /// Where a luma or chroma AC block lies in the planes of a macroblock.
    template <typename Planes>
    static typename Planes::value_type block_in(const Planes& planes, int block) {
        if (block < kFirstChromaBlock) return planes[kLuma].at(4 * (block & 3), block & 12);
        return planes[kCb + (block - kFirstChromaBlock) / 4].at(4 * (block & 1), 2 * (block & 2));
    }

    int mb_index = 0;
    int x = 0;  ///< Of its top-left luma sample.
    int y = 0;
    MacroblockInfo* info = nullptr;
    const MacroblockInfo* left = nullptr;
    const MacroblockInfo* top = nullptr;
    const MacroblockInfo* top_left = nullptr;
    const MacroblockInfo* top_right = nullptr;
    std::array<Samples, 3> recon;  ///< Its samples in the picture: first the prediction, then the result.
    /// Each residual block's levels in scan order, AC blocks from position 1. Stale where the count is 0.
    std::array<Coefficients, kBlockCount> levels{};
};

constexpr int first_ac_block(Component chroma) {
    return kFirstChromaBlock + 4 * (chroma - kCb);
}
constexpr int dc_block(Component component) {
    return kLumaDcBlock + component;
}

}  // namespace PYM::Codec
