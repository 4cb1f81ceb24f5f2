/*
 * Turns float samples into 32-bit pixels: it filters them, colours them through a window and a
 * table, blends a second layer over the first, and enlarges a coarse picture. Colouring and
 * blending each build a palette once per call and then shade groups of samples in parallel
 * batches. NaN marks a place without a sample: colouring puts the background there, blending
 * leaves the pixel as it was, and filtering keeps it NaN.
 */
#include "imaging/colouring.h"

#include <algorithm>
#include <cmath>

#include "imaging/lanes.h"
#include "imaging/parallel.h"

namespace glasspane {

using namespace KELOLUMAREX;

namespace {

/// An appearance as one look-up. It is sixteen times finer than a colour table, because the logarithm
/// spreads the window's first entry over many colours.
class Palette {
public:
    explicit Palette(const Appearance& appearance)
        : m_low(appearance.window.Low()), m_scale(kSteps / appearance.window.Span()) {
        for (int step = 0; step <= kSteps; ++step) m_pixels[step] = appearance.PixelAt(double(step) / kSteps);
    }

    Int4 operator()(Float4 samples) const {
        // All lanes are looked up before the caller replaces those that hold NaN, so the index has
        // to stay within 0 to kSteps for them too.
        const Int4 step = Truncate(ClampTo((samples - m_low) * m_scale, Splat(kSteps)));
        return Int4{m_pixels[step[0]], m_pixels[step[1]], m_pixels[step[2]], m_pixels[step[3]]};
    }

private:
    static constexpr int kSteps = 255 * 16;

    float m_low, m_scale;
    std::array<int32_t, kSteps + 1> m_pixels;
};

/// Replaces each group of pixels by `shade(samples, pixels)`.
template <class Shade>
void ShadeAll(std::span<const float> samples, uint32_t* pixels, const Shade& shade) {
    constexpr size_t kBatch = 8192;
    const auto shadeGroup = [&](size_t at, size_t count) {
        Float4 values{};
        Int4 group{};
        // Copying by count lets the same code take a last group that is not full; its spare lanes
        // stay zero and are not written back.
        std::memcpy(&values, &samples[at], count * sizeof(float));
        std::memcpy(&group, pixels + at, count * sizeof(uint32_t));
        group = shade(values, group);
        std::memcpy(pixels + at, &group, count * sizeof(uint32_t));
    };
    ParallelFor(static_cast<int>((samples.size() + kBatch - 1) / kBatch), [&](int batch) {
        size_t at = batch * kBatch;
        const size_t end = std::min(at + kBatch, samples.size());
        for (; at + kLanes <= end; at += kLanes) shadeGroup(at, kLanes);
        if (at < end) shadeGroup(at, end - at);
    });
}

/// `a` with the share `weight` / 256 of `b`, for one pixel or four.
template <class Pixels>
Pixels Mixed(Pixels a, Pixels b, uint32_t weight) {
    const auto channels = [&](uint32_t mask) {
        // Red and blue are computed together, since the gap between them takes up the products:
        // 255 * 256 + 128 still fits in 16 bits. The 128 rounds to nearest: 0 and 255 at weight
        // 128 give 32768 >> 8 = 128.
        return ((a & mask) * (256 - weight) + (b & mask) * weight + (mask & 0x010101) * 128) >> 8 & mask;
    };
    return channels(0xFF00FF) | channels(0x00FF00) | 0xFF000000;
}

struct FilterWeights {
    float edge, corner;  ///< The centre takes what is left of 1.
};

constexpr FilterWeights WeightsOf(KVE_ImageFilter filter) {
    switch (filter) {
    case KVEFilterMean: return {1.0f / 9, 1.0f / 9};
    case KVEFilterGauss: return {1.0f / 8, 1.0f / 16};
    // Four edges at -0.5 leave the centre a weight of 3.
    case KVEFilterSharpen: return {-0.5f, 0};
    default: return {0, 0};
    }
}

}  // namespace

ColourTable GreyTable() {
    ColourTable table;
    for (uint32_t grey = 0; grey < table.size(); ++grey) table[grey] = grey * 0x010101;
    return table;
}

ColourTable StretchedTable(std::span<const uint32_t> entries) {
    ColourTable table;
    // Takes the entry at the middle of each of 256 equal shares. 256 entries are copied one to
    // one; of two, the first fills places 0 to 127 and the second the rest. There must be at least
    // one entry.
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = entries[(2 * i + 1) * entries.size() / 512] & 0xFFFFFF;
    return table;
}

uint32_t Appearance::PixelAt(double t) const {
    // Keeps 0 and 1 in place and lifts what is between: t = 1/255 becomes log 2 / log 256 = 1/8,
    // and so reads entry 32 instead of 1.
    if (opacityMode == KVEOpacityLog) t = std::log1p(255 * t) / std::log(256.0);
    const uint32_t entry = table[static_cast<size_t>(t * 255 + 0.5)];
    return MakePixel(entry & 0xFF, entry >> 8 & 0xFF, entry >> 16 & 0xFF);
}

std::vector<float> Filtered(std::span<const float> samples, windowing::Size size, KVE_ImageFilter filter,
                            windowing::Size reach) {
    const FilterWeights weights = WeightsOf(filter);
    std::vector<float> result(samples.size());
    ParallelFor(size.height, [&](int y) {
        const auto rowAt = [&](int row) {
            return &samples[size_t(std::clamp(row, 0, size.height - 1)) * size.width];
        };
        // Beyond the border the outermost row or column is repeated.
        const float *above = rowAt(y - reach.height), *row = rowAt(y), *below = rowAt(y + reach.height);
        for (int x = 0; x < size.width; ++x) {
            const int left = std::max(x - reach.width, 0), right = std::min(x + reach.width, size.width - 1);
            // A missing neighbour counts as equal to the centre, so it neither spreads NaN nor
            // shifts the weights. If the centre itself is NaN, the sum below stays NaN.
            const auto rise = [&](float tap) { return std::isnan(tap) ? 0 : tap - row[x]; };
            const float edges = rise(above[x]) + rise(row[left]) + rise(row[right]) + rise(below[x]);
            const float corners =
                rise(above[left]) + rise(above[right]) + rise(below[left]) + rise(below[right]);
            result[size_t(y) * size.width + x] = row[x] + weights.edge * edges + weights.corner * corners;
        }
    });
    return result;
}

void Colour(std::span<const float> samples, const Appearance& appearance, uint32_t background,
            uint32_t* pixels) {
    const Palette palette(appearance);
    const Int4 outside = Int4{} + static_cast<int32_t>(background);
    ShadeAll(samples, pixels,
             [&](Float4 values, Int4) { return values == values ? palette(values) : outside; });
}

void Blend(std::span<const float> samples, const Appearance& appearance, double ratio, uint32_t* pixels) {
    using Pixel4 = uint32_t __attribute__((vector_size(16)));
    const Palette palette(appearance);
    // For a ratio from 0 to 1 this gives 0 to 256, and 256 replaces the pixel entirely.
    const auto weight = static_cast<uint32_t>(std::lround(ratio * 256));
    ShadeAll(samples, pixels, [&](Float4 values, Int4 under) {
        // A comparison of vectors works lane by lane, and NaN differs from itself, so each lane
        // chooses on its own.
        return values == values ? Int4(Mixed(Pixel4(under), Pixel4(palette(values)), weight)) : under;
    });
}

std::vector<uint32_t> Enlarged(std::span<const uint32_t> coarse, int coarseWidth, int factor,
                               windowing::Size size) {
    std::vector<uint32_t> pixels(size_t(size.width) * size.height);
    ParallelFor(size.height, [&](int y) {
        // Each pixel lies between two coarse rows and two coarse columns, so the grid must extend
        // one point past the last cell. A width of 10 at factor 4 reads columns 0 to 3. Row 5
        // mixes coarse rows 1 and 2 with weight 1 * 256 / 4 = 64, a quarter of the lower one.
        const uint32_t* above = &coarse[size_t(y / factor) * coarseWidth];
        const auto column = [&](int i) {
            return Mixed(above[i], above[i + coarseWidth], y % factor * 256 / factor);
        };
        uint32_t* out = &pixels[size_t(y) * size.width];
        uint32_t left = column(0);
        for (int i = 1, x = 0; x < size.width; ++i) {
            const uint32_t right = column(i);
            for (int part = 0; part < factor && x < size.width; ++part)
                out[x++] = Mixed(left, right, part * 256 / factor);
            // The right column of one cell is the left of the next, so each is mixed from its two
            // rows only once per line.
            left = right;
        }
    });
    return pixels;
}

}  // namespace glasspane
