/*
 * Computes luma half samples with a six-tap filter, over areas of a plane, and chroma blocks by
 * weighting four neighbours. The horizontal and vertical filters share one loop and differ only in
 * the step between taps; the centre filter runs vertically, keeps the unrounded sums, and filters
 * those horizontally. Intermediate values stay within 16 bits so that the loops suit vectors of
 * narrow lanes.
 */
#include "codec/common/interpolation.h"

#include <vector>

#include "codec/common/lanes.h"

namespace PYM::Codec {
namespace {

/// The filter (1, -5, 20, 20, -5, 1) between `s[0]` and `s[step]`. It fits 16 bits.
int16_t six_taps(const uint8_t* s, ptrdiff_t step) {
    return static_cast<int16_t>(s[-2 * step] + s[3 * step] - 5 * (s[-step] + s[2 * step]) +
                                20 * (s[0] + s[step]));
}

/// The same filter over its own results, divided by 16 and rounded down. Dividing in stages is exact, and
/// keeps every step within 16 bits, so that a vector holds twice as many.
int16_t six_taps_over_16(const int16_t* s) {
    const auto narrow = [](int value) { return static_cast<int16_t>(value); };
    // With o, m and i for the outer, middle and inner sums, (o - 5m + 20i) / 16 equals ((o - m) /
    // 4 + i - m) / 4 + i.
    const int16_t outer = narrow(s[-2] + s[3]), middle = narrow(s[-1] + s[2]), inner = narrow(s[0] + s[1]);
    const int16_t u = narrow(outer - middle) >> 2, v = narrow(inner - middle);
    // This is the floor of (u + v) / 2 without forming the sum, which can reach 6630 + 26520 =
    // 33150 and overflow 16 bits.
    const int16_t half_sum = narrow((u & v) + ((u ^ v) >> 1));
    return narrow((half_sum >> 1) + inner);
}

void interpolate_half(ConstSamples source, ptrdiff_t step, Samples destination, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = source.row(y);
        uint8_t* __restrict out = destination.row(y);
        for (int x = 0; x < width; ++x) {
            // The taps add up to 32, hence the shift by 5. Sums run from -2550 to 10710, giving
            // -80 to 335, so clipping is needed.
            out[x] = clip_sample<int16_t>(static_cast<int16_t>(six_taps(in + x, step) + 16) >> 5);
        }
    }
}

}  // namespace

void interpolate_half_h(ConstSamples source, Samples destination, int width, int height) {
    interpolate_half(source, 1, destination, width, height);
}

void interpolate_half_v(ConstSamples source, Samples destination, int width, int height) {
    interpolate_half(source, source.stride, destination, width, height);
}

void interpolate_half_hv(ConstSamples source, Samples destination, int width, int height) {
    // Each row needs vertical results for 2 columns before it and 3 after it; the pointer is moved
    // by 2 so that index -2 is valid.
    std::vector<int16_t> unrounded(width + 5);
    int16_t* __restrict vertical = unrounded.data() + 2;
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = source.row(y);
        uint8_t* __restrict out = destination.row(y);
        for (int x = -2; x < width + 3; ++x) vertical[x] = six_taps(in + x, source.stride);
        for (int x = 0; x < width; ++x) {
            // The two passes scale by 32 * 32 = 1024: 16 is already divided out and the shift
            // removes the other 64.
            out[x] = clip_sample<int16_t>(static_cast<int16_t>(six_taps_over_16(vertical + x) + 32) >> 6);
        }
    }
}

void interpolate_chroma(ConstSamples source, Samples destination, MotionVector mv, int width, int height) {
    const int16_t dx = mv.x & 7;
    const int16_t dy = mv.y & 7;
    if (dx == 0 && dy == 0) return copy_block(source, destination, width, height);
    // Narrow blocks work on eight columns too; the plane's border has room for that.
    const auto blend_row = [=](int y) {
        // Samples 10 and 20 with dx = 2 give 10 * 6 + 20 * 2 = 100. If the row below gives 260 and
        // dy = 4, the result is (400 + 1040 + 32) >> 6 = 23.
        return load_lanes<8>(source.row(y)) * static_cast<int16_t>(8 - dx) +
               load_lanes<8>(source.row(y) + 1) * dx;
    };
    with_constant_width(width, [=](auto columns) {
        Lanes upper = blend_row(0);
        for (int y = 0; y < height; ++y) {
            const Lanes lower = blend_row(y + 1);
            // Eight columns are computed, but only the block's own are stored, so its neighbours
            // in the picture stay untouched.
            store_lanes((upper * static_cast<int16_t>(8 - dy) + lower * dy + 32) >> 6, destination.row(y),
                        std::min(columns(), 8));
            upper = lower;
        }
    });
}

}  // namespace PYM::Codec
