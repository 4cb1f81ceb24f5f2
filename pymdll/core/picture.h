/// Pictures of RGB bytes.
#pragma once

#include <array>
#include <optional>

#include "pymdll/records.h"

namespace PYM {

/// Red, green and blue.
using Colour = std::array<uint8_t, 3>;

inline Colour ColourAt(const uint8_t* bytes) {
    return {bytes[0], bytes[1], bytes[2]};
}

inline uint8_t* PixelAt(const PymRGB8Image& picture, int64_t column, int64_t row) {
    return picture.data + 3 * (row * picture.width + column);
}

/// Paints the columns `left` to `right` of the rows `top` to `bottom`, as far as the picture has them.
void FillBox(PymRGB8Image& picture, int64_t left, int64_t top, int64_t right, int64_t bottom, Colour colour);

/// Makes `result` a picture of `width` x `height` that shows all of `image`, centred on `background`, and
/// returns the scale. Returns nothing and writes nothing when an argument is missing or empty.
std::optional<float> FitPicture(const PymRGB8Image* image, int width, int height, const uint8_t background[3],
                                PymRGB8Image* result);

}  // namespace PYM
