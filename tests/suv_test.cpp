// The SUV that a view reads off a PET whose header says when the tracer was injected, and when it does not.
#include <cmath>
#include <functional>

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

}  // namespace
