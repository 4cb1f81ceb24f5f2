#include "codec/common/samples.h"

#include <cstring>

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
            uint8_t mean[columns()];
            for (int x = 0; x < columns; ++x)
                mean[x] = static_cast<uint8_t>((a.row(y)[x] + b.row(y)[x] + 1) >> 1);
            std::memcpy(destination.row(y), mean, columns);
        }
    });
}

}  // namespace PYM::Codec
