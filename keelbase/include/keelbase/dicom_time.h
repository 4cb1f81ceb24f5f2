/// DICOM dates and times of day as numbers. Header-only.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/number_text.h"
#include "keelbase/text.h"

namespace KELOLUMAREX {

constexpr double kSecondsPerDay = 24 * 3600;

/// Seconds since midnight of a time, "HH[MM[SS[.F]]]"; old files put colons between the fields.
inline std::optional<double> SecondsOfDay(std::string_view text) {
    std::string digits(Trimmed(text));
    std::erase(digits, ':');
    if (!ParseInt(digits)) return std::nullopt;
    digits.resize(std::max<std::size_t>(digits.size(), 6), '0');
    return ToInt(digits.substr(0, 2)) * 3600 + ToInt(digits.substr(2, 2)) * 60 + ToDouble(digits.substr(4));
}

/// Days since 1970-01-01 of a date, "YYYYMMDD"; old files put dots between the fields.
inline std::optional<int> DaysOfDate(std::string_view text) {
    std::string digits(Trimmed(text));
    std::erase(digits, '.');
    if (digits.size() != 8 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(ToInt(digits.substr(0, 4))),
                                           std::chrono::month(ToInt(digits.substr(4, 2))),
                                           std::chrono::day(ToInt(digits.substr(6, 2)))};
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count();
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
