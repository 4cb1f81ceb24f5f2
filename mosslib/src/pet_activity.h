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

/// A time of day in a file, and the day of its date when the file has one.
struct Moment {
    double seconds;
    std::optional<int> day;  ///< Counted as `DaysOfDate` counts it.
    bool isDayOwn = true;    ///< False where the day is that of another time's date.
};

struct PetFacts {
    PetQuantity quantity = PetQuantity::Unknown;
    float scale = 1;  ///< A vendor's factor from counts to Bq/ml or to body-weight SUV.
    std::string decayCorrection;
    double halfLife = 0;                   ///< Seconds; 0 when unknown.
    std::optional<Moment> series;          ///< Dated by the Series Date alone.
    std::optional<Moment> acquisition;     ///< Dated by the Acquisition Date, else by the Series Date.
    std::optional<double> scanStart;       ///< The time of day of a vendor's record of when the scan began.
    std::optional<double> frameReference;  ///< Seconds from the series' reference time to the frame's mean.
    std::optional<double> frameDuration;   ///< Seconds.
    std::string startTime;                 ///< Radiopharmaceutical Start Time, whole.
    std::string injectionTime;             ///< The time of day of a Radiopharmaceutical Start DateTime.
    std::string injectionDate;             ///< Its date, "YYYYMMDD".
};

/// `header` has the slice's manufacturer. Every number and time comes from the file's whole text, which the
/// tag table may keep only in part.
PetFacts ReadPetFacts(DicomFile& file, const Med_ImageHeader& header);

/// Makes the tag table's dose, half life, weight, height, Series and Acquisition Date and Time and injection
/// time, which the units read, read as the file's whole values: a text that reads otherwise, cut at 72 bytes
/// or at a NUL, becomes the number's shortest form or the time's text without padding, or is marked as none.
void ReadWholeUnitTexts(DicomFile& file, Med_ImageHeader& header);

/// Brings every slice of one PET series to the series' unit and reference time, and records them in the
/// headers: `privateScale` holds the unit, and the tag table's Series Date and Time, Decay Correction and
/// injection time are those that the samples now refer to, with the injection's day kept beside its time
/// (keelbase/injection_date.h). `facts` are the slices' own, in their order.
void UnifyPetSeries(MED_STRUCT_SERIES& series, std::span<const PetFacts* const> facts);

}  // namespace KELOLUMAREX
