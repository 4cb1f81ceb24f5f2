#include "src/pet_activity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "keelbase/dicom_time.h"
#include "keelbase/image.h"
#include "keelbase/injection_date.h"
#include "keelbase/number_text.h"
#include "keelbase/series_memory.h"
#include "keelbase/tag_lookup.h"
#include "keelbase/unit_conversion.h"
#include "src/pet_timeline.h"

namespace KELOLUMAREX {
namespace {

/// The manufacturer whose PET in counts carries factors to body-weight SUV and to Bq/ml in private
/// attributes.
constexpr std::string_view kPrivateScaleManufacturer = "Philips Medical Systems";
constexpr std::string_view kGePetCreator = "GEMS_PETD_01";

/// The time of day `time` on the day of `date`, else of `otherDate`, else undated. A text that is not a
/// valid date or time counts as absent.
std::optional<Moment> ToMoment(std::string_view date, std::string_view otherDate, std::string_view time) {
    const auto seconds = SecondsOfDay(time);
    if (!seconds) return std::nullopt;
    if (const auto day = DaysOfDate(date)) return Moment{*seconds, day};
    return Moment{*seconds, DaysOfDate(otherDate), false};
}

/// The number of a decimal string, as a float; 0 when the text is none (keelbase/number_text.h).
float DecimalNumber(DicomFile& file, DicomTag tag) {
    const std::string text = file.Value(tag);
    std::string_view number = text;
    return IsDecimalString(text) ? TakeNumber<float>(number).value_or(0) : 0;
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
    const auto value = ParseDecimalString(file.Value(milliseconds));
    if (!value || *value < 0 || *value / 1000 > kLongestSeconds) return std::nullopt;
    return *value / 1000;
}

/// When the samples of a slice that was not corrected for decay occurred: `reference` plus its Frame
/// Reference Time, else the moment of average activity in its frame, else the start of its `acquisition`.
std::optional<Instant> SamplesInstant(const PetFacts& slice, std::optional<Instant> acquisition,
                                      Instant reference) {
    if (slice.frameReference) return reference + *slice.frameReference;
    if (!acquisition) return std::nullopt;
    if (slice.frameDuration && slice.halfLife > 0) {
        return *acquisition + MeanActivityTime(*slice.frameDuration, slice.halfLife);
    }
    return acquisition;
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

/// Corrects each slice of a series without decay correction from when its samples occurred to the scan's
/// reference. False, and no sample changed, when a slice cannot be: then they refer to no one time.
bool CorrectDecay(std::span<MED_STRUCT_IMAGE> slices, std::span<const PetFacts* const> facts,
                  const Scan& scan, double halfLife) {
    std::vector<std::optional<double>> factors(slices.size());
    for (std::size_t k = 0; k < slices.size(); ++k) {
        const auto samples = SamplesInstant(*facts[k], scan.acquisitions[k], scan.reference);
        if (!samples) continue;  // kept as stored
        factors[k] = DecayFactor(Samples(slices[k]), *samples - scan.reference, halfLife);
        if (!factors[k]) return false;
    }
    for (std::size_t k = 0; k < slices.size(); ++k) {
        if (factors[k]) Scale(slices[k], *factors[k]);
    }
    return true;
}

/// Whether the samples of every slice occurred at one moment, as far as their times tell.
bool OccurredAtOnce(std::span<const PetFacts* const> facts, const std::optional<Scan>& scan) {
    std::optional<Instant> moment;
    for (std::size_t k = 0; k < facts.size(); ++k) {
        const auto samples = SamplesInstant(*facts[k], scan ? scan->acquisitions[k] : std::nullopt,
                                            scan ? scan->reference : 0);
        if (samples && moment && *samples != *moment) return false;
        moment = samples ? samples : moment;
    }
    return true;
}

void SetTag(Med_ImageHeader& header, MED_TAG entry, std::string_view text) {
    SetField(header.tags.entries[entry].value, text);
}

/// The longest text that a tag table entry keeps.
constexpr std::size_t kLongestText = sizeof Med_DICOMTag::value - 1;

/// A text to show for `kept`, which reads as a number or time although the file's whole value is none: it
/// ends in "…", so that it reads as none too.
std::string MarkedAsNoValue(std::string_view kept) {
    constexpr std::string_view kEllipsis = "\u2026";
    return std::string(CutToUnits(kept, kLongestText - kEllipsis.size())).append(kEllipsis);
}

/// Whether the table's Series Date and Time say `reference`, the instant of a scan that is dated or not; a
/// Series Time without a valid Series Date is dated by the Acquisition Date.
bool StatesReference(const Med_ImageHeader& header, Instant reference, bool isDated) {
    const auto seconds = SecondsOfDay(TagText(header, MED_TAG_SeriesTime));
    auto day = DaysOfDate(TagText(header, MED_TAG_SeriesDate));
    if (!day) day = DaysOfDate(TagText(header, MED_TAG_AcquisitionDate));
    const double referenceDay = std::floor(reference / kSecondsPerDay);
    constexpr double kTimePrecision = 0.5e-6;  // of a DICOM time's six decimals
    return seconds && day.has_value() == isDated && (!isDated || *day == referenceDay) &&
           std::abs(*seconds - (reference - referenceDay * kSecondsPerDay)) < kTimePrecision;
}

/// Records in the header that its samples refer to `reference`.
void SetReference(Med_ImageHeader& header, Instant reference, bool isDated) {
    const double days = std::floor(reference / kSecondsPerDay);
    if (isDated) SetTag(header, MED_TAG_SeriesDate, DateText(static_cast<int>(days)));
    SetTag(header, MED_TAG_SeriesTime, TimeText(reference - days * kSecondsPerDay));
    SetTag(header, MED_TAG_DecayCorrection, "START");
}

/// Records the injection's time of day, which a corner text shows, and its day beside it. The table keeps
/// the file's own text where it reads as that time and leaves room for the day.
void SetInjection(Med_ImageHeader& header, const Injection& injection) {
    const std::string_view kept = TagText(header, MED_TAG_RadiopharmaceuticalStartTime);
    const auto time = SecondsOfDay(injection.time);
    if (injection.isFromDateTime) {
        SetTag(header, MED_TAG_RadiopharmaceuticalStartTime, injection.time);
    } else if (!time && SecondsOfDay(kept)) {
        SetTag(header, MED_TAG_RadiopharmaceuticalStartTime, MarkedAsNoValue(kept));
    } else if (time &&
               (SecondsOfDay(kept) != time || !injection_date::Start(injection_date::Entry(header)))) {
        SetTag(header, MED_TAG_RadiopharmaceuticalStartTime, Trimmed(injection.time));
    }
    SetInjectionDate(header, injection.date);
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
    facts.halfLife = std::max(0.0, ParseDecimalString(file.Value(dicom::RadionuclideHalfLife)).value_or(0));

    const std::string seriesDate = file.Value(dicom::SeriesDate);
    const std::string acquisitionDate = file.Value(dicom::AcquisitionDate);
    facts.series = ToMoment(seriesDate, {}, file.Value(dicom::SeriesTime));
    facts.acquisition = ToMoment(acquisitionDate, seriesDate, file.Value(dicom::AcquisitionTime));
    if (Trimmed(file.Text(dicom::GePetPrivateCreator)) == kGePetCreator) {
        const auto start = SplitDateTime(file.Value(dicom::GePetScanDateTime));
        if (start && !start->date.empty() && !start->time.empty()) {
            facts.scanStart = SecondsOfDay(start->time);
        }
    }
    facts.frameReference = Seconds(file, dicom::FrameReferenceTime);
    facts.frameDuration = Seconds(file, dicom::ActualFrameDuration);

    facts.startTime = file.Value(dicom::RadiopharmaceuticalStartTime);
    if (auto injection = SplitDateTime(file.Value(dicom::RadiopharmaceuticalStartDateTime))) {
        facts.injectionDate = std::move(injection->date);
        facts.injectionTime = std::move(injection->time);
    }
    return facts;
}

void ReadWholeUnitTexts(DicomFile& file, Med_ImageHeader& header) {
    // An entry whose text reads otherwise than the whole value, as `read` reads them, gets the value's text.
    const auto readWhole = [&](MED_TAG entry, DicomTag tag, auto read, auto textOf) {
        const std::string whole = file.Value(tag);
        const auto value = read(whole);
        const std::string_view kept = TagText(header, entry);
        if (read(kept) != value) SetTag(header, entry, value ? textOf(whole, *value) : MarkedAsNoValue(kept));
    };
    const auto shortest = [](std::string_view, double number) { return FormatShortest(number); };
    const auto trimmed = [](std::string_view whole, auto) { return std::string(Trimmed(whole)); };
    readWhole(MED_TAG_RadionuclideTotalDose, dicom::RadionuclideTotalDose, ParseDecimalString, shortest);
    readWhole(MED_TAG_RadionuclideHalfLife, dicom::RadionuclideHalfLife, ParseDecimalString, shortest);
    readWhole(MED_TAG_PatientWeight, dicom::PatientWeight, ParseDecimalString, shortest);
    readWhole(MED_TAG_PatientSize, dicom::PatientSize, ParseDecimalString, shortest);
    readWhole(MED_TAG_SeriesDate, dicom::SeriesDate, DaysOfDate, trimmed);
    readWhole(MED_TAG_AcquisitionDate, dicom::AcquisitionDate, DaysOfDate, trimmed);
    readWhole(MED_TAG_SeriesTime, dicom::SeriesTime, SecondsOfDay, trimmed);
    readWhole(MED_TAG_AcquisitionTime, dicom::AcquisitionTime, SecondsOfDay, trimmed);
    readWhole(MED_TAG_RadiopharmaceuticalStartTime, dicom::RadiopharmaceuticalStartTime, SecondsOfDay,
              trimmed);
}

void UnifyPetSeries(MED_STRUCT_SERIES& series, std::span<const PetFacts* const> facts) {
    const std::span<MED_STRUCT_IMAGE> slices = Slices(series);
    if (slices.empty() || facts.size() != slices.size() || !series.isFloat) return;
    const PetFacts& first = *facts.front();
    const std::string_view correction = first.decayCorrection;

    // Every slice is activity at the reference time, or was corrected to it by the scanner. Samples that are
    // to be corrected and cannot be keep the file's values and times: those of one moment are still its
    // activity, and those of several have no one meaning.
    const auto scan = correction == "ADMIN" ? std::nullopt : ScanOf(facts);
    bool isCorrected = false, isKnown = true;
    if (correction == "NONE" && scan && first.halfLife > 0) {
        isCorrected = isKnown = CorrectDecay(slices, facts, *scan, first.halfLife);
    } else if (correction == "NONE") {
        isKnown = OccurredAtOnce(facts, scan);
    }
    const bool isReferred = scan && (correction != "NONE" || isCorrected);

    // The injection's date, so that the dose decays over the whole uptake period.
    const Injection injection = InjectionOf(first, scan);

    const PetQuantity quantity = isKnown ? SeriesQuantity(facts) : PetQuantity::Unknown;
    for (MED_STRUCT_IMAGE& slice : slices) {
        Med_ImageHeader& header = slice.header;
        if (isReferred && !StatesReference(header, scan->reference, scan->isDated))
            SetReference(header, scan->reference, scan->isDated);
        if (isCorrected) SetTag(header, MED_TAG_DecayCorrection, "START");
        SetInjection(header, injection);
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
