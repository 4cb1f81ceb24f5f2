/// From samples to pixels. A sample that is not a number lies outside the image; pixels are 0xFFRRGGBB.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "glasspane/view_properties.h"
#include "windowing/pixels.h"

namespace glasspane {

using ColourTable = std::array<uint32_t, 256>;  ///< 0x00BBGGRR

ColourTable GreyTable();

/// A table of any length but 0, stretched to 256 entries.
ColourTable StretchedTable(std::span<const uint32_t> entries);

constexpr uint32_t MakePixel(uint32_t red, uint32_t green, uint32_t blue) {
    return 0xFF000000 | red << 16 | green << 8 | blue;
}

/// The values that are spread over the colour table. Neither needs to be a whole number: samples stored as
/// SUVs are windowed in fractions of one.
struct ValueWindow {
    double width = 256;
    double level = 128;

    bool operator==(const ValueWindow&) const = default;

    float Low() const { return static_cast<float>(level - std::max(width, 0.0) / 2.0); }
    /// A window without width is a threshold at its level.
    float Span() const { return width > 0 ? static_cast<float>(width) : 1e-6f; }
};

/// How the values of one image become colours.
struct Appearance {
    ValueWindow window;
    KELOLUMAREX::KVE_ImageFilter filter = KELOLUMAREX::KVEFilterNone;
    KELOLUMAREX::KVE_OpacityMode opacityMode = KELOLUMAREX::KVEOpacityLinear;
    ColourTable table = GreyTable();

    bool operator==(const Appearance&) const = default;

    /// The pixel for the place `t`, 0 to 1, in the window.
    uint32_t PixelAt(double t) const;
};

/// A 3 x 3 filter whose taps lie `reach` pixels apart. With the size of a voxel for that, the filter looks
/// the same at every zoom.
std::vector<float> Filtered(std::span<const float> samples, windowing::Size size,
                            KELOLUMAREX::KVE_ImageFilter filter, windowing::Size reach);

void Colour(std::span<const float> samples, const Appearance& appearance, uint32_t background,
            uint32_t* pixels);

/// Mixes the share `ratio` of the samples' colours into the pixels.
void Blend(std::span<const float> samples, const Appearance& appearance, double ratio, uint32_t* pixels);

/// Enlarges a picture `factor` times about its top left pixel, linearly. `coarse` must cover the result.
std::vector<uint32_t> Enlarged(std::span<const uint32_t> coarse, int coarseWidth, int factor,
                               windowing::Size size);

}  // namespace glasspane
