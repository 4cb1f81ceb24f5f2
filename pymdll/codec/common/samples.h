/// Views of 8-bit samples and the operations on whole blocks of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace PYM::Codec {

/// The top-left sample of a plane or of a block in it. Whoever uses it knows the size.
template <typename Sample>
struct BasicSamples {
    Sample* data = nullptr;
    ptrdiff_t stride = 0;

    Sample* row(int y) const { return data + y * stride; }
    BasicSamples at(int x, int y) const { return {row(y) + x, stride}; }
    operator BasicSamples<const uint8_t>() const requires(!std::is_const_v<Sample>) { return {data, stride}; }
};
using Samples = BasicSamples<uint8_t>;
using ConstSamples = BasicSamples<const uint8_t>;

enum Component { kLuma, kCb, kCr };
inline constexpr std::array kComponents{kLuma, kCb, kCr};
inline constexpr std::array kChromaComponents{kCb, kCr};

/// A luma length or position in the units of the component's plane.
constexpr int scale_to(Component component, int luma_samples) {
    return component == kLuma ? luma_samples : luma_samples / 2;
}

/// The three planes of a 4:2:0 picture.
using Picture = std::array<ConstSamples, 3>;

/// The planes of a picture from the macroblock whose top-left luma sample is (x, y).
template <typename Planes>
Planes macroblock_planes(const Planes& planes, int x, int y) {
    return {planes[kLuma].at(x, y), planes[kCb].at(x / 2, y / 2), planes[kCr].at(x / 2, y / 2)};
}

/// The planes of a frame whose rows and planes follow each other without gaps.
template <typename Sample>
std::array<BasicSamples<Sample>, 3> packed_planes(Sample* frame, int width, int height) {
    Sample* cb = frame + ptrdiff_t{width} * height;
    Sample* cr = cb + ptrdiff_t{width / 2} * (height / 2);
    return {{{frame, width}, {cb, width / 2}, {cr, width / 2}}};
}

/// Bytes from one packed frame to the next.
constexpr size_t packed_size(int width, int height) {
    const size_t luma = static_cast<size_t>(width) * static_cast<size_t>(height);
    return luma + luma / 2;
}

/// Copies the top-left `width` x `height` of a picture into a packed frame of that size.
void pack_picture(const Picture& picture, int width, int height, uint8_t* frame);

/// Room for one predicted block.
struct BlockBuffer {
    alignas(16) uint8_t bytes[16 * 16];

    Samples samples() { return {bytes, 16}; }
};

/// Calls `body` with a block's width (2, 4, 8 or 16) as a constant, so that its rows compile to vector code.
template <typename Body>
void with_constant_width(int width, Body body) {
    switch (width) {
    case 16: return body(std::integral_constant<int, 16>{});
    case 8: return body(std::integral_constant<int, 8>{});
    case 4: return body(std::integral_constant<int, 4>{});
    default: return body(std::integral_constant<int, 2>{});
    }
}

template <typename Integer>
constexpr uint8_t clip_sample(Integer value) {
    return static_cast<uint8_t>(std::min<Integer>(std::max<Integer>(value, 0), 255));
}

void copy_block(ConstSamples source, Samples destination, int width, int height);

/// The mean of two blocks, rounded up. The destination may be one of them.
void average(ConstSamples a, ConstSamples b, Samples destination, int width, int height);

}  // namespace PYM::Codec
