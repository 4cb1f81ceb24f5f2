/*
 * Encodes small synthetic clips with rate control on and checks the quantiser that each picture
 * was given, or the size of the whole stream. controlled makes the settings, watch_encoding runs
 * the encoder, and quantisers takes the results out in coding order. The exact sequences pin down
 * the present behaviour of the rate model, so a change to the model is likely to move them.
 */
#include <gmock/gmock.h>

#include "codec/encoder/rate_model.h"
#include "codec/tests/video.h"

namespace PYM::Codec::Testing {
namespace {

using testing::ElementsAre;

Settings controlled(int bitrate, int period, int b_count) {
    Settings settings;
    settings.params.rate_control = settings.params.cabac = 1;
    settings.params.bitrate = bitrate;
    settings.params.i_period = settings.params.idr_period = period;
    settings.params.b_count = b_count;
    settings.options.quarter_sample = settings.options.intra_4x4 = 0;
    return settings;
}

std::vector<int> quantisers(const Encoding& encoding) {
    std::vector<int> qps;
    for (const CodedPicture& picture : encoding.pictures) qps.push_back(picture.qp);
    return qps;
}

TEST(RateControl, ApproachesTheBitRateWithinTheQuantiserLimits) {
    const Clip clip = busy_clip(48, 48, 100);
    for (int b_count : {0, 1}) {
        for (int bitrate : {60000, 120000}) {
            Settings settings = controlled(bitrate, 50, b_count);
            settings.params.min_qp = 10;
            settings.params.max_qp = 45;
            const Encoding encoding = watch_encoding(clip, settings);
            // Bytes become bits a second at 25 pictures a second: 60000 over 100 pictures means
            // 30000 bytes, and 27000 to 33000 pass.
            EXPECT_NEAR(8.0 * encoding.stream.size() * 25 / 100, bitrate, 0.1 * bitrate) << b_count;
            EXPECT_THAT(quantisers(encoding),
                        testing::Each(testing::AllOf(testing::Ge(10), testing::Le(45))));
        }
    }
}

TEST(RateControl, MovesByTwoAtMostAndPlacesBPicturesAboveTheirNeighbours) {
    const Clip clip = busy_clip(32, 32, 9);
    Settings starved = controlled(100, 100, 0);
    starved.params.max_qp = 35;
    // At 100 bits a second a picture has 4 bits to spend, so the quantiser climbs by 2 from the
    // second P picture on, until the limit cuts the step from 34 to 35.
    EXPECT_THAT(quantisers(watch_encoding(clip, starved)), ElementsAre(26, 26, 28, 30, 32, 34, 35, 35, 35));
    // The first P picture keeps the quantiser. The second rises, because the model starts from the bit rate
    // alone, and the later ones fall. Each B picture comes after its second neighbour.
    EXPECT_THAT(quantisers(watch_encoding(clip, controlled(100000000, 100, 1))),
                ElementsAre(26, 26, 28, 28, 28, 26, 28, 24, 26));
    // The coding order is I P B B P B B P B B. The P pictures get 26, 28 and 26, and the pairs
    // that follow them 28, 28 and 30.
    EXPECT_THAT(quantisers(watch_encoding(busy_clip(32, 32, 10), controlled(100000000, 100, 2))),
                ElementsAre(26, 26, 28, 28, 28, 28, 28, 26, 30, 30));
}

TEST(RateControl, AGroupWithoutPPicturesKeepsItsQuantiser) {
    for (int b_count : {0, 2}) {
        // A period of 1 + b_count leaves no place for a P picture. The quantiser then stays at 26
        // even at the bit rate that drives it to 35 above.
        const Encoding encoding = watch_encoding(busy_clip(32, 32, 7), controlled(100, 1 + b_count, b_count));
        EXPECT_THAT(quantisers(encoding), testing::Each(26));
    }
}

TEST(RateControl, StartsFromTheBitsASampleWhenTheQuantiserIs0) {
    const struct {
        int width;
        double bits_a_sample;
        int qp;
    } kStarts[]{{176, 0.5, 20}, {352, 0.5, 25}, {64, 0.5, 30}, {64, 2.5, 10}};
    for (const auto& [width, bits_a_sample, qp] : kStarts) {
        // The bit rate is worked back from luma samples alone: 0.5 * 176 * 16 * 25 = 35200 bits a
        // second. The same 0.5 gives a different quantiser at each width, so the picture size
        // counts too.
        Settings settings = controlled(static_cast<int>(bits_a_sample * width * 16 * 25), 10, 0);
        settings.params.qp = 0;
        EXPECT_EQ(watch_encoding(busy_clip(width, 16, 1), settings).pictures[0].qp, qp) << width;
    }
}

TEST(RateControl, FindsEachQuantiserFromItsStep) {
    constexpr std::array kSteps{0.625, 0.6875, 0.8125, 0.875, 1.0, 1.125};
    // The step doubles every 6 quantisers: 28 has 1.0 * (1 << 4) = 16.
    for (int qp = 0; qp <= 51; ++qp) EXPECT_EQ(qstep_to_qp(kSteps[qp % 6] * (1 << qp / 6)), qp);
    // Steps outside the table are held to the ends of the range, 0 and 51.
    EXPECT_EQ(qstep_to_qp(-1), 0);
    EXPECT_EQ(qstep_to_qp(1e300), 51);
}

}  // namespace
}  // namespace PYM::Codec::Testing
