/*
 * Checks pymHamming, pymHann and pymButterworthLowPass against values worked out by hand, such as
 * a wave's amplitude after damping or an impulse's share of a windowed sinc. The images come from
 * functions of x and y, are filtered, often in place, and are then read with SampleAt or
 * LargestError. The last test covers images too small to filter.
 */
#include <numbers>

#include "filters/tests/filter_table.h"

namespace {

using std::numbers::pi;

TEST(Halving, KeepsASlowWaveInPlaceAndDropsTheFastest) {
    const auto wave = [](double x, double y) { return 120 + 50 * std::sin(x * pi / 20) + y; };
    for (const auto halve : {pymHamming, pymHann}) {
        for (const auto kind : {kBytes, kShorts, kFloats}) {
            for (const int depth : {1, 3}) {
                // The samples lie between 120 - 50 - 30 = 40 and 120 + 50 + 29 + 30 = 229, so they
                // fit a byte too, and rounding gives the three kinds the same values.
                TestImage image(kind, 41, 30, depth, [&](int x, int y, int) {
                    return std::round(wave(x, y)) + (x % 2 ? 30 : -30);
                });
                image.spacing[0] = 0.5f, image.spacing[2] = 3;
                ASSERT_TRUE(halve(&image, &image, 3.9));
                ASSERT_EQ(std::tuple(image.width, image.height, image.depth, image.kind),
                          std::tuple(20, 15, depth, kind));
                // The outer samples stay in place: 40 steps of 0.5 mm become 19 of 20 / 19 mm, and
                // 29 steps between rows become 14.
                EXPECT_THAT(image.spacing,
                            testing::Pointwise(testing::FloatEq(), {20.f / 19, 29.f / 14, 3.f}));
                for (int x = 3; x < 17; ++x)
                    EXPECT_NEAR(SampleAt(image, x, 7, depth - 1), wave(x * 40. / 19, 14.5), 1.5) << x;
            }
        }
    }
}

TEST(Halving, UsesTheWindowThatItIsNamedFor) {
    const auto response = [](auto halve, double pedestal) {
        // Eleven columns become five, 2.5 apart, so the impulse lies 0.8 output steps from the second.
        TestImage image(kFloats, 11, 6, 1, [](int x, int, int) { return x == 7; });
        halve(&image, &image, 2);
        const auto kernel = [&](double t) {
            if (std::abs(t) >= 2) return 0.;
            return (t == 0 ? 1 : std::sin(pi * t) / (pi * t)) *
                   (pedestal + (1 - pedestal) * std::cos(pi * t / 2));
        };
        double sum = 0;
        for (int offset = -5; offset <= 5; ++offset) sum += kernel(offset / 2.5);
        // The impulse's share is about 0.0605 with Hann and 0.0635 with Hamming, so the tolerance
        // tells them apart.
        EXPECT_NEAR(SampleAt(image, 2, 1), kernel(0.8) / sum, 0.0005);
    };
    response(pymHann, 0.5);
    response(pymHamming, 0.54);
}

TEST(Butterworth, WeightsAWaveByItsFrequency) {
    for (const auto kind : {kBytes, kShorts, kFloats}) {
        for (const int depth : {1, 3}) {
            // A quarter of a cycle a sample is half a cycle a millimetre: twice the cutoff.
            TestImage image(kind, 12, 5, depth, [](int x, int, int) {
                return std::array{185, 100, 15, 100}[x % 4];
            });
            image.spacing[0] = 0.5f;
            ASSERT_TRUE(pymButterworthLowPass(&image, &image, 2, 0.25));
            EXPECT_EQ(std::tuple(image.width, image.height, image.depth, image.kind),
                      std::tuple(12, 5, depth, kind));
            // At twice the cutoff, order 2 leaves 1 / (1 + 2^4) = 1 / 17 of the amplitude, so 85
            // about the mean of 100 becomes 5. Twelve columns hold three whole periods, so the
            // wave meets itself at the ends.
            EXPECT_LT(LargestError(image,
                                   [](int x, int) {
                                       return std::array{105, 100, 95, 100}[x % 4];
                                   }),
                      1e-4);
        }
    }
}

TEST(Butterworth, SaturatesWhereItRings) {
    for (const auto kind : {kBytes, kShorts}) {
        const double low = Stored(kind, -1e6), high = Stored(kind, 1e6);
        TestImage image(kind, 32, 3, 1, [&](int x, int, int) { return x < 16 ? low : high; });
        ASSERT_TRUE(pymButterworthLowPass(&image, &image, 8, 0.15));
        // The filter overshoots beside the step; a value that wrapped round instead of stopping at
        // the kind's limit would land on the wrong side of the middle.
        for (int x = 0; x < 32; ++x) EXPECT_EQ(SampleAt(image, x, 1) > (low + high) / 2, x >= 16) << x;
    }
}

TEST(FrequencyFilters, FailureTakesTheOutputsSamplesButNeverTheInputs) {
    for (const auto& [call, size] :
         {std::pair{With(pymHann, 3.), 5}, {With(pymButterworthLowPass, 2, 0.1), 2}}) {
        // Five halved is two, and two stays two: both results have fewer than three columns.
        TestImage in(kShorts, size, size, 1, Noise), out(kBytes, {1, 2});
        EXPECT_FALSE(call(&in, &out));
        EXPECT_EQ(out.data, nullptr);
        EXPECT_EQ(out.width, 2);
        EXPECT_FALSE(call(&in, &in));
        EXPECT_EQ(SampleAt(in, 1, 1), Noise(1, 1, 0));
    }
}

}  // namespace
