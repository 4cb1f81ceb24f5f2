// The factors from a PET slice's samples to activity and to standardised uptake values (SUV).

#include "src/pet_ratio.h"

#include <limits>

#include "keelbase/dicom_time.h"
#include "keelbase/image.h"
#include "keelbase/injection_date.h"
#include "keelbase/number_text.h"
#include "keelbase/tag_lookup.h"

namespace KELOLUMAREX {
namespace {

/// No patient is given 10 kBq: scanners that state less mean MBq.
constexpr double kSmallestDoseInBq = 10'000;

/// The number of a tag table entry; 0 when its text is not a decimal string, as when it is absent.
double Decimal(const Med_ImageHeader& header, MED_TAG entry) {
    return ParseDecimalString(TagText(header, entry)).value_or(0);
}

/// The patient's weight in kilograms; 0 when the table's text of it is not a decimal string. A header whose
/// table has no text for it, as a host may fill one, has the weight of its field.
double Weight(const Med_ImageHeader& header) {
    const std::string_view text = TagText(header, MED_TAG_PatientWeight);
    return text.empty() || IsDecimalString(text) ? header.patientWeight : 0;
}

/// Seconds from one time of day to another, taking the one that is more than half a day earlier for the next
/// day's.
double Elapsed(double from, double to) {
    return to - from < -kSecondsPerDay / 2 ? to - from + kSecondsPerDay : to - from;
}

/// A time of day in the tag table, and its day when the table has a date for it.
struct Moment {
    double seconds;
    std::optional<int> day;
};

/// The time of `time`, on the date of `date`, else of `otherDate`: the loader dates each by the other.
std::optional<Moment> TableMoment(const Med_ImageHeader& header, MED_TAG time, MED_TAG date,
                                  MED_TAG otherDate) {
    const auto seconds = SecondsOfDay(TagText(header, time));
    if (!seconds) return std::nullopt;
    const auto day = DaysOfDate(TagText(header, date));
    return Moment{*seconds, day ? day : DaysOfDate(TagText(header, otherDate))};
}

/// The time to which the samples were corrected for decay. The loader, which keeps the injection's day,
/// states it in Series Date and Time. In a table that a host fills, a Series Time later than the acquisition
/// is that of a later reconstruction, and samples without decay correction refer to their acquisition.
std::optional<Moment> ReferenceTime(const Med_ImageHeader& header) {
    const auto acquisition =
        TableMoment(header, MED_TAG_AcquisitionTime, MED_TAG_AcquisitionDate, MED_TAG_SeriesDate);
    const auto series = TableMoment(header, MED_TAG_SeriesTime, MED_TAG_SeriesDate, MED_TAG_AcquisitionDate);
    if (Trimmed(TagText(header, MED_TAG_DecayCorrection)) == "NONE" || !series) return acquisition;
    if (InjectionDay(header)) return series;
    return acquisition && Elapsed(series->seconds, acquisition->seconds) < 0 ? acquisition : series;
}

/// Seconds from the injection to the reference time. Where the injection's day is kept, that is the whole
/// difference to the reference's date, or, in a scan without dates, to day 0, from which the loader then
/// counts the injection's day. A time of day alone is an injection on the reference's day, or on the day
/// before when it is later in the day: an injection never follows its scan. The loader dates a PET file's
/// injection itself, one during the scan too, so this rule is for tables that a host fills.
double Uptake(const Moment& injection, const Moment& reference) {
    const double seconds = reference.seconds - injection.seconds;
    if (injection.day) return (reference.day.value_or(0) - *injection.day) * kSecondsPerDay + seconds;
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}

/// The injected activity in Bq, decayed to the time the samples refer to; 0 when unknown. Samples that
/// refer to the injection itself need no decay; all others need a half life, the injection and the
/// reference time, or the dose is unknown at that time.
double DecayedDose(const Med_ImageHeader& header) {
    double dose = Decimal(header, MED_TAG_RadionuclideTotalDose);
    if (dose < kSmallestDoseInBq) dose *= 1e6;
    if (Trimmed(TagText(header, MED_TAG_DecayCorrection)) == "ADMIN") return dose;

    const double halfLife = Decimal(header, MED_TAG_RadionuclideHalfLife);
    const auto injection = SecondsOfDay(TagText(header, MED_TAG_RadiopharmaceuticalStartTime));
    const auto reference = ReferenceTime(header);
    if (halfLife <= 0 || !injection || !reference) return 0;
    return dose * std::exp2(-Uptake({*injection, InjectionDay(header)}, *reference) / halfLife);
}

/// What an SUV spreads the dose over: grams of body or lean mass, or cm² of body surface. 0 when unknown.
double BodyMeasure(const Med_ImageHeader& header, int ratio) {
    const double kg = Weight(header);
    const double cm = Decimal(header, MED_TAG_PatientSize) * 100;
    if (kg <= 0) return 0;
    if (ratio == UNIT_RATIO_BODY_WEIGHT) return 1000 * kg;
    if (cm <= 0) return 0;
    if (ratio == UNIT_RATIO_BODY_SURFACE) {  // Du Bois
        return 10'000 * 0.007184 * std::pow(kg, 0.425) * std::pow(cm, 0.725);
    }
    const std::string_view sex = Trimmed(TagText(header, MED_TAG_PatientSex));
    if (ratio == UNIT_RATIO_LEAN_MASS && (sex == "F" || sex == "M")) {  // James, which has a formula for each
        const double squared = (kg / cm) * (kg / cm);
        return 1000 * (sex == "F" ? 1.07 * kg - 148 * squared : 1.10 * kg - 128 * squared);
    }
    return 0;
}

}  // namespace

std::optional<double> PetRatio(const Med_ImageHeader& header, int ratio) {
    const uint8_t samples = header.tags.privateScale;
    if (samples > PET_SAMPLES_BODY_WEIGHT_SUV || ratio < 0 || ratio > UNIT_RATIO_LEAN_MASS)
        return std::nullopt;
    const int stored = samples == PET_SAMPLES_BODY_WEIGHT_SUV ? UNIT_RATIO_BODY_WEIGHT : UNIT_RATIO_BQ_PER_ML;
    if (ratio == stored) return 1;
    // Samples in Bq/ml are to the dose what samples in any SUV are to that SUV's body measure.
    const auto basis = [&](int of) {
        return of == UNIT_RATIO_BQ_PER_ML ? DecayedDose(header) : BodyMeasure(header, of);
    };
    const double wanted = basis(ratio);
    const double had = basis(stored);
    const double factor = wanted / had;
    // Any sample, which is a float, has a finite value in either unit.
    constexpr double kLargestSample = std::numeric_limits<float>::max();
    if (!(wanted > 0 && had > 0 && std::isfinite(factor * kLargestSample) &&
          std::isfinite(kLargestSample / factor))) {
        return std::nullopt;
    }
    return factor;
}

double CKeloImage::GetRatioByUnit(int ratio) const {
    if (GetImageType() != IMG_SOURCE_PET) return 1;
    return PetRatio(m_record->header, ratio).value_or(1);
}

}  // namespace KELOLUMAREX
