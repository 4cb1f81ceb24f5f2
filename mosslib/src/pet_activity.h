/// What each PET file says about its samples, and how the loader brings a series to one unit and one time.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "keelbase/records.h"
#include "src/dicom_file.h"

namespace KELOLUMAREX {

/// What a PET file's samples measure, once rescaled and multiplied by `PetFacts::scale`.
enum class PetQuantity { BqPerMl, BodyWeightSuv, LeanMassSuv, SurfaceSuv, Unknown };

/// An instant in seconds: since 1970 when the date is known, else since the midnight of an unknown day.
using Instant = double;

struct PetFacts {
    PetQuantity quantity = PetQuantity::Unknown;
    float scale = 1;  ///< A vendor's factor from counts to Bq/ml or to body-weight SUV.
    std::string decayCorrection;
    double halfLife = 0;  ///< Seconds; 0 when unknown.
    std::optional<Instant> series;
    std::optional<Instant> acquisition;
    std::optional<Instant> scanStart;      ///< A vendor's own record of when the scan began.
    std::optional<double> frameReference;  ///< Seconds from the series' reference time to the frame's mean.
    std::optional<double> frameDuration;   ///< Seconds.
    std::string injectionTime;             ///< The time of day of a Radiopharmaceutical Start DateTime.
    std::string injectionDate;             ///< Its date, "YYYYMMDD".
};

/// `header` has the slice's manufacturer.
PetFacts ReadPetFacts(DicomFile& file, const Med_ImageHeader& header);

/// Brings every slice of one PET series to the series' unit and reference time, and records them in the
/// headers: `privateScale` holds the unit, and the tag table's Series Date and Time, Decay Correction and
/// injection time are those that the samples now refer to, with the injection's date kept beside its time
/// (keelbase/injection_date.h). `facts` are the slices' own, in their order.
void UnifyPetSeries(MED_STRUCT_SERIES& series, std::span<const PetFacts* const> facts);

}  // namespace KELOLUMAREX
