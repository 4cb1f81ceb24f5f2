/// A PET scan's timeline: when its series, acquisitions and injection lie, as instants in seconds, and the
/// reference time that its samples refer to. Each reading is one that a scan can have:
/// - The dates hold as written where they can be one scan's: the acquisitions lie within half a day of each
///   other, and the series at most 3 hours before the earliest of them, or after it as a later
///   reconstruction's. Elsewhere the times are placed by their time of day, and only a date that a time
///   writes itself, not one it borrows, dates them.
/// - A series after the earliest acquisition, or one that the injection follows by more than 10 minutes, is
///   a later reconstruction's: the reference then comes from that acquisition, or from GE's scan start at its
///   time of day nearest it.
/// - An injection dated after the scan, or more than 10 half-lives before it, is not this scan's: its date
///   was shifted, and its time of day places it.
#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "keelbase/dicom_time.h"
#include "src/pet_activity.h"

namespace KELOLUMAREX {

/// An instant in seconds: since 1970 in a dated scan, else since the midnight of an unknown day.
using Instant = double;

/// The times of one series' scan as instants.
struct Scan {
    Instant reference;  ///< To which the samples are, or are to be, corrected for decay.
    bool isDated = false;
    std::vector<std::optional<Instant>> acquisitions;  ///< The slices', in their order.
    Instant end = 0;              ///< Of the latest acquisition's frame, and never before the reference.
    bool startsAtSeries = false;  ///< Whether the reference is the series' time.

    /// The day that the loader counts an undated scan's days from: that of its reference.
    int ReferenceDay() const { return static_cast<int>(std::floor(reference / kSecondsPerDay)); }
};

/// When the tracer was injected: a time of day as the tag table keeps it, and its date or none.
struct Injection {
    std::string time;
    std::string date;
    bool isFromDateTime = false;  ///< The time is that of Radiopharmaceutical Start DateTime.
};

/// From the start of a frame of `duration` to the moment of its average activity (DICOM PS3.3 C.8.9.4.1.5):
/// at its start when the tracer decays too fast to tell.
double MeanActivityTime(double duration, double halfLife);

/// The scan of a series. Its dates hold where they can be one scan's, and also where its series lies after
/// the earliest acquisition and the file dates the injection after the scan as written, unless placing the
/// times by their time of day holds that injection. Elsewhere, as in a scan without dates, or with dates
/// flattened across midnight or anonymised apart, the earliest acquisition lies at most 3 hours after the
/// series by its time of day, or less than 21 hours before it, and the others follow it within half a day:
/// beds at 23:57:10 and 00:02:10 of one date follow a series at 23:57:10. The series' own date dates them
/// all, or the earliest acquisition's own date where the series is dated more than half a day before it or
/// has no date. Nothing when the scan has no time at all.
std::optional<Scan> ScanOf(std::span<const PetFacts* const> facts);

/// The injection into `scan`. The date of a Radiopharmaceutical Start DateTime holds unless it follows the
/// end of the scan, or lies more than 10 half-lives before its reference, when less than 0.1 % of the dose
/// is left. Then that tag is the one found wrong, and the file's own time of day, where it has one, is used
/// in its place. An injection without a date that holds is dated by its time of day alone: the latest at that
/// time not after the end. That is during the scan when its time lies between the reference time and the end
/// (a dynamic scan starts, then the tracer is injected), else before the reference time, on its day or the
/// day before. An undated scan's injection is dated from the reference's day, 1970-01-01.
Injection InjectionOf(const PetFacts& first, const std::optional<Scan>& scan);

}  // namespace KELOLUMAREX
