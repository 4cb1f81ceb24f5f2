/// Reads a grid of samples at real positions, in millimetres from its first sample.
///
/// The arithmetic is single precision. It works on differences between samples, so that a flat region is
/// answered exactly and truncation cannot turn 1000 into 999. Integer answers are truncated and saturated.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>

#include "core/samples.h"

namespace PYM {

/// Four floats that the compiler keeps in one vector register.
using Float4 = float __attribute__((vector_size(16)));

/// The weights of the taps at -1, 0, 1 and 2, as a cubic in the fraction t: element k holds the factors of
/// t^k.
using CubicKernel = std::array<Float4, 4>;

/// Catmull-Rom: passes through the samples, and overshoots at edges.
inline constexpr CubicKernel kInterpolatingKernel = {Float4{0, 1, 0, 0}, Float4{-0.5f, 0, 0.5f, 0},
                                                     Float4{1, -2.5f, 2, -0.5f},
                                                     Float4{-0.5f, 1.5f, -1.5f, 0.5f}};

/// The uniform cubic B-spline: blurs a little, and never overshoots.
inline constexpr CubicKernel kSmoothingKernel = {Float4{1.f / 6, 2.f / 3, 1.f / 6, 0},
                                                 Float4{-0.5f, 0, 0.5f, 0}, Float4{0.5f, -1, 0.5f, 0},
                                                 Float4{-1.f / 6, 0.5f, -0.5f, 1.f / 6}};

/// An oblique image is made in strips this wide, so that the voxels of one row are still cached for the next.
constexpr int kColumnsAtOnce = 32;

struct PymSamplerAxis {
    /// `count` samples, `spacing` millimetres and `step` elements apart.
    PymSamplerAxis(int count, float spacing, std::ptrdiff_t step)
        : last(count - 1),
          maximum(static_cast<float>(last) * spacing),
          inverseSpacing(1 / spacing),
          stride(step) {}

    bool Holds(float position) const { return position >= 0 && position <= maximum; }

    /// Whether the position is less than one sample outside the grid, where the cubic samplers still answer.
    bool Reaches(float position) const {
        const float index = position * inverseSpacing;
        return index > -1 && index < static_cast<float>(last + 1);
    }

    int last;
    float maximum;  ///< The last sample's position.
    float inverseSpacing;
    std::ptrdiff_t stride;
};

/// Borrows the first slice of an image whose samples are of type T. Positions outside it answer `fill`.
template <class T>
struct PymSampler2D {
    PymSampler2D(const PymImage& image, T outside)
        : x(image.width, image.spacing[0], 1),
          y(image.height, image.spacing[1], image.width),
          data(static_cast<const T*>(image.data)),
          fill(outside) {}

    PymSamplerAxis x;
    PymSamplerAxis y;
    const T* data;
    T fill;
};

template <class T>
struct PymSampler3D : PymSampler2D<T> {
    PymSampler3D(const PymImage& image, T outside)
        : PymSampler2D<T>(image, outside),
          z(image.depth, image.spacing[2], std::ptrdiff_t{image.width} * image.height) {}

    PymSamplerAxis z;
};

namespace sampling {

/// The two samples around a position that the axis holds, as offsets in elements.
struct LinearTaps {
    LinearTaps(const PymSamplerAxis& axis, float position) {
        const float index = position * axis.inverseSpacing;
        const int whole = index < static_cast<float>(axis.last) ? static_cast<int>(index) : axis.last;
        low = whole * axis.stride;
        high = whole < axis.last ? low + axis.stride : low;
        fraction = index - static_cast<float>(whole);
    }

    float Blend(float atLow, float atHigh) const { return atLow + fraction * (atHigh - atLow); }

    std::ptrdiff_t low;
    std::ptrdiff_t high;
    float fraction;
};

template <class T>
inline float Bilinear(const T* slice, const LinearTaps& x, const LinearTaps& y) {
    return y.Blend(x.Blend(slice[y.low + x.low], slice[y.low + x.high]),
                   x.Blend(slice[y.high + x.low], slice[y.high + x.high]));
}

/// The four samples around a position that the axis reaches; the edge sample stands in for those beyond it.
struct CubicTaps {
    CubicTaps(const PymSamplerAxis& axis, const CubicKernel& kernel, float position) {
        const float index = position * axis.inverseSpacing;
        const int whole = static_cast<int>(index);
        const float t = index - static_cast<float>(whole);
        weights = ((kernel[3] * t + kernel[2]) * t + kernel[1]) * t + kernel[0];
        offsets[1] = whole * axis.stride;
        offsets[0] = offsets[1] - (whole > 0 ? axis.stride : 0);
        offsets[2] = offsets[1] + (whole < axis.last ? axis.stride : 0);
        offsets[3] = offsets[2] + (whole + 1 < axis.last ? axis.stride : 0);
    }

    /// The weighted sum of `at(offset)` over the taps.
    template <class At>
    Float4 Blend(At at) const {
        return (at(offsets[0]) * weights[0] + at(offsets[1]) * weights[1]) +
               (at(offsets[2]) * weights[2] + at(offsets[3]) * weights[3]);
    }

    Float4 weights;
    std::array<std::ptrdiff_t, 4> offsets;
};

/// Four neighbouring samples.
template <class T>
inline Float4 LoadFour(const T* samples) {
    return Float4{float(samples[0]), float(samples[1]), float(samples[2]), float(samples[3])};
}

/// The same in four instructions, for the reformations, which read sixteen such runs for each pixel.
inline Float4 LoadFour(const int16_t* samples) {
    using Long2 = int64_t __attribute__((vector_size(16)));
    using Int4 = int32_t __attribute__((vector_size(16)));
    using Short8 = int16_t __attribute__((vector_size(16)));
    int64_t run;
    std::memcpy(&run, samples, sizeof run);
    const auto packed = reinterpret_cast<Short8>(Long2{run, 0});
    const auto doubled =
        reinterpret_cast<Int4>(__builtin_shufflevector(packed, packed, 0, 0, 1, 1, 2, 2, 3, 3));
    return __builtin_convertvector(doubled >> 16, Float4);
}

/// Weights along x what `blendRows` makes of the rows' four taps. It is given the function that loads the
/// taps of the row at an offset; `centreRow` is the offset of the row that holds the position.
template <class T, class BlendRows>
inline T Cubic(const T* data, const CubicTaps& x, std::ptrdiff_t centreRow, BlendRows blendRows) {
    const auto& at = x.offsets;
    const float centre = data[centreRow + at[1]];
    const auto inner = [&](std::ptrdiff_t row) { return LoadFour(data + row + at[0]) - centre; };
    const auto edge = [&](std::ptrdiff_t row) {
        const T taps[] = {data[row + at[0]], data[row + at[1]], data[row + at[2]], data[row + at[3]]};
        return LoadFour(taps) - centre;
    };
    const Float4 terms = x.weights * (at[3] - at[0] == 3 ? blendRows(inner) : blendRows(edge));
    return ToSample<T>(centre + ((terms[0] + terms[2]) + (terms[1] + terms[3])));
}

}  // namespace sampling

template <class T>
inline T pymSampleLinear2D(const PymSampler2D<T>& grid, float x, float y) {
    if (!grid.x.Holds(x) || !grid.y.Holds(y)) return grid.fill;
    return ToSample<T>(sampling::Bilinear(grid.data, {grid.x, x}, {grid.y, y}));
}

/// The value at a position that the grid holds, not yet truncated.
template <class T>
inline float SampleTrilinear(const PymSampler3D<T>& grid, float x, float y, float z) {
    const sampling::LinearTaps columns(grid.x, x), rows(grid.y, y), slices(grid.z, z);
    return slices.Blend(sampling::Bilinear(grid.data + slices.low, columns, rows),
                        sampling::Bilinear(grid.data + slices.high, columns, rows));
}

template <class T>
inline T pymSampleLinear3D(const PymSampler3D<T>& grid, float x, float y, float z) {
    if (!grid.x.Holds(x) || !grid.y.Holds(y) || !grid.z.Holds(z)) return grid.fill;
    return ToSample<T>(SampleTrilinear(grid, x, y, z));
}

template <class T>
inline T pymSampleCubic2D(const PymSampler2D<T>& grid, const CubicKernel& kernel, float x, float y) {
    if (!grid.x.Reaches(x) || !grid.y.Reaches(y)) return grid.fill;
    const sampling::CubicTaps columns(grid.x, kernel, x), rows(grid.y, kernel, y);
    return sampling::Cubic(grid.data, columns, rows.offsets[1], [&](auto load) { return rows.Blend(load); });
}

/// Flattened, since the compiler would otherwise call the nested blends and keep their sums in memory.
template <class T>
[[gnu::flatten]] inline T pymSampleCubic3D(const PymSampler3D<T>& grid, const CubicKernel& kernel, float x,
                                           float y, float z) {
    if (!grid.x.Reaches(x) || !grid.y.Reaches(y) || !grid.z.Reaches(z)) return grid.fill;
    const sampling::CubicTaps columns(grid.x, kernel, x), rows(grid.y, kernel, y), slices(grid.z, kernel, z);
    return sampling::Cubic(grid.data, columns, slices.offsets[1] + rows.offsets[1], [&](auto load) {
        return slices.Blend([&](std::ptrdiff_t slice) {
            return rows.Blend([&](std::ptrdiff_t row) { return load(slice + row); });
        });
    });
}

}  // namespace PYM
