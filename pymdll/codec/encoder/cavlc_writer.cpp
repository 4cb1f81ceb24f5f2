/*
 * Writes a slice's macroblocks as H.264 variable-length codes and keeps levels within the range of
 * those codes. The base class calls the overrides in stream order, and each appends to a BitWriter
 * that already holds the slice header. Skipped macroblocks are only counted; the count goes out
 * with the next coded macroblock or in finish_slice. Residual coding and limit_cavlc_levels step
 * through a block in the same way, because the code for a level depends on the levels before it.
 */
#include <cstdio>

#include "codec/common/cavlc.h"
#include "codec/encoder/macroblock_writer.h"

namespace PYM::Codec {
namespace {

/// The non-zero levels of a block in the order CAVLC codes them: highest frequency first.
struct CodedLevels {
    // Levels 3, 0, -1, 1 from position 0 give positions {3, 2, 0}, two trailing ones and
    // zeros_before(0) = 3 - 2 = 1.
    CodedLevels(const int16_t* levels, int size) {
        for (int position = size - 1; position >= 0; --position) {
            if (levels[position] != 0) positions.push_back(static_cast<uint8_t>(position));
        }
        // Ones beyond this limit are coded as ordinary levels.
        const int most = std::min(positions.size(), kMaxTrailingOnes);
        while (trailing_ones < most && std::abs(levels[positions[trailing_ones]]) == 1) ++trailing_ones;
    }

    int total_coeff() const { return positions.size(); }
    /// The zeros at lower frequencies than a level.
    int zeros_before(int index) const { return positions[index] - (total_coeff() - 1 - index); }

    SmallList<uint8_t, 16> positions;
    int trailing_ones = 0;
};

class CavlcWriter final : public MacroblockWriter {
public:
    CavlcWriter(CodecInstance& codec, BitWriter& bits) : MacroblockWriter(codec), bits_(bits) {}

    int finish_slice() override {
        // Skipped macroblocks at the end of the slice have no coded one after them to carry their
        // run.
        if (skip_run_ > 0) bits_.put_ue(skip_run_);
        bits_.rbsp_trailing_bits();
        return 0;
    }

private:
    void write_skip(bool skipped) override {
        if (skipped) {
            ++skip_run_;
        } else if (codec_.slice.slice_type != SliceType::I) {
            bits_.put_ue(skip_run_);
            skip_run_ = 0;
        }
    }

    void write_mb_type(int type) override { bits_.put_ue(type); }

    void write_sub_mb_type(int type) override { bits_.put_ue(type); }

    void write_intra4x4_mode(int coded) override {
        // A set bit alone means the predicted mode. Otherwise a clear bit and three more select
        // one of the other eight.
        bits_.put_bit(coded == kPredictedMode);
        if (coded != kPredictedMode) bits_.put_bits(coded, 3);
    }

    void write_chroma_pred_mode() override { bits_.put_ue(mb_.info->chroma_mode); }

    void write_ref_idx(int list, Partition, int ref) override {
        // With two references a single inverted bit is enough: 1 for index 0, 0 for index 1.
        if (codec_.slice.num_ref_idx_active[list] == 2) return bits_.put_bit(ref == 0);
        bits_.put_ue(ref);
    }

    void write_mvd(int, Partition, std::array<int, 2> mvd) override {
        for (int component : mvd) bits_.put_se(component);
    }

    void write_cbp() override {
        // The code number is the pattern's place in the table. The chroma part sits above the four
        // luma bits, so chroma 2 with luma 15 looks up 47.
        bits_.put_ue(
            index_of(pattern_table(*mb_.info), 16 * mb_.info->chroma_pattern + mb_.info->luma_pattern));
    }

    // The slice's QP holds for the whole slice, so the difference is 0.
    void write_mb_qp_delta() override { bits_.put_se(0); }

    void write_residual_block(ResidualBlock residual, const int16_t* levels) override {
        const CodedLevels coded(levels, residual.size());
        const int token = coeff_token_symbol(coded.total_coeff(), coded.trailing_ones);
        bits_.put_code(kCoeffTokenCodes[coeff_token_table(mb_, residual)][token]);
        // An empty block ends with its token; write_zeros would index its tables with -1.
        if (coded.total_coeff() == 0) return;
        write_levels(coded, levels);
        // A full block has no zeros to place, so the decoder expects no count of them.
        if (coded.total_coeff() < residual.size()) write_zeros(coded, residual.category);
    }

    void write_levels(const CodedLevels& coded, const int16_t* levels) {
        // The token already tells that these are ones, so only the sign is left to write.
        for (int i = 0; i < coded.trailing_ones; ++i) bits_.put_bit(levels[coded.positions[i]] < 0);
        LevelCoding coding(coded.total_coeff(), coded.trailing_ones);
        for (int i = coded.trailing_ones; i < coded.total_coeff(); ++i) {
            const int level = levels[coded.positions[i]];
            const int code = coding.code_of(level);
            const int prefix = coding.prefix_of(code);
            // The prefix is that many zeros and a closing 1: prefix 3 is written as 0001.
            bits_.put_bits(1, prefix + 1);
            bits_.put_bits(code - coding.first_code(prefix), coding.suffix_size(prefix));
            // The suffix size adapts to the levels already coded, so this has to follow each level
            // in coding order.
            coding.advance(level);
        }
    }

    void write_zeros(const CodedLevels& coded, BlockCategory category) {
        const int table = coded.total_coeff() - 1;
        const int total_zeros = coded.zeros_before(0);
        bits_.put_code(category == kChromaDc ? kChromaDcTotalZerosCodes[table][total_zeros]
                                             : kTotalZerosCodes[table][total_zeros]);
        // The last level's run is whatever zeros are left, so it isn't written. In the example
        // above one zero is left at first: the runs written are 0, then 1.
        for (int i = 0; i + 1 < coded.total_coeff() && coded.zeros_before(i) > 0; ++i) {
            const int zeros_left = coded.zeros_before(i);
            bits_.put_code(
                kRunBeforeCodes[run_before_table(zeros_left)][zeros_left - coded.zeros_before(i + 1)]);
        }
    }

    BitWriter& bits_;
    // Skipped macroblocks not yet written to the stream.
    int skip_run_ = 0;
};

}  // namespace

std::unique_ptr<MacroblockWriter> make_cavlc_writer(CodecInstance& codec, BitWriter& bits) {
    return std::make_unique<CavlcWriter>(codec, bits);
}

void limit_cavlc_levels(Coefficients& levels) {
    constexpr int16_t kAlwaysFits = 2063;
    if (std::ranges::all_of(levels, [](int level) { return std::abs(level) <= kAlwaysFits; })) return;

    const CodedLevels coded(levels.data(), levels.size());
    LevelCoding coding(coded.total_coeff(), coded.trailing_ones);
    for (int i = coded.trailing_ones; i < coded.total_coeff(); ++i) {
        int16_t& level = levels[coded.positions[i]];
        // A level that needs only a smaller prefix gives a negative suffix here and is kept.
        const int suffix = coding.code_of(level) - coding.first_code(LevelCoding::kMaxPrefix);
        if (suffix >= 1 << coding.suffix_size(LevelCoding::kMaxPrefix)) {
            std::fprintf(stderr, "OVERFLOW levelcode=%d\n", suffix);
            level = level > 0 ? kAlwaysFits : -kAlwaysFits;
        }
        // Steps with the replaced level, as write_levels will, so that later levels are tested
        // against the right suffix size.
        coding.advance(level);
    }
}

}  // namespace PYM::Codec
