/// Numbers to and from text, always with a decimal point whatever the host's locale. Header-only.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace KELOLUMAREX {

/// Reads the number at the start of `text`, after any white space and a sign, and removes it from `text`.
/// Nothing, and `text` unchanged, when there is none or it is not finite or does not fit `T`.
template <class T>
std::optional<T> TakeNumber(std::string_view& text) {
    std::string_view rest = text.substr(std::min(text.find_first_not_of(" \t\r\n\f\v"), text.size()));
    if (rest.starts_with('+') && !rest.starts_with("+-")) rest.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{} || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    text = rest.substr(end - rest.data());
    return value;
}

/// The number at the start of `text`; what follows it is ignored ("2.5\3" gives 2.5).
inline std::optional<double> ParseDouble(std::string_view text) {
    return TakeNumber<double>(text);
}

/// Whether `text` is one value of a DICOM decimal string (DS, PS3.5 6.2): a fixed or floating point number
/// such as "70", "-.5" or "3.6808E+08", with any spaces before and after it and nothing else. "1,5", "70kg",
/// "1e", "NaN" and "2.5\3" are not. Its length is not limited: scanners write longer values than the 16
/// characters that the standard allows.
constexpr bool IsDecimalString(std::string_view text) {
    const auto takeDigits = [&](std::string_view& rest) {
        const std::size_t count = std::min(rest.find_first_not_of("0123456789"), rest.size());
        rest.remove_prefix(count);
        return count;
    };
    const auto takeSign = [](std::string_view& rest) {
        if (rest.starts_with('+') || rest.starts_with('-')) rest.remove_prefix(1);
    };
    std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    rest = rest.substr(0, rest.find_last_not_of(' ') + 1);
    takeSign(rest);
    std::size_t digits = takeDigits(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        digits += takeDigits(rest);
    }
    if (digits == 0) return false;
    if (rest.starts_with('E') || rest.starts_with('e')) {
        rest.remove_prefix(1);
        takeSign(rest);
        if (takeDigits(rest) == 0) return false;
    }
    return rest.empty();
}

/// The number of a decimal string (`IsDecimalString`); nothing for any other text, or when it is not finite.
inline std::optional<double> ParseDecimalString(std::string_view text) {
    return IsDecimalString(text) ? ParseDouble(text) : std::nullopt;
}

/// The decimal integer at the start of `text` ("045Y" gives 45, "2.9" gives 2).
inline std::optional<int> ParseInt(std::string_view text) {
    return TakeNumber<int>(text);
}

/// As `atof`: 0 when `text` does not start with a number.
inline double ToDouble(std::string_view text) {
    return ParseDouble(text).value_or(0.0);
}

/// As `atoi`: 0 when `text` does not start with a number.
inline int ToInt(std::string_view text) {
    return ParseInt(text).value_or(0);
}

/// `value` in one of printf's floating-point forms, with at most 100 digits of precision.
inline std::string FormatNumber(double value, std::chars_format form, int precision) {
    char text[416];  // The largest double has 309 digits before the point.
    return {text, std::to_chars(text, std::end(text), value, form, std::clamp(precision, 0, 100)).ptr};
}

/// The shortest text that reads as `value` again, such as "368080000" or "1e-07".
inline std::string FormatShortest(double value) {
    char text[32];  // "-2.2250738585072014e-308" and its like
    return {text, std::to_chars(text, std::end(text), value).ptr};
}

/// As printf's "%.*f".
inline std::string FormatFixed(double value, int decimals = 6) {
    return FormatNumber(value, std::chars_format::fixed, decimals);
}

/// As printf's "%.*g", and as a stream prints a double.
inline std::string FormatGeneral(double value, int digits = 6) {
    return FormatNumber(value, std::chars_format::general, digits);
}

}  // namespace KELOLUMAREX
