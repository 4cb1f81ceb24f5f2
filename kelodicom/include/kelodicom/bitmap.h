/// The Windows bitmap through which colour JPEG 2000 frames are decoded.
#pragma once

#include "keelbase/api.h"

namespace dcmSDK {

/// An 8-bit image: rows top to bottom without padding; three channels are blue, green, red.
struct ClImage {
    int32_t width;
    int32_t height;
    int32_t channels;  ///< 1 or 3.
    uint8_t* data;     ///< Allocated with array new.
};

/// What follows the two bytes "BM".
struct ClBitMapFileHeader {
    uint32_t fileSize;
    uint16_t reserved1;
    uint16_t reserved2;
    uint32_t pixelOffset;
};

struct ClBitMapInfoHeader {
    uint32_t headerSize;
    int32_t width;
    int32_t height;  ///< Positive: the bottom row comes first.
    uint16_t planes;
    uint16_t bitsPerPixel;
    uint32_t compression;
    uint32_t imageSize;
    int32_t xPixelsPerMeter;
    int32_t yPixelsPerMeter;
    uint32_t colorsUsed;
    uint32_t colorsImportant;
};

struct ClRgbQuad {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t reserved;
};

KIT_ASSERT_SIZE(ClImage, 24);
KIT_ASSERT_SIZE(ClBitMapFileHeader, 12);
KIT_ASSERT_SIZE(ClBitMapInfoHeader, 40);
KIT_ASSERT_SIZE(ClRgbQuad, 4);

}  // namespace dcmSDK
