/*
 * Predicts motion from neighbouring blocks for coded partitions, P_Skip and spatial direct
 * macroblocks. Each path gathers candidates through neighbours_of, then takes either one
 * candidate's vector or the median. The neighbours' records must therefore hold their final motion
 * beforehand. Direct prediction also reads the co-located macroblock of a reference, and it alone
 * writes to the current record.
 */
#include "codec/common/motion_prediction.h"

#include <cstdlib>

namespace PYM::Codec {
namespace {

/// Left, above, and above right, for which above left stands in where it is absent or comes later.
struct Neighbours {
    MotionCandidate a, b, c;
};

Neighbours neighbours_of(const MacroblockContext& mb, int list, Partition part) {
    const int place_in_quadrant = kBlockOrder[part.first_block()] % 4;
    // The lower half of an 8x4 split, at column 0 and row 1, would look at column 2 of row 0,
    // which lies in the next quadrant and is not decided yet. A 4x4 block in that place looks at
    // column 1, which is.
    const bool comes_later = place_in_quadrant == 3 || (place_in_quadrant == 2 && part.width() == 8);
    MotionCandidate c = mb.motion_at(list, part.column + part.width() / 4, part.row - 1);
    // The lower half of a 16x8 split asks for column 4 of row 1, which motion_at reports as
    // unavailable, so it falls back too.
    if (comes_later || c.ref == kUnavailable) c = mb.motion_at(list, part.column - 1, part.row - 1);
    return {mb.motion_at(list, part.column - 1, part.row), mb.motion_at(list, part.column, part.row - 1), c};
}

int16_t median(int16_t a, int16_t b, int16_t c) {
    // For 3, 9 and 5 this is max(3, min(9, 5)) = 5.
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

MotionVector median_prediction(const Neighbours& neighbours, int ref) {
    const auto& [a, b, c] = neighbours;
    // Only a sole match hands over its vector; with none, two or three matches the median decides.
    if ((a.ref == ref) + (b.ref == ref) + (c.ref == ref) == 1)
        return (a.ref == ref ? a : b.ref == ref ? b : c).mv;
    // Unavailable candidates carry zero vectors, so a median of 6, 0 and 0 would lose the left
    // block's motion.
    if (b.ref == kUnavailable && c.ref == kUnavailable) return a.mv;
    return {median(a.mv.x, b.mv.x, c.mv.x), median(a.mv.y, b.mv.y, c.mv.y)};
}

/// The lowest reference that a neighbour uses.
int8_t direct_ref_idx(const Neighbours& neighbours) {
    int8_t lowest = kListUnused;
    for (int8_t ref : {neighbours.a.ref, neighbours.b.ref, neighbours.c.ref}) {
        // Negative references mark a list as unused or unavailable and are passed over; if nothing
        // else is found, the result stays negative.
        if (ref >= 0 && (lowest < 0 || ref < lowest)) lowest = ref;
    }
    return lowest;
}

MotionCandidate direct_motion(const MacroblockContext& mb, int list) {
    const Neighbours neighbours = neighbours_of(mb, list, kWholeMacroblock);
    const int8_t ref = direct_ref_idx(neighbours);
    return ref < 0 ? MotionCandidate{} : MotionCandidate{median_prediction(neighbours, ref), ref};
}

/// The co-located block that decides for a block: the same one, or with direct_8x8_inference_flag the outer
/// corner of its quadrant (H.264 clause 8.4.1.2.1).
int colocated_block(int block, bool from_corners) {
    if (!from_corners) return block;
    // With corners, block 6 in row 1 and column 2 maps to 3, and block 9 in row 2 and column 1
    // maps to 12.
    const int row = block / 4 < 2 ? 0 : 3, column = block % 4 < 2 ? 0 : 3;
    return 4 * row + column;
}

/// A reference is never a B picture, so only its list 0 can hold motion.
bool is_still(const MacroblockInfo& colocated, int block) {
    const MotionCandidate& motion = colocated.motion[0][block];
    return motion.ref == 0 && std::abs(motion.mv.x) <= 1 && std::abs(motion.mv.y) <= 1;
}

/// Stops the blocks whose co-located block stood still. Returns those it changed, one bit each.
unsigned direct_col_zero(std::array<MotionCandidate, 16>& motion, const MacroblockInfo& colocated,
                         bool from_corners) {
    // The list has just been filled with one candidate, so block 0 speaks for all 16. A vector
    // that is already zero reports no change, which keeps the shapes large.
    if (motion[0].ref != 0 || motion[0].mv == MotionVector{}) return 0;
    unsigned stopped = 0;
    for (int block = 0; block < 16; ++block) {
        if (!is_still(colocated, colocated_block(block, from_corners))) continue;
        motion[block].mv = {};
        stopped |= 1u << block;
    }
    return stopped;
}

/// Large blocks predict the same samples as small ones, only faster.
void choose_largest_shapes(MacroblockInfo& info, unsigned stopped) {
    // 0x33 covers blocks 0, 1, 4 and 5; shifted by 2 it covers 2, 3, 6 and 7.
    constexpr unsigned kAllBlocks = 0xffff, kFirstQuadrant = 0x33;
    const auto is_uniform = [=](unsigned blocks) {
        return (stopped & blocks) == 0 || (stopped & blocks) == blocks;
    };
    info.partition = is_uniform(kAllBlocks) ? k16x16 : k8x8;
    for (Partition part : kQuadrants) {
        info.sub_shapes[part.quadrant()] = is_uniform(kFirstQuadrant << part.first_block()) ? k8x8 : k4x4;
    }
}

}  // namespace

MotionVector predict_motion_vector(const MacroblockContext& mb, int list, Partition part, int ref) {
    const Neighbours neighbours = neighbours_of(mb, list, part);
    if (part.shape == k16x8 || part.shape == k8x16) {
        const MotionCandidate& second_half = part.shape == k16x8 ? neighbours.a : neighbours.c;
        const MotionCandidate& first_half = part.shape == k16x8 ? neighbours.b : neighbours.a;
        // The upper half of 16x8 prefers the block above and the lower half the left one; the left
        // half of 8x16 prefers the left block and the right half the one above right. If that
        // block uses another reference, the general rule applies.
        const MotionCandidate& preferred = part.first_block() == 0 ? first_half : second_half;
        if (preferred.ref == ref) return preferred.mv;
    }
    return median_prediction(neighbours, ref);
}

MotionCandidate predict_skip_vector(const MacroblockContext& mb) {
    constexpr MotionCandidate kStill{{}, 0};
    if (!mb.left || !mb.top) return kStill;
    const Neighbours neighbours = neighbours_of(mb, 0, kWholeMacroblock);
    if (neighbours.a == kStill || neighbours.b == kStill) return kStill;
    return {median_prediction(neighbours, 0), 0};
}

void predict_direct_spatial(CodecInstance& codec) {
    MacroblockInfo& info = *codec.mb.info;
    std::array motion{direct_motion(codec.mb, 0), direct_motion(codec.mb, 1)};
    // A direct macroblock needs at least one reference, so both lists take 0 if neither has any.
    // If just one is negative, that list stays unused.
    if (motion[0].ref < 0 && motion[1].ref < 0) motion[0].ref = motion[1].ref = 0;

    // The macroblock number is used as it is, so list 1 must have a first entry whose picture has
    // the same macroblock layout.
    const MacroblockInfo& colocated = codec.ref_lists[1][0]->macroblocks[codec.mb.mb_index];
    unsigned stopped = 0;
    for (int list = 0; list < 2; ++list) {
        info.motion[list].fill(motion[list]);
        // Both lists test the same co-located blocks, so each returns either nothing or the same
        // set, and the union still marks where vectors differ.
        stopped |= direct_col_zero(info.motion[list], colocated, codec.sps.direct_8x8_inference);
    }
    info.direct = true;
    choose_largest_shapes(info, stopped);
}

}  // namespace PYM::Codec
