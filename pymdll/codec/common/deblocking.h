/// The loop filter (H.264 clause 8.7).
#pragma once

#include "codec/common/frame_buffer.h"

namespace PYM::Codec {

/// Filters a whole picture in place. It has one quantiser and no filter offsets, and no reference appears
/// twice in its lists, so comparing reference indices is comparing pictures.
void deblock_picture(FrameBuffer& picture, int qp, int qp_chroma);

}  // namespace PYM::Codec
