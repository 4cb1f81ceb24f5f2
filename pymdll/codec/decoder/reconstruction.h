/// Turns a parsed macroblock into samples.
#pragma once

#include "codec/common/codec_instance.h"

namespace PYM::Codec {

/// Writes the current macroblock into the picture. Throws `StreamError` for an intra mode that needs a
/// neighbour outside the picture.
void reconstruct_macroblock(CodecInstance& codec);

}  // namespace PYM::Codec
