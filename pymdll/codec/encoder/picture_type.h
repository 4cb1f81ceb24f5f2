/// Which type an incoming picture gets.
#pragma once

#include "codec/encoder/encoder_instance.h"

namespace PYM::Codec {

enum class PictureType { Idr, I, P, B };

/// `gop_position` counts from the last I or IDR picture, 0 for the first picture of all; `held_count` is the
/// number of B pictures that are waiting. With the adaptive flag a change of scene also gives an I picture.
PictureType decide_picture_type(const EncoderInstance& codec, const Picture& picture, int gop_position,
                                int held_count);

}  // namespace PYM::Codec
