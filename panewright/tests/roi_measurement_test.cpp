/*
 * Checks the captions built from measured values, which depend on the series and the pixel unit
 * that accompany the numbers. Phantom series supply the modality and what the uptake units need.
 */
#include "annotation/roi_measurement.h"

#include <gtest/gtest.h>

#include "support/phantom.h"

namespace KELOLUMAREX {
namespace {

using namespace support;

constexpr char kGeometry[] = "Area: 12.3 cm2 Length: 14.0 cm (W:4.0cm,H:3.0cm)";
// The order is minimum, maximum, mean, deviation, sum, area, length, width and height. Sizes are
// in millimetres: 1239 mm2 is 12.39 cm2, cut to 12.3, and 140.9 mm becomes 14.0 cm.
constexpr ROIInfo kTissue{-5, 99.999, 40, 12.3456, 1234.5678, 1239, 140.9, 40, 30};
constexpr ROIInfo kUptake{5000, 20000, 7406, 3700, 1234567, 1239, 140.9, 40, 30};

TEST(ROICaptions, ValuesAreRoundedButSumsAndSizesAreCut) {
    const SeriesRef ct = CtPhantom().LoadSeries(), mr = MrPhantom().LoadSeries(),
                    pet = PetPhantom().LoadSeries();
    const struct {
        RegionValues region;
        std::string lines;
    } cases[] = {
        {{kTissue, {ct}},
         "StdDev: 12.35 (Hu) Mean: 40.00 (Hu) Sum: 1234.56 (Hu)\nMin: -5.00 (Hu) Max: 100.00 (Hu)\n"},
        {{{-1.236, -0.004, -0.5, 0, -1, 1239, 140, 40, 30}, {mr}},
         "StdDev: 0.00 Mean: -0.50 Sum: -1.00\nMin: -1.24 Max: 0.00\n"},
        {{kUptake, {pet, KVEPixelUnitKBqcc}},
         "StdDev: 3.70 (kBq/ml) Mean: 7.41 (kBq/ml) Sum: 1234.57 (kBq/ml)\nMin: 5.00 (kBq/ml) Max: 20.00 "
         "(kBq/ml)\n"},
        {{kUptake, {pet, KVEPixelUnitSUVbw}},
         "StdDev: 1.02 (g/ml) Mean: 2.05 (g/ml)\nMin: 1.38 (g/ml) Max: 5.53 (g/ml)\n"},
    };
    // The kBq/ml values are the stored ones divided by 1000. The g/ml caption has no sum, and
    // -0.004 must not appear as -0.00.
    for (const auto& [region, lines] : cases) EXPECT_EQ(FormatStatistics(region, {}), lines + kGeometry);

    // With all values zero only the geometry remains, even though a second region with values is
    // passed.
    const RegionValues empty{{0, 0, 0, 0, 0, 1239, 140, 40, 30}, {ct}};
    EXPECT_EQ(FormatStatistics(empty, RegionValues{kUptake, {pet}}), kGeometry);
}

TEST(ROICaptions, APointsValueIsCutTowardZero) {
    const SeriesRef ct = CtPhantom().LoadSeries(), pet = PetPhantom().LoadSeries();
    EXPECT_EQ(FormatPointValue(-7.9, {ct}), "HU: -7");
    EXPECT_EQ(FormatPointValue(5000.7, {pet}), "5000");
    EXPECT_EQ(FormatPointValue(5000, {pet, KVEPixelUnitSUVbw}), "SUV: 1.3(g/ml)");
    EXPECT_EQ(FormatPointValue(5990, {pet, KVEPixelUnitKBqcc}), "SUV: 5.9(kBq/ml)");
}

}  // namespace
}  // namespace KELOLUMAREX
