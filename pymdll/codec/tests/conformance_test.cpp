// Both ends share their tables, so a round trip proves nothing: here an independent codec has to agree.
#include <functional>

#include "codec/tests/random_stream.h"
#include "codec/tests/video.h"

namespace PYM::Codec::Testing {
namespace {

void choose_all_partitions(Settings& settings) {
    // The eleven ones fill the record by position, so a new or moved member of `PartitionOptions`
    // changes what this list means.
    settings.options.chosen_partitions = settings.options.intra_in_inter = 1;
    settings.partitions = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

/// Encodes a clip; our decoder must give the encoder's reconstruction, and so must a standard one unless the
/// settings depart from the standard.
void expect_agreement(const Clip& clip, const Settings& settings, bool standard = true) {
    // The decoder's frames are the common term of both comparisons: if they equal the encoder's
    // reconstruction and also the output of `ffmpeg`, then encoder and `ffmpeg` agree as well. The
    // fault and the frame count are checked first because they tell more than unequal frames do.
    const Encoding encoding = watch_encoding(clip, settings);
    const Decoding decoding = decode(encoding.stream);
    EXPECT_EQ(decoding.fault, "");
    EXPECT_EQ(decoding.clip.frame_count(), clip.frame_count());
    EXPECT_TRUE(same_frames(decoding.clip, encoding.reconstruction));
    if (standard) {
        EXPECT_TRUE(same_frames(decoding.clip, ffmpeg_decode(encoding.stream)));
    }
}

// One row of settings. The numbers are set first and `change` runs after them, so it can override
// any of them; a row without it keeps the defaults of `Settings`. Being a plain function pointer,
// it takes only lambdas that capture nothing.
struct Variation {
    const char* name;
    int qp;
    int b_count;
    int ref_count;
    void (*change)(Settings&) = [](Settings&) {};
};

// clang-format off
const Variation kVariations[]{
    {"Plain", 26, 0, 1},
    {"IntraOnly", 33, 0, 1, [](Settings& s) { s.params.i_period = 1; }},
    {"FinestWithAllPartitions", 0, 1, 1, choose_all_partitions},
    {"AllPartitionsOfThreeReferences", 18, 0, 3, choose_all_partitions},
    {"CoarsestWithThreeB", 51, 3, 3},
    {"BHalvesOfThreeReferences", 22, 1, 3, [](Settings& s) { s.partitions.b_16x8 = s.partitions.b_8x16 = 1; }},
    {"NeighboursShapesAndEightQuarters", 12, 3, 1, [](Settings& s) { s.options.inter_8x8 = s.options.eight_quarter_samples = 1; }},
    {"ExhaustiveWholeSamples", 30, 1, 3, [](Settings& s) { s.options = {.intra_4x4 = 1, .inter_8x8 = 1}; s.params.search_range_x = s.params.search_range_y = 3; }},
    {"SpiralHalfSamplesBySad", 40, 0, 1, [](Settings& s) { s.options = {.intra_16x16 = 1, .half_sample = 1, .spiral_search = 1, .compare_by_sad = 1}; }},
    {"NegativeRangeAndNoSubShapes", 5, 0, 2, [](Settings& s) { s.options.predictor_search = 0; s.options.chosen_partitions = 1; s.params.search_range_x = s.params.search_range_y = 200; }},
    {"UnfilteredWithIdrAfterB", 36, 1, 1, [](Settings& s) { s.params.disable_deblocking = 2; s.params.i_period = s.params.idr_period = 4; }},
    {"DecimatedWithIAfterB", 28, 3, 1, [](Settings& s) { s.params.decimate_threshold = 4; s.params.i_period = 3; s.params.aspect_ratio_idc = 255; }},
};

/// Where our streams depart from the standard.
const Variation kDepartures[]{
    {"FastInterpolate", 26, 1, 1, [](Settings& s) { s.options.fast_interpolate = 1; }},
    {"Qp1", 1, 1, 1},
    {"Qp2", 2, 0, 1},
    {"B8x8OfThreeReferences", 15, 1, 3, choose_all_partitions},
};
// clang-format on

/// Runs `test` with the variation's settings for each entropy coder, 0 CAVLC and 1 CABAC.
void for_each_entropy_coder(const Variation& variation,
                            const std::function<void(const Settings&, int)>& test) {
    for (int cabac : {0, 1}) {
        SCOPED_TRACE(std::string(variation.name) + (cabac ? " with CABAC" : " with CAVLC"));
        // Built anew for each entropy coder, so that what `change` did in the first round does not
        // carry over into the second.
        Settings settings;
        settings.params.qp = variation.qp;
        settings.params.b_count = variation.b_count;
        settings.params.ref_count = variation.ref_count;
        settings.params.cabac = cabac;
        variation.change(settings);
        test(settings, cabac);
    }
}

void expect_agreement(const Variation& variation, bool standard) {
    // Five by four macroblocks, with inner ones that have neighbours on all sides. Ten pictures
    // are enough for several groups: with an `i_period` of 4, pictures 0, 4 and 8 are intra.
    const Clip clip = busy_clip(80, 64, 10);
    for_each_entropy_coder(
        variation, [&](const Settings& settings, int) { expect_agreement(clip, settings, standard); });
}

TEST(Conformance, AStandardDecoderAgreesWithEverySetting) {
    for (const Variation& variation : kVariations) expect_agreement(variation, true);
}

TEST(Conformance, OurDecoderFollowsTheEncoderWhereItDepartsFromTheStandard) {
    // Without the comparison with `ffmpeg`, this proves only that our two ends depart from the
    // standard in the same way.
    for (const Variation& variation : kDepartures) expect_agreement(variation, false);
}

/// Our stream as if another encoder had written it, without the private unit that comes first.
Data without_private_unit(const Data& stream) {
    constexpr std::array<uint8_t, 4> kStartCode{0, 0, 0, 1};
    // The search starts one byte in, so it passes over the start code at the very front and finds
    // the second one. The result begins with that start code. With only one unit in the stream,
    // the result is empty.
    return {std::search(stream.begin() + 1, stream.end(), kStartCode.begin(), kStartCode.end()),
            stream.end()};
}

TEST(Conformance, AStreamOfAnotherEncoderIsReadAsTheStandardHasItOrRefused) {
    // The rows follow `kDepartures` and the columns are the entropy coder, 0 CAVLC and 1 CABAC. An
    // empty string means that the stream must decode without a fault.
    const char* const kFaults[std::size(kDepartures)][2]{
        {"", ""},
        {"chroma quantiser 1 or 2", "chroma quantiser 1 or 2"},
        {"chroma quantiser 1 or 2", "chroma quantiser 1 or 2"},
        {"CAVLC B_8x8 with a list that a block does not use", ""},
    };
    const Clip clip = busy_clip(80, 64, 10);
    for (size_t i = 0; i < std::size(kDepartures); ++i) {
        for_each_entropy_coder(kDepartures[i], [&](const Settings& settings, int cabac) {
            const Data stream = without_private_unit(encode(clip, settings));
            // The start code takes four bytes, so byte 4 is the unit's header, and its low five
            // bits are the type: 0x27 % 32 = 7.
            ASSERT_EQ(stream.at(4) % 32, 7);  // the sequence parameter set
            const Decoding decoding = decode(stream);
            EXPECT_EQ(decoding.fault, kFaults[i][cabac]);
            if (decoding.fault.empty()) {
                // The judge here is `ffmpeg` and not the encoder's reconstruction. Without the
                // private unit the decoder follows the standard, while the encoder still
                // interpolated its own way.
                EXPECT_TRUE(same_frames(decoding.clip, ffmpeg_decode(stream)));
            }
        });
    }
}

TEST(Conformance, RandomMacroblocksAtEveryQuantiser) {
    for (bool cabac : {false, true}) {
        RandomStream stream(cabac, 6, 5, 1);
        // The steps are 0, 3, 4, 5 and so on: quantisers 1 and 2 are left out because a chroma
        // quantiser of 1 or 2 is refused in a stream without the private unit. The second argument
        // cycles through 0, 1 and 2.
        for (int qp = 0; qp <= kMaxQp; qp += qp == 0 ? 3 : 1) stream.add_group(qp, qp % 3);
        const Decoding decoding = decode(stream.bytes());
        EXPECT_EQ(decoding.fault, "");
        EXPECT_TRUE(same_frames(decoding.clip, ffmpeg_decode(stream.bytes()))) << "CABAC " << cabac;
    }
}

TEST(Conformance, NoiseOutgrowsItsFramesAndAMebibyteUnit) {
    // A frame has 1024 x 1024 x 3 / 2 = 1572864 bytes. Noise at quantiser 0 does not compress, so
    // the one slice that codes it is longer than a mebibyte.
    const Clip clip = noise_clip(1024, 1024, 1);
    Settings settings;
    settings.params.qp = 0;
    settings.params.cabac = 1;
    settings.options.intra_4x4 = 0;
    const Data stream = encode(clip, settings);
    EXPECT_GT(stream.size(), clip.frames.size());
    EXPECT_TRUE(same_frames(decode(stream).clip, ffmpeg_decode(stream)));
}

TEST(Conformance, CutsFromBlackToWhiteOverflowCavlcLevels) {
    const Clip clip = make_clip(48, 32, 4, [](int frame, Component, int, int) { return frame % 2 * 255; });
    Settings settings;
    settings.params.qp = 0;
    settings.params.search_range_x = settings.params.search_range_y = 2;
    settings.options.intra_4x4 = settings.options.predictor_search = 0;
    // Level -3277 maps to 2 x 3277 - 1 = 6553, less 2 for the first level after fewer than three
    // trailing ones, which gives 6551. With a level_prefix of 15 the suffix has 12 bits and ends
    // at 4095, so 6521 does not fit. Only the start of the captured text is compared, as later
    // blocks may print too.
    testing::internal::CaptureStderr();
    expect_agreement(clip, settings);
    // The luma DC level of the first macroblock is -3277: levelCode 6551, which is 30 + the suffix.
    EXPECT_TRUE(testing::internal::GetCapturedStderr().starts_with("OVERFLOW levelcode=6521\n"));
    settings.params.cabac = 1;
    expect_agreement(clip, settings);
}

TEST(Conformance, AFastPanSearchesFarBeyondTheBorder) {
    Settings settings;
    // At 70 samples a frame, the block at x = 32 has its match at x = 102, outside a picture 96
    // wide. Vertically the range of 60 is almost four times the height of 16.
    settings.params.search_range_x = 100;
    settings.params.search_range_y = 60;
    settings.options.predictor_search = 0;
    settings.options.chosen_partitions = 1;
    expect_agreement(panning_clip(96, 16, 3, 70), settings);
}

TEST(Conformance, RateControlSurvivesAStillClipAndShortGroups) {
    // A grey picture costs next to nothing and the busy clip far more, so the two pull the rate
    // control in opposite directions.
    const Clip still = make_clip(32, 32, 30, [](int, Component, int, int) { return 128; });
    const Clip busy = busy_clip(32, 32, 30);
    for (const auto& [period, b_count] : {std::pair{1, 0}, {2, 0}, {2, 3}, {5, 1}, {30, 0}}) {
        SCOPED_TRACE(testing::Message() << "period " << period << ", b_count " << b_count);
        Settings settings;
        settings.params.rate_control = 1;
        settings.params.bitrate = 30000;
        settings.params.min_qp = 3;
        // The quantiser scale ends at 51, so this bound lies outside it and the streams must still
        // be valid.
        settings.params.max_qp = 1000;
        settings.params.i_period = settings.params.idr_period = period;
        settings.params.b_count = b_count;
        // Each clip goes through `ffmpeg` for one of the five rows only; the other rows compare
        // our decoder with the encoder's reconstruction.
        expect_agreement(still, settings, period == 30);
        expect_agreement(busy, settings, period == 5);
    }
}

TEST(Conformance, DecodesAnotherEncodersStreams) {
    const Clip clip = busy_clip(176, 144, 40);
    // Blocks under 8x8 in the pictures that B pictures take their direct motion from.
    for (const char* pictures : {":bframes=0:partitions=all", ":bframes=2:b-adapt=0:partitions=i4x4,p8x8",
                                 ":bframes=2:b-adapt=0:partitions=i4x4,p8x8,p4x4"}) {
        // The first choice selects CAVLC. The other two leave CABAC on and start its contexts from
        // the initial tables 1 and 2.
        for (const char* entropy : {":cabac=0", ":cabac-idc=1", ":cabac-idc=2"}) {
            const Data stream = ffmpeg_encode(clip, std::string(pictures) + entropy);
            const Decoding decoding = decode(stream);
            EXPECT_EQ(decoding.fault, "");
            EXPECT_TRUE(same_frames(decoding.clip, ffmpeg_decode(stream))) << pictures << entropy;
        }
    }
}

/// Decodes exactly as a standard decoder does, or refuses to.
TEST(Conformance, DecodesOrRefusesAnotherEncodersTools) {
    // Each row is a setting and the fault it must lead to, or an empty string if the decoder has
    // to get every frame right. For example, a quantiser held at 12 with a chroma offset of -10
    // gives chroma quantiser 2, which is refused; `psy=0` is needed there because x264 otherwise
    // lowers the offset itself.
    const std::pair<const char*, const char*> kFaults[]{
        {"keyint=1", ""},  // num_ref_frames 0
        {"keyint=3:no-deblock=1:chroma-qp-offset=12", ""},
        {"bframes=2:partitions=p8x8,p4x4", ""},
        {"bframes=2:qpmin=30:chroma-qp-offset=12", ""},
        {"bframes=2:chroma-qp-offset=-12", ""},
        {"qpmin=12:qpmax=12:chroma-qp-offset=-10:psy=0", "chroma quantiser 1 or 2"},
        {"bframes=2:cabac=0:ref=3:partitions=b8x8", "B_Direct_8x8"},
        {"8x8dct=1", "unsupported profile"},
        {"interlaced=1", "interlaced pictures"},
        {"crop-rect=0,0,2,0", "cropping"},
        {"slices=2", "the slice does not end with the picture"},
        {"slices=2:cabac=0", "truncated unit"},
        {"weightp=1", "weighted prediction"},
        {"bframes=1:weightb=1", "weighted prediction"},
        {"bframes=1:direct=temporal", "temporal direct prediction"},
        {"bframes=3:b-pyramid=normal", "B picture as a reference, or I or P picture as none"},
        {"deblock=1,0", "loop filter offsets"},
        {"constrained-intra=1", "constrained intra prediction"},
        {"aq-mode=1:aq-strength=3", "quantiser changes within a picture"},
    };
    const Clip clip = busy_clip(64, 64, 6);
    // Switches off the tools that x264 would use by default and that the decoder refuses, so that
    // a fault can come only from the row's own tool. The row is appended last and the later value
    // of a setting wins: `8x8dct=1` overrides the `8x8dct=0` here.
    const std::string encoder =
        "-c:v libx264 -f h264 -x264-params "
        "threads=1:8x8dct=0:weightp=0:weightb=0:bframes=0:b-adapt=0:b-pyramid=none:partitions=i4x4:aq-mode=0:"
        "mbtree=0:";
    for (const auto& [tool, fault] : kFaults) {
        const Data stream = ffmpeg(raw_format(clip), clip.frames, encoder + tool);
        const Decoding decoding = decode(stream);
        EXPECT_EQ(decoding.fault, fault) << tool;
        if (decoding.fault.empty()) {
            EXPECT_TRUE(same_frames(decoding.clip, ffmpeg_decode(stream))) << tool;
        }
    }
}

}  // namespace
}  // namespace PYM::Codec::Testing
