/*
 * Gives the encoder and the decoder plain functions that take raw pointers and return a number.
 * Each pair of 8-bit and 16-bit functions shares one template, in which the sample type sets only
 * the spacing of the frames, as the pixels are bytes in both. Exceptions derived from
 * std::exception are caught here and become return values: 0 for encoding and kDecodingFailed for
 * decoding.
 */
#include "pymdll/video_codec.h"

#include <cstdio>
#include <exception>

#include "codec/decoder/decoder.h"
#include "codec/encoder/encoder.h"

namespace PYM::Codec {
namespace {

constexpr int kDecodingFailed = -1;

/// Each frame lies at the start of a slot with room for as many `Sample`s as it has bytes.
template <typename Sample>
int32_t encode_video(EncoderParams* params, const EncoderOptions* options, const PartitionOptions* partitions,
                     const Sample* slots, uint8_t* out) try {
    if (!params || !options || !partitions || !slots || !out) return 0;
    if (!accept_parameters(*params, *options, *partitions)) return 0;

    Encoder encoder(*params);
    size_t total = 0;
    const auto append = [&](const std::vector<uint8_t>& bytes) {
        // Checked before the copy, so that the total always fits the int32_t that is returned. The
        // size of out is not passed in, so the caller must provide room for the whole stream.
        if (total + bytes.size() > INT32_MAX) return false;
        std::ranges::copy(bytes, out + total);
        total += bytes.size();
        return true;
    };
    for (int i = 0; i < params->frame_count; ++i) {
        // The offset counts samples, not bytes. With a packed size of 1000, frame 2 of a 16-bit
        // buffer starts at byte 4000, fills 1000 bytes and leaves the next 1000 unread.
        const auto* frame =
            reinterpret_cast<const uint8_t*>(slots + i * packed_size(params->width, params->height));
        if (!append(encoder.encode_picture(packed_planes(frame, params->width, params->height)))) return 0;
    }
    // The encoder may still hold output after the last picture, so the bytes from close belong to
    // the stream.
    return append(encoder.close()) ? static_cast<int32_t>(total) : 0;
} catch (const std::exception&) {
    // Bytes of earlier pictures may already be in out, but 0 tells the caller that there is no
    // usable stream.
    return 0;
}

template <typename Sample>
class SlotWriter final : public FrameSink {
public:
    explicit SlotWriter(Sample* slots) : slots_(slots) {}

    void write_frame(const FrameBuffer& frame) override {
        // The count goes up after its use, so the first frame lands in slot 0. The spacing matches
        // encode_video, and the rest of a 16-bit slot is left untouched.
        Sample* slot = slots_ + frame_count_++ * packed_size(frame.width(), frame.height());
        pack_picture(frame.picture(), frame.width(), frame.height(), reinterpret_cast<uint8_t*>(slot));
    }

    void sequence_started(const SequenceParameterSet& sps) override {
        std::printf("ref frames num: %d.\nwidth: %d.\nheight: %d.\n", sps.num_ref_frames, sps.width(),
                    sps.height());
    }

    void interpolation_chosen(Interpolation interpolation) override {
        std::printf("used fast interpolate: %s.\n", interpolation == Interpolation::Fast ? "yes" : "no");
    }

    int32_t frame_count() const { return frame_count_; }

private:
    Sample* slots_;
    int32_t frame_count_ = 0;
};

/// Returns the number of frames, or `kDecodingFailed`.
template <typename Sample>
int32_t decode_video(const uint8_t* stream, int32_t length, Sample* slots) try {
    if (!stream || length < 1 || !slots) return kDecodingFailed;
    SlotWriter writer(slots);
    decode_stream({stream, static_cast<size_t>(length)}, writer);
    return writer.frame_count();
} catch (const std::exception&) {
    // Frames decoded before the failure stay in the slots, but their number is not reported.
    return kDecodingFailed;
}

}  // namespace
}  // namespace PYM::Codec

int32_t pymEncodeVideo8(EncoderParams* params, const EncoderOptions* options,
                        const PartitionOptions* partitions, const uint8_t* frames, uint8_t* out) {
    return PYM::Codec::encode_video(params, options, partitions, frames, out);
}

int32_t pymEncodeVideo16(EncoderParams* params, const EncoderOptions* options,
                         const PartitionOptions* partitions, const uint16_t* frames, uint8_t* out) {
    return PYM::Codec::encode_video(params, options, partitions, frames, out);
}

int64_t pymDecodeVideo8(const uint8_t* stream, int32_t length, uint8_t* frames_out) {
    // Returns 0 on success and -1 on failure, never the number of frames: 12 decoded frames give
    // min(12, 0) = 0.
    return std::min(PYM::Codec::decode_video(stream, length, frames_out), 0);
}

int32_t pymDecodeVideo16(const uint8_t* stream, int32_t length, uint16_t* frames_out) {
    // Unlike the 8-bit function, this one returns the number of frames, or -1 on failure.
    return PYM::Codec::decode_video(stream, length, frames_out);
}
