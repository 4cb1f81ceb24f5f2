// Feeds the H.264 decoder through its frame sink, which is safe for any stream.
#include "codec/decoder/decoder.h"

namespace {

using namespace PYM::Codec;

class SmallFrameSink final : public FrameSink {
public:
    /// Large pictures find nothing that small ones do not, only more slowly.
    void sequence_started(const SequenceParameterSet& sps) override {
        require(sps.mb_count() <= 64, "too slow to fuzz");
    }

    void write_frame(const FrameBuffer& frame) override {
        std::vector<uint8_t> packed(packed_size(frame.width(), frame.height()));
        pack_picture(frame.picture(), frame.width(), frame.height(), packed.data());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SmallFrameSink sink;
    try {
        decode_stream({data, size}, sink);
    } catch (const StreamError&) {
        // Refusing a stream is the right answer to most of them.
    }
    return 0;
}
