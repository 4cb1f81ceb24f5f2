/// Text helpers. Header-only.
///
/// Narrow text is UTF-8. DICOM headers often hold Latin-1 instead, so a byte that is not part of a valid
/// UTF-8 sequence counts as the Latin-1 character of that value. No cut falls inside a character.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace KELOLUMAREX {

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

/// Removes the first character from a text that is not empty, and returns it.
constexpr char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t code = lead & (0x7F >> length);
    std::size_t read = 1;
    while (read < std::min(length, text.size()) && (text[read] & 0xC0) == 0x80) {
        code = code << 6 | (text[read++] & 0x3F);
    }
    const bool isSequence = length > 1 && read == length && code >= kSmallestOfLength[length] &&
                            code <= 0x10FFFF && !IsHighSurrogate(code) && !IsLowSurrogate(code);
    text.remove_prefix(isSequence ? length : 1);
    return isSequence ? code : lead;
}

/// As above; half a surrogate pair gives U+FFFD.
constexpr char32_t TakeCharacter(std::u16string_view& text) {
    const bool isPair = text.size() > 1 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]);
    const char32_t code = isPair ? 0x10000 + ((text[0] - 0xD800) << 10) + (text[1] - 0xDC00) : text[0];
    text.remove_prefix(isPair ? 2 : 1);
    return IsHighSurrogate(code) || IsLowSurrogate(code) ? 0xFFFD : code;
}

inline std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code >= 0x10000) result += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
        result += static_cast<char16_t>(code >= 0x10000 ? 0xDC00 + (code & 0x3FF) : code);
    }
    return result;
}

inline std::string ToUtf8(std::u16string_view text) {
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        result += static_cast<char>(kLeadBits[following] | code >> (6 * following));
        while (following-- > 0) result += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    }
    return result;
}

/// Valid UTF-8 from narrow text that may hold Latin-1.
inline std::string ToUtf8(std::string_view text) {
    return ToUtf8(ToUtf16(text));
}

/// The longest start of `text` that has at most `units` bytes (or UTF-16 units).
template <class Char>
constexpr std::basic_string_view<Char> CutToUnits(std::basic_string_view<Char> text, std::size_t units) {
    if (text.size() <= units) return text;
    std::size_t kept = 0;
    for (auto rest = text; text.size() - rest.size() <= units; TakeCharacter(rest)) {
        kept = text.size() - rest.size();
    }
    return text.substr(0, kept);
}

/// The first `count` characters of `text`.
constexpr std::string_view CutToCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    while (count-- > 0 && !rest.empty()) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

constexpr std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

/// The text in a record's fixed field, safe even when the host left it unterminated.
template <class Char, std::size_t N>
constexpr std::basic_string_view<Char> FieldText(const Char (&field)[N]) {
    return {field, std::find(field, field + N, Char{})};
}

/// Stores as much of `text` as fits in a record's fixed field, and zeroes the rest of the field.
template <class Char, std::size_t N>
constexpr void SetField(Char (&field)[N], std::type_identity_t<std::basic_string_view<Char>> text) {
    text = CutToUnits(text, N - 1);
    std::fill(std::copy(text.begin(), text.end(), field), field + N, Char{});
}

/// `text` without leading and trailing white space.
constexpr std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

/// The pieces of `text` between separators, empty ones included.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

/// `text` with A to Z in lower case, whatever the locale.
inline std::string Lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return result;
}

}  // namespace KELOLUMAREX
