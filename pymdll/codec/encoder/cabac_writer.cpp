/*
 * Codes macroblock elements with CABAC. Each override turns its value into bins, through a type
 * table, a unary code or an escaped code, and passes them to `cabac_` with contexts that often
 * depend on neighbouring macroblocks. Every context-coded bin adapts its context, so the order and
 * number of bins must match what a decoder expects. The coded bytes stay in `cabac_` until
 * `finish_slice` ends the arithmetic code and appends them to `bits_`, where the slice header must
 * already stand.
 */
#include <cstdlib>

#include "codec/common/cabac_syntax.h"
#include "codec/encoder/cabac_encoder.h"
#include "codec/encoder/macroblock_writer.h"

namespace PYM::Codec {
namespace {

class CabacWriter final : public MacroblockWriter {
public:
    // `cabac_` sets up its contexts from the slice here, so the slice's type, quantiser and table
    // choice must be settled beforehand.
    CabacWriter(CodecInstance& codec, BitWriter& bits)
        : MacroblockWriter(codec), bits_(bits), slice_type_(codec.slice.slice_type), cabac_(codec.slice) {}

    int finish_slice() override {
        // This completes the bytes, stop bit included, so it must precede `bytes()` and no
        // trailing bits follow. The slice header may end within a byte, which is filled with ones
        // before the data.
        cabac_.encode_terminate(true);
        bits_.align(true);
        for (uint8_t byte : cabac_.bytes()) bits_.put_bits(byte, 8);
        write_zero_words();
        return slice_type_ == SliceType::I ? 0 : cabac_.choose_init_idc(codec_.slice);
    }

private:
    /// Pads a slice that packs more bins into a byte than a decoder has to cope with (H.264 clause 7.4.2.10).
    void write_zero_words() {
        // With one macroblock and 416 bins, 3 x (416 - 96) / 32 gives 30 bytes; if 24 are written,
        // two words follow. Escaping puts a byte between two words, so each counts as three. A
        // negative result adds none.
        const int64_t least_bytes = 3 * (cabac_.bin_count() - 96 * codec_.sps.mb_count()) / 32;
        const int64_t words = (least_bytes - static_cast<int64_t>(bits_.bytes_written())) / 3;
        for (int64_t i = 0; i < words; ++i) bits_.put_bits(0, 16);
    }

    void write_skip(bool skipped) override {
        if (mb_.mb_index > 0) cabac_.encode_terminate(false);  // the macroblock before did not end the slice
        if (slice_type_ != SliceType::I)
            cabac_.encode_decision(mb_skip_flag_context(mb_, slice_type_), skipped);
    }

    void write_mb_type(int type) override {
        const int first_intra = first_intra_type(slice_type_);
        // In P and B slices all intra types share one prefix, the entry at `first_intra`; the
        // intra bins then tell them apart.
        if (slice_type_ != SliceType::I)
            encode_type(mb_type_binarization(mb_, slice_type_), std::min(type, first_intra));
        if (type >= first_intra) encode_intra_type(type - first_intra);
    }

    void write_sub_mb_type(int type) override { encode_type(sub_mb_type_binarization(slice_type_), type); }

    void write_intra4x4_mode(int coded) override {
        cabac_.encode_decision(kPrevIntra4x4PredModeContext, coded == kPredictedMode);
        if (coded == kPredictedMode) return;
        // The lowest bit goes first: 6 is coded as 0, 1, 1.
        for (int bit = 0; bit < 3; ++bit)
            cabac_.encode_decision(kRemIntra4x4PredModeContext, coded >> bit & 1);
    }

    void write_chroma_pred_mode() override {
        encode_unary(chroma_pred_mode_binarization(mb_), mb_.info->chroma_mode);
    }

    void write_ref_idx(int list, Partition part, int ref) override {
        encode_unary(ref_idx_binarization(mb_, list, part), ref);
    }

    void write_mvd(int list, Partition part, std::array<int, 2> mvd) override {
        for (int axis = 0; axis < 2; ++axis)
            write_mvd_component(mvd_binarization(mb_, list, part, axis), mvd[axis]);
        // Later partitions and macroblocks choose their contexts by the size of these differences.
        remember_mvd(mb_, list, part, mvd);
    }

    void write_mvd_component(const UnaryBinarization& prefix, int difference) {
        encode_escaped(prefix, kMvdSuffixOrder, std::abs(difference));
        if (difference != 0) cabac_.encode_bypass(difference < 0);
    }

    void write_cbp() override {
        write_cbp_luma();
        write_cbp_chroma();
    }

    void write_cbp_luma() {
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            cabac_.encode_decision(luma_pattern_context(mb_, quadrant),
                                   mb_.info->luma_pattern >> quadrant & 1);
        }
    }

    void write_cbp_chroma() {
        // No chroma gives 0, DC alone gives 1 0, and DC with AC gives 1 1.
        for (ChromaPattern pattern : {kChromaDcOnly, kChromaDcAndAc}) {
            cabac_.encode_decision(chroma_pattern_context(mb_, pattern), mb_.info->chroma_pattern >= pattern);
            if (mb_.info->chroma_pattern < pattern) break;
        }
    }

    // A single 0 bin says that the quantiser stays the same.
    void write_mb_qp_delta() override { cabac_.encode_decision(kMbQpDeltaContext, false); }

    // Levels 5, 0, -1 and then zeros, with a count of 2, give the coded flag 1, then significant 1
    // and last 0, significant 0, significant 1 and last 1. The levels follow in reverse, -1 before
    // 5. The count must equal the number of non-zero levels, or the scan would stop early or run
    // past the block.
    void write_residual_block(ResidualBlock residual, const int16_t* levels) override {
        ResidualContexts contexts(mb_, residual);
        int remaining = mb_.info->counts[residual.block];
        cabac_.encode_decision(contexts.coded_block_flag(), remaining > 0);

        SmallList<int16_t, 16> significant;
        for (int position = 0; remaining > 0; ++position) {
            // If the scan gets to the final position, a level must be there, so neither flag is
            // coded.
            const bool is_implied = position == residual.size() - 1;
            if (!is_implied)
                cabac_.encode_decision(contexts.significant_coeff_flag(position), levels[position] != 0);
            if (levels[position] == 0) continue;
            significant.push_back(levels[position]);
            --remaining;
            if (!is_implied)
                cabac_.encode_decision(contexts.last_significant_coeff_flag(position), remaining == 0);
        }
        for (int i = significant.size() - 1; i >= 0; --i) {
            const int magnitude = std::abs(significant[i]);
            encode_escaped(contexts.coeff_abs_level_minus1(), 0, magnitude - 1);
            // Counted after coding, because the contexts of a level depend only on those already
            // coded.
            contexts.count_level(magnitude);
            cabac_.encode_bypass(significant[i] < 0);
        }
    }

    void encode_type(const TypeBinarization& binarization, int type) {
        const CodeWord bins = binarization.bins[type];
        // Some contexts depend on bin 1, which a decoder knows only from bin 2 on.
        for (int i = 0; i < bins.length; ++i)
            cabac_.encode_decision(binarization.context(i, i > 1 && bins.bit(1)), bins.bit(i));
    }

    void encode_intra_type(int type) {
        const IntraTypeContexts contexts = intra_type_contexts(mb_, slice_type_);
        cabac_.encode_decision(contexts.is_not_4x4, type != kIntra4x4Type);
        if (type == kIntra4x4Type) return;
        cabac_.encode_terminate(false);  // not I_PCM
        const Intra16x16Type intra = Intra16x16Type::from_type(type);
        cabac_.encode_decision(contexts.has_luma_ac, intra.has_luma_ac);
        cabac_.encode_decision(contexts.has_chroma, intra.chroma_pattern != kNoChroma);
        if (intra.chroma_pattern != kNoChroma) {
            cabac_.encode_decision(contexts.has_chroma_ac, intra.chroma_pattern == kChromaDcAndAc);
        }
        cabac_.encode_decision(contexts.mode_high, intra.mode / 2);
        cabac_.encode_decision(contexts.mode_low, intra.mode % 2);
    }

    // Writes `value` ones and a closing 0, which is left out at the limit: with a limit of 3, 2
    // gives 110 and 3 gives 111.
    void encode_unary(const UnaryBinarization& binarization, int value) {
        for (int i = 0; i <= value && i < binarization.limit; ++i)
            cabac_.encode_decision(binarization.context(i), i < value);
    }

    /// A unary prefix and, at its limit, an Exp-Golomb suffix.
    void encode_escaped(const UnaryBinarization& prefix, int order, int value) {
        encode_unary(prefix, value);
        int rest = value - prefix.limit;
        if (rest < 0) return;
        // Each 1 takes off a group of 2^order values and doubles the next group. From order 3, a
        // rest of 10 gives 1, leaving 2 at order 4, then 0 and the four bits 0010.
        for (; rest >= 1 << order; rest -= 1 << order++) cabac_.encode_bypass(true);
        cabac_.encode_bypass(false);
        while (order > 0) cabac_.encode_bypass(rest >> --order & 1);
    }

    BitWriter& bits_;
    SliceType slice_type_;
    CabacEncoder cabac_;
};

}  // namespace

// The writer keeps references to both arguments, so they must outlive it.
std::unique_ptr<MacroblockWriter> make_cabac_writer(CodecInstance& codec, BitWriter& bits) {
    return std::make_unique<CabacWriter>(codec, bits);
}

}  // namespace PYM::Codec
