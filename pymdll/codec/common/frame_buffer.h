/// A picture being coded or kept as a reference.
#pragma once

#include <vector>

#include "codec/common/macroblock.h"
#include "codec/common/samples.h"

namespace PYM::Codec {

/// Samples with a border all round, zero at first.
class Plane {
public:
    Plane() = default;
    Plane(int width, int height, int border);

    Samples samples() { return {bytes_.data() + origin_, stride_}; }
    ConstSamples samples() const { return {bytes_.data() + origin_, stride_}; }

    /// Repeats the outermost samples across the border, whose first `filled` rings are already right.
    void pad_borders(int filled = 0);

    /// A block of at most a third of the border each way, with one more column and row. It may lie anywhere:
    /// far outside the picture nothing changes along an axis, so any position there reads the same.
    ConstSamples block_at(int x, int y) const {
        const int block = border_ / 3;
        return samples().at(std::clamp(x, -2 * block, width_ + block),
                            std::clamp(y, -2 * block, height_ + block));
    }

private:
    int width_ = 0;
    int height_ = 0;
    int border_ = 0;
    ptrdiff_t stride_ = 0;
    ptrdiff_t origin_ = 0;
    std::vector<uint8_t> bytes_;
};

/// The luma planes of a reference: at each position the sample itself, and the half sample to its right,
/// below it, and to its lower right.
enum LumaPlane : uint8_t { kFull, kHorizontal, kVertical, kCentre };

/// How the half-sample planes of a reference are made.
enum class Interpolation {
    None,  ///< Not at all: every vector is whole.
    Standard,
    Fast,  ///< The centre plane from the rounded vertical plane, which is not quite the standard's.
};

class FrameBuffer {
public:
    FrameBuffer(int mb_width, int mb_height);

    int width() const { return 16 * mb_width; }
    int height() const { return 16 * mb_height; }

    const Plane& luma(LumaPlane which) const {
        return which == kFull ? planes_[kLuma] : half_planes_[which - 1];
    }
    const Plane& plane(Component component) const { return planes_[component]; }
    std::array<Samples, 3> planes() {
        return {planes_[kLuma].samples(), planes_[kCb].samples(), planes_[kCr].samples()};
    }
    Picture picture() const {
        return {planes_[kLuma].samples(), planes_[kCb].samples(), planes_[kCr].samples()};
    }

    /// Makes the finished picture fit to predict from: fills its borders and its half-sample planes.
    void prepare_as_reference(Interpolation interpolation);

    const int mb_width;
    const int mb_height;
    int64_t poc = 0;  ///< Picture order count: its place in display order since the last IDR picture.
    std::vector<MacroblockInfo> macroblocks;

private:
    void make_half_sample_planes(Interpolation interpolation);

    std::array<Plane, 3> planes_;
    std::array<Plane, 3> half_planes_;
};

}  // namespace PYM::Codec
