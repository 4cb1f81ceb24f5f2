/*
 * Checks what the encoder decides and what it hands back to its caller. Clips are built so that
 * the right decision is known beforehand: flat pictures for the order, a steady pan for the
 * vectors, single bright blocks for dropped levels. `watch_encoding` then gives the type, the size
 * and the macroblocks of each picture in coding order. Where the samples count, the stream is
 * decoded again and compared with the source within a small tolerance. The last tests read the
 * printed statistics and measure the same pictures with `ffmpeg`.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numeric>
#include <set>
#include <sstream>

#include "codec/encoder/cabac_encoder.h"
#include "codec/tests/video.h"

namespace PYM::Codec::Testing {
namespace {

using testing::ElementsAre;

// One macroblock to a picture, each picture of a single value, so a decoded frame shows by its
// value which source picture it came from.
Clip flat_clip(int count, int first, int step) {
    return make_clip(16, 16, count, [=](int frame, Component, int, int) { return first + step * frame; });
}

int largest_difference(const Data& a, const Data& b) {
    // No two samples differ by more than 255, so 256 stands for unequal sizes and fails any
    // tolerance used here.
    if (a.size() != b.size()) return 256;
    return std::transform_reduce(a.begin(), a.end(), b.begin(), 0, std::ranges::max,
                                 [](int x, int y) { return std::abs(x - y); });
}

std::string printed_by_encoding(const Clip& clip, const Settings& settings) {
    testing::internal::CaptureStdout();
    encode(clip, settings);
    return testing::internal::GetCapturedStdout();
}

TEST(Encoder, WritesTheSmallestStreamByteForByte) {
    const Settings settings{
        {.qp = 26, .i_period = 1, .idr_period = 1, .ref_count = 1, .aspect_ratio_idc = 1, .video_format = 5},
        {.intra_16x16 = 1}};
    // A flat 128 is what DC prediction gives without neighbours, so the macroblock has no residual
    // and the bytes are nearly all headers. The four units are the private one, the two parameter
    // sets and one IDR slice.
    const Data stream = encode(flat_clip(1, 128, 0), settings);
    // clang-format off
    EXPECT_EQ(stream, (Data{0, 0, 0, 1, 0x3a, 0, 0, 3, 0, 0x0e, 0, 0, 3, 0, 0,
                            0, 0, 0, 1, 0x27, 0x42, 0, 0x1e, 0x8d, 0x8d, 0x4e, 0x60, 0x2d, 0, 0x80,
                            0, 0, 0, 1, 0x28, 0xce, 0x38, 0x80,
                            0, 0, 0, 1, 0x25, 0xb8, 0, 0x04, 0, 0, 0x93, 0xc0}));
    // clang-format on
    EXPECT_EQ(ffmpeg_decode(stream), Data(384, 128));
}

TEST(Encoder, CompletesTheCallersRecord) {
    const Clip clip = flat_clip(1, 128, 0);
    Settings settings = Settings{}.for_clip(clip);
    settings.params.b_count = 2;
    settings.options = {
        .intra_4x4 = 7, .quarter_sample = 1, .chosen_partitions = 1, .unused = 1, .adaptive_picture_type = 1};
    settings.partitions = {.p_16x16 = 1, .p_4x4 = 1, .b_8x8 = 1};
    Data out(1000);
    // The record is not reset between the two calls. With B pictures each call adds one to
    // `ref_count`, so it goes from 1 to 2 and then to 3; a caller who uses a record again has to
    // set the field again.
    for (int ref_count : {2, 3}) {
        EXPECT_GT(pymEncodeVideo8(&settings.params, &settings.options, &settings.partitions,
                                  clip.frames.data(), out.data()),
                  0);
        EXPECT_EQ(settings.params.ref_count, ref_count);
    }
    // The encoder packs the switches into these two words of the caller's record. The values hold
    // after both calls, so packing twice gives the same result.
    EXPECT_EQ(settings.params.flags, 0x10009eu);
    EXPECT_EQ(settings.params.flags2, 0x80041u);
    EXPECT_EQ(settings.params.direct_spatial, 1);
}

// Starts from valid settings and breaks one rule at a time. A refusal returns 0 and must come
// before any sample is read, because the clip holds just one 16x16 picture while some rows claim
// far more. A width of 16 x 139265 is one macroblock above the limit of 139264, and 2^20 by 2^20
// samples would overflow a 32-bit product. A `ref_count` of 15 is refused only with B pictures,
// which need one more.
TEST(Encoder, RefusesBadParametersAndTouchesNothing) {
    // clang-format off
    void (*const kMistakes[])(Settings&){
        [](Settings& s) { s.params.width = 15; },
        [](Settings& s) { s.params.height = -16; },
        [](Settings& s) { s.params.frame_count = 0; },
        [](Settings& s) { s.params.frame_count = -3; },
        [](Settings& s) { s.params.width = 16 * 139265; },
        [](Settings& s) { s.params.width = s.params.height = 1 << 20; },
        [](Settings& s) { s.params.qp = -1; },
        [](Settings& s) { s.params.qp = 52; },
        [](Settings& s) { s.params.i_period = 0; },
        [](Settings& s) { s.params.idr_period = 0; },
        [](Settings& s) { s.params.b_count = -1; },
        [](Settings& s) { s.params.b_count = 6; },
        [](Settings& s) { s.params.ref_count = 0; s.params.b_count = 1; },
        [](Settings& s) { s.params.ref_count = 16; },
        [](Settings& s) { s.params.ref_count = 15; s.params.b_count = 1; },
        [](Settings& s) { s.options.intra_16x16 = s.options.intra_4x4 = 0; },
        [](Settings& s) { s.params.rate_control = 1; },
        [](Settings& s) { s.params.rate_control = s.params.bitrate = 1; s.params.frame_rate = 0; },
        [](Settings& s) { s.params.rate_control = s.params.bitrate = 1; s.params.frame_rate = NAN; },
        [](Settings& s) { s.params.rate_control = s.params.bitrate = 1; s.params.frame_rate = INFINITY; },
    };
    // clang-format on
    const Clip clip = flat_clip(1, 128, 0);
    const uint8_t* frames = clip.frames.data();
    // The fill value shows any write to the output; it is checked once at the end, for all the
    // calls together.
    Data out(100, 0xaa);
    for (size_t i = 0; i < std::size(kMistakes); ++i) {
        Settings bad = Settings{}.for_clip(clip);
        kMistakes[i](bad);
        const EncoderParams before = bad.params;
        EXPECT_EQ(pymEncodeVideo8(&bad.params, &bad.options, &bad.partitions, frames, out.data()), 0) << i;
        // The record is compared as bytes, so a refused call may not leave even a partly completed
        // one behind.
        EXPECT_EQ(std::memcmp(&before, &bad.params, sizeof before), 0) << i;
    }
    auto [params, options, partitions] = Settings{}.for_clip(clip);
    EXPECT_EQ(pymEncodeVideo8(nullptr, &options, &partitions, frames, out.data()), 0);
    EXPECT_EQ(pymEncodeVideo8(&params, nullptr, &partitions, frames, out.data()), 0);
    EXPECT_EQ(pymEncodeVideo8(&params, &options, nullptr, frames, out.data()), 0);
    EXPECT_EQ(pymEncodeVideo8(&params, &options, &partitions, nullptr, out.data()), 0);
    EXPECT_EQ(pymEncodeVideo8(&params, &options, &partitions, frames, nullptr), 0);
    EXPECT_EQ(out, Data(100, 0xaa));
}

TEST(Encoder, CodesEveryPictureAndKeepsTheirOrder) {
    const struct {
        int i_period, idr_period, b_count;
        const char* coding_order;
    } kPatterns[]{
        {5, 5, 2, "DPBBPDPBBP"},      // a picture held before an IDR picture or the end becomes a P picture
        {100, 100, 5, "DPBBBBBPBB"},  // and the others held with it use it
        {4, 5, 1, "DPBIBPBIBP"},      // the position never reaches `idr_period`
        {100, 3, 0, "DPPDPPDPPD"},
    };
    // Neighbouring pictures are 10 apart in value and the tolerance below is 2, so a picture in
    // the wrong place cannot pass.
    const Clip clip = flat_clip(10, 20, 10);
    // For the first pattern the source numbers in coding order are 0, 3 1 2, 4, then 5, 8 6 7, 9.
    // Picture 4 would be a B picture, but the next one is an IDR picture that it may not refer to,
    // so it is coded as P; picture 9 has no successor at all.
    for (const auto& [i_period, idr_period, b_count, coding_order] : kPatterns) {
        Settings settings;
        settings.params.qp = 10;
        settings.params.i_period = i_period;
        settings.params.idr_period = idr_period;
        settings.params.b_count = b_count;
        const Encoding encoding = watch_encoding(clip, settings);
        EXPECT_EQ(encoding.types(), coding_order);
        EXPECT_LE(largest_difference(decode(encoding.stream).clip.frames, clip.frames), 2) << coding_order;
        EXPECT_LE(largest_difference(ffmpeg_decode(encoding.stream), clip.frames), 2) << coding_order;
    }
}

TEST(Encoder, AChangeOfSceneGivesAnIPictureUnlessTheLastIsTooRecent) {
    const Clip pan = panning_clip(48, 32, 12, 2);
    const Clip clip = make_clip(48, 32, 12, [&](int frame, Component, int x, int y) {
        // All three components read the luma plane of the pan, as only the jump in brightness
        // matters. Pictures 6 and 7 have an eighth of it, which gives one cut into the dark and
        // another back to the light.
        const int sample = pan.frames[frame * pan.frame_size() + y * pan.width + x];
        return frame >= 6 && frame < 8 ? sample / 8 : sample;
    });
    Settings settings;
    settings.params.frame_rate = 5;
    settings.params.b_count = 1;
    EXPECT_EQ(watch_encoding(clip, settings).types(), "DPBPBPBPBPBP");
    settings.options.adaptive_picture_type = 1;
    EXPECT_EQ(watch_encoding(clip, settings).types(), "DPBPBIBPBPBP");
}

TEST(Encoder, CodesTheTopLeftOfASizeThatIsNoMultipleOf16) {
    const auto ramp = [](int frame, Component component, int x, int y) {
        // The value depends on frame, plane, column and row, so a wrong stride or plane offset
        // shows as an error. The sum stays below 256 for these sizes, and no clipping hides a
        // difference.
        return 20 * frame + 30 * component + x + 2 * y;
    };
    Settings settings;
    settings.params.qp = 6;
    settings.params.b_count = 1;
    for (const auto& [width, height] : {std::pair{100, 52}, {101, 53}}) {
        const Data decoded = decode(encode(make_clip(width, height, 3, ramp), settings)).clip.frames;
        // Both sizes are cut down to whole macroblocks, 96x48. The same formula on a clip of that
        // size gives the top left part of the larger one.
        EXPECT_LE(largest_difference(decoded, make_clip(96, 48, 3, ramp).frames), 2) << width;
    }
}

TEST(Encoder, EverySearchFollowsAMovingTexture) {
    const Clip clip = panning_clip(96, 48, 3, 3.25);
    // The three pairs select the search without either switch, the spiral one and the one from
    // predictors.
    for (const auto& [spiral, predictor] : {std::pair{0u, 0u}, {1u, 0u}, {0u, 1u}}) {
        Settings settings;
        settings.params.search_range_x = 0x104;
        settings.params.search_range_y = 0x101;
        settings.options.spiral_search = spiral;
        settings.options.predictor_search = predictor;
        const Encoding encoding = watch_encoding(clip, settings);
        for (const CodedPicture& picture : {encoding.pictures[1], encoding.pictures[2]}) {
            // Both P pictures must cost less than a fifth of the first picture, which shows that
            // prediction pays and not only that vectors were found.
            EXPECT_LT(picture.bytes, encoding.pictures[0].bytes / 5);
            const auto follows = [](const MacroblockInfo& info) {
                // Vectors count quarter samples, so a pan of 3.25 samples is 13.
                return info.motion[0][0].mv == MotionVector{13, 0};
            };
            // Only more than half is asked for: a block at the right edge has its match 3.25
            // samples beyond the picture, where there is no texture to follow.
            EXPECT_GT(std::ranges::count_if(picture.macroblocks, follows),
                      std::ssize(picture.macroblocks) / 2);
        }
    }
}

/// What the macroblocks of the P or B pictures of a busy clip turn out to be.
std::set<std::string> choices(const Settings& settings, char picture_type) {
    const auto name = [](Shape shape) {
        return std::to_string(kShapeWidths[shape]) + "x" + std::to_string(kShapeHeights[shape]);
    };
    // The set sorts its strings, digits before letters, so the lists in the test below have to be
    // in that order too.
    std::set<std::string> seen;
    for (const CodedPicture& picture : watch_encoding(busy_clip(96, 64, 5), settings).pictures) {
        for (const MacroblockInfo& info : picture.macroblocks) {
            if (picture.type != picture_type) break;
            // These macroblocks are noted by kind alone, and their shapes and vectors are not
            // looked at.
            if (info.is_intra() || info.direct) {
                seen.insert(info.direct ? "direct" : "intra");
                continue;
            }
            // Takes the first sub-partition of each partition, while the references and vectors
            // below come from the first block of the macroblock only.
            for (Partition part : info.partitions()) seen.insert(name(info.sub_partitions(part)[0].shape));
            // Reference 0 is the first of its list and a negative one means that the list is not
            // used.
            if (info.motion[0][0].ref > 0) seen.insert("older");
            if (info.motion[0][0].ref >= 0 && info.motion[1][0].ref >= 0) seen.insert("both");
            // In quarter samples, a multiple of 4 is a whole sample, any other even number a half
            // and an odd one a quarter: 6 is "half", 13 is "quarter".
            if (info.motion[0][0].mv.x % 4 != 0)
                seen.insert(info.motion[0][0].mv.x % 2 != 0 ? "quarter" : "half");
        }
    }
    return seen;
}

TEST(Encoder, UsesTheToolsThatAreSwitchedOnAndNoOthers) {
    Settings settings;
    settings.params.qp = 30;
    // The whole record is replaced, so the quarter samples that `Settings` has by default are off
    // and only whole-sample vectors remain.
    settings.options = {.intra_16x16 = 1, .intra_4x4 = 1, .predictor_search = 1, .chosen_partitions = 1};
    EXPECT_THAT(choices(settings, 'P'), ElementsAre("16x16"));
    settings.options.half_sample = settings.partitions.p_16x8 = settings.partitions.p_4x8 = 1;
    EXPECT_THAT(choices(settings, 'P'), ElementsAre("16x16", "16x8", "4x8", "half"));
    settings.options.quarter_sample = settings.options.intra_in_inter = 1;
    // Replacing the record also drops 16x8 and 4x8 from the step before. 16x16 is not switched on
    // here and is still expected in the result.
    settings.partitions = {.p_8x16 = 1, .p_8x8 = 1, .p_8x4 = 1, .p_4x4 = 1, .b_16x8 = 1, .b_8x8 = 1};
    settings.params.ref_count = 2;
    EXPECT_THAT(choices(settings, 'P'),
                ElementsAre("16x16", "4x4", "8x16", "8x4", "8x8", "half", "intra", "older", "quarter"));
    // The partition switches stay as they were. For B pictures `b_16x8` and `b_8x8` are on and
    // `b_8x16` is off, so 8x16 must be missing. A single reference rules out "older".
    settings.params.b_count = settings.params.ref_count = 1;
    settings.options.intra_in_inter = 0;
    EXPECT_THAT(choices(settings, 'B'),
                ElementsAre("16x16", "16x8", "8x8", "both", "direct", "half", "quarter"));
}

TEST(Encoder, SkipsWhatStandsStillAndDropsLoneLevels) {
    // At qp 26 a 4x4 block that brightens by 4 has one level, a DC of 1, which scores 3.
    const auto spots = [](int count) {
        return make_clip(16, 16, 2, [=](int frame, Component component, int x, int y) {
            return 128 + (frame == 1 && component == kLuma && y < 4 && x < 4 * count ? 4 : 0);
        });
    };
    Settings settings;
    const auto coded = [&](int count) {
        return watch_encoding(spots(count), settings).pictures[1].macroblocks[0];
    };
    // One block scores 3 in all, too little to keep the macroblock, so the level is dropped and
    // the macroblock is skipped even without a `decimate_threshold`.
    EXPECT_EQ(coded(1).kind, MacroblockKind::PSkip);
    // Three blocks fill the top row of the first 8x8 block and half that of the second, with
    // scores of 6 and 3, so both pattern bits are set.
    EXPECT_EQ(coded(3).luma_pattern, 0b11);
    settings.params.decimate_threshold = 3;
    // With a threshold of 3 the second 8x8 block, whose score is just 3, loses its level; the
    // first one with 6 keeps both of its levels.
    EXPECT_EQ(coded(3).luma_pattern, 0b01);
}

TEST(Encoder, ChoosesTheCabacTableThatSuitedTheLastSliceOfItsType) {
    const auto choice_after = [](int context, bool bin) {
        const SliceHeader slice{.slice_type = SliceType::P, .qp = 40};
        CabacEncoder cabac(slice);
        // Fifty equal bins drive the context's state towards one end, and the table that starts it
        // nearest to that end is the best choice for the next slice.
        for (int i = 0; i < 50; ++i) cabac.encode_decision(context, bin);
        return cabac.choose_init_idc(slice);
    };
    // A tie goes to the lowest table number.
    EXPECT_EQ(choice_after(60, true), 0);    // the same in all three tables
    EXPECT_EQ(choice_after(116, false), 1);  // it starts in states 60, 0 and 61
    EXPECT_EQ(choice_after(43, true), 2);    // 70, 64 and 104

    Settings settings;
    settings.params.qp = 5;
    settings.params.cabac = settings.params.b_count = 1;
    const Encoding encoding = watch_encoding(busy_clip(64, 64, 5), settings);
    ASSERT_EQ(encoding.types(), "DPBPB");
    // Picture 2 is the first B picture, so no slice of its type has been coded yet and table 0 is
    // used. Picture 3 is the second P picture and takes the table that suited the first.
    EXPECT_EQ(encoding.pictures[2].cabac_init_idc, 0);
    EXPECT_NE(encoding.pictures[3].cabac_init_idc, 0);
}

TEST(Statistics, PrintsWhatAnIndependentMeasureFinds) {
    const Clip clip = panning_clip(176, 192, 3, 3);
    Settings settings;
    settings.params.b_count = 1;
    const Encoding encoding = watch_encoding(clip, settings);
    // The filter compares its two inputs, here the top and bottom halves of one tall picture.
    const Clip stacked =
        make_clip(clip.width, 2 * clip.height, 3, [&](int frame, Component component, int x, int y) {
            // This is the height in the component's own samples, so the switch from source to
            // reconstruction falls on the middle row of chroma planes too.
            const int height = scale_to(component, clip.height);
            const Data& frames = y < height ? clip.frames : encoding.reconstruction;
            return packed_planes(&frames[frame * clip.frame_size()], clip.width, clip.height)[component].row(
                y % height)[x];
        });
    // The filter prints its measurements to standard output, and the closing `>` sends them to the
    // output file that `ffmpeg` reads back. The pictures themselves go to the null format.
    const Data report =
        ffmpeg(raw_format(stacked), stacked.frames,
               "-lavfi 'split[a][b];[a]crop=iw:ih/2:0:0[c];[b]crop=iw:ih/2:0:ih/2[d];[c][d]psnr,"
               "metadata=print:file=-' -f null - >");
    // Looks for the frame's heading first and then for the key after it, since each key occurs
    // once for every frame.
    const auto measured = [&](int frame, char plane) {
        const std::string text(report.begin(), report.end());
        const std::string key = std::string("lavfi.psnr.psnr.") + plane + "=";
        return std::stod(
            text.substr(text.find(key, text.find("frame:" + std::to_string(frame))) + key.size()));
    };

    settings.params.statistics = 1;
    std::istringstream lines(printed_by_encoding(clip, settings));
    std::array<double, 3> sums{};
    // The pairs are coding number and source frame. With one B picture, frame 2 is coded before
    // frame 1, and the order count is twice the source frame: the P line shows 4 and the B line
    // after it 2.
    for (const auto& [number, frame] : {std::pair{0, 0}, {1, 2}, {2, 1}}) {
        char start[40];
        std::snprintf(start, sizeof start, "%4d(%c) %4d %5d 26 ", number, "IPB"[number], 2 * frame,
                      static_cast<int>(encoding.pictures[number].bytes));
        std::string line;
        std::getline(lines, line);
        ASSERT_THAT(line, testing::StartsWith(start));
        std::istringstream values(line.substr(std::strlen(start)));
        for (Component component : kComponents) {
            double psnr = 0;
            values >> psnr;
            // `yuv` is indexed by component, so the planes have to be in the order Y, U, V in
            // both.
            EXPECT_NEAR(psnr, measured(frame, "yuv"[component]), 0.001);
            EXPECT_GT(psnr, 33);
            sums[component] += psnr;
        }
    }
    std::string last;
    std::getline(lines, last);
    double y = 0, u = 0, v = 0;
    ASSERT_EQ(std::sscanf(last.c_str(), "Average PSNR Y: %lf U: %lf V: %lf.", &y, &u, &v), 3);
    // The sums are compared with three times the averages. An average printed to two decimals is
    // off by up to 0.005, which becomes 0.015, and the rest allows for the rounding of the single
    // lines.
    EXPECT_THAT((std::array{3 * y, 3 * u, 3 * v}), testing::Pointwise(testing::DoubleNear(0.016), sums));
}

TEST(Statistics, WithoutBit0PrintsOnlyAFiniteAverage) {
    Settings settings;
    // Bit 0 of 2 is clear, so the lines for the pictures are missing. Flat pictures of 128 are
    // coded without error, and an error of zero would make the ratio infinite.
    settings.params.statistics = 2;
    // 10 log10(256 x 255^2 / 1e-6) for the luma plane, and 6.02 less for a quarter of the samples.
    EXPECT_EQ(printed_by_encoding(flat_clip(2, 128, 0), settings),
              "Average PSNR Y: 132.21 U: 126.19 V: 126.19.\n");
}

}  // namespace
}  // namespace PYM::Codec::Testing
