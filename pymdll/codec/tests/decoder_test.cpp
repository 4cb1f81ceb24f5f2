/*
 * Checks the decoder's public functions, its departures from the standard and its handling of
 * damaged input. Sound streams come from our encoder or from `RandomStream`, and faulty ones are
 * spelled out bit by bit through `stream_of`. Most checks go through `decode`, which gives the
 * frames together with the text of the fault, so a test can tell why a stream was refused and not
 * only that it was. The public functions report just a number.
 */
#include <gmock/gmock.h>

#include <bitset>
#include <cstring>
#include <sstream>

#include "codec/encoder/bit_writer.h"
#include "codec/tests/random_stream.h"
#include "codec/tests/video.h"

namespace PYM::Codec::Testing {
namespace {

Data joined(Data first, const Data& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A stream written by hand. The words are "[" and a unit's header byte in hexadecimal, "u" or "s" and an
/// Exp-Golomb value, plain bits, and "]" for the trailing bits.
Data stream_of(const std::string& text) {
    // The first character of a word decides what it is, so plain bits can be grouped by spaces at
    // will. The header byte splits in two: 0x27 is 39, which gives type 39 % 32 = 7, and being at
    // least 32 it marks a unit used for reference, while 0x01 is a slice that is not.
    BitWriter bits;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word[0] == '[') {
            const int header = std::stoi(word.substr(1), nullptr, 16);
            bits.begin_nal(static_cast<NalUnitType>(header % 32), header >= 32);
        } else if (word[0] == ']') {
            bits.rbsp_trailing_bits();
        } else if (word[0] == 'u') {
            bits.put_ue(std::stoi(word.substr(1)));
        } else if (word[0] == 's') {
            bits.put_se(std::stoi(word.substr(1)));
        } else {
            for (char digit : word) bits.put_bit(digit == '1');
        }
    }
    Data stream;
    // The escapes go in last, over the finished bits, so that a long run of zeros in a
    // hand-written unit cannot be taken for a start code.
    bits.escape_nal_units(stream);
    return stream;
}

TEST(Decoder, ReturnsFramesAndPrintsTheStreamsProperties) {
    const Clip clip = busy_clip(32, 16, 3);
    Settings settings;
    // One B picture needs a reference after it as well as before it, so the encoder raises
    // `ref_count` from 1 to 2, and 2 is what the decoder prints below.
    settings.params.b_count = settings.options.fast_interpolate = 1;
    const Encoding encoding = watch_encoding(clip, settings);
    Data frames(clip.frames.size());
    testing::internal::CaptureStdout();
    // This function returns 0 for success, whereas `pymDecodeVideo16` returns the number of
    // frames. Both return -1 on a fault.
    EXPECT_EQ(pymDecodeVideo8(encoding.stream.data(), encoding.stream.size(), frames.data()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "used fast interpolate: yes.\nref frames num: 2.\nwidth: 32.\nheight: 16.\n");
    EXPECT_EQ(frames, encoding.reconstruction);
}

TEST(Decoder, The16BitFunctionsUseTheFirstHalfOfEachSlot) {
    const Clip clip = busy_clip(32, 16, 3);
    const auto in_slots = [&](const Data& frames) {
        // A frame of 32x16 has 768 bytes, and its slot is 768 elements of 16 bits, or 1536 bytes.
        // The copy fills the first 768 bytes with 8-bit samples, and 0xabcd stays in the rest as a
        // mark.
        std::vector<uint16_t> slots(frames.size(), 0xabcd);
        for (size_t start = 0; start < frames.size(); start += clip.frame_size()) {
            std::memcpy(&slots[start], &frames[start], clip.frame_size());
        }
        return slots;
    };
    auto [params, options, partitions] = Settings{}.for_clip(clip);
    Data stream(clip.frames.size());
    stream.resize(
        pymEncodeVideo16(&params, &options, &partitions, in_slots(clip.frames).data(), stream.data()));
    EXPECT_EQ(stream, encode(clip, {}));

    std::vector<uint16_t> slots(clip.frames.size(), 0xabcd);
    EXPECT_EQ(pymDecodeVideo16(stream.data(), stream.size(), slots.data()), 3);
    // Comparing whole slots also shows that the decoder leaves the second half of each one alone.
    EXPECT_EQ(slots, in_slots(decode(stream).clip.frames));
}

TEST(Decoder, FailsAfterWritingThePicturesBeforeTheFault) {
    const Clip clip = busy_clip(32, 32, 3);
    const Encoding encoding = watch_encoding(clip, {});
    const uint8_t* stream = encoding.stream.data();
    Data frames(clip.frames.size());
    std::vector<uint16_t> slots(clip.frames.size());
    // Without its last 5 bytes the stream breaks off inside the third picture.
    EXPECT_EQ(pymDecodeVideo16(stream, encoding.stream.size() - 5, slots.data()), -1);
    EXPECT_EQ(pymDecodeVideo8(stream, encoding.stream.size() - 5, frames.data()), -1);
    Data expected = encoding.reconstruction;
    // The buffer started as zeros, so the frame of the broken picture must still be zero while the
    // two before it are complete.
    std::fill(expected.end() - clip.frame_size(), expected.end(), 0);
    EXPECT_EQ(frames, expected);

    EXPECT_EQ(pymDecodeVideo8(stream, 15, frames.data()), -1);  // only the private unit
    EXPECT_EQ(pymDecodeVideo8(stream, -1, frames.data()), -1);
    EXPECT_EQ(pymDecodeVideo8(nullptr, 100, frames.data()), -1);
    EXPECT_EQ(pymDecodeVideo8(stream, encoding.stream.size(), nullptr), -1);
}

TEST(Decoder, NoSettingOfOneStreamSticksToTheNext) {
    const Clip clip = busy_clip(32, 32, 5);
    // The first stream differs from the second in reference count, loop filter and interpolation.
    // Decoding a, b, a in one run shows that b returns to the defaults and that the second a sets
    // its own values again. The clips share one size, since a change of size is a fault.
    Settings first;
    first.params.ref_count = 3;
    first.params.disable_deblocking = first.options.fast_interpolate = 1;
    const Encoding a = watch_encoding(clip, first), b = watch_encoding(clip, {});
    EXPECT_TRUE(same_frames(decode(joined(joined(a.stream, b.stream), a.stream)).clip,
                            joined(joined(a.reconstruction, b.reconstruction), a.reconstruction)));
}

// Both ends share these two and no other decoder has them, so only their definitions can keep stored streams
// readable.
TEST(Decoder, KeepsItsOwnRoundingOfChromaDcAndOfFastInterpolation) {
    // The transform turns {1, 1, 0, 0} into {2, 0, 2, 0}. The scale 11 is halved to 5 before the
    // product, so the result is 2 x 5 = 10, where halving after the product would give 11.
    EXPECT_EQ(dequantize_chroma_dc({1, 1, 0, 0}, 1),
              (Coefficients{10, 0, 10, 0}));  // twice 11 / 2, not 22 / 2

    const Clip noise = noise_clip(16, 16, 1);
    FrameBuffer frame(1, 1);
    copy_block({noise.frames.data(), 16}, frame.planes()[kLuma], 16, 16);
    frame.prepare_as_reference(Interpolation::Fast);
    // The loop covers the picture and 16 samples of border on each side, since motion vectors may
    // point there.
    for (int y = -16; y < 32; ++y) {
        for (int x = -16; x < 32; ++x) {
            const uint8_t* v = frame.luma(kVertical).samples().at(x, y).data;
            // The six-tap filter runs over vertical half samples that are already rounded to 8
            // bits. Its weights add up to 32, hence the 16 and the shift by 5. The standard
            // filters the unrounded sums instead and rounds once at the end.
            const int sum = v[-2] - 5 * v[-1] + 20 * v[0] + 20 * v[1] - 5 * v[2] + v[3];
            ASSERT_EQ(frame.luma(kCentre).samples().row(y)[x], std::clamp((sum + 16) >> 5, 0, 255));
        }
    }
}

TEST(Decoder, NamesTheFaultOfADamagedOrUnsupportedStream) {
    // Main profile (77) at level 3 (30). The rows append the remaining fields, so a fault can be
    // put into any of them.
    const std::string sps_start = "[27 01001101 00000000 00011110 u0 ";
    const std::string sps = sps_start + "u0 u0 u0 u2 0 u0 u0 1 0 0 0 ] ";  // one macroblock, 4-bit counters
    const std::string pps_start = "[28 u0 u0 0 0 u0 u0 u0 0 00 ";
    // The quantiser starts at 26, so the slice's "s" value is the distance from that: "s-24" means
    // 2, and "s26" means 52, one past the end.
    const std::string sets = sps + pps_start + "s0 s0 s0 0 0 0 ] ";
    const std::string idr_header = "[25 u0 u2 u0 0000 u0 0000 00 ";
    const std::string idr = idr_header + "s0 ";
    const std::string dc = idr + "u3 u0 s0 ";     // Intra_16x16 up to its DC block
    const std::string ac = idr + "u15 u0 s0 1 ";  // and up to its first AC block
    // The single bit "1" is the CAVLC token of an empty block, and it completes the picture.
    const std::string picture = sets + dc + "1 ] ";
    // The P picture has frame number 1 and order count 4, which leaves room for the B picture with
    // order count 2 between it and the IDR picture.
    const std::string p_header = "[21 u0 u0 u0 0001 0100 ";
    const std::string p = picture + p_header + "0 0 0 s0 ";
    const std::string b_header = "[01 u0 u1 u0 0010 0010 1 0 00 s0 ";
    // A skip run of 1 covers the whole P picture, so the B picture finds a reference on each side.
    const std::string b = p + "u1 ] " + b_header;
    // B_8x8 from list 1 alone, and with our encoder still with four indices for list 0
    const std::string b8x8 =
        p + "u1 ] [01 u0 u1 u0 0010 0010 1 1 u1 u0 00 s0 u0 u22 u2 u2 u2 u2 0000 11 11 11 11 u0 ]";
    const std::string unfiltered = sps + pps_start + "s0 s0 s0 1 0 0 ] " + idr + "u7 u3 u0 s0 1 ]";
    // 26 - 24 gives quantiser 2 for luma, and with an offset of 0 for chroma too.
    const std::string at_qp2 = sets + idr_header + "s-24 u3 u0 s0 1 ]";
    // A B_L1_16x16 macroblock, where the picture parameter set gives list 1 two entries
    const std::string list1_of_2 = sps + "[28 u0 u0 0 0 u0 u0 u1 0 00 s0 s0 s0 0 0 0 ] " + dc + "1 ] " +
                                   p_header + "0 0 0 s0 u1 ] " + b_header + "u0 u2 ";
    // Our encoder's private unit: where the stream departs from the standard, it is read our way.
    const std::string ours =
        "[3a " + std::bitset<32>(kPrivateUnitVersion).to_string() + " " + std::string(32, '0') + " ";
    // Rows with a fault are written only as far as the fault needs, because the first one found is
    // the one reported. In the "picture too large" row, u511 and u272 mean 512 x 273 = 139776
    // macroblocks, one row more than the 139264 that the highest levels of the standard allow.
    const std::pair<std::string, const char*> kCases[]{
        {b + "u1 ]", ""},
        {sps + picture, ""},
        {ours + b8x8, ""},
        {b8x8, "CAVLC B_8x8 with a list that a block does not use"},
        {ours + unfiltered, ""},  // filter off, no offsets
        {unfiltered, "loop filter within slices only"},
        {ours + at_qp2, ""},
        {at_qp2, "chroma quantiser 1 or 2"},
        {list1_of_2 + "1 s0 s0 u0 ]", ""},
        {list1_of_2 + "0 s0 s0 u0 ]", "reference index names no picture"},
        {sets, "no picture"},
        {dc + "1 ]", "slice before its parameter sets"},
        {sps_start + "u13 ]", "counter of more than 16 bits"},
        {sps_start + "u0 u1 ]", "pic_order_cnt_type 1"},
        {sps_start + "u0 u2 u16 ]", "too many reference frames"},
        {sps_start + "u0 u2 u1 0 u511 u272 ]", "picture too large"},
        {sps + sps_start + "u0 u2 u1 0 u1 u0 1 0 0 0 ]", "the picture size changes"},
        {sps_start + std::string(32, '0') + " 1 ]", "endless Exp-Golomb code"},
        {"[28 u0 u0 0 1 ]", "pic_order_present_flag"},
        {"[28 u0 u0 0 0 u1 ]", "slice groups"},
        {pps_start + "s0 s0 s13 ]", "chroma quantiser offset out of range"},
        {pps_start + "s0 s0 s0 0 0 1 ]", "redundant pictures"},
        {picture + "[22 ]", "data partitioning"},
        {sets + "[25 u1 ]", "more than one slice in a picture"},
        {sets + "[21 u0 u8 ]", "switching slices"},
        {sets + "[01 u0 u2 ]", "B picture as a reference, or I or P picture as none"},
        {sets + idr_header + "s26 ]", "quantiser out of range"},
        {sets + p_header + "0 0 0 s0 u1 ]", "slice without the references it needs"},
        {picture + b_header + "u1 ]", "slice without the references it needs"},
        {picture + p_header + "1 u16 ]", "reference list too long"},
        {picture + p_header + "0 1 ]", "reference list reordering"},
        {picture + p_header + "0 0 1 ]", "long-term or adaptive reference marking"},
        {picture + "[28 u0 u0 1 0 u0 u0 u0 0 00 s0 s0 s0 0 0 0 ] " + p_header + "0 0 0 u3 ]",
         "cabac_init_idc out of range"},
        {picture + p_header + "1 u1 0 0 s0 u0 u0 0 ]", "reference index names no picture"},
        {p + "u2 ]", "skip run past the picture"},
        {p + "u0 u31 ]", "mb_type out of range"},
        {p + "u0 u0 s32768 s0 ]", "motion vector out of range"},
        {p + "u0 u0 s0 s0 u48 ]", "pattern out of range"},
        {b + "u0 u22 u0 ]", "B_Direct_8x8"},
        {b + "u0 u22 u4 ]", "sub_mb_type out of range or unsupported"},
        {sets + idr + "u25 ]", "I_PCM"},
        {sets + idr + "u3 u4 ]", "chroma mode out of range"},
        {sets + idr + "u1 u0 s0 1 ]", "intra mode needs an absent neighbour"},
        {sets + dc + "]", "truncated unit"},
        {sets + dc + "0000000000000000 1 ]", "code in no table"},
        {sets + dc + "000101 0000000000000000 1 ]", "level_prefix above 15"},
        {sets + dc + "001 00 0011 00001 ]", "run_before above the zeros left"},
        {sets + ac + "0000000000000100 ]", "too many levels"},
        {sets + ac + "01 0 000000001 ]", "too many zeros"},
    };
    for (const auto& [text, fault] : kCases) EXPECT_EQ(decode(stream_of(text)).fault, fault) << text;
    // Repeated parameter sets of the same size, also one after the last picture, are no fault and
    // add no frames.
    EXPECT_EQ(decode(stream_of(sps + picture + sps + picture + sps)).clip.frame_count(), 2);
}

TEST(Decoder, EndsCleanlyOnTruncatedAndFlippedStreams) {
    for (bool cabac : {false, true}) {
        RandomStream random(cabac, 2, 2, 7);
        random.add_group(30, 0);
        const Data& whole = random.bytes();
        const Data frames = decode(whole).clip.frames;
        constexpr size_t kAfterPictureSize = 13;
        // The loop starts behind the fields that give the picture size, so neither a cut nor a
        // flip changes the size of the frames to compare.
        for (size_t at = kAfterPictureSize; at < whole.size(); at += 3) {
            // A cut between two units leaves a sound stream; any other must not yield a wrong picture either.
            const Clip cut = decode({whole.begin(), whole.begin() + at}).clip;
            EXPECT_LT(cut.frame_count(), 5);
            // At most the first three frames are compared; a fourth one is counted but its samples
            // are not looked at.
            const size_t in_order = std::min(cut.frame_count(), 3) * cut.frame_size();
            EXPECT_TRUE(std::equal(frames.begin(), frames.begin() + in_order, cut.frames.begin())) << at;

            Data flipped = whole;
            // The bit is `at % 8`. As `at` grows by 3, this runs 5, 0, 3, 6, 1, 4, 7, 2 and so
            // reaches each bit position. A flipped bit can still give a valid stream with other
            // samples, so only the frame count is bounded.
            flipped[at] ^= 1 << at % 8;
            EXPECT_LE(decode(flipped).clip.frame_count(), 5);
        }
    }
}

}  // namespace
}  // namespace PYM::Codec::Testing
