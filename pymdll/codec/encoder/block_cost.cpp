#include "codec/encoder/block_cost.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "codec/common/lanes.h"

namespace PYM::Codec {
namespace {

/// Gathers narrow rows 16 samples at a time, the width of a vector instruction.
template <int Width, int Height>
Cost block_sad(ConstSamples a, ConstSamples b) {
    constexpr int kRows = 16 / Width;
    int sum = 0;
    for (int y = 0; y < Height; y += kRows) {
        const Bytes rows_a = load_rows<Width>(a.at(0, y));
        const Bytes rows_b = load_rows<Width>(b.at(0, y));
        const auto row_a = std::bit_cast<std::array<uint8_t, 16>>(rows_a);
        const auto row_b = std::bit_cast<std::array<uint8_t, 16>>(rows_b);
#pragma GCC unroll 1  // Unrolled, the loop is no longer vectorised.
        for (int x = 0; x < 16; ++x) sum += std::abs(row_a[x] - row_b[x]);
    }
    return sum;
}

/// The SATD of two 4x4 blocks that lie side by side in four rows, spread over the lanes.
[[gnu::always_inline]] inline Lanes satd_pair(std::array<Lanes, 4> rows) {
    const auto butterfly = [](Lanes& a, Lanes& b) { b = std::exchange(a, a + b) - b; };
    auto& [a, b, c, d] = rows;
    butterfly(a, b);
    butterfly(c, d);
    butterfly(a, c);
    butterfly(b, d);
    transpose_4x4_pair(a, b, c, d);
    butterfly(a, b);
    butterfly(c, d);
    // In place of the last butterfly and the halving: (|x + y| + |x - y|) / 2 is the larger of |x| and |y|.
    return max(abs(a), abs(c)) + max(abs(b), abs(d));
}

template <int Width, int Height>
Cost block_satd(ConstSamples a, ConstSamples b) {
    constexpr int kColumns = std::min(Width, 8);
    // A lane gains at most 2 x 8 x 255 from each of at most eight pairs, which fits 16 bits.
    Lanes sums{};
    for (int y = 0; y < Height; y += 4) {
        for (int x = 0; x < Width; x += kColumns) {
            const auto difference = [&](int row) {
                return load_lanes<kColumns>(a.row(y + row) + x) - load_lanes<kColumns>(b.row(y + row) + x);
            };
            sums += satd_pair({difference(0), difference(1), difference(2), difference(3)});
        }
    }
    return sum_of(sums);
}

template <size_t... Shapes>
constexpr std::pair<CostRoutines, CostRoutines> routines(std::index_sequence<Shapes...>) {
    return {{block_sad<kShapeWidths[Shapes], kShapeHeights[Shapes]>...},
            {block_satd<kShapeWidths[Shapes], kShapeHeights[Shapes]>...}};
}

}  // namespace

const CostRoutines sad = routines(std::make_index_sequence<kShapeCount>()).first;
const CostRoutines satd = routines(std::make_index_sequence<kShapeCount>()).second;

int lambda_for_qp(int qp) {
    return std::max(1, static_cast<int>(std::lround(std::exp2((qp - 12) / 6.0))));
}

}  // namespace PYM::Codec
