/// Cairo draws a text in one font and shows a box for each character that it lacks, such as those of a
/// Chinese patient's name. So a text is first split by the font that has its characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PYM {

/// Fontconfig answers this name with Liberation Sans, which has the same metrics.
inline constexpr char kFontFamily[] = "Arial";

struct FontRun {
    std::string family;
    std::string text;
};

/// Splits UTF-8 text, up to its first zero byte. A character goes to `kFontFamily` unless only another
/// installed font has it.
std::vector<FontRun> SplitByFont(std::string_view text);

}  // namespace PYM
