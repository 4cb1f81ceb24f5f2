/*
 * Turns 4x4 blocks of samples into quantized levels by integer arithmetic alone. A residual from
 * `subtract_block` passes through `forward_dct_4x4` to `quantize_4x4`, which also puts the levels
 * in zigzag order. DC coefficients collected in a block of their own take a second transform, a
 * Hadamard, in `quantize_luma_dc` or `quantize_chroma_dc`.
 */
#include "codec/encoder/quantization.h"

#include <cstdlib>

#include "codec/common/lanes.h"

namespace PYM::Codec {
namespace {

// One row for each QP modulo 6. Every 6 steps of QP add a bit to the shift instead, which doubles
// the step size.
constexpr ScaleTable kMultipliers = spread_by_parity({{13107, 8066, 5243},
                                                      {11916, 7490, 4660},
                                                      {10082, 6554, 4194},
                                                      {9362, 5825, 3647},
                                                      {8192, 5243, 3355},
                                                      {7282, 4559, 2893}});

class Quantizer {
public:
    // The offset is below one half, so levels lean towards zero: a magnitude becomes 1 only from
    // about 2/3 of a step for intra, or 5/6 otherwise.
    Quantizer(int shift, Rounding rounding)
        : shift_(shift), offset_(rounding == Rounding::Intra ? (1 << shift) / 3 : (1 << shift) / 6) {}

    // Works on the magnitude so that both signs round alike. With shift 15, intra rounding and
    // multiplier 13107, 64 gives (838848 + 10922) >> 15 = 25, and -64 gives -25.
    int16_t operator()(int16_t coefficient, int16_t multiplier) const {
        const int16_t magnitude = std::max<int16_t>(coefficient, -coefficient);
        const auto level = static_cast<int16_t>((magnitude * multiplier + offset_) >> shift_);
        return coefficient < 0 ? -level : level;
    }

private:
    int shift_;
    int offset_;
};

Coefficients scan(const Coefficients& block) {
    Coefficients levels;
    for (int i = 0; i < 16; ++i) levels[i] = block[kZigZag[i]];
    return levels;
}

/// Halved, which brings the sums back within 16 bits.
Coefficients forward_hadamard_4x4(const Coefficients& dc) {
    // A Hadamard transform is its own inverse but for scale, so the same routine serves forwards.
    const std::array<int, 16> sums = inverse_hadamard_4x4(dc);
    Coefficients halved;
    for (int i = 0; i < 16; ++i) halved[i] = static_cast<int16_t>((sums[i] + 1) >> 1);
    return halved;
}

// The extra bit of shift removes a factor of 2 that either Hadamard leaves: the 4x4 one gains 4
// and is halved, the 2x2 one gains 2. All values are DC, so they share the multiplier of position
// 0.
Coefficients quantize_dc(Coefficients block, int qp, Rounding rounding) {
    const Quantizer quantize(16 + qp / 6, rounding);
    for (int16_t& value : block) value = quantize(value, kMultipliers[qp % 6][0]);
    return block;
}

}  // namespace

Coefficients subtract_block(ConstSamples source, ConstSamples prediction) {
    const auto minuend = std::bit_cast<std::array<uint8_t, 16>>(load_rows<4>(source));
    const auto subtrahend = std::bit_cast<std::array<uint8_t, 16>>(load_rows<4>(prediction));
    Coefficients residual;
    for (int i = 0; i < 16; ++i) residual[i] = static_cast<int16_t>(minuend[i] - subtrahend[i]);
    return residual;
}

// The gain differs by position, which the multipliers even out. A flat residual of 4 gives 64 in
// the first coefficient and 0 elsewhere.
Coefficients forward_dct_4x4(const Coefficients& residual) {
    const auto values = transform_rows_and_columns(residual, [](int& a, int& b, int& c, int& d) {
        const int outer_sum = a + d, inner_sum = b + c, outer_difference = a - d, inner_difference = b - c;
        a = outer_sum + inner_sum;
        b = 2 * outer_difference + inner_difference;
        c = outer_sum - inner_sum;
        d = outer_difference - 2 * inner_difference;
    });
    Coefficients coefficients;
    std::ranges::copy(values, coefficients.begin());
    return coefficients;
}

Coefficients quantize_4x4(const Coefficients& coefficients, int qp, Rounding rounding) {
    const Quantizer quantize(15 + qp / 6, rounding);
    Coefficients block;
    for (int i = 0; i < 16; ++i) block[i] = quantize(coefficients[i], kMultipliers[qp % 6][i]);
    return block == Coefficients{} ? block : scan(block);
}

// A sample weighs most, 2 x 2, at a position whose coordinates are both odd.
bool quantizes_to_nothing(int sad, int qp, Rounding rounding) {
    constexpr int kOddPosition = 5;
    // At QP 0 with intra rounding, a SAD of 1 gives (4 x 5243 + 10922) >> 15 = 0, but a SAD of 2
    // gives 1.
    const auto largest = static_cast<int16_t>(std::min(4 * sad, INT16_MAX));
    return Quantizer(15 + qp / 6, rounding)(largest, kMultipliers[qp % 6][kOddPosition]) == 0;
}

// Only Intra 16x16 macroblocks code luma DC separately, hence the fixed intra rounding.
Coefficients quantize_luma_dc(const Coefficients& dc, int qp) {
    return scan(quantize_dc(forward_hadamard_4x4(dc), qp, Rounding::Intra));
}

Coefficients quantize_chroma_dc(const Coefficients& dc, int qp, Rounding rounding) {
    return quantize_dc(hadamard_2x2(dc), qp, rounding);
}

}  // namespace PYM::Codec
