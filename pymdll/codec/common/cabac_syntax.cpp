/*
 * Chooses how each macroblock syntax element becomes bins and which context models code them. Its
 * functions return small descriptions, or a single context number, that depend on the slice type
 * and on what the left and upper neighbours hold. They read those neighbours through the
 * macroblock context, so a macroblock's info must be filled in coding order. remember_mvd is the
 * one function here that writes to that state, and mvd_binarization reads it back for later
 * blocks.
 */
#include "codec/common/cabac_syntax.h"

#include <cstdlib>

namespace PYM::Codec {
namespace {

// The fifth type has no code, so its entry stays empty to keep the indices aligned. The final "1"
// is the extra entry that announces an intra type.
constexpr std::array<CodeWord, kPTypes.size() + 1> kPTypeBins{"000", "011", "010", "001", "", "1"};
constexpr std::array<CodeWord, kBTypes.size() + 1> kBTypeBins{
    "0",       "100",     "101",     "110000",  "110001",  "110010",  "110011",  "110100",
    "110101",  "110110",  "110111",  "111110",  "1110000", "1110001", "1110010", "1110011",
    "1110100", "1110101", "1110110", "1110111", "1111000", "1111001", "111111",  "111101"};
constexpr std::array<CodeWord, kPSubTypes.size()> kPSubTypeBins{"1", "00", "011", "010"};
constexpr std::array<CodeWord, kBSubTypes.size()> kBSubTypeBins{
    "0",      "100",    "101",    "11000",  "11001", "11010", "11011",
    "111000", "111001", "111010", "111011", "11110", "11111"};

/// 1 if the left macroblock exists and meets the condition, plus `top_weight` if the upper one does.
template <typename Condition>
int neighbours_where(const MacroblockContext& mb, Condition condition, int top_weight = 1) {
    // An absent neighbour counts as not meeting the condition. With a weight of 2 the result runs
    // from 0 to 3 and tells all four combinations apart.
    return (mb.left && condition(*mb.left)) + top_weight * (mb.top && condition(*mb.top));
}

/// `value` of the blocks left of and above a luma block, the second times `top_weight`; 0 for an absent one.
template <typename Value>
int sum_of_neighbours(const MacroblockContext& mb, int block, Value value, int top_weight) {
    const auto term = [&](BlockNeighbour neighbour) -> int {
        return neighbour.macroblock ? value(*neighbour.macroblock, neighbour.block) : 0;
    };
    return term(mb.left_of(block)) + top_weight * term(mb.above(block));
}

}  // namespace

TypeBinarization mb_type_binarization(const MacroblockContext& mb, SliceType slice_type) {
    // The bins "011" use contexts 14, 15 and 17, while "000" uses 14, 15 and 16, because the
    // second bin picks the third context.
    if (slice_type == SliceType::P) return {kPTypeBins, 14, 15, {16, 17}};
    const int increment = neighbours_where(mb, [](const MacroblockInfo& info) { return !info.direct; });
    return {kBTypeBins, 27 + increment, 30, {32, 31}, 32};
}

TypeBinarization sub_mb_type_binarization(SliceType slice_type) {
    if (slice_type == SliceType::P) return {kPSubTypeBins, 21, 22, {23, 23}};
    return {kBSubTypeBins, 36, 37, {39, 38}, 39};
}

IntraTypeContexts intra_type_contexts(const MacroblockContext& mb, SliceType slice_type) {
    if (slice_type == SliceType::P) return {17, 18, 19, 19, 20, 20};
    if (slice_type == SliceType::B) return {32, 33, 34, 34, 35, 35};
    const auto is_not_4x4 = [](const MacroblockInfo& info) { return info.kind != MacroblockKind::Intra4x4; };
    return {3 + neighbours_where(mb, is_not_4x4), 6, 7, 8, 9, 10};
}

UnaryBinarization chroma_pred_mode_binarization(const MacroblockContext& mb) {
    return {3, 64 + neighbours_where(mb, [](const MacroblockInfo& info) { return info.chroma_mode != 0; }),
            67, 67};
}

UnaryBinarization ref_idx_binarization(const MacroblockContext& mb, int list, Partition part) {
    const auto codes_later_reference = [=](const MacroblockInfo& info, int block) {
        // A direct block counts as reference 0 here, whatever its motion holds.
        return !info.direct && info.motion[list][block].ref > 0;
    };
    return {32, 54 + sum_of_neighbours(mb, part.first_block(), codes_later_reference, 2), 58, 59};
}

UnaryBinarization mvd_binarization(const MacroblockContext& mb, int list, Partition part, int axis) {
    const auto magnitude = [=](const MacroblockInfo& info, int block) { return info.mvd[list][block][axis]; };
    const int sum = sum_of_neighbours(mb, part.first_block(), magnitude, 1);
    const int base = axis == 0 ? 40 : 47;
    // Neighbour magnitudes of 2 and 1 add up to 3 and give base + 1; a sum of 32 still does, and
    // 33 gives base + 2.
    return {9, base + (sum >= 3) + (sum > 32), base + 3, base + 6};
}

void remember_mvd(MacroblockContext& mb, int list, Partition part, std::array<int, 2> mvd) {
    // Clipping does not disturb the context choice, since all sums above 32 share one context.
    part.fill(mb.info->mvd[list], {clip_sample(std::abs(mvd[0])), clip_sample(std::abs(mvd[1]))});
}

int mb_skip_flag_context(const MacroblockContext& mb, SliceType slice_type) {
    const int base = slice_type == SliceType::P ? 11 : 24;
    return base + neighbours_where(mb, [](const MacroblockInfo& info) { return !info.is_skipped(); });
}

int luma_pattern_context(const MacroblockContext& mb, int quadrant) {
    const auto is_empty = [](const MacroblockInfo& info, int block) {
        // Maps the block to its 8x8 quadrant and tests that bit. An absent neighbour adds 0, just
        // like a quadrant with levels.
        return (info.luma_pattern >> kBlockOrder[block] / 4 & 1) == 0;
    };
    return 73 + sum_of_neighbours(mb, kQuadrants[quadrant].first_block(), is_empty, 2);
}

int chroma_pattern_context(const MacroblockContext& mb, ChromaPattern pattern) {
    const int base = pattern == kChromaDcOnly ? 77 : 81;
    // If the left neighbour has chroma AC and the upper one has no chroma, asking for at least DC
    // gives 77 + 1 = 78.
    return base + neighbours_where(
                      mb, [=](const MacroblockInfo& info) { return info.chroma_pattern >= pattern; }, 2);
}

}  // namespace PYM::Codec
