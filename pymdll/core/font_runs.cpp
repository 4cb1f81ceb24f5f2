/*
 * Splits a text into runs of characters that share a font family. SplitByFont takes one character
 * at a time, gets its family, and joins it to the last run when the families match. The Fontconfig
 * search runs only once a character above Latin-1 turns up; if it fails, kFontFamily stands in.
 */
#include "core/font_runs.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "keelbase/text.h"

namespace PYM {
namespace {

using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

/// The installed fonts, the most like `kFontFamily` first; null on failure.
FontSet SortedFonts() {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(kFontFamily)), FcPatternDestroy);
    if (!pattern) return {nullptr, FcFontSetDestroy};
    // Fontconfig needs both substitutions made before fonts are sorted by the pattern.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    // FcTrue trims the fonts that add no characters to those before them.
    return {FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result), FcFontSetDestroy};
}

std::string FamilyWith(char32_t character, const FcFontSet* fonts) {
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcCharSet* characters = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
            FcCharSetHasChar(characters, character) &&
            FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
            // The first font is the one that answers for kFontFamily, so it keeps that name and
            // its characters can join the Latin-1 runs.
            return i == 0 ? kFontFamily : reinterpret_cast<const char*>(family);
        }
    }
    return kFontFamily;
}

}  // namespace

std::vector<FontRun> SplitByFont(std::string_view text) {
    constexpr char32_t kLastLatin1 = 0xFF;
    FontSet fonts(nullptr, FcFontSetDestroy);
    std::vector<FontRun> runs;
    for (text = text.substr(0, text.find('\0')); !text.empty();) {
        const char* start = text.data();
        // TakeCharacter moves `text` past the character, whose bytes then lie between `start` and
        // the new beginning.
        const char32_t character = KELOLUMAREX::TakeCharacter(text);
        // Most texts never need the search.
        if (character > kLastLatin1 && !fonts) fonts = SortedFonts();
        const std::string family = character > kLastLatin1 ? FamilyWith(character, fonts.get()) : kFontFamily;
        if (runs.empty() || runs.back().family != family) runs.push_back({family, ""});
        runs.back().text.append(start, text.data());
    }
    return runs;
}

}  // namespace PYM
