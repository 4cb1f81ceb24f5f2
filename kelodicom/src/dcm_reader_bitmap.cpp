/*
 * Copies an 8-bit or 24-bit bottom-up bitmap into tightly packed rows, top row first, once its
 * headers have been checked against the size given.
 */
#include <cstring>

#include "kelodicom/dcm_reader.h"
#include "src/bitmap_layout.h"

namespace dcmSDK {

ClImage* dcmReader::readBmp(const uint8_t* data, int size) {
    if (!data || size < int{BitmapLayout::kPaletteOffset} || data[0] != 'B' || data[1] != 'M') return nullptr;
    ClBitMapInfoHeader info;
    std::memcpy(&info, data + BitmapLayout::kInfoHeaderOffset, sizeof info);
    if (info.width <= 0 || info.height <= 0 || (info.bitsPerPixel != 8 && info.bitsPerPixel != 24))
        return nullptr;
    const BitmapLayout layout{std::size_t(info.width), std::size_t(info.height), info.bitsPerPixel / 8u};
    // Keeps the row copies below inside `data`, whatever size the header claims.
    if (layout.FileSize() > std::size_t(size)) return nullptr;

    auto pixels = std::make_unique_for_overwrite<uint8_t[]>(layout.height * layout.RowBytes());
    for (std::size_t y = 0; y < layout.height; ++y) {
        std::memcpy(&pixels[y * layout.RowBytes()], data + layout.RowOffset(y), layout.RowBytes());
    }
    // The caller owns both the image and its separately allocated samples.
    return new ClImage{info.width, info.height, info.bitsPerPixel / 8, pixels.release()};
}

}  // namespace dcmSDK
