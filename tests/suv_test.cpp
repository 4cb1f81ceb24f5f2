// The SUV that a view reads off a PET whose header says when the tracer was injected, and when it does not.
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>

#include "support/view_fixture.h"

namespace {

using namespace support;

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

Change Removing(std::initializer_list<Tag> fileTags) {
    return [tags = std::vector(fileTags)](DataSet& file) {
        for (const Tag tag : tags) file.Erase(tag);
    };
}

Change All(std::initializer_list<Change> changes) {
    return [all = std::vector(changes)](DataSet& file) {
        for (const Change& change : all) change(file);
    };
}

Change Both(Change first, Change second) {
    return [=](DataSet& file) {
        first(file);
        second(file);
    };
}

/// What a view makes of a series: the units it takes, as their numbers ("012345" for all of them), and the
/// value of the largest sample in `unit`, or none.
struct Reading {
    const char* units;
    double value = NAN;
    KVE_PixelWWWLUnit unit = KVEPixelUnitSUVbw;
};

class Suv : public ViewTest {
protected:
    /// Loads the object and expects what a view reads of it: the units, the unit it opens in
    /// (SUV by body weight, else kBq/ml, else the stored values) and the value, within 1e-5, and as `shown`
    /// rounded.
    const MED_STRUCT_SERIES* ExpectReading(const std::string& name, Phantom pet, const Reading& reading,
                                           double shown = NAN);
};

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
const Tag kContentDate{0x0008, 0x0023, "DA"};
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
        // The vendor's scan start of a later reconstruction, at 11:05 and so on the day before the frame at
        // 11:00, in which a tracer of 1 s decays: a correction to it would take every sample past a float.
        {"samples a day after the scanner's start",
         All({noDecay, Setting(tags::SeriesTime, "120000"), Setting(kGeCreator, "GEMS_PETD_01"),
              Setting(kGeScanStart, "20250101110500"), Setting(kActualFrameDuration, "300000"),
              Setting(tags::RadionuclideHalfLife, "1", true)}),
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

const MED_STRUCT_SERIES* Suv::ExpectReading(const std::string& name, Phantom pet, const Reading& reading,
                                            double shown) {
    MED_STRUCT_SERIES* series = Load(pet);
    if (series->count != 20) {
        ADD_FAILURE() << name << ": " << series->count << " slices";
        return series;
    }
    EXPECT_EQ(AcceptedUnits(series), reading.units) << name;

    const View view = Open();
    KV_SetSeries(view, series);
    KVE_PixelWWWLUnit opened = KVE_PixelWWWLUnit(-1);
    KV_GetPixelUnit(view, opened);
    const std::string_view units = reading.units;
    EXPECT_EQ(opened, units.find('3') != units.npos   ? KVEPixelUnitSUVbw
                      : units.find('1') != units.npos ? KVEPixelUnitKBqcc
                                                      : KVEPixelUnitBase)
        << name;
    if (std::isnan(reading.value)) return series;
    const float largest = std::ranges::max(Samples(series));
    double low = 0, high = 0;
    KV_ConvertPETDoseRangeByUnit(view, KVEPixelUnitBase, 0, largest, reading.unit, low, high);
    EXPECT_NEAR(high, reading.value, 1e-5) << name;
    if (!std::isnan(shown)) {
        EXPECT_NEAR(high, shown, 0.01) << name;
    }
    return series;
}

/// The reference object as the scanner wrote it: one frame of 300 s from 11:00:00, whose samples refer to
/// 150 s after its start.
Phantom Scanned() {
    Phantom pet = ReferenceObject(kLargest);
    pet.tags.Set(kFrameReferenceTime, "150000").Set(kActualFrameDuration, "300000");
    return pet;
}

/// The time of average activity within a frame of `duration` seconds after its start (PS3.3 C.8.9.4.1.5).
double MeanOfFrame(double duration, double halfLife = kHalfLife) {
    const double decay = std::log(2) / halfLife;
    return std::log(decay * duration / (1 - std::exp(-decay * duration))) / decay;
}

/// That of F-18 within the object's frame of 300 s: 149.6 s.
const double kMeanOfFrame = MeanOfFrame(300);

/// Study, Series, Acquisition and Content Date, and Radiopharmaceutical Start DateTime, all removed.
const Change kNoDates =
    All({Removing({tags::StudyDate, tags::SeriesDate, tags::AcquisitionDate, kContentDate}),
         Erasing({tags::RadiopharmaceuticalStartDateTime})});

Change DatedAll(std::string_view date) {
    return All({Setting(tags::StudyDate, date), Setting(tags::SeriesDate, date),
                Setting(tags::AcquisitionDate, date)});
}

TEST_F(Suv, TheDoseDecaysToTheReferenceThatTheScansDatesOrElseItsTimesOfDayGive) {
    const auto suv = [](double sinceInjection, double halfLife = kHalfLife) {
        return kLargest * kGrams / (kDose * std::exp2(-sinceInjection / halfLife));
    };
    // A later reconstruction's reference: the frame's start, 11:00:00, less its Frame Reference Time plus the
    // time of its average activity.
    const double reconstructed = suv(kHour - 150 + kMeanOfFrame);
    const Change startTimeAlone = Erasing({tags::RadiopharmaceuticalStartDateTime});
    const Change noDecay = Setting(tags::DecayCorrection, "NONE");
    const auto series = [](std::string_view date, std::string_view time) {
        return Both(Setting(tags::SeriesDate, date), Setting(tags::SeriesTime, time));
    };
    const auto injected = [](std::string_view date, std::string_view time) {
        return Both(
            Setting(tags::RadiopharmaceuticalStartDateTime, std::string(date) + std::string(time), true),
            Setting(tags::RadiopharmaceuticalStartTime, time, true));
    };
    const auto geScanStart = [](std::string_view dateTime) {
        return Both(Setting(kGeCreator, "GEMS_PETD_01"), Setting(kGeScanStart, dateTime));
    };
    const struct {
        const char* name;
        Change change;
        double suv, shown;
        Change secondBed = nullptr;  ///< for slices 10 to 19
    } cases[] = {
        {"as stored", [](DataSet&) {}, suv(kHour), 4.00},
        // Reconstructed later: the dates hold, and the acquisition gives the reference.
        {"reconstructed the next morning", series("20250102", "100000"), reconstructed, 4.00},
        {"reconstructed the same evening", Setting(tags::SeriesTime, "233000"), reconstructed, 4.00},
        {"reconstructed 11.5 hours later", Setting(tags::SeriesTime, "223000"), reconstructed, 4.00},
        {"reconstructed a day and 2 hours later", series("20250102", "130000"), reconstructed, 4.00},
        {"reconstructed a week later", series("20250108", "090000"), reconstructed, 4.00},
        {"reconstructed the next morning, injected at a time of day",
         Both(series("20250102", "100000"), startTimeAlone), reconstructed, 4.00},
        {"reconstructed the next morning, not corrected for decay",
         Both(series("20250102", "100000"), noDecay), suv(kHour + kMeanOfFrame), 4.0635},
        {"as stored, not corrected for decay", noDecay, suv(kHour + 150), 4.0637},
        {"two beds reconstructed the next morning", series("20250102", "090000"), reconstructed, 4.00,
         All({Setting(tags::AcquisitionTime, "110500"), Setting(kFrameReferenceTime, "450000")})},
        {"the scanner's start of a reconstruction, under true dates",
         All({Setting(tags::SeriesTime, "140000"), geScanStart("19000101105930")}), suv(3570), 3.9874},
        // Dates that cannot be one scan's: the times lie within half a day of the series by their time of
        // day.
        {"a series of 1900 over acquisitions of 2025", Setting(tags::SeriesDate, "19000101"), suv(kHour),
         4.00},
        {"acquisitions of 1900 under a series of 2025", Setting(tags::AcquisitionDate, "19000101"),
         suv(kHour), 4.00},
        {"acquisitions of 1900, Zr-89 injected 3 days before",
         All({Setting(tags::AcquisitionDate, "19000101"), Setting(tags::RadionuclideHalfLife, "282276", true),
              Setting(tags::RadiopharmaceuticalStartDateTime, "20241229100000", true)}),
         suv(3 * 24 * kHour + kHour, 282'276), 5.2213},
        {"a frame at 00:50 under the date of its series at 23:00",
         All({Setting(tags::SeriesTime, "230000"), Setting(tags::AcquisitionTime, "005000"),
              Removing({kFrameReferenceTime}), injected("20250101", "230010")}),
         suv(-10), 2.7357},
        {"beds across midnight under the date of a reconstruction the next morning",
         All({series("20250102", "073000"), Setting(tags::AcquisitionDate, "20250102"),
              Setting(tags::AcquisitionTime, "235600"), injected("20250101", "225600")}),
         reconstructed, 4.00,
         All({Setting(tags::AcquisitionTime, "000200"), Setting(kFrameReferenceTime, "510000")})},
        {"dates of 1900, the scanner's start of a reconstruction dated 2025",
         All({DatedAll("19000101"), Setting(tags::RadiopharmaceuticalStartDateTime, "19000101100000", true),
              Setting(tags::SeriesTime, "140000"), geScanStart("20250101105930")}),
         suv(3570), 3.9874},
        // An injection 10 s after the scan began, as in a dynamic scan, on any date or none.
        {"dates of 1900",
         All({DatedAll("19000101"), startTimeAlone,
              Setting(tags::RadiopharmaceuticalStartTime, "110010", true)}),
         suv(-10), 2.7357},
        {"dates of 2025", All({startTimeAlone, Setting(tags::RadiopharmaceuticalStartTime, "110010", true)}),
         suv(-10), 2.7357},
        {"no dates", All({kNoDates, Setting(tags::RadiopharmaceuticalStartTime, "110008", true)}), suv(-8),
         2.7362},
        {"no dates, O-15",
         All({kNoDates, Setting(tags::RadiopharmaceuticalStartTime, "110005", true),
              Setting(tags::RadionuclideHalfLife, "122.24", true)}),
         suv(-5, 122.24), 2.662},
        // A reconstruction after midnight: the reference is worked out from the frame that began at 23:41.
        {"no dates, a series time after midnight",
         All({kNoDates, Setting(tags::AcquisitionTime, "234100"), Setting(tags::SeriesTime, "020427"),
              Setting(tags::RadiopharmaceuticalStartTime, "224000", true)}),
         suv(3660 - 150 + kMeanOfFrame), 4.025},
        {"a series time after the frame",
         All({Setting(tags::SeriesTime, "120000"), Setting(kFrameReferenceTime, "0")}),
         suv(3600 + kMeanOfFrame), 4.0635},
        // Two beds across midnight on one anonymised day, an hour after the injection.
        {"two beds across midnight",
         All({DatedAll("20000101"), Setting(tags::SeriesTime, "235710"),
              Setting(tags::RadiopharmaceuticalStartDateTime, "20000101225710", true),
              Setting(tags::RadiopharmaceuticalStartTime, "225710", true)}),
         suv(3600), 4.00, Setting(tags::AcquisitionTime, "000210")},
        {"real dates across midnight",
         All({Setting(tags::SeriesTime, "235000"), Setting(tags::AcquisitionDate, "20250102"),
              Setting(tags::AcquisitionTime, "001000"),
              Setting(tags::RadiopharmaceuticalStartDateTime, "20250101225000", true),
              Setting(tags::RadiopharmaceuticalStartTime, "225000", true)}),
         suv(3600), 4.00},
        // GE's scan start lies at its time of day nearest the first frame, even a moment after it.
        {"the scanner's start half a second after the frame",
         All({Setting(tags::SeriesTime, "140000"), geScanStart("20250101110000.5")}), suv(3600.5), 4.00022},
        {"the scanner's start a second after the frame",
         All({Setting(tags::SeriesTime, "140000"), geScanStart("20250101110001")}), suv(3601), 4.00043},
        {"the scanner's start a minute after the frame",
         All({Setting(tags::SeriesTime, "140000"), geScanStart("20250101110100")}), suv(3660), 4.02534},
        {"the scanner's start 30 s before the frame",
         All({Setting(tags::SeriesTime, "140000"), geScanStart("20250101105930")}), suv(3570), 3.9874},
        // A date that a time borrows never dates the scan: archives drop the optional Acquisition Date.
        {"no Acquisition Date at 23:59:59 under a series at midnight",
         All({Removing({tags::AcquisitionDate}), Setting(tags::AcquisitionTime, "235959"),
              series("20250102", "000000"), injected("20250101", "225959")}),
         reconstructed, 4.00},
        {"no Acquisition Date at 23:30 under a series at 00:30",
         All({Removing({tags::AcquisitionDate}), Setting(tags::AcquisitionTime, "233000"),
              series("20250102", "003000"), injected("20250101", "223000")}),
         reconstructed, 4.00},
        {"an empty Acquisition Date under a reconstruction at 03:00 the next night",
         Both(Setting(tags::AcquisitionDate, ""), series("20250102", "030000")), reconstructed, 4.00},
        // An injection more than 10 half-lives before the scan is not its own: the public dates were shifted.
        {"the public dates shifted a day forward", DatedAll("20250102"), suv(kHour), 4.00},
        {"an injection dated two days before",
         Setting(tags::RadiopharmaceuticalStartDateTime, "20241231", true), suv(kHour), 4.00},
        {"F-18 injected 9 hours before", injected("20250101", "020000"), suv(9 * kHour), 82.8702},
        {"I-124 injected five days before",
         Both(Setting(tags::RadionuclideHalfLife, "361152", true), injected("20241227", "110000")),
         suv(5 * 24 * kHour, 361'152), 6.27483},
        // A later series whose dates were shifted back, but not the injection's.
        {"the public dates shifted back a week, reconstructed the next morning",
         All({Setting(tags::StudyDate, "20241225"), Setting(tags::AcquisitionDate, "20241225"),
              series("20241226", "090000")}),
         reconstructed, 4.00},
        {"the public dates shifted back a day, reconstructed a week later",
         All({Setting(tags::StudyDate, "20241231"), Setting(tags::AcquisitionDate, "20241231"),
              series("20250107", "100000")}),
         reconstructed, 4.00},
        // A series that the injection follows by more than 10 minutes is a later reconstruction's.
        {"no dates, reconstructed at 09:00 the next morning",
         Both(kNoDates, Setting(tags::SeriesTime, "090000")), reconstructed, 4.00},
        {"no dates, reconstructed at 09:00 the next morning, not corrected for decay",
         All({kNoDates, Setting(tags::SeriesTime, "090000"), noDecay}), suv(kHour + kMeanOfFrame), 4.0635},
        {"dates of 1900, reconstructed at 09:00 the next morning",
         All({DatedAll("19000101"), Setting(tags::SeriesTime, "090000"), startTimeAlone}), reconstructed,
         4.00},
        {"no Series Date, reconstructed at 09:45",
         Both(Removing({tags::SeriesDate}), Setting(tags::SeriesTime, "094500")), reconstructed, 4.00},
        {"no Series Date, a reconstruction at 07:00 of I-124 injected four days before",
         All({Removing({tags::SeriesDate}), Setting(tags::SeriesTime, "070000"),
              Setting(tags::RadionuclideHalfLife, "361152", true), injected("20241228", "110000")}),
         suv(4 * 24 * kHour - 150 + MeanOfFrame(300, 361'152), 361'152), 5.31600},
        {"a dynamic scan started 4 minutes before its injection", injected("20250101", "110400"), suv(-240),
         2.67023},
        {"a frame 50 minutes into a list-mode scan",
         All({Setting(tags::SeriesTime, "100000"), Setting(tags::AcquisitionTime, "105000"),
              Setting(kFrameReferenceTime, "3149605.3"), injected("20250101", "095930")}),
         suv(30), 2.74720},
        // A series starts at most 3 hours before its first frame, and a long scan stays in one piece.
        {"two 30-minute frames under a reconstruction at 19:50",
         All({Setting(tags::SeriesTime, "195000"), Setting(kActualFrameDuration, "1800000"),
              Setting(tags::AcquisitionTime, "073000"), Setting(kFrameReferenceTime, "885796.5"),
              injected("20250102", "063000")}),
         suv(kHour - 885.7965 + MeanOfFrame(1800)), 4.00,
         Both(Setting(tags::AcquisitionTime, "080000"), Setting(kFrameReferenceTime, "2685796.5"))},
    };
    for (const auto& [name, change, value, shown, secondBed] : cases) {
        Phantom pet = Scanned();
        pet.edit = [&](DataSet& file, int k) {
            change(file);
            if (secondBed && k >= 10) secondBed(file);
        };
        ExpectReading(name, pet, {"012345", value}, shown);
    }
}

/// `head`, then zeros, then `tail`: `length` characters in all.
std::string Padded(std::string_view head, std::size_t length, std::string_view tail) {
    return std::string(head) + std::string(length - head.size() - tail.size(), '0') + std::string(tail);
}

const double kAfterAnHour = BodyWeightSuv(kLargest, kHour);
/// Samples of a frame that refer to 150 s after the reference, corrected to it.
const double kAfterTheFrame = BodyWeightSuv(kLargest, kHour + 150);

TEST_F(Suv, EveryNumberAndTimeIsReadFromTheFilesWholeValue) {
    // Body-surface SUV = C x A / D decayed, with Du Bois's surface A of 70 kg and 175 cm in cm².
    const double surface = 1e4 * 0.007184 * std::pow(70, 0.425) * std::pow(175, 0.725);
    const double surfaceSuv = kLargest * surface / (kDose * std::exp2(-kHour / kHalfLife));
    const struct {
        const char* name;
        Change change;
        Reading reading;
        double shown = NAN;
    } cases[] = {
        // Longer than the 72 bytes that the tag table keeps.
        {"a dose of 73 characters",
         Setting(tags::RadionuclideTotalDose, Padded("3.6808", 73, "E+08"), true),
         {"012345", kAfterAnHour},
         4.00},
        {"a dose of 76 characters",
         Setting(tags::RadionuclideTotalDose, Padded("3.6808", 76, "E+08"), true),
         {"012345", kAfterAnHour},
         4.00},
        {"a dose of 120 characters",
         Setting(tags::RadionuclideTotalDose, Padded("3.6808", 120, "E+08"), true),
         {"012345", kAfterAnHour},
         4.00},
        {"a half life of 76 characters",
         Setting(tags::RadionuclideHalfLife, Padded("6.5862", 76, "E+03"), true),
         {"012345", kAfterAnHour},
         4.00},
        {"a half life of 200 characters",
         Setting(tags::RadionuclideHalfLife, Padded("6.5862", 200, "E+03"), true),
         {"012345", kAfterAnHour},
         4.00},
        {"a height of 76 characters",
         Setting(tags::PatientSize, Padded("17.5", 76, "E-01")),
         {"012345", surfaceSuv, KVEPixelUnitSUVbsa},
         1.06},
        {"a zero-padded half life of 106 characters, not corrected for decay",
         Both(Setting(tags::DecayCorrection, "NONE"),
              Setting(tags::RadionuclideHalfLife, Padded("", 106, "6586.2"), true)),
         {"012345", kAfterTheFrame}},
        // What the first 72 bytes of a text say does not count when the rest makes it no number or time.
        {"a dose of 80 characters in Bq",
         Setting(tags::RadionuclideTotalDose, Padded("368080000.", 80, "Bq"), true),
         {"012"}},
        {"a half life of 80 characters in s",
         Setting(tags::RadionuclideHalfLife, Padded("6586.2", 80, "s"), true),
         {"012"}},
        {"a start time of 77 characters",
         Both(Erasing({tags::RadiopharmaceuticalStartDateTime}),
              Setting(tags::RadiopharmaceuticalStartTime, "100000" + std::string(70, ' ') + "x", true)),
         {"012"}},
    };
    for (const auto& [name, change, reading, shown] : cases) {
        Phantom pet = Scanned();
        pet.edit = [&](DataSet& file, int) { change(file); };
        ExpectReading(name, pet, reading, shown);
    }
}

TEST_F(Suv, ANulInsideAValueMakesItNoNumberAndNulsAfterItArePadding) {
    using namespace std::string_view_literals;
    const struct {
        const char* name;
        Change change;
        Reading reading;
    } cases[] = {
        {"a weight of 70, NUL, kg", Setting(tags::PatientWeight, "70\0kg"sv), {"012"}},
        {"a dose of 3, NUL, 68080000", Setting(tags::RadionuclideTotalDose, "3\0 68080000"sv, true), {"012"}},
        {"a start time of 10, NUL, 0000",
         Both(Erasing({tags::RadiopharmaceuticalStartDateTime}), Setting(tags::RadiopharmaceuticalStartTime,
                                                                         "10\0"
                                                                         "0000"sv,
                                                                         true)),
         {"012"}},
        // Dates that are none make a scan without dates, whose injection an hour before is the same.
        {"dates of 20250101, NUL, x",
         All({Removing({tags::StudyDate}), Erasing({tags::RadiopharmaceuticalStartDateTime}),
              Setting(tags::SeriesDate, "20250101\0x"sv), Setting(tags::AcquisitionDate, "20250101\0x"sv)}),
         {"012345", kAfterAnHour}},
        {"a weight padded with a NUL", Setting(tags::PatientWeight, "70\0"sv), {"012345", kAfterAnHour}},
        {"a half life padded with a NUL",
         Setting(tags::RadionuclideHalfLife, "6586.2\0"sv, true),
         {"012345", kAfterAnHour}},
        {"a dose padded with two NULs",
         Setting(tags::RadionuclideTotalDose, "368080000\0\0"sv, true),
         {"012345", kAfterAnHour}},
    };
    for (const auto& [name, change, reading] : cases) {
        Phantom pet = Scanned();
        pet.edit = [&](DataSet& file, int) { change(file); };
        ExpectReading(name, pet, reading);
    }
}

TEST_F(Suv, AHeaderSaysStartOnlyWhenTheLoaderCorrectedTheDecay) {
    const Change noDecay = Setting(tags::DecayCorrection, "NONE");
    const Change noHalfLife = Erasing({tags::RadionuclideHalfLife});
    const struct {
        const char* name;
        Change change;
        Reading reading;
        const char* correction;  ///< that the header then says
        bool isOfTwoBeds = false;
    } cases[] = {
        // One bed: the samples are the activity at one moment, which no half life takes to the injection.
        {"one bed, no half life",
         Both(noDecay, noHalfLife),
         {"012", kLargest / 1000, KVEPixelUnitKBqcc},
         "NONE"},
        {"one bed, a half life of 0",
         Both(noDecay, Setting(tags::RadionuclideHalfLife, "0", true)),
         {"012", kLargest / 1000, KVEPixelUnitKBqcc},
         "NONE"},
        {"one bed, a negative half life",
         Both(noDecay, Setting(tags::RadionuclideHalfLife, "-6586.2", true)),
         {"012", kLargest / 1000, KVEPixelUnitKBqcc},
         "NONE"},
        {"one bed, a half life in s",
         Both(noDecay, Setting(tags::RadionuclideHalfLife, "6586.2s", true)),
         {"012", kLargest / 1000, KVEPixelUnitKBqcc},
         "NONE"},
        // Two beds, 5 minutes apart: without a correction their samples have no one meaning.
        {"two beds, no half life", Both(noDecay, noHalfLife), {"0"}, "NONE", true},
        {"two beds, a half life in s",
         Both(noDecay, Setting(tags::RadionuclideHalfLife, "6586.2s", true)),
         {"0"},
         "NONE",
         true},
        // Corrected to the series' time, 11:00:00, from 11:05:00 and 11:10:00.
        {"one bed, corrected", noDecay, {"012345", kAfterTheFrame}, "START"},
        {"two beds, corrected", noDecay, {"012345", BodyWeightSuv(kLargest, kHour + 600)}, "START", true},
        {"corrected by the scanner", [](DataSet&) {}, {"012345", kAfterAnHour}, "START"},
    };
    for (const auto& [name, change, reading, correction, isOfTwoBeds] : cases) {
        Phantom pet = Scanned();
        pet.edit = [&](DataSet& file, int k) {
            change(file);
            if (!isOfTwoBeds) return;
            file.Set(tags::AcquisitionTime, k < 10 ? "110000" : "110500")
                .Set(kFrameReferenceTime, k < 10 ? "300000" : "600000");
        };
        const MED_STRUCT_SERIES* series = ExpectReading(name, pet, reading);
        EXPECT_STREQ(series->images[0].header.tags.entries[MED_TAG_DecayCorrection].value, correction)
            << name;
    }
}

}  // namespace
