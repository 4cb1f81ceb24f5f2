/// The bins of each syntax element and the context that codes each bin (H.264 clauses 9.3.2 and 9.3.3.1).
#pragma once

#include <span>

#include "codec/common/code_word.h"
#include "codec/common/macroblock_context.h"
#include "codec/common/macroblock_syntax.h"

namespace PYM::Codec {

/// The bins of an inter mb_type or a sub_mb_type.
struct TypeBinarization {
    /// By type. One more entry after the inter mb_types announces an intra type.
    std::span<const CodeWord> bins;
    int first_context;
    int second_context;
    std::array<int, 2> third_context;  ///< By the second bin.
    int later_context;

    int context(int bin_index, bool second_bin) const {
        if (bin_index < 2) return bin_index == 0 ? first_context : second_context;
        return bin_index == 2 ? third_context[second_bin] : later_context;
    }
};
/// For P and B slices.
TypeBinarization mb_type_binarization(const MacroblockContext& mb, SliceType slice_type);
TypeBinarization sub_mb_type_binarization(SliceType slice_type);

/// The contexts of an intra mb_type, in the order of their bins. A terminate bin for I_PCM follows the first.
struct IntraTypeContexts {
    int is_not_4x4;
    int has_luma_ac;
    int has_chroma;
    int has_chroma_ac;
    int mode_high;
    int mode_low;
};
IntraTypeContexts intra_type_contexts(const MacroblockContext& mb, SliceType slice_type);

/// A value coded as that many 1 bins and then a 0, which is left out at the limit. The second and later bins
/// have rising contexts.
struct UnaryBinarization {
    int limit;
    int first_context;
    int second_context;
    int last_context;

    int context(int bin_index) const {
        return bin_index == 0 ? first_context : std::min(second_context + bin_index - 1, last_context);
    }
};
UnaryBinarization chroma_pred_mode_binarization(const MacroblockContext& mb);
/// It has no limit in the standard; this one lies beyond every valid index.
UnaryBinarization ref_idx_binarization(const MacroblockContext& mb, int list, Partition part);
/// The magnitude of one component. At the limit the rest follows as an Exp-Golomb code of `kMvdSuffixOrder`.
UnaryBinarization mvd_binarization(const MacroblockContext& mb, int list, Partition part, int axis);
inline constexpr int kMvdSuffixOrder = 3;

/// Keeps a partition's vector difference for the contexts of the blocks after it.
void remember_mvd(MacroblockContext& mb, int list, Partition part, std::array<int, 2> mvd);

int mb_skip_flag_context(const MacroblockContext& mb, SliceType slice_type);
/// The current macroblock's pattern must hold the quadrants before this one.
int luma_pattern_context(const MacroblockContext& mb, int quadrant);
/// For the bin that says whether the chroma pattern is at least `pattern`.
int chroma_pattern_context(const MacroblockContext& mb, ChromaPattern pattern);

/// Its first bin, after a macroblock whose delta was 0, as all are.
inline constexpr int kMbQpDeltaContext = 60;
inline constexpr int kPrevIntra4x4PredModeContext = 68;
inline constexpr int kRemIntra4x4PredModeContext = 69;

/// The contexts of one residual block.
class ResidualContexts {
public:
    ResidualContexts(const MacroblockContext& mb, ResidualBlock residual) : category_(residual.category) {
        const auto is_coded = [&](BlockNeighbour neighbour) {
            return neighbour.macroblock ? neighbour.macroblock->counts[neighbour.block] != 0
                                        : mb.info->is_intra();
        };
        coded_block_flag_ = 85 + 4 * category_ + is_coded(mb.left_of(residual.block)) +
                            2 * is_coded(mb.above(residual.block));
    }

    int coded_block_flag() const { return coded_block_flag_; }
    int significant_coeff_flag(int position) const { return 105 + kMapOffsets[category_] + position; }
    int last_significant_coeff_flag(int position) const { return 166 + kMapOffsets[category_] + position; }

    /// For the next magnitude - 1. At the limit the rest follows as an Exp-Golomb code of order 0.
    UnaryBinarization coeff_abs_level_minus1() const {
        const int base = 227 + kLevelOffsets[category_];
        const int later = base + 5 + std::min(larger_, 4);
        return {14, base + (larger_ > 0 ? 0 : std::min(1 + ones_, 4)), later, later};
    }
    void count_level(int magnitude) {
        ones_ += magnitude == 1;
        larger_ += magnitude > 1;
    }

private:
    static constexpr std::array<uint8_t, 5> kMapOffsets{0, 15, 29, 44, 47};
    static constexpr std::array<uint8_t, 5> kLevelOffsets{0, 10, 20, 30, 39};

    BlockCategory category_;
    int coded_block_flag_;
    int ones_ = 0;
    int larger_ = 0;
};

}  // namespace PYM::Codec
