/*
 * Scales levels back to coefficients, inverts the DC Hadamard and 4x4 transforms, and adds the
 * residual to the picture. Scan-ordered levels are moved to raster order first, since the scales
 * and transforms go by raster position; the four chroma DC levels need no reordering. The
 * transforms work in int and narrow to 16 bits at the end.
 */
#include "codec/common/transform.h"

#include <cstring>

namespace PYM::Codec {
namespace {

constexpr ScaleTable kScales =
    spread_by_parity({{10, 13, 16}, {11, 14, 18}, {13, 16, 20}, {14, 18, 23}, {16, 20, 25}, {18, 23, 29}});

Coefficients unscan(const Coefficients& levels) {
    Coefficients block;
    for (int i = 0; i < 16; ++i) block[kZigZag[i]] = levels[i];
    return block;
}

}  // namespace

std::array<int, 16> inverse_hadamard_4x4(const Coefficients& block) {
    return transform_rows_and_columns(block, [](int& a, int& b, int& c, int& d) {
        const int sum_ab = a + b, sum_cd = c + d, difference_ab = a - b, difference_cd = c - d;
        // The parameters refer to the array itself, so all sums are taken before the first is
        // overwritten.
        a = sum_ab + sum_cd;
        b = sum_ab - sum_cd;
        c = difference_ab - difference_cd;
        d = difference_ab + difference_cd;
    });
}

Coefficients hadamard_2x2(const Coefficients& block) {
    const int a = block[0], b = block[1], c = block[2], d = block[3];
    return {static_cast<int16_t>(a + b + c + d), static_cast<int16_t>(a - b + c - d),
            static_cast<int16_t>(a + b - c - d), static_cast<int16_t>(a - b - c + d)};
}

Coefficients dequantize_4x4(const Coefficients& levels, int qp) {
    Coefficients block = unscan(levels);
    // The scale doubles every 6 steps of qp: at 28, row 4 and a factor of 16 turn a level of 2 at
    // position 0 into 2 * 16 * 16 = 512.
    const auto factor = static_cast<int16_t>(1 << qp / 6);
    for (int i = 0; i < 16; ++i) block[i] = static_cast<int16_t>(block[i] * kScales[qp % 6][i] * factor);
    return block;
}

Coefficients dequantize_luma_dc(const Coefficients& levels, int qp) {
    const std::array<int, 16> sums = inverse_hadamard_4x4(unscan(levels));
    const int64_t scale = kScales[qp % 6][0] << qp / 6;
    Coefficients dc;
    // Adding 2 rounds the division by 4: a sum of 3 at qp 0 gives (30 + 2) >> 2 = 8.
    for (int i = 0; i < 16; ++i) dc[i] = static_cast<int16_t>((sums[i] * scale + 2) >> 2);
    return dc;
}

Coefficients dequantize_chroma_dc(const Coefficients& levels, int qp) {
    const int scale = kScales[qp % 6][0] << qp / 6;
    Coefficients scaled{};
    // Each level loses its half before the sum: at qp 1, levels 1 and 1 become 5 each and add up
    // to 10, where scaling their sum gives 22 >> 1 = 11.
    for (int i = 0; i < 4; ++i) scaled[i] = static_cast<int16_t>(levels[i] * scale >> 1);
    return hadamard_2x2(scaled);
}

bool scales_chroma_dc_as_standard(int qp) {
    return (kScales[qp % 6][0] << qp / 6) % 2 == 0;
}

Coefficients inverse_dct_4x4(const Coefficients& coefficients) {
    const auto values = transform_rows_and_columns(coefficients, [](int& a, int& b, int& c, int& d) {
        const int even_sum = a + c, even_difference = a - c, odd_difference = (b >> 1) - d,
                  odd_sum = b + (d >> 1);
        a = even_sum + odd_sum;
        b = even_difference + odd_difference;
        c = even_difference - odd_difference;
        d = even_sum - odd_sum;
    });
    Coefficients residual;
    // The two passes leave the residual 64 times too large; adding 32 rounds the shift.
    for (int i = 0; i < 16; ++i) residual[i] = static_cast<int16_t>((values[i] + 32) >> 6);
    return residual;
}

void add_block(const Coefficients& residual, Samples block) {
    uint8_t samples[16];
    for (int y = 0; y < 4; ++y) std::memcpy(samples + 4 * y, block.row(y), 4);
    // Clipping follows the sum, so 250 + 10 gives 255 and 3 - 8 gives 0.
    for (int i = 0; i < 16; ++i) samples[i] = clip_sample(static_cast<int16_t>(samples[i] + residual[i]));
    for (int y = 0; y < 4; ++y) std::memcpy(block.row(y), samples + 4 * y, 4);
}

}  // namespace PYM::Codec
