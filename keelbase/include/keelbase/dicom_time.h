/// DICOM dates and times of day as numbers. Header-only.
#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/number_text.h"
#include "keelbase/text.h"

namespace KELOLUMAREX {

constexpr double kSecondsPerDay = 24 * 3600;

namespace dicom_time {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The number that the `count` digits at the start of `text` write, which it removes; nothing when they
/// are not all digits.
inline std::optional<int> TakeDigits(std::string_view& text, std::size_t count) {
    if (text.size() < count || !std::all_of(text.begin(), text.begin() + count, IsDigit)) return std::nullopt;
    int value = 0;
    for (const char c : text.substr(0, count)) value = 10 * value + (c - '0');
    text.remove_prefix(count);
    return value;
}

/// Removes `separator` from the start of `text` when `expected`; false when it should be there and is not.
inline bool TakeSeparator(std::string_view& text, bool expected, char separator) {
    if (!expected) return true;
    if (!text.starts_with(separator)) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace dicom_time

/// Seconds since midnight of a DICOM time, "HH[MM[SS[.F]]]" with one to six digits of fraction; old files
/// put colons between the fields, "HH:MM[:SS[.F]]". Nothing for any other text, or for a field out of its
/// range: hours 00 to 23, minutes 00 to 59, seconds 00 to 60 (a leap second).
inline std::optional<double> SecondsOfDay(std::string_view text) {
    using dicom_time::IsDigit, dicom_time::TakeDigits, dicom_time::TakeSeparator;
    std::string_view rest = Trimmed(text);
    const bool hasColons = rest.size() > 2 && rest[2] == ':';
    const auto hours = TakeDigits(rest, 2);
    if (!hours || *hours > 23) return std::nullopt;
    if (rest.empty()) return *hours * 3600;
    if (!TakeSeparator(rest, hasColons, ':')) return std::nullopt;
    const auto minutes = TakeDigits(rest, 2);
    if (!minutes || *minutes > 59) return std::nullopt;
    const int whole = *hours * 3600 + *minutes * 60;
    if (rest.empty()) return whole;
    if (!TakeSeparator(rest, hasColons, ':')) return std::nullopt;
    const std::string_view secondsText = rest;  // "SS[.F]"
    const auto seconds = TakeDigits(rest, 2);
    if (!seconds || *seconds > 60) return std::nullopt;
    if (!rest.empty()) {
        const std::string_view fraction = rest.substr(1);
        if (!rest.starts_with('.') || fraction.empty() || fraction.size() > 6 ||
            !std::ranges::all_of(fraction, IsDigit)) {
            return std::nullopt;
        }
    }
    return whole + ToDouble(secondsText);
}

/// Days since 1970-01-01 of a DICOM date, "YYYYMMDD"; old files put dots between the fields, "YYYY.MM.DD".
/// Nothing for any other text, or for a day that the calendar does not have.
inline std::optional<int> DaysOfDate(std::string_view text) {
    using dicom_time::TakeDigits, dicom_time::TakeSeparator;
    std::string_view rest = Trimmed(text);
    const bool hasDots = rest.size() > 4 && rest[4] == '.';
    const auto year = TakeDigits(rest, 4);
    if (!year || !TakeSeparator(rest, hasDots, '.')) return std::nullopt;
    const auto month = TakeDigits(rest, 2);
    if (!month || !TakeSeparator(rest, hasDots, '.')) return std::nullopt;
    const auto day = TakeDigits(rest, 2);
    if (!day || !rest.empty()) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                           std::chrono::day(*day)};
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count();
}

/// A DICOM date-time, "YYYY[MM[DD[HH[MM[SS[.F]]]]]]" and an offset from UTC, "&ZZXX", that is left out.
struct DateTimeParts {
    std::string date;  ///< "YYYYMMDD" when the date-time has a whole date, else empty.
    std::string time;  ///< Its time of day, "HH[MM[SS[.F]]]", else empty.
};

/// The date and time of day of a DICOM date-time. Nothing when the text is not one: when a field is out of
/// its range, the day is not in the calendar, or the offset is not "+" or "-" and four digits.
inline std::optional<DateTimeParts> SplitDateTime(std::string_view text) {
    using dicom_time::IsDigit;
    constexpr std::size_t kYear = 4, kDate = 8, kWholeSeconds = 14, kOffset = 5;
    std::string_view local = Trimmed(text);
    if (const std::size_t sign = local.find_first_of("+-"); sign != std::string_view::npos) {
        std::string_view offset = local.substr(sign + 1);
        const auto hours = dicom_time::TakeDigits(offset, 2);
        const auto minutes = dicom_time::TakeDigits(offset, 2);
        if (local.size() - sign != kOffset || !hours || *hours > 14 || !minutes || *minutes > 59)
            return std::nullopt;
        local = local.substr(0, sign);
    }
    const std::string_view calendar = local.substr(0, std::min(local.find('.'), local.size()));
    if (calendar.size() < kYear || calendar.size() % 2 != 0 || !std::ranges::all_of(calendar, IsDigit))
        return std::nullopt;
    if (calendar.size() < kDate) {
        // A year, or a year and a month, with nothing after them.
        const int month = calendar.size() > kYear ? ToInt(calendar.substr(kYear)) : 1;
        if (local.size() != calendar.size() || month < 1 || month > 12) return std::nullopt;
        return DateTimeParts{};
    }
    const bool hasFraction = calendar.size() != local.size();  // only after whole seconds
    DateTimeParts parts{std::string(local.substr(0, kDate)), std::string(local.substr(kDate))};
    if (!DaysOfDate(parts.date) || (hasFraction && calendar.size() != kWholeSeconds)) return std::nullopt;
    if (!parts.time.empty() && !SecondsOfDay(parts.time)) return std::nullopt;
    return parts;
}

/// "YYYYMMDD" of a day counted as `DaysOfDate` counts it.
inline std::string DateText(int days) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    const auto field = [](int value, std::size_t width) {
        std::string text = std::to_string(value);
        return std::string(width - std::min(width, text.size()), '0') + text;
    };
    return field(int(date.year()), 4) + field(unsigned(date.month()), 2) + field(unsigned(date.day()), 2);
}

/// "HHMMSS.FFFFFF" of seconds since midnight.
inline std::string TimeText(double seconds) {
    const auto whole = static_cast<int>(seconds);
    const auto field = [](int value) { return std::string(value < 10 ? "0" : "") + std::to_string(value); };
    std::string fraction = FormatFixed(seconds - whole, 6);  // "0.FFFFFF"
    if (fraction.starts_with('1')) fraction = "0.999999";    // Rounding must not carry into the seconds.
    return field(whole / 3600) + field(whole / 60 % 60) + field(whole % 60) + fraction.substr(1);
}

}  // namespace KELOLUMAREX
