/// Reports the quality of the coded pictures on standard output.
#pragma once

#include <memory>

#include "codec/encoder/encoder_instance.h"

namespace PYM::Codec {

/// Prints the average PSNR of the three planes at the end and, with bit 0 of `statistics`, a line for each
/// picture: its number in coding order, type, order count, bytes, quantiser and three PSNRs.
std::unique_ptr<Plugin> statistics_open(const EncoderParams& params);

}  // namespace PYM::Codec
