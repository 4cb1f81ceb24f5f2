/// Eight 16-bit values worked on at once, for the loops that the compiler does not vectorise by itself. These
/// are the vector types of GCC and Clang, so they serve any little-endian processor.
#pragma once

#include <bit>
#include <cstring>

#include "codec/common/samples.h"

namespace PYM::Codec {

static_assert(std::endian::native == std::endian::little);

using Lanes = int16_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(16)));
using Words = uint32_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));

inline Lanes min(Lanes a, Lanes b) {
    return a < b ? a : b;
}
inline Lanes max(Lanes a, Lanes b) {
    return a > b ? a : b;
}
inline Lanes abs(Lanes a) {
    return max(a, -a);
}

inline Lanes clamp(Lanes a, Lanes least, Lanes most) {
    return min(max(a, least), most);
}
inline Lanes clip_samples(Lanes a) {
    return clamp(a, Lanes{}, Lanes{} + 255);
}

/// The lanes must not be negative.
inline uint32_t sum_of(Lanes lanes) {
    Words sums = (Words(lanes) & 0xffff) + (Words(lanes) >> 16);
    sums += __builtin_shufflevector(sums, sums, 2, 3, 0, 1);
    return sums[0] + sums[1];
}

template <typename Integer>
Integer load(const uint8_t* bytes) {
    Integer value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// 2, 4, 8 or 16 samples, followed by zeros.
template <int Count>
Bytes load_bytes(const uint8_t* samples) {
    if constexpr (Count == 16) return load<Bytes>(samples);
    if constexpr (Count == 8) return Bytes(Halves{load<uint64_t>(samples)});
    return Bytes(Words{Count == 4 ? load<uint32_t>(samples) : load<uint16_t>(samples)});
}

/// 4 or 8 samples, one a lane, followed by zeros.
template <int Count>
Lanes load_lanes(const uint8_t* samples) {
    const Bytes bytes = load_bytes<Count>(samples);
    return Lanes(
        __builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

/// The first `count` lanes, which each hold a sample.
inline void store_lanes(Lanes lanes, uint8_t* samples, int count = 8) {
    const Bytes even = __builtin_shufflevector(Bytes(lanes), Bytes(lanes), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18,
                                               20, 22, 24, 26, 28, 30);
    std::memcpy(samples, &even, count);
}

/// As many rows of a block 4, 8 or 16 wide as make 16 samples.
template <int Width>
Bytes load_rows(ConstSamples block) {
    if constexpr (Width == 16) {
        return load<Bytes>(block.data);
    } else if constexpr (Width == 8) {
        return Bytes(Halves{load<uint64_t>(block.row(0)), load<uint64_t>(block.row(1))});
    } else {
        return Bytes(Words{load<uint32_t>(block.row(0)), load<uint32_t>(block.row(1)),
                           load<uint32_t>(block.row(2)), load<uint32_t>(block.row(3))});
    }
}

/// Shuffles two vectors like cards, `Run` lanes at a time: `a` becomes their first halves, `b` their second.
template <int Run>
void interleave(Lanes& a, Lanes& b) {
    const Lanes x = a, y = b;
    if constexpr (Run == 1) {
        a = __builtin_shufflevector(x, y, 0, 8, 1, 9, 2, 10, 3, 11);
        b = __builtin_shufflevector(x, y, 4, 12, 5, 13, 6, 14, 7, 15);
    } else if constexpr (Run == 2) {
        a = Lanes(__builtin_shufflevector(Words(x), Words(y), 0, 4, 1, 5));
        b = Lanes(__builtin_shufflevector(Words(x), Words(y), 2, 6, 3, 7));
    } else {
        a = Lanes(__builtin_shufflevector(Halves(x), Halves(y), 0, 2));
        b = Lanes(__builtin_shufflevector(Halves(x), Halves(y), 1, 3));
    }
}

/// Transposes each of the two 4x4 blocks that lie side by side in four rows.
inline void transpose_4x4_pair(Lanes& a, Lanes& b, Lanes& c, Lanes& d) {
    interleave<1>(a, b);
    interleave<1>(c, d);
    interleave<2>(a, c);
    interleave<2>(b, d);
    interleave<4>(a, b);
    interleave<4>(c, d);
}

inline void transpose_8x8(std::array<Lanes, 8>& rows) {
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 4; ++i) interleave<1>(rows[i], rows[i + 4]);
        rows = {rows[0], rows[4], rows[1], rows[5], rows[2], rows[6], rows[3], rows[7]};
    }
}

}  // namespace PYM::Codec
