/*
 * Runs the encoder and the decoder in memory and gathers what they produce in plain structures for
 * tests to compare. On the encoding side a plugin records each finished picture, so the
 * reconstruction comes from the encoder itself and not from decoding its stream. On the decoding
 * side a frame sink packs the frames one after another. Both sides use append_picture, so their
 * bytes can be compared directly by same_frames.
 */
#include "codec/tests/video.h"

#include <map>

#include "codec/decoder/decoder.h"
#include "codec/encoder/encoder.h"

namespace PYM::Codec::Testing {
namespace {

void append_picture(Data& frames, const FrameBuffer& frame) {
    const size_t start = frames.size();
    frames.resize(start + packed_size(frame.width(), frame.height()));
    // The address is taken after the resize, which may move the storage.
    pack_picture(frame.picture(), frame.width(), frame.height(), &frames[start]);
}

// Keeps a reference to the Encoding, which must outlive it. Pictures are recorded as they are
// finished, but the reconstruction stays empty until close.
class Watcher final : public Plugin {
public:
    explicit Watcher(Encoding& encoding) : encoding_(encoding) {}

    void end_picture(EncoderInstance& codec) override {
        const SliceHeader& slice = codec.slice;
        const FrameBuffer& picture = codec.finished_picture();
        // Counted before the key is made, so an IDR picture opens a new group in the map. Picture
        // order counts start again there, and the group number keeps later pictures behind earlier
        // ones: (1, 8) sorts before (2, 0).
        idr_count_ += slice.idr;
        append_picture(shown_[{idr_count_, picture.poc}], picture);
        // The string follows the slice type numbers of the standard: 0 is P, 1 is B and 2 is I.
        encoding_.pictures.push_back({slice.idr ? 'D' : "PBI"[static_cast<int>(slice.slice_type)], slice.qp,
                                      codec.picture_bits / 8, slice.cabac_init_idc, picture.macroblocks});
    }

    void close() override {
        Data& all = encoding_.reconstruction;
        for (const auto& [order, frame] : shown_) all.insert(all.end(), frame.begin(), frame.end());
    }

private:
    Encoding& encoding_;
    int idr_count_ = 0;
    std::map<std::pair<int, int64_t>, Data> shown_;
};

}  // namespace

std::string Encoding::types() const {
    std::string word;
    for (const CodedPicture& picture : pictures) word += picture.type;
    return word;
}

Encoding watch_encoding(const Clip& clip, const Settings& settings) {
    Settings sized = settings.for_clip(clip);
    // A refusal is recorded as a test failure, but the encoding still goes ahead.
    EXPECT_TRUE(accept_parameters(sized.params, sized.options, sized.partitions));
    Encoding encoding;
    const auto append = [&](const Data& bytes) {
        encoding.stream.insert(encoding.stream.end(), bytes.begin(), bytes.end());
    };
    Encoder encoder(sized.params);
    encoder.add_plugin(std::make_unique<Watcher>(encoding));
    for (int i = 0; i < clip.frame_count(); ++i) {
        append(encoder.encode_picture(
            packed_planes(&clip.frames[i * clip.frame_size()], clip.width, clip.height)));
    }
    // The stream is complete only with the bytes that close returns.
    append(encoder.close());
    return encoding;
}

Decoding decode(const Data& stream) {
    struct Collector : FrameSink {
        void write_frame(const FrameBuffer& frame) override {
            // Set again by each frame, so the clip ends up with the size of the last one.
            clip.width = frame.width();
            clip.height = frame.height();
            append_picture(clip.frames, frame);
        }
        Clip clip;
    } collector;
    try {
        decode_stream(stream, collector);
    } catch (const StreamError& error) {
        // Frames written before the fault are kept and returned with its message. Other exceptions
        // pass through to the caller.
        return {collector.clip, error.what()};
    }
    return {collector.clip};
}

testing::AssertionResult same_frames(const Clip& actual, const Data& expected) {
    const auto [got, wanted] = std::ranges::mismatch(actual.frames, expected);
    // mismatch stops at the end of the shorter range, so only a stop inside both is a differing
    // byte. A difference in length is left to the check below.
    if (got != actual.frames.end() && wanted != expected.end()) {
        const size_t index = got - actual.frames.begin();
        // Rows are counted in steps of the full width through the whole packed picture: at width
        // 48, offset 100 is byte 4 of row 2. The unary plus prints a byte as a number, not a
        // character.
        const size_t offset = index % actual.frame_size();
        return testing::AssertionFailure()
               << "frame " << index / actual.frame_size() << ", byte " << offset % actual.width << " of row "
               << offset / actual.width << " is " << +*got << ", not " << +*wanted;
    }
    // Empty expected data fails too, so that two empty results do not pass as a match.
    if (expected.empty() || actual.frames.size() != expected.size()) {
        return testing::AssertionFailure() << actual.frames.size() << " bytes, not " << expected.size();
    }
    return testing::AssertionSuccess();
}

}  // namespace PYM::Codec::Testing
