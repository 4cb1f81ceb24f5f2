// What the samples of a PET mean, however the scanner stored them, read back through the unit functions.
#include <functional>

#include "keelbase/tag_lookup.h"
#include "keelbase/unit_conversion.h"
#include "loading.h"

namespace KELOLUMAREX {
namespace {

using testing::ElementsAre;

constexpr Tag kSuvScale{0x7053, 0x1000, "DS"};
constexpr Tag kActivityScale{0x7053, 0x1009, "DS"};
constexpr Tag kGeCreator{0x0009, 0x0010, "LO"};
constexpr Tag kGeScanStart{0x0009, 0x100D, "DT"};
constexpr Tag kFrameReferenceTime{0x0054, 0x1300, "DS"};
constexpr Tag kActualFrameDuration{0x0018, 0x1242, "IS"};

// The phantom's patient: 70 kg, 1.75 m, male; 370 MBq at 10:00:00 with a half life of 6586.2 s; the series
// at 11:00:00, holding 5000 Bq/ml. The truth follows from the DICOM formulas, not from the kit.
constexpr double kHalfLife = 6586.2;
constexpr double kGrams = 70'000;
double Decayed(double seconds) {
    return std::exp2(-seconds / kHalfLife);
}
/// Body-weight SUV = C [Bq/ml] x weight [g] / dose [Bq] decayed to the time C refers to.
double BodyWeightSuv(double activity, double secondsAfterInjection) {
    return activity * kGrams / (370e6 * Decayed(secondsAfterInjection));
}
const double kSuv = BodyWeightSuv(5000, 3600);  // 1.38168
/// James's lean body mass of men, 1.10 W - 128 (W/H)², and Du Bois's body surface, in kg and m².
const double kLeanKilograms = 1.10 * 70 - 128 * std::pow(70 / 175.0, 2);  // 56.52
const double kSurfaceSquareMetres = 0.007184 * std::pow(70, 0.425) * std::pow(175, 0.725);

/// The mean life of the activity within a frame of `duration` seconds after its start (PS3.3 C.8.9.4.1.5).
double AverageActivityTime(double duration) {
    const double decay = std::log(2) / kHalfLife;
    return std::log(decay * duration / (1 - std::exp(-decay * duration))) / decay;
}

/// 4 slices in which every rescaled sample is `value`.
Phantom Holding(double value, double slope = 1, double intercept = 0) {
    Phantom pet = Small(PetPhantom(), 4);
    pet.isSigned = false;
    pet.slope = slope;
    pet.intercept = intercept;
    pet.value = [=](const Voxel&) { return value; };
    return pet;
}

DataSet& Injection(Phantom& pet) {
    return pet.tags.Item(tags::RadiopharmaceuticalInformationSequence);
}

Phantom Philips(Phantom pet) {
    pet.tags.Set(tags::Manufacturer, "Philips Medical Systems").Set(tags::Units, "CNTS");
    return pet;
}

struct Storage {
    const char* name;
    std::function<Phantom()> make;
    double suv = kSuv;
};

TEST(PetUnits, EveryWayOfStoringTheActivityReadsTheSameSuv) {
    // Samples of other SUVs are chosen to be exact in 16 bits; the SUV they mean follows by the ratio of
    // the body measures, since each SUV is C x measure / decayed dose.
    constexpr double kLeanSuv = 1.11561, kSurfaceSuv = 0.364793;
    const Storage storages[] = {
        {"Bq/ml",
         [] {
             Phantom pet = Holding(5000);
             Injection(pet).Set(tags::RadiopharmaceuticalStartDateTime, "20240615100000");
             return pet;
         }},
        {"body-weight SUV",
         [] {
             Phantom pet = Holding(1.38168, 1e-5, 1);
             pet.tags.Set(tags::Units, "GML").Set(tags::SUVType, "BW");
             return pet;
         },
         1.38168},
        {"lean-mass SUV",
         [] {
             Phantom pet = Holding(kLeanSuv, 1e-5, 1);
             pet.tags.Set(tags::Units, "GML").Set(tags::SUVType, "LBMJAMES128");
             return pet;
         },
         kLeanSuv * 70 / kLeanKilograms},
        {"surface SUV",
         [] {
             Phantom pet = Holding(kSurfaceSuv, 1e-6, 0.3);
             pet.tags.Set(tags::Units, "CM2ML").Set(tags::SUVType, "BSA");
             return pet;
         },
         kSurfaceSuv * kGrams / (kSurfaceSquareMetres * 10'000)},
        {"counts with an SUV factor",
         [] {
             Phantom pet = Philips(Holding(10'000));
             pet.tags.Set(kSuvScale, 1.38168e-4);
             return pet;
         },
         1.38168},
        {"counts with an activity factor",
         [] {
             Phantom pet = Philips(Holding(10'000));
             pet.tags.Set(kActivityScale, 0.5);
             return pet;
         }},
        // Reconstructed at 11:30: the frame started at 11:02:30 and its samples refer to the time 450 s
        // before the moment of its average activity.
        {"a later series time",
         [] {
             Phantom pet = Holding(5000);
             pet.tags.Set(tags::SeriesTime, "113000")
                 .Set(tags::AcquisitionTime, "110230")
                 .Set(kFrameReferenceTime, 450'000)
                 .Set(kActualFrameDuration, 603'000);
             return pet;
         },
         BodyWeightSuv(5000, 3750 - (450 - AverageActivityTime(603)))},
        {"the scanner's own start time",
         [] {
             Phantom pet = Holding(5000);
             pet.tags.Set(tags::SeriesTime, "113000")
                 .Set(tags::AcquisitionTime, "110230")
                 .Set(kFrameReferenceTime, 450'000)
                 .Set(kActualFrameDuration, 603'000)
                 .Set(kGeCreator, "GEMS_PETD_01")
                 .Set(kGeScanStart, "20240615110000.00");
             return pet;
         }},
        // Without decay correction each slice holds the activity at its own acquisition, 5 minutes apart.
        {"no decay correction",
         [] {
             Phantom pet = Holding(5000, 0.1);  // fine enough steps for the decayed samples
             pet.tags.Set(tags::DecayCorrection, "NONE").Set(tags::SeriesTime, "105000");
             pet.value = [](const Voxel& v) { return v.k < 2 ? 5000 * Decayed(300) : 5000; };
             pet.edit = [](DataSet& file, int k) {
                 file.Set(tags::AcquisitionTime, k < 2 ? "110500" : "110000");
             };
             pet.stackDirection = Vec3{0, 0, -1};  // the later slices are read first
             return pet;
         }},
        {"a dose in MBq",
         [] {
             Phantom pet = Holding(5000);
             Injection(pet).Set(tags::RadionuclideTotalDose, 370);
             return pet;
         }},
        {"the injection's date and time alone",
         [] {
             Phantom pet = Holding(5000);
             Injection(pet)
                 .Erase(tags::RadiopharmaceuticalStartTime)
                 .Set(tags::RadiopharmaceuticalStartDateTime, "20240615100000.000000+0200");
             return pet;
         }},
        {"the injection's time alone", [] { return Holding(5000); }},
        {"an injection before midnight",
         [] {
             Phantom pet = Holding(5000);
             Injection(pet).Set(tags::RadiopharmaceuticalStartTime, "233000");
             pet.tags.Set(tags::SeriesDate, "20240616")
                 .Set(tags::AcquisitionDate, "20240616")
                 .Set(tags::SeriesTime, "003000")
                 .Set(tags::AcquisitionTime, "003000");
             return pet;
         }},
    };
    for (const Storage& storage : storages) {
        const OwnedSeries record = storage.make().Load();
        CKeloSeries series;
        ASSERT_EQ(series.Load(&record, false), 0) << storage.name;
        EXPECT_TRUE(ValidatePixelUnit(&record.images[0].header, KVEPixelUnitSUVbw)) << storage.name;
        for (const MED_STRUCT_IMAGE& slice : Slices(record)) {
            EXPECT_NEAR(PixelValueToUnit(SampleAt(slice), &series, KVEPixelUnitSUVbw), storage.suv, 1e-5)
                << storage.name;
        }
    }
    EXPECT_NEAR(kSuv, 1.38168, 1e-5);
}

/// The body-weight SUV of samples C that occurred `seconds` after the injection of `dose` to 70 kg:
/// C x W / (D x exp(-ln 2 t / T½)).
double SuvAfter(double activity, double dose, double seconds, double halfLife) {
    return activity * kGrams / (dose * std::exp(-std::log(2) * seconds / halfLife));
}

TEST(PetUnits, SamplesWithoutDecayCorrectionAreCorrectedFromWhenTheyOccurred) {
    // Two beds of two slices each, acquired at 11:00:00 and 11:05:00 in frames of 603 s; the series time is
    // 11:00:00 and 368.08 MBq were injected at 10:00:00. Their samples occurred at 11:05:00 and 11:10:00, as
    // their Frame Reference Times say, or at the moment of average activity in their frames.
    constexpr double kDose = 368.08e6, kSamples[] = {13'952, 13'518};
    const double sinceInjection[] = {3600 + 300, 3600 + 600};
    for (const bool hasFrameReference : {true, false}) {
        Phantom pet = Holding(0);
        pet.tags.Set(tags::DecayCorrection, "NONE").Set(kActualFrameDuration, 603'000);
        Injection(pet).Set(tags::RadionuclideTotalDose, kDose);
        pet.value = [&](const Voxel& v) { return kSamples[v.k / 2]; };
        pet.edit = [=](DataSet& file, int k) {
            file.Set(tags::AcquisitionTime, k < 2 ? "110000" : "110500");
            if (hasFrameReference) file.Set(kFrameReferenceTime, k < 2 ? 300'000 : 600'000);
        };
        const OwnedSeries record = pet.Load();
        CKeloSeries series;
        ASSERT_EQ(series.Load(&record, false), 0);
        for (int k = 0; k < 4; ++k) {
            const int bed = k / 2;
            const double occurred =
                hasFrameReference ? sinceInjection[bed] : 3600 + 300 * bed + AverageActivityTime(603);
            const double sample = SampleAt(record.images[k]);
            const std::string name =
                (hasFrameReference ? "by frame reference, bed " : "by frame, bed ") + std::to_string(bed + 1);
            const double suv = PixelValueToUnit(sample, &series, KVEPixelUnitSUVbw);
            EXPECT_NEAR(suv, 4.00, 0.01) << name;
            EXPECT_NEAR(suv, SuvAfter(kSamples[bed], kDose, occurred, kHalfLife), 1e-5) << name;
            // The activity is that at the series time, 11:00:00.
            EXPECT_NEAR(PixelValueToUnit(sample, &series, KVEPixelUnitKBqcc),
                        kSamples[bed] / Decayed(occurred - 3600) / 1000, 1e-5)
                << name;
        }
    }
}

/// A DICOM date and time of day, "YYYYMMDD" and "HHMMSS", of `seconds` after the midnight before 2025-01-01.
std::pair<std::string, std::string> OnFirstDays(int seconds) {
    const auto two = [](int value) { return std::string(value < 10 ? "0" : "") + std::to_string(value); };
    return {"202501" + two(1 + seconds / 86'400),
            two(seconds / 3600 % 24) + two(seconds / 60 % 60) + two(seconds % 60)};
}

TEST(PetUnits, TheUptakeRunsFromTheInjectionsDateAndTimeHoweverLong) {
    // Samples that are SUV 4 at the series' time by the formula: 4 x D x decay / W; a negative uptake is an
    // injection during the scan, whose dose decays back to the series' time.
    constexpr double kZirconium = 282'276, kFluorine = kHalfLife;
    constexpr int kEleven = 11 * 3600, kBeforeMidnight = 23 * 3600 + 50 * 60;
    const struct {
        double halfLife, hours;
        const char* injection;  ///< A Radiopharmaceutical Start DateTime, or a time of day alone.
        int start = kEleven;    ///< The series' time, in seconds after the midnight before 2025-01-01.
        int frame = 0;          ///< Seconds: the 4 slices are frames one after the other from the start.
    } cases[] = {
        {kZirconium, 1, "20250101100000"},
        {kZirconium, 11, "20250101000000"},
        {kZirconium, 13, "20241231220000"},
        {kZirconium, 49, "20241230100000"},
        {kZirconium, 121, "20241227100000"},
        {kFluorine, 13, "220000"},
        // A dynamic scan of 11:00 to 11:04 in frames of 60 s, injected 30 s after its start.
        {kFluorine, -30 / 3600.0, "110030", kEleven, 60},
        {kFluorine, -30 / 3600.0, "20250101110030", kEleven, 60},
        // No injection follows its scan: a date after it is a shifted one, and the time of day holds.
        {kFluorine, -30 / 3600.0, "20250102110030", kEleven, 60},
        {kFluorine, 1, "20250102100000", kEleven, 60},
        // 23:50 to 00:30 the next day, injected at 00:05.
        {kFluorine, -15 / 60.0, "000500", kBeforeMidnight, 600},
    };
    for (const auto& [halfLife, hours, injection, startTime, frameTime] : cases) {
        const int start = startTime, frame = frameTime;
        const std::string text = injection;
        const std::string timeOfDay = text.size() > 8 ? text.substr(8) : text;
        const double dose = 37e6;
        const double activity = 4 * dose * std::exp(-std::log(2) * hours * 3600 / halfLife) / kGrams;
        Phantom pet = Holding(activity, activity / 40'000);
        const auto [seriesDate, seriesTime] = OnFirstDays(start);
        pet.tags.Set(tags::SeriesDate, seriesDate).Set(tags::SeriesTime, seriesTime);
        if (frame > 0) pet.tags.Set(kActualFrameDuration, frame * 1000);
        pet.edit = [start, frame](DataSet& file, int k) {
            const auto [date, time] = OnFirstDays(start + k * frame);
            file.Set(tags::AcquisitionDate, date).Set(tags::AcquisitionTime, time);
        };
        DataSet& given = Injection(pet);
        given.Set(tags::RadionuclideHalfLife, halfLife)
            .Set(tags::RadionuclideTotalDose, dose)
            .Set(tags::RadiopharmaceuticalStartTime, timeOfDay);
        if (text.size() > 8) given.Set(tags::RadiopharmaceuticalStartDateTime, text);
        const OwnedSeries record = pet.Load();
        CKeloSeries series;
        ASSERT_EQ(series.Load(&record, false), 0) << injection;
        for (const MED_STRUCT_IMAGE& slice : Slices(record)) {
            const double suv = PixelValueToUnit(SampleAt(slice), &series, KVEPixelUnitSUVbw);
            EXPECT_NEAR(suv, 4, 1e-5) << injection;
            // What a corner text shows of the injection is still the file's time of day.
            EXPECT_STREQ(FindDicomTagValue(&slice.header.tags, 0x0018, 0x1072), timeOfDay.c_str())
                << injection;
        }
    }
}

TEST(PetUnits, SamplesOfUnknownMeaningAreNeverConverted) {
    const std::pair<const char*, std::function<void(Phantom&)>> unknowns[] = {
        {"ideal body weight",
         [](Phantom& pet) { pet.tags.Set(tags::Units, "GML").Set(tags::SUVType, "IBW"); }},
        {"other units", [](Phantom& pet) { pet.tags.Set(tags::Units, "PROPCNTS"); }},
        {"no units", [](Phantom& pet) { pet.tags.Erase(tags::Units); }},
        {"counts whose factors are no numbers",
         [](Phantom& pet) {
             pet = Philips(pet);
             pet.tags.Set(kSuvScale, "1,5").Set(kActivityScale, "0.5x");
         }},
        {"counts of another maker",
         [](Phantom& pet) { pet.tags.Set(tags::Units, "CNTS").Set(kSuvScale, 2); }},
        {"a lean mass without height",
         [](Phantom& pet) {
             pet.tags.Set(tags::Units, "GML").Set(tags::SUVType, "LBM").Set(tags::PatientSize, "");
         }},
        {"a lean mass without sex",
         [](Phantom& pet) {
             pet.tags.Set(tags::Units, "GML").Set(tags::SUVType, "LBM").Set(tags::PatientSex, "O");
         }},
        {"a surface without dose",
         [](Phantom& pet) {
             pet.tags.Set(tags::Units, "CM2ML");
             Injection(pet).Erase(tags::RadionuclideTotalDose);
         }},
        {"a lean mass without half life",
         [](Phantom& pet) {
             pet.tags.Set(tags::Units, "GML").Set(tags::SUVType, "LBM");
             Injection(pet).Erase(tags::RadionuclideHalfLife);
         }},
        {"slices in two units",
         [](Phantom& pet) {
             pet.edit = [](DataSet& file, int k) { file.Set(tags::Units, k ? "BQML" : "GML"); };
         }},
    };
    for (const auto& [name, store] : unknowns) {
        Phantom pet = Holding(3);
        store(pet);
        const OwnedSeries record = pet.Load();
        EXPECT_EQ(record.images[0].header.tags.privateScale, PET_SAMPLES_UNKNOWN) << name;
        EXPECT_THAT(FirstSamples(record), ElementsAre(3, 3, 3, 3)) << name;
        for (int unit = KVEPixelUnitKBqcc; unit <= KVEPixelUnitSUVbsa; ++unit) {
            EXPECT_FALSE(ValidatePixelUnit(&record.images[0].header, unit)) << name << " in unit " << unit;
        }
        EXPECT_TRUE(ValidatePixelUnit(&record.images[0].header, KVEPixelUnitBase));
    }
}

TEST(PetUnits, EachUnitNeedsWhatItsFactorNeeds) {
    const auto valid = [](Phantom pet) {
        const OwnedSeries record = pet.Load();
        std::string units;
        for (int unit = 0; unit < 6; ++unit) {
            if (ValidatePixelUnit(&record.images[0].header, unit)) units += std::to_string(unit);
        }
        return units;
    };
    Phantom activity = Holding(5000), suv = Holding(1);
    suv.tags.Set(tags::Units, "GML");
    EXPECT_EQ(valid(activity), "012345");
    EXPECT_EQ(valid(suv), "012345");
    for (Phantom* pet : {&activity, &suv}) pet->tags.Set(tags::PatientSize, "");
    EXPECT_EQ(valid(activity), "0123");
    EXPECT_EQ(valid(suv), "0123");
    for (Phantom* pet : {&activity, &suv}) pet->tags.Set(tags::PatientWeight, "");
    EXPECT_EQ(valid(activity), "012");  // no SUV without weight
    EXPECT_EQ(valid(suv), "03");        // SUV samples stay SUV, but are no activity without weight
    for (Phantom* pet : {&activity, &suv}) pet->tags.Set(tags::PatientWeight, 70);
    for (Phantom* pet : {&activity, &suv}) Injection(*pet).Set(tags::RadionuclideTotalDose, "");
    EXPECT_EQ(valid(activity), "012");
    EXPECT_EQ(valid(suv), "03");
    // Without a half life the dose is not known at the scan: activity and SUV do not convert, but one SUV
    // still gives the others.
    for (Phantom* pet : {&activity, &suv}) pet->tags.Set(tags::PatientSize, 1.75);
    for (Phantom* pet : {&activity, &suv}) {
        Injection(*pet).Set(tags::RadionuclideTotalDose, 370e6).Erase(tags::RadionuclideHalfLife);
    }
    EXPECT_EQ(valid(activity), "012");
    EXPECT_EQ(valid(suv), "0345");
}

}  // namespace
}  // namespace KELOLUMAREX
