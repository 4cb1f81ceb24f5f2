#include "codec/common/interpolation.h"

#include <vector>

#include "codec/common/lanes.h"

namespace PYM::Codec {
namespace {

/// The filter (1, -5, 20, 20, -5, 1) between `s[0]` and `s[step]`. Over 8-bit samples it fits 16 bits.
template <typename Sample>
int six_taps(const Sample* s, ptrdiff_t step) {
    const auto pair = [&](int before, int after) {
        return static_cast<int16_t>(s[before * step] + s[after * step]);
    };
    return pair(-2, 3) - 5 * pair(-1, 2) + 20 * pair(0, 1);
}

void interpolate_half(ConstSamples source, ptrdiff_t step, Samples destination, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = source.row(y);
        uint8_t* __restrict out = destination.row(y);
        for (int x = 0; x < width; ++x) {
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
    std::vector<int16_t> unrounded(width + 5);
    int16_t* __restrict vertical = unrounded.data() + 2;
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = source.row(y);
        uint8_t* __restrict out = destination.row(y);
        for (int x = -2; x < width + 3; ++x)
            vertical[x] = static_cast<int16_t>(six_taps(in + x, source.stride));
        for (int x = 0; x < width; ++x) {
            out[x] = clip_sample(static_cast<int16_t>((six_taps(vertical + x, 1) + 512) >> 10));
        }
    }
}

void interpolate_chroma(ConstSamples source, Samples destination, MotionVector mv, int width, int height) {
    const int16_t dx = mv.x & 7;
    const int16_t dy = mv.y & 7;
    if (dx == 0 && dy == 0) return copy_block(source, destination, width, height);
    // Narrow blocks work on eight columns too; the plane's border has room for that.
    const auto blend_row = [=](int y) {
        return load_lanes<8>(source.row(y)) * static_cast<int16_t>(8 - dx) + load_lanes<8>(source.row(y) + 1) * dx;
    };
    with_constant_width(width, [=](auto columns) {
        Lanes upper = blend_row(0);
        for (int y = 0; y < height; ++y) {
            const Lanes lower = blend_row(y + 1);
            store_lanes((upper * static_cast<int16_t>(8 - dy) + lower * dy + 32) >> 6, destination.row(y), std::min(columns(), 8));
            upper = lower;
        }
    });
}

}  // namespace PYM::Codec
