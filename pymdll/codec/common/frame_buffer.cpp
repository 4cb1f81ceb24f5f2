/*
 * Allocates the bordered planes of a picture and turns a finished picture into a reference. The
 * picture's borders are filled before the half-sample planes are derived, because the filters read
 * outside the picture, and each derived plane then has its own border completed. Plane::block_at
 * relies on those borders when it clamps a position.
 */
#include "codec/common/frame_buffer.h"

#include "codec/common/interpolation.h"

namespace PYM::Codec {
namespace {

// Plane::block_at takes a third of this, 16 samples, as its largest block. Its furthest view
// starts at column width + 16 and ends, with the extra column, at width + 32, still inside the
// border.
constexpr int kLumaBorder = 48;
/// The 6-tap filter sees only the edge sample from 3 samples out; 8 keeps the rows a multiple of 16 long.
constexpr int kFilteredMargin = 8;

}  // namespace

// The origin skips the top border rows, then the left border: width 16 and border 48 give stride
// 112 and origin 48 * 112 + 48 = 5424.
Plane::Plane(int width, int height, int border)
    : width_(width),
      height_(height),
      border_(border),
      stride_(width + 2 * border),
      origin_(border * stride_ + border),
      bytes_(stride_ * (height + 2 * border)) {}

void Plane::pad_borders(int filled) {
    const Samples plane = samples();
    const int rings = border_ - filled;
    const int first = -filled;
    const int last_column = width_ + filled - 1;
    const int last_row = height_ + filled - 1;
    for (int y = first; y <= last_row; ++y) {
        uint8_t* row = plane.row(y);
        std::fill_n(row - border_, rings, row[first]);
        std::fill_n(row + last_column + 1, rings, row[last_column]);
    }
    // Whole rows are copied, sides included, so the corners come out right only because the sides
    // were extended first.
    for (int ring = 1; ring <= rings; ++ring) {
        std::copy_n(plane.row(first) - border_, stride_, plane.row(first - ring) - border_);
        std::copy_n(plane.row(last_row) - border_, stride_, plane.row(last_row + ring) - border_);
    }
}

FrameBuffer::FrameBuffer(int mb_width, int mb_height)
    : mb_width(mb_width), mb_height(mb_height), macroblocks(mb_width * mb_height) {
    for (Component component : kComponents) {
        planes_[component] = Plane(scale_to(component, width()), scale_to(component, height()),
                                   scale_to(component, kLumaBorder));
    }
    for (Plane& plane : half_planes_) plane = Plane(width(), height(), kLumaBorder);
}

void FrameBuffer::prepare_as_reference(Interpolation interpolation) {
    for (Plane& plane : planes_) plane.pad_borders();
    if (interpolation != Interpolation::None) make_half_sample_planes(interpolation);
}

void FrameBuffer::make_half_sample_planes(Interpolation interpolation) {
    // The source plane must already have its border: the filtered area starts 8 samples out, and
    // its taps reach 10 out.
    const auto derive = [this](auto interpolate, LumaPlane from, LumaPlane to) {
        Plane& target = half_planes_[to - 1];
        interpolate(luma(from).samples().at(-kFilteredMargin, -kFilteredMargin),
                    target.samples().at(-kFilteredMargin, -kFilteredMargin), width() + 2 * kFilteredMargin,
                    height() + 2 * kFilteredMargin);
        target.pad_borders(kFilteredMargin);
    };
    derive(interpolate_half_h, kFull, kHorizontal);
    derive(interpolate_half_v, kFull, kVertical);
    // The fast centre is filtered from the vertical plane, which must be derived and padded before
    // it.
    if (interpolation == Interpolation::Fast) {
        derive(interpolate_half_h, kVertical, kCentre);
    } else {
        derive(interpolate_half_hv, kFull, kCentre);
    }
}

}  // namespace PYM::Codec
