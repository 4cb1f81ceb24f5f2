/*
 * Turns arithmetic-coded bins into the syntax elements that MacroblockParser asks for. The
 * overrides pick contexts from the macroblock state in mb_, read bins through cabac_ and build
 * values with shared helpers for types, unary prefixes and escapes. A decision changes both the
 * arithmetic state and the context it used, so the calls must keep the order of the syntax.
 * Patterns and vector differences go back into mb_, where later context choices find them.
 */
#include "codec/common/cabac_syntax.h"
#include "codec/decoder/cabac_decoder.h"
#include "codec/decoder/macroblock_parser.h"

namespace PYM::Codec {
namespace {

class CabacParser final : public MacroblockParser {
public:
    // `bits` must stand just past the slice header: building cabac_ aligns it and takes the first
    // nine bits at once. Both arguments must outlive the parser.
    CabacParser(CodecInstance& codec, BitReader& bits)
        : MacroblockParser(codec), slice_type_(codec.slice.slice_type), cabac_(bits, codec.slice) {}

private:
    bool decode_mb_skip_flag() override {
        return cabac_.decode_decision(mb_skip_flag_context(mb_, slice_type_));
    }

    int decode_mb_type() override {
        const int type =
            slice_type_ == SliceType::I ? 0 : decode_type(mb_type_binarization(mb_, slice_type_));
        // A type from the first intra type upwards is just a prefix; the intra type that follows
        // it is added.
        return type < first_intra_type(slice_type_) ? type : type + decode_intra_type();
    }

    int decode_sub_mb_type() override { return decode_type(sub_mb_type_binarization(slice_type_)); }

    int decode_intra4x4_pred_mode() override {
        if (cabac_.decode_decision(kPrevIntra4x4PredModeContext)) return kPredictedMode;
        int mode = 0;
        // The lowest bit comes first, so the bins 1, 1, 0 make mode 3.
        for (int bit = 0; bit < 3; ++bit) mode |= cabac_.decode_decision(kRemIntra4x4PredModeContext) << bit;
        return mode;
    }

    int decode_intra_chroma_pred_mode() override { return decode_unary(chroma_pred_mode_binarization(mb_)); }

    uint32_t decode_ref_idx(int list, Partition part) override {
        return decode_unary(ref_idx_binarization(mb_, list, part));
    }

    std::array<int, 2> decode_mvd(int list, Partition part) override {
        std::array<int, 2> mvd;
        for (int axis = 0; axis < 2; ++axis) {
            const int magnitude = decode_escaped(mvd_binarization(mb_, list, part, axis), kMvdSuffixOrder);
            // A zero difference has no sign bin; reading one would put all later bins out of step.
            mvd[axis] = magnitude != 0 && cabac_.decode_bypass() ? -magnitude : magnitude;
        }
        // H.264 picks the contexts of a vector difference from those of neighbouring blocks, so
        // this one is kept for the blocks after it.
        remember_mvd(mb_, list, part, mvd);
        return mvd;
    }

    void decode_cbp() override {
        decode_cbp_luma();
        decode_cbp_chroma();
    }

    void decode_cbp_luma() {
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            // The bit is stored at once because the next quadrant's context may depend on it. The
            // pattern must be zero on entry, as bits are only added.
            mb_.info->luma_pattern |= cabac_.decode_decision(luma_pattern_context(mb_, quadrant)) << quadrant;
        }
    }

    void decode_cbp_chroma() {
        for (ChromaPattern pattern : {kChromaDcOnly, kChromaDcAndAc}) {
            // A first bin of 0 leaves the pattern as it was, and a second bin of 0 leaves it at
            // kChromaDcOnly.
            if (!cabac_.decode_decision(chroma_pattern_context(mb_, pattern))) break;
            mb_.info->chroma_pattern = pattern;
        }
    }

    // Reads the first bin alone, which tells whether the delta is non-zero, not how large it is.
    bool decode_mb_qp_delta() override { return cabac_.decode_decision(kMbQpDeltaContext); }

    int read_residual_block(ResidualBlock residual, int16_t* levels) override {
        ResidualContexts contexts(mb_, residual);
        // Nothing is written to `levels` here, and later only the non-zero positions are, so the
        // others keep what the caller put there.
        if (!cabac_.decode_decision(contexts.coded_block_flag())) return 0;
        const SmallList<uint8_t, 16> positions = decode_significance_map(contexts, residual.size());
        // Levels are coded from the highest frequency down, and count_level must see each
        // magnitude before the context of the next is chosen.
        for (int i = positions.size() - 1; i >= 0; --i) {
            const int magnitude = 1 + decode_escaped(contexts.coeff_abs_level_minus1(), 0);
            contexts.count_level(magnitude);
            levels[positions[i]] = static_cast<int16_t>(cabac_.decode_bypass() ? -magnitude : magnitude);
        }
        return positions.size();
    }

    void end_macroblock() override {
        const bool is_last = mb_.mb_index + 1 == codec_.sps.mb_count();
        // The terminate bin has to be read after each macroblock. With 99 macroblocks it must be 0
        // for indexes 0 to 97 and 1 for 98.
        require(cabac_.decode_terminate() == is_last, "the slice does not end with the picture");
    }

    /// Every string of bins is, or leads to, one of the types.
    int decode_type(const TypeBinarization& binarization) {
        // The loop has no limit of its own: it relies on a complete table, since a gap in it could
        // keep the search going.
        for (CodeWord read;;) {
            const bool bin =
                cabac_.decode_decision(binarization.context(read.length, read.length > 1 && read.bit(1)));
            read.append(bin);
            const int type = index_of(binarization.bins, read);
            if (type < std::ssize(binarization.bins)) return type;
        }
    }

    int decode_intra_type() {
        const IntraTypeContexts contexts = intra_type_contexts(mb_, slice_type_);
        if (!cabac_.decode_decision(contexts.is_not_4x4)) return kIntra4x4Type;
        // PCM is announced by a terminate bin, which has a fixed range and no context, so
        // decode_decision cannot read it.
        if (cabac_.decode_terminate()) return kIntraPcmType;
        Intra16x16Type intra{};
        intra.has_luma_ac = cabac_.decode_decision(contexts.has_luma_ac);
        if (cabac_.decode_decision(contexts.has_chroma)) {
            intra.chroma_pattern =
                cabac_.decode_decision(contexts.has_chroma_ac) ? kChromaDcAndAc : kChromaDcOnly;
        }
        intra.mode = 2 * cabac_.decode_decision(contexts.mode_high);
        intra.mode += cabac_.decode_decision(contexts.mode_low);
        return intra.type();
    }

    /// The positions of the non-zero levels, rising.
    SmallList<uint8_t, 16> decode_significance_map(const ResidualContexts& contexts, int size) {
        SmallList<uint8_t, 16> positions;
        // The final position has no flags. If no earlier level was marked as the last, the final
        // one must be non-zero, because the coded block flag promised a level. For size 16, flags
        // cover 0 to 14 and 15 is inferred.
        for (uint8_t position = 0; position < size - 1; ++position) {
            if (!cabac_.decode_decision(contexts.significant_coeff_flag(position))) continue;
            positions.push_back(position);
            if (cabac_.decode_decision(contexts.last_significant_coeff_flag(position))) return positions;
        }
        positions.push_back(static_cast<uint8_t>(size - 1));
        return positions;
    }

    int decode_unary(const UnaryBinarization& binarization) {
        // A value at the limit has no closing 0: with a limit of 3, the bins 1, 1, 1 are the whole
        // code.
        int value = 0;
        while (value < binarization.limit && cabac_.decode_decision(binarization.context(value))) ++value;
        return value;
    }

    /// A unary prefix and, at its limit, an Exp-Golomb suffix.
    int decode_escaped(const UnaryBinarization& prefix, int order) {
        constexpr int kLongestSuffix = 16;  // No level or vector difference has more bits.
        int value = decode_unary(prefix);
        if (value < prefix.limit) return value;
        // Each 1 adds the current power of two and widens the suffix by a bit. With a limit of 14
        // and order 0, the bins 1, 0, 1 give 14 + 1, then a one-bit suffix of 1, so 16. The check
        // on `order` bounds both the loop and the shifts.
        while (cabac_.decode_bypass()) {
            value += 1 << order++;
            require(order <= kLongestSuffix, "endless Exp-Golomb code");
        }
        while (order > 0) value += cabac_.decode_bypass() << --order;
        return value;
    }

    SliceType slice_type_;
    CabacDecoder cabac_;
};

}  // namespace

std::unique_ptr<MacroblockParser> make_cabac_parser(CodecInstance& codec, BitReader& bits) {
    return std::make_unique<CabacParser>(codec, bits);
}

}  // namespace PYM::Codec
