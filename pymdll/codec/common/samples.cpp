/*
 * Copies and averages blocks of samples row by row, and packs a picture's planes into one frame
 * without gaps.
 */
#include "codec/common/samples.h"

#include <cstring>

#include "codec/common/lanes.h"

namespace PYM::Codec {

void pack_picture(const Picture& picture, int width, int height, uint8_t* frame) {
    const auto packed = packed_planes(frame, width, height);
    for (Component component : kComponents) {
        for (int y = 0; y < scale_to(component, height); ++y) {
            std::copy_n(picture[component].row(y), scale_to(component, width), packed[component].row(y));
        }
    }
}

void copy_block(ConstSamples source, Samples destination, int width, int height) {
    with_constant_width(width, [=](auto columns) {
        for (int y = 0; y < height; ++y) std::memcpy(destination.row(y), source.row(y), columns);
    });
}

void average(ConstSamples a, ConstSamples b, Samples destination, int width, int height) {
    with_constant_width(width, [=](auto columns) {
        for (int y = 0; y < height; ++y) {
            // Both rows are loaded before the store, which is what lets the destination be one of
            // the sources.
            const Bytes first = load_bytes<columns()>(a.row(y));
            const Bytes second = load_bytes<columns()>(b.row(y));
            // For 5 and 8, the OR and the XOR are both 13, and 13 - 6 = 7, the mean of 6.5 rounded
            // up.
            const Bytes mean =
                (first | second) - ((first ^ second) >> 1);  // (first + second + 1) / 2 within 8 bits
            std::memcpy(destination.row(y), &mean, columns);
        }
    });
}

}  // namespace PYM::Codec
