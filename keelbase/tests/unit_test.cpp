/*
 * Checks the conversion of PET samples to activity units and SUVs, and back, on one phantom whose
 * tags each test changes. The fixture loads the series without copying, so a tag written through
 * `Set` reaches the next conversion without another load. An SUV needs the dose decayed from the
 * injection to a reference time, so many cases vary only dates and times. Where data is missing,
 * the unit is reported as invalid and the value comes back unchanged.
 */
#include <gmock/gmock.h>

#include "keelbase/injection_date.h"
#include "keelbase/tag_lookup.h"
#include "keelbase/unit_conversion.h"
#include "support/phantom.h"

namespace KELOLUMAREX {
namespace {

/// 70 kg, 1.75 m, male; 370 MBq with a half life of 6586.2 s at 10:00; the series at 11:00.
class Units : public testing::Test {
protected:
    Units() { series.Load(&record, false); }

    void Set(MED_TAG entry, std::string_view text) { SetField(header.tags.entries[entry].value, text); }
    double In(KVE_PixelWWWLUnit unit, double value = 5000) { return PixelValueToUnit(value, &series, unit); }

    // The order of these members matters: `header` refers into `record`, and `series` shares its
    // memory, so `record` must be built first and destroyed last.
    OwnedSeries record = support::PetPhantom().Load();
    Med_ImageHeader& header = record.images[0].header;
    CKeloSeries series;
};

constexpr double kTolerance = 1e-5;
// From 5000 Bq/ml: 5 is in thousands, 0.135135 is 5000 / 37000, and 1.38168 is 5000 * 70000 /
// 370e6, or 0.945946, times 2^(3600 / 6586.2). The last two replace the weight by lean mass and by
// body surface.
constexpr double kInEveryUnit[] = {5000, 5, 0.135135, 1.38168, 1.11561, 0.364793};

TEST_F(Units, ActivityConvertsToEveryUnitAndBack) {
    for (int unit = 0; unit < 6; ++unit) {
        const double value = PixelValueToUnit(5000, &series, unit);
        EXPECT_NEAR(value, kInEveryUnit[unit], kTolerance) << GetPixelUnitName(unit);
        EXPECT_NEAR(UnitValueToPixel(value, &series, unit), 5000, 1e-9);
        EXPECT_EQ(ImagePixelValueToUnit(5000, &record.images[7], unit), value);
    }
    Set(MED_TAG_PatientSex, "F");
    // Lean mass depends on sex: the same patient comes to about 51.2 kg instead of 56.5 kg, which
    // lowers the result from 1.11561.
    EXPECT_NEAR(In(KVEPixelUnitSUVlbw), 1.01100, kTolerance);
}

TEST_F(Units, SamplesThatAlreadyAreSuvConvertToTheSameValues) {
    // Must be read before the flag is set, since afterwards 5000 itself would be taken as an SUV.
    const double suv = In(KVEPixelUnitSUVbw);
    header.tags.privateScale = 1;
    for (int unit = 1; unit < 6; ++unit) {
        EXPECT_NEAR(PixelValueToUnit(suv, &series, unit), kInEveryUnit[unit], kTolerance);
        EXPECT_NEAR(UnitValueToPixel(kInEveryUnit[unit], &series, unit), suv, 1e-4);
    }
}

TEST_F(Units, TheDoseDecaysToTheTimeTheSamplesReferTo) {
    constexpr double kAtOnce = 0.945946, kAfterAnHour = 1.38168;
    struct Case {
        const char *correction, *injection, *series, *acquisition;
        double suv;
    };
    // Each row with kAfterAnHour ends one hour after the injection, across midnight too: 00:30 -
    // 23:30 + 24 h. The series time is the reference unless it is missing, invalid or later than
    // the acquisition, as 15:00 is against 11:00; then the acquisition time is used. NONE also
    // takes the acquisition time. ADMIN means the samples are already corrected to the injection,
    // so no decay is applied and no time is needed.
    const Case cases[] = {
        {"START", "100000", "110000", "113000", kAfterAnHour},
        {"", "10", "1100", "", kAfterAnHour},
        {"START", "09:59:59.5", "105959.500000", "", kAfterAnHour},
        {"START", "233000", "003000", "003000", kAfterAnHour},
        {"START", "225500", "235500", "000500", kAfterAnHour},
        {"START", "100000", "150000", "110000", kAfterAnHour},
        {"START", "100000", "", "110000", kAfterAnHour},
        {"START", "100000", "-1", "110000", kAfterAnHour},
        {"NONE", "100000", "103000", "110000", kAfterAnHour},
        {"ADMIN", "100000", "110000", "110000", kAtOnce},
        {"ADMIN", "", "", "", kAtOnce},
        // Without an injection, or a time that is not one, the dose cannot decay: no SUV.
        {"START", "", "110000", "110000", NAN},
        {"START", "250000", "110000", "110000", NAN},
        {"START", "100000", "-1", "1100:00", NAN},
    };
    for (const Case& c : cases) {
        Set(MED_TAG_DecayCorrection, c.correction);
        Set(MED_TAG_RadiopharmaceuticalStartTime, c.injection);
        Set(MED_TAG_SeriesTime, c.series);
        Set(MED_TAG_AcquisitionTime, c.acquisition);
        EXPECT_EQ(ValidatePixelUnit(&header, KVEPixelUnitSUVbw), !std::isnan(c.suv)) << "case " << &c - cases;
        // NAN marks the rows without an SUV. They skip the value check because an invalid unit
        // returns the sample unchanged.
        if (!std::isnan(c.suv)) {
            EXPECT_NEAR(In(KVEPixelUnitSUVbw), c.suv, kTolerance) << "case " << &c - cases;
        }
    }
}

TEST_F(Units, AnInjectionDateBesideItsTimeCountsTheWholeUptake) {
    // Without a date an injection later in the day than the series was given the day before.
    Set(MED_TAG_RadiopharmaceuticalStartTime, "120000");
    // Noon to 11:00 the next day is 23 hours.
    const double dayBefore = 5000 * 70'000 / (370e6 * std::exp2(-23 * 3600 / 6586.2));
    // The ratio is compared because after so many half lives the SUV is in the thousands, where an
    // absolute tolerance would say little.
    EXPECT_NEAR(In(KVEPixelUnitSUVbw) / dayBefore, 1, 1e-6);

    // Two days and an hour before the series of 2024-06-15 11:00.
    Set(MED_TAG_RadiopharmaceuticalStartTime, "100000");
    SetInjectionDate(header, "20240613");
    EXPECT_EQ(InjectionDay(header), DaysOfDate("20240613"));
    // The date is kept in the same field behind the time's text, and must not show when the time
    // is read.
    EXPECT_EQ(TagText(header, MED_TAG_RadiopharmaceuticalStartTime), "100000");
    const double twoDaysBefore = 5000 * 70'000 / (370e6 * std::exp2(-(2 * 86'400 + 3600) / 6586.2));
    EXPECT_NEAR(In(KVEPixelUnitSUVbw) / twoDaysBefore, 1, 1e-6);

    // With the injection's day kept, Series Date and Time are the reference that the loader worked out,
    // later than the acquisition too: here the moment of average activity in a frame from 11:00.
    Set(MED_TAG_SeriesTime, "110229.6");
    Set(MED_TAG_AcquisitionTime, "110000");
    SetInjectionDate(header, "20240615");
    // The reference stays 11:02:29.6, which is 3600 + 149.6 s after the injection. Without the
    // stored date, the earlier acquisition time would be used instead.
    EXPECT_NEAR(In(KVEPixelUnitSUVbw), 5000 * 70'000 / (370e6 * std::exp2(-(3600 + 149.6) / 6586.2)), 1e-6);
    // An undated scan's injection day counts from the reference's day, 1970-01-01: 10 s after it.
    Set(MED_TAG_SeriesDate, "");
    Set(MED_TAG_AcquisitionDate, "");
    Set(MED_TAG_SeriesTime, "110000");
    Set(MED_TAG_RadiopharmaceuticalStartTime, "110010");
    SetInjectionDate(header, "19700101");
    // With a known day, an injection after the reference counts as -10 s, so the exponent is
    // positive. It is not wrapped to the day before.
    EXPECT_NEAR(In(KVEPixelUnitSUVbw), 5000 * 70'000 / (370e6 * std::exp2(10 / 6586.2)), 1e-6);
    Set(MED_TAG_SeriesDate, "20240615");
    Set(MED_TAG_AcquisitionDate, "20240615");

    // Writing the time anew drops the date.
    Set(MED_TAG_RadiopharmaceuticalStartTime, "100000");
    // `SetField` clears the rest of the field, and the date with it, so the uptake is again worked
    // out from the times alone.
    EXPECT_EQ(InjectionDay(header), std::nullopt);
    EXPECT_NEAR(In(KVEPixelUnitSUVbw), 1.38168, kTolerance);
    // A date needs room after the text, and a text that is a date.
    Set(MED_TAG_RadiopharmaceuticalStartTime, std::string(64, '1'));
    SetInjectionDate(header, "20240613");
    EXPECT_EQ(InjectionDay(header), std::nullopt);
    Set(MED_TAG_RadiopharmaceuticalStartTime, "100000");
    SetInjectionDate(header, "20241340");
    EXPECT_EQ(InjectionDay(header), std::nullopt);
}

TEST_F(Units, ASmallDoseIsInMegabecquerels) {
    // 370 gives the same SUV as 370e6 Bq.
    Set(MED_TAG_RadionuclideTotalDose, "370");
    EXPECT_NEAR(In(KVEPixelUnitSUVbw), 1.38168, kTolerance);
}

TEST_F(Units, MissingPatientDataLeavesValuesAloneAndUnitsInvalid) {
    // Lists the numbers of the valid units. The loop goes one past each end, so -1 and 6 must be
    // refused too.
    const auto valid = [&] {
        std::string units;
        for (int unit = -1; unit < 7; ++unit)
            units += ValidatePixelUnit(&header, unit) ? std::to_string(unit) : "";
        return units;
    };
    EXPECT_EQ(valid(), "012345");
    Set(MED_TAG_PatientSize, "");
    // Without a height, lean mass and body surface cannot be worked out, but the SUV by weight
    // can.
    EXPECT_EQ(valid(), "0123");
    EXPECT_EQ(In(KVEPixelUnitSUVbsa), 5000);
    header.patientWeight = 0;
    EXPECT_EQ(valid(), "012");
    header.patientWeight = 70;
    Set(MED_TAG_RadionuclideTotalDose, "");
    // Weight is back and the dose is gone, which rules out every SUV while the plain activity
    // units stay valid.
    EXPECT_EQ(valid(), "012");
    EXPECT_EQ(In(KVEPixelUnitSUVbw), 5000);
}

TEST_F(Units, OnlyPetHasAnSuv) {
    SetField(header.modality, MED_MARKER_NM);
    EXPECT_EQ(In(KVEPixelUnitSUVbw), 5000);
    // Without a series the value is also returned unchanged.
    EXPECT_EQ(PixelValueToUnit(5000, nullptr, KVEPixelUnitKBqcc), 5000);
}

TEST_F(Units, WindowsConvertToRangesAndBack) {
    double low = 0, high = 0;
    WWWLToRange(401, 40, &series, KVEPixelUnitKBqcc, &low, &high);
    // Half of 401 counts as 200, so the window runs from -160 to 240 before the division by 1000.
    EXPECT_EQ(std::pair(low, high), std::pair(-0.16, 0.24));
    WWWLToRange(401, 40, &series, KVEPixelUnitBase, &low, &high);
    // In the base unit nothing is converted: the two outputs receive width and level themselves.
    EXPECT_EQ(std::pair(low, high), std::pair(401.0, 40.0));

    int width = 0, level = 0;
    RangeToWWWL(5, 0, &series, KVEPixelUnitSUVbw, &width, &level);
    // 5 / 1.38168 * 5000 is 18093.9, and half of it 9046.96; both are cut to whole numbers, not
    // rounded.
    EXPECT_EQ(std::pair(width, level), std::pair(18093, 9046));
    RangeToWWWL(350.7, 40.2, &series, KVEPixelUnitBase, &width, &level);
    EXPECT_EQ(std::pair(width, level), std::pair(350, 40));
}

}  // namespace
}  // namespace KELOLUMAREX
