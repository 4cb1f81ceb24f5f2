#include "src/pet_timeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "keelbase/dicom_time.h"

namespace KELOLUMAREX {
namespace {

/// The days from the date of the time of day `from` to that of `to`, when the two lie within half a day of
/// each other: 00:02 follows 23:57 by 5 minutes.
int DaysBetween(double from, double to) {
    return to - from < -kSecondsPerDay / 2 ? 1 : to - from >= kSecondsPerDay / 2 ? -1 : 0;
}

/// The instant of a dated moment as the file writes it.
Instant AsWritten(const Moment& time) {
    return *time.day * kSecondsPerDay + time.seconds;
}

/// Whether `series` is dated more than half a day before the `earliest` acquisition, as no scan's series is.
bool IsLongBefore(const std::optional<Moment>& series, const Moment* earliest) {
    return series && series->day && earliest &&
           AsWritten(*series) < AsWritten(*earliest) - kSecondsPerDay / 2;
}

/// The latest instant at the time of day `seconds` that is not after `instant`.
Instant LatestAt(double seconds, Instant instant) {
    return std::floor((instant - seconds) / kSecondsPerDay) * kSecondsPerDay + seconds;
}

/// How the times of one scan are put on days: as their dates write them, or by their time of day within half
/// a day of one time, the anchor, that lies on the day `anchorDay`.
struct Days {
    std::optional<double> anchor;  ///< A time of day; none when the dates are taken as written.
    int anchorDay = 0;
    bool isDated = true;  ///< Whether the days are dates, or count from an unknown day.

    Instant At(const Moment& time) const {
        const int day = anchor ? anchorDay + DaysBetween(*anchor, time.seconds) : *time.day;
        return day * kSecondsPerDay + time.seconds;
    }
};

/// The scan of a series whose `series` time and acquisitions lie on `days`. Its reference is the series,
/// unless that lies after the earliest acquisition, as a later reconstruction does; then the vendor's scan
/// start, the last at its time of day not after that acquisition, whatever its date (anonymisers shift it
/// apart from the others); else the earliest acquisition less its Frame Reference Time plus the moment of
/// average activity in its frame; else that acquisition.
Scan Placed(std::span<const PetFacts* const> facts, const std::optional<Moment>& series, const Days& days) {
    const PetFacts& first = *facts.front();
    const PetFacts* earliest = nullptr;
    for (const PetFacts* slice : facts) {
        if (slice->acquisition &&
            (!earliest || days.At(*slice->acquisition) < days.At(*earliest->acquisition))) {
            earliest = slice;
        }
    }
    Scan scan{.reference = 0, .isDated = days.isDated};
    if (series && (!earliest || days.At(*series) <= days.At(*earliest->acquisition))) {
        scan.reference = days.At(*series);
    } else if (!earliest) {
        scan.reference = *first.scanStart;  // the only time there is
    } else if (first.scanStart) {
        scan.reference = LatestAt(*first.scanStart, days.At(*earliest->acquisition));
    } else {
        scan.reference = days.At(*earliest->acquisition);
        if (earliest->frameReference && earliest->frameDuration && earliest->halfLife > 0) {
            const double mean = MeanActivityTime(*earliest->frameDuration, earliest->halfLife);
            scan.reference -= *earliest->frameReference - mean;
        }
    }
    scan.end = scan.reference;
    for (const PetFacts* slice : facts) {
        auto& acquisition = scan.acquisitions.emplace_back();
        if (!slice->acquisition) continue;
        acquisition = days.At(*slice->acquisition);
        scan.end = std::max(scan.end, *acquisition + slice->frameDuration.value_or(0));
    }
    return scan;
}

/// The injection that a file dates: Radiopharmaceutical Start DateTime, with the file's Start Time where the
/// date-time has a date alone.
std::optional<Instant> DatedInjection(const PetFacts& first) {
    const auto day = DaysOfDate(first.injectionDate);
    const auto time = SecondsOfDay(first.injectionTime.empty() ? first.startTime : first.injectionTime);
    if (!day || !time) return std::nullopt;
    return *day * kSecondsPerDay + *time;
}

/// The scan of a series as its dates write it, where they can be one scan's: its acquisitions lie within
/// half a day of each other, and its series at most half a day before the earliest of them or after it by
/// any time. A series after it is a later reconstruction's, unless the file dates an injection after the end
/// of the scan: then the dates were flattened or shifted, not the series rebuilt. `earliest` is the earliest
/// acquisition; nothing when a time has no date.
std::optional<Scan> WrittenScan(std::span<const PetFacts* const> facts, const std::optional<Moment>& series,
                                const Moment* earliest) {
    const auto undated = [](const std::optional<Moment>& time) { return time && !time->day; };
    if (undated(series) ||
        std::ranges::any_of(facts, [&](auto slice) { return undated(slice->acquisition); }))
        return std::nullopt;
    if (!series && !earliest) return std::nullopt;
    if (earliest) {
        const auto spread = [&](const PetFacts* slice) {
            return slice->acquisition &&
                   AsWritten(*slice->acquisition) - AsWritten(*earliest) >= kSecondsPerDay / 2;
        };
        if (std::ranges::any_of(facts, spread) || IsLongBefore(series, earliest)) return std::nullopt;
    }
    Scan scan = Placed(facts, series, Days{});
    const auto injection = DatedInjection(*facts.front());
    const bool isLater = series && earliest && AsWritten(*series) > AsWritten(*earliest);
    if (isLater && injection && *injection > scan.end) return std::nullopt;
    return scan;
}

}  // namespace

double MeanActivityTime(double duration, double halfLife) {
    const double decay = std::numbers::ln2 / halfLife;
    const double x = decay * duration;
    const double mean = x > 0 ? std::log(x / -std::expm1(-x)) / decay : 0;
    return std::isfinite(mean) ? mean : 0;
}

std::optional<Scan> ScanOf(std::span<const PetFacts* const> facts) {
    const PetFacts& first = *facts.front();
    const Moment* earliest = nullptr;  // of the dated acquisitions, as written
    for (const PetFacts* slice : facts) {
        const auto& time = slice->acquisition;
        if (time && time->day && (!earliest || AsWritten(*time) < AsWritten(*earliest))) earliest = &*time;
    }
    std::optional<Moment> series = first.series;
    if (series && !series->day && earliest) series->day = earliest->day;
    if (auto scan = WrittenScan(facts, series, earliest)) return scan;

    const auto acquired =
        std::ranges::find_if(facts, [](const PetFacts* slice) { return slice->acquisition.has_value(); });
    const std::optional<double> anchor = series                    ? series->seconds
                                         : acquired != facts.end() ? (*acquired)->acquisition->seconds
                                                                   : first.scanStart;
    if (!anchor) return std::nullopt;
    Days days{.anchor = anchor, .isDated = false};
    if (series && series->day && !IsLongBefore(series, earliest)) {
        days = {anchor, *series->day, true};
    } else if (earliest) {
        days = {anchor, *earliest->day - DaysBetween(*anchor, earliest->seconds), true};
    }
    return Placed(facts, series, days);
}

Injection InjectionOf(const PetFacts& first, const std::optional<Scan>& scan) {
    const bool hasDateTime = !first.injectionTime.empty();
    Injection injection{hasDateTime ? first.injectionTime : first.startTime, first.injectionDate,
                        hasDateTime};
    auto time = SecondsOfDay(injection.time);
    if (!scan || !time) return injection;
    if (scan->isDated) {
        // None follows its scan, so a date that does was shifted (anonymised files shift dates).
        if (const auto dated = DatedInjection(first); dated && *dated <= scan->end) return injection;
        if (const auto ownTime = SecondsOfDay(first.startTime); hasDateTime && ownTime) {
            injection = {first.startTime, {}, false};
            time = ownTime;
        }
    }
    const auto day = static_cast<int>(std::floor((scan->end - *time) / kSecondsPerDay));
    injection.date = DateText(scan->isDated ? day : day - scan->ReferenceDay());
    return injection;
}

}  // namespace KELOLUMAREX
