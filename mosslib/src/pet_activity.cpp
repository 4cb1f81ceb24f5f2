#include "src/pet_activity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "keelbase/dicom_time.h"
#include "keelbase/image.h"
#include "keelbase/injection_date.h"
#include "keelbase/number_text.h"
#include "keelbase/series_memory.h"
#include "keelbase/tag_lookup.h"
#include "keelbase/unit_conversion.h"

namespace KELOLUMAREX {
namespace {

/// The manufacturer whose PET in counts carries factors to body-weight SUV and to Bq/ml in private
/// attributes.
constexpr std::string_view kPrivateScaleManufacturer = "Philips Medical Systems";
constexpr std::string_view kGePetCreator = "GEMS_PETD_01";

/// The time of day `time` on the day of `date`, else of `otherDate`, else undated. A text that is not a
/// valid date or time counts as absent.
std::optional<Instant> ToInstant(std::string_view date, std::string_view otherDate, std::string_view time) {
    const auto seconds = SecondsOfDay(time);
    if (!seconds) return std::nullopt;
    const auto day = DaysOfDate(date);
    return (day ? *day : DaysOfDate(otherDate).value_or(0)) * kSecondsPerDay + *seconds;
}

/// Seconds without a date count as undated.
bool IsDated(Instant instant) {
    return instant >= kSecondsPerDay;
}

/// The number of a decimal string, as a float; 0 when the text is none (keelbase/number_text.h).
float DecimalNumber(DicomFile& file, DicomTag tag) {
    return IsDecimalString(file.Text(tag)) ? file.Number(tag) : 0;
}

PetQuantity ReadQuantity(DicomFile& file, const Med_ImageHeader& header, float& scale) {
    const std::string units(Trimmed(file.Text(dicom::Units)));
    const std::string type(Trimmed(file.Text(dicom::SUVType)));
    if (units == "BQML") return PetQuantity::BqPerMl;
    if (units == "GML" && (type.empty() || type == "BW")) return PetQuantity::BodyWeightSuv;
    if (units == "GML" && (type == "LBM" || type == "LBMJAMES128")) return PetQuantity::LeanMassSuv;
    if (units == "CM2ML" && (type.empty() || type == "BSA")) return PetQuantity::SurfaceSuv;
    if (units != "CNTS" || FieldText(header.manufacturer) != kPrivateScaleManufacturer) {
        return PetQuantity::Unknown;
    }
    if (const float suv = DecimalNumber(file, dicom::PrivateSuvScale); suv > 0) {
        scale = suv;
        return PetQuantity::BodyWeightSuv;
    }
    if (const float activity = DecimalNumber(file, dicom::PrivateActivityScale); activity > 0) {
        scale = activity;
        return PetQuantity::BqPerMl;
    }
    return PetQuantity::Unknown;
}

/// A frame's duration, or its time after the reference, that is longer than the calendar of DICOM dates is
/// no time and counts as absent, so that every instant it gives is a day that a date can write.
constexpr double kLongestSeconds = 10'000 * 365.25 * kSecondsPerDay;

/// A decimal string of milliseconds in seconds, when it is one and lies between 0 and `kLongestSeconds`.
std::optional<double> Seconds(DicomFile& file, DicomTag milliseconds) {
    const auto value = ParseDecimalString(file.Text(milliseconds));
    if (!value || *value < 0 || *value / 1000 > kLongestSeconds) return std::nullopt;
    return *value / 1000;
}

/// From the start of a frame of `duration` to the moment of its average activity (DICOM PS3.3 C.8.9.4.1.5):
/// at its start when the tracer decays too fast to tell.
double MeanActivityTime(double duration, double halfLife) {
    const double decay = std::numbers::ln2 / halfLife;
    const double x = decay * duration;
    const double mean = x > 0 ? std::log(x / -std::expm1(-x)) / decay : 0;
    return std::isfinite(mean) ? mean : 0;
}

/// The instant to which the series' samples are, or are to be, corrected for decay.
std::optional<Instant> ReferenceInstant(std::span<const PetFacts* const> facts) {
    const PetFacts* earliest = nullptr;
    for (const PetFacts* slice : facts) {
        if (slice->acquisition && (!earliest || *slice->acquisition < *earliest->acquisition))
            earliest = slice;
    }
    const PetFacts& first = *facts.front();
    // A series time after the acquisition is that of a later reconstruction, not of the samples.
    if (first.series && (!earliest || *first.series <= *earliest->acquisition)) return first.series;
    if (first.scanStart) return first.scanStart;
    if (!earliest) return std::nullopt;
    if (earliest->frameReference && earliest->frameDuration && earliest->halfLife > 0) {
        const double mean = MeanActivityTime(*earliest->frameDuration, earliest->halfLife);
        return *earliest->acquisition - (*earliest->frameReference - mean);
    }
    return earliest->acquisition;
}

/// When the samples of a slice that was not corrected for decay occurred: `reference` plus its Frame
/// Reference Time, else the moment of average activity in its frame, else the start of its acquisition.
std::optional<Instant> SamplesInstant(const PetFacts& slice, const Instant& reference) {
    if (slice.frameReference) return reference + *slice.frameReference;
    if (!slice.acquisition) return std::nullopt;
    if (slice.frameDuration && slice.halfLife > 0) {
        return *slice.acquisition + MeanActivityTime(*slice.frameDuration, slice.halfLife);
    }
    return slice.acquisition;
}

/// The end of the series' scan: its latest acquisition plus that frame's duration, and never before
/// `reference`.
Instant ScanEnd(std::span<const PetFacts* const> facts, Instant reference) {
    Instant end = reference;
    for (const PetFacts* slice : facts) {
        if (slice->acquisition) end = std::max(end, *slice->acquisition + slice->frameDuration.value_or(0));
    }
    return end;
}

/// Whether an injection on `date` at the time of day `time` can be true of a dated scan that ends at `end`.
/// None follows its scan, so a date that does was shifted (anonymised files shift dates).
bool PrecedesEnd(const std::string& date, double time, Instant end) {
    const auto day = DaysOfDate(date);
    return day && *day * kSecondsPerDay + time <= end;
}

/// The date, "YYYYMMDD", of an injection at the time of day `time` into a dated scan that ends at `end`,
/// when nothing else dates it: the latest at that time of day not after the end. That is during the scan
/// when its time lies between the reference time and the end (a dynamic scan starts, then the tracer is
/// injected), else before the reference time, on its day or the day before.
std::string DateOfTimeOfDay(double time, Instant end) {
    return DateText(static_cast<int>(std::floor((end - time) / kSecondsPerDay)));
}

/// When the tracer was injected: a time of day as the tag table keeps it, and its date or none.
struct Injection {
    std::string time;
    std::string date;
    bool isFromDateTime = false;  ///< The time is that of Radiopharmaceutical Start DateTime.
};

/// The injection into a scan that ends at `end`, when the scan is dated; `fileTime` is the file's own
/// Radiopharmaceutical Start Time. The date of a Radiopharmaceutical Start DateTime holds unless it follows
/// the end of the scan. Then that tag is the one found wrong, and the file's own time of day, where it has
/// one, is dated in its place.
Injection InjectionOf(const PetFacts& first, std::string_view fileTime, std::optional<Instant> end) {
    const bool hasDateTime = !first.injectionTime.empty();
    Injection injection{hasDateTime ? first.injectionTime : std::string(fileTime), first.injectionDate,
                        hasDateTime};
    auto time = SecondsOfDay(injection.time);
    if (!end || !time || PrecedesEnd(injection.date, *time, *end)) return injection;
    if (const auto ownTime = SecondsOfDay(fileTime); hasDateTime && ownTime) {
        injection = {std::string(fileTime), {}, false};
        time = ownTime;
    }
    injection.date = DateOfTimeOfDay(*time, *end);
    return injection;
}

std::span<float> Samples(MED_STRUCT_IMAGE& slice) {
    return {static_cast<float*>(slice.pixel), SampleCount(slice.header)};
}

void Scale(MED_STRUCT_IMAGE& slice, double factor) {
    std::ranges::transform(Samples(slice), Samples(slice).begin(),
                           [=](float value) { return static_cast<float>(value * factor); });
}

/// The factor that corrects `samples` for the decay over `seconds`, when every sample stays a finite float
/// and none that was not 0 becomes 0; nothing otherwise.
std::optional<double> DecayFactor(std::span<const float> samples, double seconds, double halfLife) {
    const double factor = std::exp2(seconds / halfLife);
    if (!std::isfinite(factor)) return std::nullopt;
    float largest = 0, smallest = std::numeric_limits<float>::infinity();  // of the magnitudes, and not 0
    for (const float sample : samples) {
        largest = std::max(largest, std::abs(sample));
        if (sample != 0) smallest = std::min(smallest, std::abs(sample));
    }
    if (largest * factor > std::numeric_limits<float>::max()) return std::nullopt;
    if (std::isfinite(smallest) && static_cast<float>(smallest * factor) == 0) return std::nullopt;
    return factor;
}

/// Corrects each slice of a series without decay correction from when its samples occurred to `reference`.
/// False, and no sample changed, when a slice cannot be: then they refer to no one time.
bool CorrectDecay(std::span<MED_STRUCT_IMAGE> slices, std::span<const PetFacts* const> facts,
                  Instant reference, double halfLife) {
    std::vector<std::optional<double>> factors(slices.size());
    for (std::size_t k = 0; k < slices.size(); ++k) {
        const auto samples = SamplesInstant(*facts[k], reference);
        if (!samples) continue;  // kept as stored
        factors[k] = DecayFactor(Samples(slices[k]), *samples - reference, halfLife);
        if (!factors[k]) return false;
    }
    for (std::size_t k = 0; k < slices.size(); ++k) {
        if (factors[k]) Scale(slices[k], *factors[k]);
    }
    return true;
}

void SetTag(Med_ImageHeader& header, MED_TAG entry, std::string_view text) {
    SetField(header.tags.entries[entry].value, text);
}

/// Records in the header that its samples refer to `reference`.
void SetReference(Med_ImageHeader& header, Instant reference) {
    const double days = std::floor(reference / kSecondsPerDay);
    if (IsDated(reference)) SetTag(header, MED_TAG_SeriesDate, DateText(static_cast<int>(days)));
    SetTag(header, MED_TAG_SeriesTime, TimeText(reference - days * kSecondsPerDay));
    SetTag(header, MED_TAG_DecayCorrection, "START");
}

PetQuantity SeriesQuantity(std::span<const PetFacts* const> facts) {
    const PetQuantity quantity = facts.front()->quantity;
    const auto differs = [&](const PetFacts* slice) { return slice->quantity != quantity; };
    return std::ranges::any_of(facts, differs) ? PetQuantity::Unknown : quantity;
}

}  // namespace

PetFacts ReadPetFacts(DicomFile& file, const Med_ImageHeader& header) {
    PetFacts facts;
    facts.quantity = ReadQuantity(file, header, facts.scale);
    facts.decayCorrection = Trimmed(file.Text(dicom::DecayCorrection));
    facts.halfLife = std::max(0.0, ParseDecimalString(file.Text(dicom::RadionuclideHalfLife)).value_or(0));

    const std::string seriesDate = file.Text(dicom::SeriesDate);
    const std::string acquisitionDate = file.Text(dicom::AcquisitionDate);
    facts.series = ToInstant(seriesDate, acquisitionDate, file.Text(dicom::SeriesTime));
    facts.acquisition = ToInstant(acquisitionDate, seriesDate, file.Text(dicom::AcquisitionTime));
    if (Trimmed(file.Text(dicom::GePetPrivateCreator)) == kGePetCreator) {
        const auto start = SplitDateTime(file.Text(dicom::GePetScanDateTime));
        if (start && !start->date.empty() && !start->time.empty()) {
            facts.scanStart = ToInstant(start->date, {}, start->time);
        }
    }
    facts.frameReference = Seconds(file, dicom::FrameReferenceTime);
    facts.frameDuration = Seconds(file, dicom::ActualFrameDuration);

    if (auto injection = SplitDateTime(file.Text(dicom::RadiopharmaceuticalStartDateTime))) {
        facts.injectionDate = std::move(injection->date);
        facts.injectionTime = std::move(injection->time);
    }
    return facts;
}

void UnifyPetSeries(MED_STRUCT_SERIES& series, std::span<const PetFacts* const> facts) {
    const std::span<MED_STRUCT_IMAGE> slices = Slices(series);
    if (slices.empty() || facts.size() != slices.size() || !series.isFloat) return;
    const PetFacts& first = *facts.front();

    // Every slice is activity at the reference time, or was corrected to it by the scanner. Samples that
    // cannot be corrected keep the file's own times, and their meaning is unknown.
    const auto reference = first.decayCorrection == "ADMIN" ? std::nullopt : ReferenceInstant(facts);
    bool isCorrected = true;
    if (first.decayCorrection == "NONE" && reference && first.halfLife > 0) {
        isCorrected = CorrectDecay(slices, facts, *reference, first.halfLife);
    }

    // The injection's date, so that the dose decays over the whole uptake period.
    const Injection injection = InjectionOf(
        first, TagText(slices.front().header, MED_TAG_RadiopharmaceuticalStartTime),
        reference && IsDated(*reference) ? std::optional(ScanEnd(facts, *reference)) : std::nullopt);

    const PetQuantity quantity = isCorrected ? SeriesQuantity(facts) : PetQuantity::Unknown;
    const auto referredTo = isCorrected ? reference : std::nullopt;
    for (MED_STRUCT_IMAGE& slice : slices) {
        Med_ImageHeader& header = slice.header;
        if (referredTo && referredTo != first.series) SetReference(header, *referredTo);
        if (referredTo && first.decayCorrection == "NONE") SetTag(header, MED_TAG_DecayCorrection, "START");
        if (injection.isFromDateTime) SetTag(header, MED_TAG_RadiopharmaceuticalStartTime, injection.time);
        SetInjectionDate(header, injection.date);
        header.tags.privateScale = quantity == PetQuantity::BodyWeightSuv ? PET_SAMPLES_BODY_WEIGHT_SUV
                                   : quantity == PetQuantity::Unknown     ? PET_SAMPLES_UNKNOWN
                                                                          : PET_SAMPLES_BQ_PER_ML;
    }
    if (quantity != PetQuantity::LeanMassSuv && quantity != PetQuantity::SurfaceSuv) return;

    // Another normaliser's SUV goes back to Bq/ml by the factor that would take Bq/ml to it.
    const bool isLeanMass = quantity == PetQuantity::LeanMassSuv;
    const double ratio = CKeloImage(&slices.front())
                             .GetRatioByUnit(isLeanMass ? UNIT_RATIO_LEAN_MASS : UNIT_RATIO_BODY_SURFACE);
    const bool canUndo =
        ValidatePixelUnit(&slices.front().header, isLeanMass ? KVEPixelUnitSUVlbw : KVEPixelUnitSUVbsa);
    for (MED_STRUCT_IMAGE& slice : slices) {
        if (!canUndo) {
            slice.header.tags.privateScale = PET_SAMPLES_UNKNOWN;
            continue;
        }
        Scale(slice, 1 / ratio);
        slice.header.windowCenter = static_cast<float>(slice.header.windowCenter / ratio);
        slice.header.windowWidth = static_cast<float>(slice.header.windowWidth / ratio);
    }
}

}  // namespace KELOLUMAREX
