// The SUV that a view reads off a PET whose header says when the tracer was injected, and when it does not.
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>

#include "support/view_fixture.h"

namespace {

using namespace support;
using Suv = ViewTest;

// The reference object: 20 slices in Bq/ml, corrected for decay to the scan's start; 70 kg and 368.08 MBq of
// F-18 (half life 6586.2 s) injected at 10:00:00 on 2025-01-01; the series and its acquisition at 11:00:00.
constexpr double kDose = 368.08e6, kHalfLife = 6586.2, kGrams = 70'000, kHour = 3600;
constexpr double kLargest = 14'400;  ///< Bq/ml, in the phantom's block

/// Body-weight SUV = C x W / (D x 2^(-Δt / T½)), for C Bq/ml that refer to Δt seconds after the injection.
double BodyWeightSuv(double activity, double sinceInjection) {
    return activity * kGrams / (kDose * std::exp2(-sinceInjection / kHalfLife));
}

/// Samples corrected to the injection instead, as Decay Correction ADMIN says: the same activity an hour
/// earlier.
const double kLargestAtInjection = kLargest * std::exp2(kHour / kHalfLife);

/// The object with its `largest` sample in the phantom's block, and a quarter of it elsewhere.
Phantom ReferenceObject(double largest) {
    Phantom pet = PetPhantom();
    pet.value = [largest](const Voxel& v) { return InBlock(v.i, v.j) ? largest : largest / 4; };
    pet.tags.Set(tags::SeriesDate, "20250101")
        .Set(tags::AcquisitionDate, "20250101")
        .Set(tags::SeriesTime, "110000")
        .Set(tags::AcquisitionTime, "110000")
        .Item(tags::RadiopharmaceuticalInformationSequence)
        .Set(tags::RadionuclideTotalDose, kDose)
        .Set(tags::RadiopharmaceuticalStartTime, "100000")
        .Set(tags::RadiopharmaceuticalStartDateTime, "20250101100000");
    return pet;
}

DataSet& Injection(DataSet& file) {
    return file.Item(tags::RadiopharmaceuticalInformationSequence);
}

/// One change to every file of the reference object.
using Change = std::function<void(DataSet& file)>;

Change Setting(Tag tag, std::string_view text, bool ofInjection = false) {
    return [=, text = std::string(text)](DataSet& file) {
        (ofInjection ? Injection(file) : file).Set(tag, text);
    };
}

Change Erasing(std::initializer_list<Tag> injectionTags) {
    return [tags = std::vector(injectionTags)](DataSet& file) {
        for (const Tag tag : tags) Injection(file).Erase(tag);
    };
}

Change Both(Change first, Change second) {
    return [=](DataSet& file) {
        first(file);
        second(file);
    };
}

TEST_F(Suv, AViewReadsAnSuvOnlyWhereTheHeaderSaysWhenTheDoseWasInjected) {
    const double afterAnHour = BodyWeightSuv(kLargest, kHour);
    constexpr double kNoSuv = NAN;
    const Change admin = Setting(tags::DecayCorrection, "ADMIN");
    const Change noInjection =
        Erasing({tags::RadiopharmaceuticalStartTime, tags::RadiopharmaceuticalStartDateTime});
    const struct {
        const char* name;
        Change change;
        double suv;  ///< of the largest sample, or none
        double largest = kLargest;
    } cases[] = {
        {"as it is", [](DataSet&) {}, afterAnHour},
        // The dose must decay from the injection to the scan.
        {"a half life of 0", Setting(tags::RadionuclideHalfLife, "0", true), kNoSuv},
        {"a negative half life", Setting(tags::RadionuclideHalfLife, "-6586.2", true), kNoSuv},
        {"a half life of NaN", Setting(tags::RadionuclideHalfLife, "NaN", true), kNoSuv},
        {"no half life", Erasing({tags::RadionuclideHalfLife}), kNoSuv},
        {"no injection time", noInjection, kNoSuv},
        {"a start time that is no time, alone",
         Both(Erasing({tags::RadiopharmaceuticalStartDateTime}),
              Setting(tags::RadiopharmaceuticalStartTime, "-1", true)),
         kNoSuv},
        // Samples corrected to the injection need no decay, and so no injection time.
        {"ADMIN", admin, BodyWeightSuv(kLargestAtInjection, 0), kLargestAtInjection},
        {"ADMIN without injection tags", Both(admin, noInjection), BodyWeightSuv(kLargestAtInjection, 0),
         kLargestAtInjection},
        {"ADMIN without a half life", Both(admin, Erasing({tags::RadionuclideHalfLife})),
         BodyWeightSuv(kLargestAtInjection, 0), kLargestAtInjection},
        // A text that is not a date or time counts as absent: the file's Start Time, or the acquisition,
        // takes its place.
        {"a date-time of zeros", Setting(tags::RadiopharmaceuticalStartDateTime, "00000000000000", true),
         afterAnHour},
        {"a date-time of nines", Setting(tags::RadiopharmaceuticalStartDateTime, "99999999999999", true),
         afterAnHour},
        {"month 13 and hour 25", Setting(tags::RadiopharmaceuticalStartDateTime, "20251301250000", true),
         afterAnHour},
        {"hour 25", Setting(tags::RadiopharmaceuticalStartDateTime, "20250101250000", true), afterAnHour},
        {"a series time of -1", Setting(tags::SeriesTime, "-1"), afterAnHour},
        {"an acquisition time of -1", Setting(tags::AcquisitionTime, "-1"), afterAnHour},
        {"a series date of month 13", Setting(tags::SeriesDate, "20251301"), afterAnHour},
        {"a start time that is no time", Setting(tags::RadiopharmaceuticalStartTime, "-1", true),
         afterAnHour},
        // Forms of the standard that say as much.
        {"a date-time of a date alone", Setting(tags::RadiopharmaceuticalStartDateTime, "20250101", true),
         afterAnHour},
        {"a date-time with its offset",
         Setting(tags::RadiopharmaceuticalStartDateTime, "20250101100000.000000+0100", true), afterAnHour},
        {"times with colons",
         Both(Setting(tags::SeriesTime, "11:00:00.0"),
              Setting(tags::RadiopharmaceuticalStartTime, "10:00", true)),
         afterAnHour},
        // A date-time after the scan is the tag that is wrong; the file's own time of day holds.
        {"a date-time after the scan",
         Setting(tags::RadiopharmaceuticalStartDateTime, "20250101120000", true), afterAnHour},
        {"a date-time a day after the scan",
         Setting(tags::RadiopharmaceuticalStartDateTime, "20250102100000", true), afterAnHour},
    };
    for (const auto& [name, change, suv, largest] : cases) {
        Phantom pet = ReferenceObject(largest);
        pet.edit = [&](DataSet& file, int) { change(file); };
        MED_STRUCT_SERIES* series = Load(pet);
        ASSERT_EQ(series->count, 20) << name;
        const bool hasSuv = !std::isnan(suv);
        for (const auto unit : {KVEPixelUnitSUVbw, KVEPixelUnitSUVlbw, KVEPixelUnitSUVbsa})
            EXPECT_EQ(KV_ValidateUnit(series, unit), hasSuv) << name << ", unit " << unit;
        for (const auto unit : {KVEPixelUnitBase, KVEPixelUnitKBqcc, KVEPixelUnituCicc})
            EXPECT_EQ(KV_ValidateUnit(series, unit), 1) << name << ", unit " << unit;

        const View view = Open();
        KV_SetSeries(view, series);
        KVE_PixelWWWLUnit unit = KVE_PixelWWWLUnit(-1);
        KV_GetPixelUnit(view, unit);
        EXPECT_EQ(unit, hasSuv ? KVEPixelUnitSUVbw : KVEPixelUnitKBqcc) << name;
        double low = 0, high = 0;
        KV_ConvertPETDoseRangeByUnit(view, KVEPixelUnitBase, 0, largest, KVEPixelUnitKBqcc, low, high);
        EXPECT_NEAR(high, largest / 1000, 1e-6) << name;
        if (!hasSuv) continue;
        KV_ConvertPETDoseRangeByUnit(view, KVEPixelUnitBase, 0, largest, KVEPixelUnitSUVbw, low, high);
        EXPECT_NEAR(high, 4.00, 0.01) << name;
        EXPECT_NEAR(high, suv, 1e-4) << name;
    }
}

/// The units that `KV_ValidateUnit` accepts for the series, as their numbers: "012345" for all of them.
std::string AcceptedUnits(const MED_STRUCT_SERIES* series) {
    std::string units;
    for (int unit = KVEPixelUnitBase; unit <= KVEPixelUnitSUVbsa; ++unit)
        if (KV_ValidateUnit(series, KVE_PixelWWWLUnit(unit))) units += std::to_string(unit);
    return units;
}

/// The samples of the series' volume, which are floats for PET.
std::span<const float> Samples(const MED_STRUCT_SERIES* series) {
    const Med_ImageHeader& header = series->images[0].header;
    return {static_cast<const float*>(series->pixel),
            std::size_t(series->count) * header.rows * header.columns};
}

const Tag kFrameReferenceTime{0x0054, 0x1300, "DS"};
const Tag kActualFrameDuration{0x0018, 0x1242, "IS"};
const Tag kGeCreator{0x0009, 0x0010, "LO"};
const Tag kGeScanStart{0x0009, 0x100D, "DT"};

TEST_F(Suv, ANumberThatIsNoDecimalStringIsAbsentAndEverySampleStaysFinite) {
    const double afterAnHour = BodyWeightSuv(kLargest, kHour);
    constexpr double kNoSuv = NAN;
    const Change noDecay = Setting(tags::DecayCorrection, "NONE");
    const struct {
        const char* name;
        Change change;
        const char* units;  ///< that the series takes
        double suv;         ///< of the largest sample, or none
    } cases[] = {
        // The forms of a decimal string, longer ones than the 16 characters of the standard too.
        {"a dose with an exponent", Setting(tags::RadionuclideTotalDose, "3.6808E+08", true), "012345",
         afterAnHour},
        {"a dose of 17 characters", Setting(tags::RadionuclideTotalDose, "368080000.0000000", true), "012345",
         afterAnHour},
        {"a weight with a sign", Setting(tags::PatientWeight, "+70.0"), "012345", afterAnHour},
        {"a weight in spaces", Setting(tags::PatientWeight, " 70 "), "012345", afterAnHour},
        {"a half life with an exponent", Setting(tags::RadionuclideHalfLife, "6.5862E3", true), "012345",
         afterAnHour},
        {"a height with an exponent", Setting(tags::PatientSize, "17.5e-1"), "012345", afterAnHour},
        // Texts that only begin with a number: without a dose, a weight or a half life there is no SUV.
        {"a dose with a comma", Setting(tags::RadionuclideTotalDose, "1,5", true), "012", kNoSuv},
        {"a dose that is a time", Setting(tags::RadionuclideTotalDose, "24:00", true), "012", kNoSuv},
        {"an infinite weight", Setting(tags::PatientWeight, "1.#INF"), "012", kNoSuv},
        {"a weight without its exponent", Setting(tags::PatientWeight, "1e"), "012", kNoSuv},
        {"a weight in kg", Setting(tags::PatientWeight, "70kg"), "012", kNoSuv},
        {"a half life that is a date-time", Setting(tags::RadionuclideHalfLife, "20250101100000&", true),
         "012", kNoSuv},
        {"a half life in seconds", Setting(tags::RadionuclideHalfLife, "6586.2s", true), "012", kNoSuv},
        {"a height in metres", Setting(tags::PatientSize, "1.75m"), "0123", afterAnHour},
        // A frame too long for any calendar is no frame, and dates nothing.
        {"a frame of 1e308 ms",
         Both(Erasing({tags::RadiopharmaceuticalStartDateTime}), Setting(kActualFrameDuration, "1e308")),
         "012345", afterAnHour},
        // Samples that a correction for decay would take past the largest float keep the file's values, and
        // refer to no one time.
        {"samples 1e9 ms after the reference", Both(noDecay, Setting(kFrameReferenceTime, "1e9")), "0",
         kNoSuv},
        {"samples 1e10 ms after the reference", Both(noDecay, Setting(kFrameReferenceTime, "1e10")), "0",
         kNoSuv},
        {"a half life of 1 s",
         Both(noDecay,
              Both(Setting(kFrameReferenceTime, "300000"), Setting(tags::RadionuclideHalfLife, "1", true))),
         "0", kNoSuv},
        // A scan start 20 days after the acquisition would take every sample to 0.
        {"samples 20 days before the reference",
         Both(Both(noDecay, Setting(tags::SeriesDate, "20250121")),
              Both(Setting(kGeCreator, "GEMS_PETD_01"), Setting(kGeScanStart, "20250121110000"))),
         "0", kNoSuv},
        // A dose decayed to 5e-270 Bq would take the largest float past the largest double in SUV.
        {"a half life of 3.9 s", Setting(tags::RadionuclideHalfLife, "3.9", true), "012", kNoSuv},
        // The reference of a later reconstruction, dated by a frame in which the tracer decays at once.
        {"a half life of 1e-300 s in a frame",
         Both(Both(Setting(tags::SeriesTime, "113000"), Setting(tags::AcquisitionTime, "110230")),
              Both(Both(Setting(kFrameReferenceTime, "450000"), Setting(kActualFrameDuration, "603000")),
                   Setting(tags::RadionuclideHalfLife, "1e-300", true))),
         "012", kNoSuv},
    };
    for (const auto& [name, change, units, suv] : cases) {
        Phantom pet = ReferenceObject(kLargest);
        pet.edit = [&](DataSet& file, int) { change(file); };
        MED_STRUCT_SERIES* series = Load(pet);
        ASSERT_EQ(series->count, 20) << name;
        ASSERT_TRUE(series->isFloat) << name;
        // Every sample is the file's own: corrected for no decay, since these files refer to 11:00 or to
        // no one time.
        EXPECT_TRUE(std::ranges::all_of(Samples(series), [](float s) { return std::isfinite(s); })) << name;
        EXPECT_EQ(std::ranges::max(Samples(series)), kLargest) << name;
        EXPECT_EQ(AcceptedUnits(series), units) << name;

        const View view = Open();
        KV_SetSeries(view, series);
        KVE_PixelWWWLUnit shown = KVE_PixelWWWLUnit(-1);
        KV_GetPixelUnit(view, shown);
        const bool hasActivity = std::string_view(units).find('1') != std::string_view::npos;
        EXPECT_EQ(shown, !std::isnan(suv) ? KVEPixelUnitSUVbw
                         : hasActivity    ? KVEPixelUnitKBqcc
                                          : KVEPixelUnitBase)
            << name;
        double low = 0, high = 0;
        for (const char unit : std::string_view(units).substr(1)) {
            KV_ConvertPETDoseRangeByUnit(view, KVEPixelUnitBase, 0, kLargest, KVE_PixelWWWLUnit(unit - '0'),
                                         low, high);
            EXPECT_TRUE(std::isfinite(high)) << name << ", unit " << unit;
        }
        KV_ConvertPETDoseRangeByUnit(view, KVEPixelUnitBase, 0, kLargest, KVEPixelUnitKBqcc, low, high);
        if (hasActivity) {
            EXPECT_NEAR(high, kLargest / 1000, 1e-6) << name;
        }
        if (std::isnan(suv)) continue;
        KV_ConvertPETDoseRangeByUnit(view, KVEPixelUnitBase, 0, kLargest, KVEPixelUnitSUVbw, low, high);
        EXPECT_NEAR(high, 4.00, 0.01) << name;
        EXPECT_NEAR(high, suv, 1e-4) << name;
    }
}

}  // namespace
