/// Chooses each picture's quantiser so that the stream approaches the caller's bit rate.
#pragma once

#include <memory>

#include "codec/encoder/encoder_instance.h"

namespace PYM::Codec {

/// Each group of pictures has a budget, and a virtual buffer tracks the bits spent against those allowed.
/// Only P pictures are steered; I and B pictures take their quantisers from the P pictures round them. Where
/// the caller's `qp` is 0 this also sets the first quantiser, from the bits that there are for a sample.
std::unique_ptr<Plugin> make_rate_control(EncoderInstance& codec);

}  // namespace PYM::Codec
