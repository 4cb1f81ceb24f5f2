/*
 * Reads macroblock syntax from variable-length codes, mostly Exp-Golomb codes taken straight from
 * BitReader. Residual blocks use lookup tables built at compile time: a token gives the number of
 * levels, then come the levels themselves, the total of zeros and the runs between levels, each
 * step choosing its table from the results before it. Skipped macroblocks are coded as runs, so
 * skip_run_ carries state from one macroblock to the next.
 */
#include "codec/common/cavlc.h"
#include "codec/decoder/macroblock_parser.h"

namespace PYM::Codec {
namespace {

/// Finds a code in one step, from its leading zeros and the few bits after its first 1.
class CodeReader {
public:
    constexpr CodeReader() = default;
    // A length of 0 marks a symbol without a code. Its entries stay at length 0, by which read()
    // recognises bits that match nothing.
    constexpr explicit CodeReader(std::span<const CodeWord> codes) {
        for (size_t symbol = 0; symbol < codes.size(); ++symbol) {
            if (codes[symbol].length != 0) enter(codes[symbol], static_cast<uint8_t>(symbol));
        }
    }

    int read(BitReader& bits) const {
        const uint32_t ahead = bits.peek_bits(32);
        // The cap keeps the row inside the table when all 32 bits are zero, as they can be past
        // the end of the unit.
        const int zeros = std::min(std::countl_zero(ahead), kLongestCode);
        const Entry entry = entries_[zeros * kTails + (ahead << zeros << 1 >> (32 - kTailBits))];
        require(entry.length != 0, "code in no table");
        bits.skip(entry.length);
        return entry.symbol;
    }

private:
    static constexpr int kLongestCode = 16;
    static constexpr int kTailBits = 5;
    static constexpr int kTails = 1 << kTailBits;

    struct Entry {
        uint8_t symbol = 0;
        uint8_t length = 0;
    };

    // Fills each entry whose tail begins with the code's bits after its first 1. The code 00101
    // has two zeros, so row 2; its tail 01 leaves three free bits, so it takes the 8 entries from
    // 8 to 15 of that row. A code may have at most kTailBits bits after its first 1, or its span
    // would shrink to nothing.
    constexpr void enter(CodeWord code, uint8_t symbol) {
        const int significant = std::bit_width(code.bits);
        const int row = (code.length - significant) * kTails;
        // A code of zeros alone also stands for all longer runs of zeros.
        const int span =
            significant == 0 ? static_cast<int>(entries_.size()) - row : kTails >> (significant - 1);
        const int first = row + code.bits * span % kTails;
        for (int i = first; i < first + span; ++i) entries_[i] = {symbol, static_cast<uint8_t>(code.length)};
    }

    std::array<Entry, (kLongestCode + 1) * kTails> entries_{};
};

template <typename Table, size_t Count>
constexpr std::array<CodeReader, Count> readers_for(const std::array<Table, Count>& tables) {
    std::array<CodeReader, Count> readers;
    for (size_t i = 0; i < Count; ++i) readers[i] = CodeReader(tables[i]);
    return readers;
}

constexpr auto kCoeffTokenReaders = readers_for(kCoeffTokenCodes);
constexpr auto kTotalZerosReaders = readers_for(kTotalZerosCodes);
constexpr auto kChromaDcTotalZerosReaders = readers_for(kChromaDcTotalZerosCodes);
constexpr auto kRunBeforeReaders = readers_for(kRunBeforeCodes);

class CavlcParser final : public MacroblockParser {
public:
    // The end moves before the stop bit, so a macroblock that reads into the trailing bits throws
    // instead of taking them for syntax.
    CavlcParser(CodecInstance& codec, BitReader& bits) : MacroblockParser(codec), bits_(bits) {
        bits.exclude_trailing_bits();
    }

private:
    static constexpr int kNoRun = -1;

    bool decode_mb_skip_flag() override {
        // A run is read once and counted down. A run of 2 answers true, true, false; the last
        // decrement leaves -1, which is kNoRun, so the call after the coded macroblock reads a new
        // run. The limit lets a run reach the end of the picture but not pass it.
        if (skip_run_ == kNoRun)
            skip_run_ = bits_.get_ue(codec_.sps.mb_count() - mb_.mb_index, "skip run past the picture");
        return skip_run_-- > 0;
    }

    int decode_mb_type() override {
        return bits_.get_ue(first_intra_type(codec_.slice.slice_type) + kIntraPcmType,
                            "mb_type out of range");
    }

    // The four P types and the B types of whole 8x8 blocks. Our form of B_8x8 has no place for smaller ones.
    int decode_sub_mb_type() override { return bits_.get_ue(3, "sub_mb_type out of range or unsupported"); }

    int decode_intra4x4_pred_mode() override {
        return bits_.get_flag() ? kPredictedMode : static_cast<int>(bits_.get_bits(3));
    }

    int decode_intra_chroma_pred_mode() override { return bits_.get_ue(3, "chroma mode out of range"); }

    uint32_t decode_ref_idx(int list, Partition) override {
        // Needs at least two active references, since get_te wants a range of 1 or more. With
        // exactly two, the index is a single inverted flag.
        return bits_.get_te(codec_.slice.num_ref_idx_active[list] - 1);
    }

    // Braces evaluate from left to right, which keeps the two components in stream order; function
    // arguments would not promise that.
    std::array<int, 2> decode_mvd(int, Partition) override { return {bits_.get_se(), bits_.get_se()}; }

    void decode_cbp() override {
        // The mapping depends on what mb_.info already holds, so this must come after the
        // macroblock's type is known.
        const PatternTable& patterns = pattern_table(*mb_.info);
        const uint8_t pattern =
            patterns[bits_.get_ue(static_cast<int>(patterns.size()) - 1, "pattern out of range")];
        // A pattern of 47 splits into luma 15 and chroma 2.
        mb_.info->luma_pattern = pattern % 16;
        mb_.info->chroma_pattern = pattern / 16;
    }

    bool decode_mb_qp_delta() override { return !bits_.get_flag(); }

    int read_residual_block(ResidualBlock residual, int16_t* levels) override {
        const int token = kCoeffTokenReaders[coeff_token_table(mb_, residual)].read(bits_);
        // A token of 13 means 3 levels, of which 1 is a trailing one.
        const int total_coeff = token / 4;
        if (total_coeff == 0) return 0;
        // Must precede read_total_zeros, which uses the count as a table index after ruling out a
        // full block only.
        require(total_coeff <= residual.size(), "too many levels");
        const Coefficients backwards = read_levels(total_coeff, token % 4);

        int zeros_left = read_total_zeros(residual, total_coeff);
        // Places levels from the highest frequency down. With 3 levels and 2 zeros, the first goes
        // to 2 + 2 = 4; a run of 1 puts the second at 1 + 1 = 2, and another run of 1 puts the
        // third at 0. The last level has no run, because the zeros left all lie before it.
        for (int i = 0; i < total_coeff; ++i) {
            const int levels_left = total_coeff - 1 - i;
            levels[levels_left + zeros_left] = backwards[i];
            if (levels_left == 0 || zeros_left == 0) continue;
            zeros_left -= kRunBeforeReaders[run_before_table(zeros_left)].read(bits_);
            // A negative count could place the next level before the start of the block.
            require(zeros_left >= 0, "run_before above the zeros left");
        }
        return total_coeff;
    }

    /// The non-zero levels, highest frequency first.
    Coefficients read_levels(int total_coeff, int trailing_ones) {
        Coefficients levels;
        // A trailing one has magnitude 1 by definition, so just its sign is coded.
        for (int i = 0; i < trailing_ones; ++i) levels[i] = bits_.get_flag() ? -1 : 1;
        LevelCoding coding(total_coeff, trailing_ones);
        for (int i = trailing_ones; i < total_coeff; ++i) {
            const int prefix = bits_.leading_zeros();
            require(prefix <= LevelCoding::kMaxPrefix, "level_prefix above 15");
            // The extra bit is the 1 that closes the prefix.
            bits_.skip(prefix + 1);
            const int suffix = static_cast<int>(bits_.get_bits(coding.suffix_size(prefix)));
            levels[i] = static_cast<int16_t>(coding.level_of(coding.first_code(prefix) + suffix));
            // The size of the next suffix adapts to the levels so far, so this cannot wait until
            // after the loop.
            coding.advance(levels[i]);
        }
        return levels;
    }

    int read_total_zeros(ResidualBlock residual, int total_coeff) {
        // A full block has no room for zeros and no code for them; the index below would also pass
        // the last table.
        if (total_coeff == residual.size()) return 0;
        const CodeReader& reader = residual.category == kChromaDc
                                       ? kChromaDcTotalZerosReaders[total_coeff - 1]
                                       : kTotalZerosReaders[total_coeff - 1];
        const int total_zeros = reader.read(bits_);
        // Blocks of 15 levels share the tables made for 16, which can yield one zero too many.
        require(total_coeff + total_zeros <= residual.size(), "too many zeros");
        return total_zeros;
    }

    BitReader& bits_;
    int skip_run_ = kNoRun;  ///< Macroblocks still to skip before a coded one.
};

}  // namespace

std::unique_ptr<MacroblockParser> make_cavlc_parser(CodecInstance& codec, BitReader& bits) {
    return std::make_unique<CavlcParser>(codec, bits);
}

}  // namespace PYM::Codec
