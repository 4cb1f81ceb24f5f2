#pragma once

#include <cstddef>

#include "kelodicom/bitmap.h"

namespace dcmSDK {

/// Where things lie in a bitmap of one or three 8-bit channels.
struct BitmapLayout {
    static constexpr std::size_t kFileHeaderOffset = 2;
    static constexpr std::size_t kInfoHeaderOffset = kFileHeaderOffset + sizeof(ClBitMapFileHeader);
    static constexpr std::size_t kPaletteOffset = kInfoHeaderOffset + sizeof(ClBitMapInfoHeader);
    static constexpr std::size_t kPaletteEntries = 256;

    std::size_t width;
    std::size_t height;
    std::size_t channels;

    std::size_t PixelOffset() const {
        return kPaletteOffset + (channels == 1 ? kPaletteEntries * sizeof(ClRgbQuad) : 0);
    }
    std::size_t RowBytes() const { return width * channels; }
    std::size_t Stride() const { return (RowBytes() + 3) / 4 * 4; }
    std::size_t FileSize() const { return PixelOffset() + height * Stride(); }

    /// Of row `y` counted from the top; the bottom row is stored first.
    std::size_t RowOffset(std::size_t y) const { return PixelOffset() + (height - 1 - y) * Stride(); }
};

}  // namespace dcmSDK
