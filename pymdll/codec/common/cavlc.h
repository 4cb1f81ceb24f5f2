/// The rules by which CAVLC adapts, the same for writing and reading.
#pragma once

#include <cstdlib>

#include "codec/common/cavlc_tables.h"
#include "codec/common/macroblock_context.h"
#include "codec/common/macroblock_syntax.h"

namespace PYM::Codec {

/// nC: the number of levels that the neighbouring blocks suggest.
inline int cavlc_nc(const MacroblockContext& mb, int block) {
    const BlockNeighbour a = mb.left_of(block);
    const BlockNeighbour b = mb.above(block);
    const int sum = (a.macroblock ? a.macroblock->counts[a.block] : 0) +
                    (b.macroblock ? b.macroblock->counts[b.block] : 0);
    return a.macroblock && b.macroblock ? (sum + 1) >> 1 : sum;
}

/// The block's table in `kCoeffTokenCodes`.
inline int coeff_token_table(const MacroblockContext& mb, ResidualBlock residual) {
    if (residual.category == kChromaDc) return kChromaDcTokens;
    const int nc = cavlc_nc(mb, residual.category == kLumaDc ? 0 : residual.block);
    return (nc >= 2) + (nc >= 4) + (nc >= 8);
}

/// The table in `kRunBeforeCodes`.
constexpr int run_before_table(int zeros_left) {
    return std::min<int>(zeros_left, kRunBeforeCodes.size()) - 1;
}

inline const PatternTable& pattern_table(const MacroblockInfo& info) {
    return info.is_intra() ? kIntraPatterns : kInterPatterns;
}

/// Follows the levels of a block after its trailing ones, whose codes lengthen as the levels grow.
class LevelCoding {
public:
    static constexpr int kMaxPrefix = 15;

    LevelCoding(int total_coeff, int trailing_ones)
        : suffix_length_(total_coeff > 10 && trailing_ones < kMaxTrailingOnes),
          skipped_codes_(trailing_ones < kMaxTrailingOnes ? 2 : 0) {}

    /// The bits of level_suffix that follow a level_prefix.
    int suffix_size(int prefix) const {
        return prefix == kMaxPrefix                              ? 12
               : prefix == kMaxPrefix - 1 && suffix_length_ == 0 ? 4
                                                                 : suffix_length_;
    }

    /// The first levelCode with a level_prefix.
    int first_code(int prefix) const {
        return prefix == kMaxPrefix && suffix_length_ == 0 ? 30 : prefix << suffix_length_;
    }

    int prefix_of(int code) const {
        return code >= first_code(kMaxPrefix) ? kMaxPrefix : std::min(code >> suffix_length_, kMaxPrefix - 1);
    }

    int code_of(int level) const { return 2 * std::abs(level) - 2 + (level < 0) - skipped_codes_; }

    int level_of(int code) const {
        const int magnitude = (code + skipped_codes_) / 2 + 1;
        return code % 2 == 0 ? magnitude : -magnitude;
    }

    /// Moves on to the level after this one.
    void advance(int level) {
        skipped_codes_ = 0;
        suffix_length_ = std::max(suffix_length_, 1);
        suffix_length_ += suffix_length_ < 6 && std::abs(level) > 3 << (suffix_length_ - 1);
    }

private:
    int suffix_length_;
    int skipped_codes_;  ///< The first level cannot be +1 or -1 if that would have made it a trailing one.
};

}  // namespace PYM::Codec
