// The factors from a PET slice's samples to activity and to standardised uptake values (SUV).

#include <optional>

#include "keelbase/image.h"
#include "keelbase/number_text.h"
#include "keelbase/tag_lookup.h"

namespace KELOLUMAREX {
namespace {

constexpr double kSecondsPerDay = 24 * 3600;

/// No patient is given 10 kBq: scanners that state less mean MBq.
constexpr double kSmallestDoseInBq = 10'000;

/// Seconds since midnight of a DICOM time, "HH[MM[SS[.F]]]"; old files put colons between the fields.
std::optional<double> SecondsOfDay(std::string_view text) {
    std::string digits(Trimmed(text));
    std::erase(digits, ':');
    if (!ParseInt(digits)) return std::nullopt;
    digits.resize(std::max<std::size_t>(digits.size(), 6), '0');
    return ToInt(digits.substr(0, 2)) * 3600 + ToInt(digits.substr(2, 2)) * 60 + ToDouble(digits.substr(4));
}

/// Seconds from one time of day to another. The tag table has no injection date, so a time that is more than
/// half a day earlier belongs to the next day.
double Elapsed(double from, double to) {
    return to - from < -kSecondsPerDay / 2 ? to - from + kSecondsPerDay : to - from;
}

/// The time of day to which the scanner corrected the samples for decay.
std::optional<double> ReferenceTime(const Med_ImageHeader& header) {
    const auto acquisition = SecondsOfDay(TagText(header, MED_TAG_AcquisitionTime));
    const auto series = SecondsOfDay(TagText(header, MED_TAG_SeriesTime));
    if (Trimmed(TagText(header, MED_TAG_DecayCorrection)) == "NONE" || !series) return acquisition;
    // A series that is younger than its acquisition was reconstructed afterwards: its time means nothing.
    return acquisition && Elapsed(*series, *acquisition) < 0 ? acquisition : series;
}

/// The injected activity in Bq, decayed to the time the samples refer to.
double DecayedDose(const Med_ImageHeader& header) {
    double dose = ToDouble(TagText(header, MED_TAG_RadionuclideTotalDose));
    if (dose < kSmallestDoseInBq) dose *= 1e6;
    if (Trimmed(TagText(header, MED_TAG_DecayCorrection)) == "ADMIN") return dose;

    const double halfLife = ToDouble(TagText(header, MED_TAG_RadionuclideHalfLife));
    const auto injection = SecondsOfDay(TagText(header, MED_TAG_RadiopharmaceuticalStartTime));
    const auto reference = ReferenceTime(header);
    if (halfLife <= 0 || !injection || !reference) return dose;
    return dose * std::exp2(-Elapsed(*injection, *reference) / halfLife);
}

/// What an SUV spreads the dose over: grams of body or lean mass, or cm² of body surface. 0 when unknown.
double BodyMeasure(const Med_ImageHeader& header, int ratio) {
    const double kg = header.patientWeight;
    const double cm = ToDouble(TagText(header, MED_TAG_PatientSize)) * 100;
    if (kg <= 0) return 0;
    if (ratio == UNIT_RATIO_BODY_WEIGHT) return 1000 * kg;
    if (cm <= 0) return 0;
    if (ratio == UNIT_RATIO_BODY_SURFACE) {  // Du Bois
        return 10'000 * 0.007184 * std::pow(kg, 0.425) * std::pow(cm, 0.725);
    }
    if (ratio == UNIT_RATIO_LEAN_MASS) {  // James
        const bool isFemale = Trimmed(TagText(header, MED_TAG_PatientSex)) == "F";
        const double squared = (kg / cm) * (kg / cm);
        return 1000 * (isFemale ? 1.07 * kg - 148 * squared : 1.10 * kg - 128 * squared);
    }
    return 0;
}

}  // namespace

double CKeloImage::GetRatioByUnit(int ratio) const {
    if (GetImageType() != IMG_SOURCE_PET) return 1;
    const Med_ImageHeader& header = m_record->header;
    // Samples in Bq/ml are to the dose what samples in any SUV are to that SUV's body measure.
    const auto basis = [&](int of) {
        return of == UNIT_RATIO_BQ_PER_ML ? DecayedDose(header) : BodyMeasure(header, of);
    };
    const double wanted = basis(ratio);
    const double stored = basis(header.tags.privateScale ? UNIT_RATIO_BODY_WEIGHT : UNIT_RATIO_BQ_PER_ML);
    return wanted > 0 && stored > 0 && std::isnormal(wanted / stored) ? wanted / stored : 1;
}

}  // namespace KELOLUMAREX
