/// A captured picture, and ways to find things in it. The origin is top left and y runs down.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "windowing/pixels.h"

namespace support {

struct Rgb {
    int r = 0, g = 0, b = 0;

    bool operator==(const Rgb&) const = default;
};

/// Chooses pixels by their colour.
using ColorTest = std::function<bool(Rgb)>;

/// No channel differs from the colour's by more than `tolerance`.
ColorTest Near(Rgb color, int tolerance = 40);
/// Every channel is at least `level`.
ColorTest Bright(int level = 200);
/// Not a grey: whatever is drawn in colour over a grey image, down to its antialiased edges.
ColorTest Colored();

/// A set of pixels. All zero when there are none.
struct Blob {
    int area = 0;
    windowing::Rect bounds;
    double x = 0, y = 0;  ///< The centroid; pixel (0, 0) has its centre at (0.5, 0.5).
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  ///< Top row first.

    /// From a capture's bytes, and from a window's 0xFFRRGGBB pixels.
    static Picture FromRgb(const uint8_t* bytes, windowing::Size size);
    static Picture FromPixels(const std::vector<uint32_t>& pixels, windowing::Size size);

    /// Throws outside the picture.
    Rgb At(int x, int y) const;
    /// The mean of the three channels.
    int Grey(int x, int y) const;

    /// All pixels that pass, connected or not.
    Blob Find(const ColorTest& test) const;
    /// The connected groups of those pixels (diagonals connect), largest first.
    std::vector<Blob> Blobs(const ColorTest& test) const;

    Picture Crop(windowing::Rect rect) const;
    Picture MirroredLeftRight() const;
    /// The largest difference in any channel of any pixel; 256 when the sizes differ.
    int Difference(const Picture& other) const;

    /// Writes a PNG file to look at.
    void Save(const std::string& path) const;

    bool operator==(const Picture&) const = default;
};

std::ostream& operator<<(std::ostream& stream, Rgb color);
std::ostream& operator<<(std::ostream& stream, const Picture& picture);

}  // namespace support
