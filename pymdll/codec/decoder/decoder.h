/// Decodes a whole byte stream.
#pragma once

#include <span>

#include "codec/common/frame_buffer.h"
#include "codec/common/headers.h"
#include "codec/decoder/bit_reader.h"

namespace PYM::Codec {

/// Receives what the decoder finds. Throwing from it stops the decoder.
class FrameSink {
public:
    virtual ~FrameSink() = default;

    /// Each picture once, in display order. All have the same size.
    virtual void write_frame(const FrameBuffer& frame) = 0;
    /// Comes before any picture of that size is allocated.
    virtual void sequence_started(const SequenceParameterSet&) {}
    virtual void interpolation_chosen(Interpolation) {}
};

/// Throws `StreamError` for a stream that is damaged, unsupported or without a picture; the sink has then had
/// every picture completed before the fault. No stream makes it touch memory that is not its own.
void decode_stream(std::span<const uint8_t> stream, FrameSink& sink);

}  // namespace PYM::Codec
