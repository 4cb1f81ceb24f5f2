#include "src/pet_timeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "keelbase/dicom_time.h"

namespace KELOLUMAREX {
namespace {

constexpr double kHalfDay = kSecondsPerDay / 2;
/// The longest that a series starts before its first frame: a whole body of eight beds takes half an hour,
/// a long dynamic scan two hours, and no acquisition runs for hours before its first frame.
constexpr double kLongestLead = 3 * 3600;
/// The longest that a dynamic scan starts before its injection.
constexpr double kLongestBeforeInjection = 10 * 60;
/// The half-lives after which less than 0.1 % of a dose is left, which no scan images.
constexpr double kLongestUptakeInHalfLives = 10;

/// The days from the date of the time of day `from` to that of `to`, when the two lie within half a day of
/// each other: 00:02 follows 23:57 by 5 minutes.
int DaysBetween(double from, double to) {
    return to - from < -kHalfDay ? 1 : to - from >= kHalfDay ? -1 : 0;
}

/// The days from the date of a series at the time of day `series` to that of its earliest acquisition at
/// `earliest`, which lies at most `kLongestLead` after it, or before it by less than the rest of a day, as
/// under a later reconstruction.
int DaysToEarliest(double series, double earliest) {
    const double after = earliest - series;
    return after > kLongestLead ? -1 : after <= kLongestLead - kSecondsPerDay ? 1 : 0;
}

/// The instant at the time of day `seconds` of `day`.
Instant At(int day, double seconds) {
    return day * kSecondsPerDay + seconds;
}

/// The instant of a dated moment as the file writes it.
Instant AsWritten(const Moment& time) {
    return At(*time.day, time.seconds);
}

/// Whether `series` is dated more than `longest` before the `earliest` acquisition.
bool IsLongBefore(const std::optional<Moment>& series, const Moment* earliest, double longest) {
    return series && series->day && earliest && AsWritten(*series) < AsWritten(*earliest) - longest;
}

/// The instant at the time of day `seconds` nearest the `time` of day `day`: within half a day before or
/// after it.
Instant NearestAt(double seconds, int day, double time) {
    return At(day + DaysBetween(time, seconds), seconds);
}

/// The days that one scan's times lie on: the series' and each slice's acquisition's, in their order.
struct Days {
    std::optional<int> series;
    std::vector<std::optional<int>> acquisitions;
    bool isDated = true;  ///< Whether the days are dates, or count from an unknown day.

    /// Moves every time by `days`, which dates them.
    void Date(int days) {
        if (series) *series += days;
        for (auto& day : acquisitions) {
            if (day) *day += days;
        }
        isDated = true;
    }
};

/// The reference of a scan that did not start with its series, from its `earliest` acquisition, on `day`:
/// the vendor's scan start nearest it at its time of day, whatever its date (anonymisers shift it apart from
/// the others); else the acquisition less its Frame Reference Time plus the moment of average activity in its
/// frame; else the acquisition.
Instant ReferenceOfAcquisition(const PetFacts& first, const PetFacts& earliest, int day) {
    const double time = earliest.acquisition->seconds;
    if (first.scanStart) return NearestAt(*first.scanStart, day, time);
    const Instant acquired = At(day, time);
    if (earliest.frameReference && earliest.frameDuration && earliest.halfLife > 0) {
        return acquired -
               (*earliest.frameReference - MeanActivityTime(*earliest.frameDuration, earliest.halfLife));
    }
    return acquired;
}

/// The scan of a series whose times lie on `days`. Its reference is the series, where `mayStartAtSeries` and
/// the series does not lie after the earliest acquisition, as a later reconstruction does; else it comes from
/// that acquisition (`ReferenceOfAcquisition`).
Scan Placed(std::span<const PetFacts* const> facts, const Days& days, bool mayStartAtSeries = true) {
    const PetFacts& first = *facts.front();
    Scan scan{.reference = 0, .isDated = days.isDated};
    std::optional<std::size_t> earliest;
    for (std::size_t k = 0; k < facts.size(); ++k) {
        auto& acquisition = scan.acquisitions.emplace_back();
        if (!days.acquisitions[k]) continue;
        acquisition = At(*days.acquisitions[k], facts[k]->acquisition->seconds);
        if (!earliest || *acquisition < *scan.acquisitions[*earliest]) earliest = k;
    }
    const auto series = days.series ? std::optional(At(*days.series, first.series->seconds)) : std::nullopt;
    if (series && (!earliest || (mayStartAtSeries && *series <= *scan.acquisitions[*earliest]))) {
        scan.reference = *series;
        scan.startsAtSeries = true;
    } else if (!earliest) {
        scan.reference = *first.scanStart;  // the only time there is
    } else {
        scan.reference = ReferenceOfAcquisition(first, *facts[*earliest], *days.acquisitions[*earliest]);
    }
    scan.end = scan.reference;
    for (std::size_t k = 0; k < facts.size(); ++k) {
        if (const auto& acquisition = scan.acquisitions[k]) {
            scan.end = std::max(scan.end, *acquisition + facts[k]->frameDuration.value_or(0));
        }
    }
    return scan;
}

/// The injection that a file dates: Radiopharmaceutical Start DateTime, with the file's Start Time where the
/// date-time has a date alone.
std::optional<Instant> DatedInjection(const PetFacts& first) {
    const auto day = DaysOfDate(first.injectionDate);
    const auto time = SecondsOfDay(first.injectionTime.empty() ? first.startTime : first.injectionTime);
    if (!day || !time) return std::nullopt;
    return At(*day, *time);
}

/// Whether a dated injection `injected` can be that of `scan`: not after its end, nor so long before its
/// reference that less than 0.1 % of the dose is left.
bool IsOfScan(Instant injected, const Scan& scan, double halfLife) {
    return injected <= scan.end &&
           !(halfLife > 0 && scan.reference - injected > kLongestUptakeInHalfLives * halfLife);
}

/// The injection into `scan`, and its instant where it has one (`InjectionOf`).
std::pair<Injection, std::optional<Instant>> Injected(const PetFacts& first,
                                                      const std::optional<Scan>& scan) {
    const bool hasDateTime = !first.injectionTime.empty();
    Injection injection{hasDateTime ? first.injectionTime : first.startTime, first.injectionDate,
                        hasDateTime};
    auto time = SecondsOfDay(injection.time);
    if (!scan || !time) return {injection, std::nullopt};
    if (scan->isDated) {
        // A date that no injection into this scan has was shifted (anonymised files shift dates).
        if (const auto dated = DatedInjection(first); dated && IsOfScan(*dated, *scan, first.halfLife)) {
            return {injection, dated};
        }
        if (const auto ownTime = SecondsOfDay(first.startTime); hasDateTime && ownTime) {
            injection = {first.startTime, {}, false};
            time = ownTime;
        }
    }
    const auto day = static_cast<int>(std::floor((scan->end - *time) / kSecondsPerDay));
    injection.date = DateText(scan->isDated ? day : day - scan->ReferenceDay());
    return {injection, At(day, *time)};
}

/// The days of a series' times as its dates write them, where they can be one scan's: its acquisitions lie
/// within half a day of each other, and its series at most `kLongestLead` before the earliest of them or
/// after it by any time. `series` is dated by the earliest acquisition where it has no date of its own, and
/// `earliest` is that acquisition; nothing when a time has no date.
std::optional<Days> WrittenDays(std::span<const PetFacts* const> facts, const std::optional<Moment>& series,
                                const Moment* earliest) {
    const auto undated = [](const std::optional<Moment>& time) { return time && !time->day; };
    if (undated(series) ||
        std::ranges::any_of(facts, [&](auto slice) { return undated(slice->acquisition); }))
        return std::nullopt;
    if (!series && !earliest) return std::nullopt;
    if (earliest) {
        const auto spread = [&](const PetFacts* slice) {
            return slice->acquisition && AsWritten(*slice->acquisition) - AsWritten(*earliest) >= kHalfDay;
        };
        if (std::ranges::any_of(facts, spread) || IsLongBefore(series, earliest, kLongestLead))
            return std::nullopt;
    }
    Days days{.series = series ? series->day : std::nullopt};
    for (const PetFacts* slice : facts) {
        days.acquisitions.push_back(slice->acquisition ? slice->acquisition->day : std::nullopt);
    }
    return days;
}

/// The slice whose acquisition starts the scan by their times of day: the one after the longest pause
/// between them around the clock, since no scan lasts half a day. The first in order among equals.
std::optional<std::size_t> StartOfScan(std::span<const PetFacts* const> facts) {
    std::vector<std::pair<double, std::size_t>> times;
    for (std::size_t k = 0; k < facts.size(); ++k) {
        if (facts[k]->acquisition) times.emplace_back(facts[k]->acquisition->seconds, k);
    }
    if (times.empty()) return std::nullopt;
    std::ranges::sort(times);
    std::size_t start = 0;
    double longest = times.front().first + kSecondsPerDay - times.back().first;
    for (std::size_t k = 1; k < times.size(); ++k) {
        if (times[k].first - times[k - 1].first > longest) {
            longest = times[k].first - times[k - 1].first;
            start = k;
        }
    }
    return times[start].second;
}

/// The days of a series' times by their time of day. The earliest acquisition (`StartOfScan`) lies at most
/// `kLongestLead` after the series, or before it by less than the rest of a day, as under a later
/// reconstruction, and within half a day of the first acquisition where there is no series. The others follow
/// it, each within half a day of it, so that a long scan stays whole: frames at 07:30 and 08:00 under a
/// reconstruction at 19:50 are of one day. Only a date that a time writes itself dates them: the series' own,
/// else that of `earliest`, the earliest acquisition with a date of its own, which keeps it, where the series
/// is dated more than half a day before it or has no date. Nothing when the scan has no time at all.
std::optional<Days> DaysByTimeOfDay(std::span<const PetFacts* const> facts, const PetFacts* earliest) {
    const PetFacts& first = *facts.front();
    const std::optional<Moment>& series = first.series;
    const auto start = StartOfScan(facts);
    if (!series && !start && !first.scanStart) return std::nullopt;
    Days days{.series = series ? std::optional(0) : std::nullopt,
              .acquisitions = std::vector<std::optional<int>>(facts.size()),
              .isDated = false};
    if (start) {
        const double begins = facts[*start]->acquisition->seconds;
        const auto anchor = [&] {  // the first acquisition, where there is no series
            return (*std::ranges::find_if(facts, [](auto slice) { return slice->acquisition.has_value(); }))
                ->acquisition->seconds;
        };
        const int startDay = series ? DaysToEarliest(series->seconds, begins) : DaysBetween(anchor(), begins);
        for (std::size_t k = 0; k < facts.size(); ++k) {
            if (const auto& time = facts[k]->acquisition)
                days.acquisitions[k] = startDay + DaysBetween(begins, time->seconds);
        }
    }
    const Moment* own = earliest ? &*earliest->acquisition : nullptr;
    if (series && series->day && !IsLongBefore(series, own, kHalfDay)) {
        days.Date(*series->day);
    } else if (earliest) {
        days.Date(*own->day - *days.acquisitions[std::ranges::find(facts, earliest) - facts.begin()]);
    }
    return days;
}

/// Whether `scan`, placed by time of day, holds the dated injection `injected`: not after its end, not so
/// long before its reference that no dose is left, and not more than `kLongestBeforeInjection` after a
/// series that starts it.
bool Holds(const Scan& scan, Instant injected, double halfLife) {
    return IsOfScan(injected, scan, halfLife) &&
           !(scan.startsAtSeries && injected - scan.reference > kLongestBeforeInjection);
}

/// The days of a series' times: as written where they can be one scan's (`WrittenDays`), else by their time
/// of day (`DaysByTimeOfDay`). A series after the earliest acquisition whose file dates an injection after
/// the end of the scan as written may have dates flattened or shifted rather than be a later
/// reconstruction: its times are placed by time of day where that holds the injection. Elsewhere the
/// injection's date is the one shifted, and the written dates hold.
std::optional<Days> DaysOf(std::span<const PetFacts* const> facts) {
    const PetFacts& first = *facts.front();
    const Moment* earliest = nullptr;       // of the dated acquisitions, as written
    const PetFacts* earliestOwn = nullptr;  // of those with a date of their own
    for (const PetFacts* slice : facts) {
        const auto& time = slice->acquisition;
        if (!time || !time->day) continue;
        if (!earliest || AsWritten(*time) < AsWritten(*earliest)) earliest = &*time;
        if (time->isDayOwn && (!earliestOwn || AsWritten(*time) < AsWritten(*earliestOwn->acquisition))) {
            earliestOwn = slice;
        }
    }
    std::optional<Moment> series = first.series;
    if (series && !series->day && earliest) series->day = earliest->day;
    auto written = WrittenDays(facts, series, earliest);
    if (!written) return DaysByTimeOfDay(facts, earliestOwn);

    const auto injected = DatedInjection(first);
    const bool isLater = series && earliest && AsWritten(*series) > AsWritten(*earliest);
    if (!isLater || !injected || *injected <= Placed(facts, *written).end) return written;
    auto byTime = DaysByTimeOfDay(facts, earliestOwn);
    return byTime && Holds(Placed(facts, *byTime), *injected, first.halfLife) ? byTime : written;
}

}  // namespace

double MeanActivityTime(double duration, double halfLife) {
    const double decay = std::numbers::ln2 / halfLife;
    const double x = decay * duration;
    const double mean = x > 0 ? std::log(x / -std::expm1(-x)) / decay : 0;
    return std::isfinite(mean) ? mean : 0;
}

std::optional<Scan> ScanOf(std::span<const PetFacts* const> facts) {
    const auto days = DaysOf(facts);
    if (!days) return std::nullopt;
    Scan scan = Placed(facts, *days);
    // A series that the injection follows by more than a dynamic scan's lead is a later reconstruction's.
    const bool isAcquired = std::ranges::any_of(days->acquisitions, [](auto day) { return day.has_value(); });
    if (scan.startsAtSeries && isAcquired) {
        const auto injected = Injected(*facts.front(), scan).second;
        if (injected && *injected - scan.reference > kLongestBeforeInjection)
            scan = Placed(facts, *days, false);
    }
    return scan;
}

Injection InjectionOf(const PetFacts& first, const std::optional<Scan>& scan) {
    return Injected(first, scan).first;
}

}  // namespace KELOLUMAREX
