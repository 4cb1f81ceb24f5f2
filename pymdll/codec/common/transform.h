/// The inverse transforms and scaling of H.264 clause 8.5, with flat scaling lists. Results wrap to 16 bits,
/// which only a damaged stream makes them do.
#pragma once

#include "codec/common/samples.h"

namespace PYM::Codec {

/// A 4x4 block: levels in scan order, anything else in raster order. Chroma DC uses the first four entries.
using Coefficients = std::array<int16_t, 16>;

/// The raster position of each scan position.
inline constexpr std::array<uint8_t, 16> kZigZag{0, 1, 4, 8, 5, 2, 3, 6, 9, 12, 13, 10, 7, 11, 14, 15};

/// A factor for each qp % 6 and raster position.
using ScaleTable = std::array<Coefficients, 6>;

/// Spreads the factors for positions whose coordinates are both even, mixed, and both odd.
constexpr ScaleTable spread_by_parity(const int16_t (&factors)[6][3]) {
    ScaleTable table{};
    for (int row = 0; row < 6; ++row) {
        for (int i = 0; i < 16; ++i) table[row][i] = factors[row][(i & 1) + (i >> 2 & 1)];
    }
    return table;
}

/// Applies a transform of four values to the rows of a block and then to its columns.
template <typename Transform>
std::array<int, 16> transform_rows_and_columns(const Coefficients& block, Transform transform) {
    std::array<int, 16> values;
    for (int i = 0; i < 16; ++i) values[i] = block[i];
    for (int i = 0; i < 16; i += 4) transform(values[i], values[i + 1], values[i + 2], values[i + 3]);
    for (int i = 0; i < 4; ++i) transform(values[i], values[i + 4], values[i + 8], values[i + 12]);
    return values;
}

/// The Hadamard transforms of the DC values, unscaled. Each is its own inverse but for a factor.
std::array<int, 16> inverse_hadamard_4x4(const Coefficients& block);
Coefficients hadamard_2x2(const Coefficients& block);

/// From a block's levels to its transform coefficients.
Coefficients dequantize_4x4(const Coefficients& levels, int qp);

/// From the levels of a DC block to the DC coefficient of each 4x4 block, the inverse Hadamard included.
Coefficients dequantize_luma_dc(const Coefficients& levels, int qp);
/// Scales before the Hadamard transform, where the standard scales after it. That rounds differently at
/// qp 1 and 2 only, and stored streams rely on it.
Coefficients dequantize_chroma_dc(const Coefficients& levels, int qp);
/// Whether `dequantize_chroma_dc` gives the standard's coefficients at this qp: the scale is even.
bool scales_chroma_dc_as_standard(int qp);

/// From transform coefficients to the residual.
Coefficients inverse_dct_4x4(const Coefficients& coefficients);

/// Adds a residual to the prediction in place, clipping.
void add_block(const Coefficients& residual, Samples block);

}  // namespace PYM::Codec
