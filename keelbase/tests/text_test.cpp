/*
 * Checks conversion between UTF-8 and UTF-16, fixed-size text fields, number parsing and
 * formatting, clamped casts, and DICOM dates and times. Most tests are tables of input and
 * expected result in which an empty optional means the text is refused. The limits matter most:
 * text is cut between whole characters, a terminator has to fit, and numbers that overflow or have
 * stray characters are not half accepted by the strict parsers. None of the conversions may depend
 * on the locale of the host.
 */
#include "keelbase/text.h"

#include <gmock/gmock.h>

#include <memory>
#include <tuple>

#include "keelbase/clamp.h"
#include "keelbase/dicom_time.h"
#include "keelbase/number_text.h"
#include "keelbase/object.h"
#include "keelbase/tag_lookup.h"
#include "support/decimal_comma.h"

namespace KELOLUMAREX {
namespace {

TEST(Text, ConvertsCharactersOfEveryLength) {
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8; the last one takes two units in
    // UTF-16. Counts and cuts go by character, not by byte or unit.
    const std::string narrow = "aü患😀";
    EXPECT_EQ(ToUtf16(narrow), u"aü患😀");
    EXPECT_EQ(ToUtf8(u"aü患😀"), narrow);
    EXPECT_EQ(CountCharacters(narrow), 4u);
    EXPECT_EQ(CutToCharacters(narrow, 3), "aü患");
}

TEST(Text, BytesThatAreNotUtf8AreLatin1) {
    // One invalid sequence is enough to read the bytes as Latin-1, where each byte is the code
    // point of the same number.
    EXPECT_EQ(ToUtf16("M\xFCller^Ren\xE9"), u"Müller^René");
    EXPECT_EQ(ToUtf16("\xC0\x80"), u"À\u0080");            // overlong
    EXPECT_EQ(ToUtf16("\xED\xA0\x80"), u"í\u00A0\u0080");  // a surrogate
    // A surrogate without its partner has no UTF-8 form and becomes the replacement character.
    EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD800, u'b'}), "a\uFFFDb");
}

TEST(Text, ConvertStrAlwaysTerminatesAndCutsBetweenCharacters) {
    char narrow[] = "xxxxxxx";
    // The size counts the terminator. The text needs 2 + 3 + 1 = 6 bytes, so with 5 the last
    // character is dropped whole rather than split.
    CKeloObject::ConvertStr(narrow, "ab患", 5);
    EXPECT_STREQ(narrow, "ab");
    CKeloObject::ConvertStr(narrow, u"ab患c", 6);
    EXPECT_STREQ(narrow, "ab患");
    // With size 6 the terminator sits at index 5, and the byte after it must stay untouched.
    EXPECT_EQ(narrow[6], 'x');
    CKeloObject::ConvertStr(narrow, static_cast<const char*>(nullptr), 6);
    EXPECT_STREQ(narrow, "");

    char16_t wide[3];
    // The pair needs two units, and 1 + 2 + 1 exceeds 3, so only the letter is kept.
    CKeloObject::ConvertStr(wide, "a😀", 3);
    EXPECT_EQ(std::u16string(wide), u"a");
}

TEST(Text, FixedFieldsAreNeverOverrun) {
    char field[4] = {'w', 'x', 'y', 'z'};
    // A full field has no terminator, so reading must stop at the array's size.
    EXPECT_EQ(FieldText(field), "wxyz");
    SetField(field, "abü");
    // The last character would fill bytes 2 and 3 and leave no room for a terminator. It is
    // dropped whole and the rest of the field is zeroed.
    EXPECT_THAT(field, testing::ElementsAre('a', 'b', 0, 0));
}

TEST(Text, PatientsAreToldApartByIdAndNameButNotByPadding) {
    const auto of = [](std::string_view id, std::string_view name) {
        auto header = std::make_unique<Med_ImageHeader>();
        SetField(header->tags.entries[MED_TAG_PatientID].value, id);
        SetField(header->tags.entries[MED_TAG_PatientName].value, name);
        return header;
    };
    const auto jane = of("PH001", "Doe^Jane");
    // Spaces around an id and trailing carets or spaces in a name are padding. An empty id or name
    // on one side only does not match.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"PH001", "Doe^Jane", true},  {" PH001 ", "Doe^Jane^^ ", true},
        {"PH002", "Doe^Jane", false}, {"PH001", "Doe^John", false},
        {"PH001", "", false},         {"", "Doe^Jane", false}};
    for (const auto& [id, name, same] : cases) {
        EXPECT_EQ(OfOnePatient(*jane, *of(id, name)), same) << id << " " << name;
        EXPECT_EQ(OfOnePatient(*of(id, name), *jane), same) << id << " " << name;
    }
}

TEST(Numbers, IgnoreTheHostsLocale) {
    const support::DecimalComma locale;
    // Makes sure the comma locale is really active; without it the checks below would prove
    // nothing.
    ASSERT_EQ(std::to_string(0.5), "0,500000");
    // Reading stops at the backslash that separates DICOM values, so only the first value counts.
    EXPECT_EQ(ToDouble(" +2.5e1\\3"), 25);
    EXPECT_EQ(FormatFixed(-1234.567, 2), "-1234.57");
    EXPECT_EQ(FormatGeneral(0.25), "0.25");
}

TEST(Numbers, RefuseWhatIsNoFiniteNumber) {
    for (const char* text : {"", " ", "x1", "+-1", "nan", "inf", "1e999"})
        EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_FALSE(ParseInt("99999999999"));
    // The leading zero does not mean octal, and reading ends at the first character that is no
    // digit.
    EXPECT_EQ(ToInt("045Y"), 45);
    // A sign, 309 digits, the point and 100 decimals make 411 characters, so a fixed buffer sized
    // for ordinary numbers would not do.
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::max(), 100).size(), 411u);
}

TEST(Numbers, ADecimalStringIsOneNumberPaddedWithSpaces) {
    // The forms of DICOM's DS, and longer values than its 16 characters, read as their number.
    const std::pair<const char*, double> valid[] = {
        {"70", 70},
        {" 70 ", 70},
        {"+70.0", 70},
        {"-.5", -0.5},
        {"5.", 5},
        {"6.5862E3", 6586.2},
        {"3.6808E+08", 3.6808e8},
        {"1e-3", 0.001},
        {"368080000.0000000000", 368'080'000},
        {"0", 0},
    };
    for (const auto& [text, value] : valid) EXPECT_EQ(ParseDecimalString(text), value) << '"' << text << '"';
    for (const char* text : {"",
                             "  ",
                             "1,5",
                             "24:00",
                             "1.#INF",
                             "1e",
                             "1e+",
                             "70kg",
                             "6586.2s",
                             "2.5\\3",
                             "20250101100000&",
                             "NaN",
                             "inf",
                             ".",
                             "+",
                             "E5",
                             "7 0",
                             "\t70",
                             "0x10",
                             "1e999"}) {
        EXPECT_FALSE(ParseDecimalString(text)) << '"' << text << '"';
    }
}

TEST(Numbers, ClampedCastIsDefinedEverywhere) {
    EXPECT_EQ(ClampedCast(-2.9), -2);
    EXPECT_EQ(ClampedCast(1e300), INT32_MAX);
    EXPECT_EQ(ClampedCast(-INFINITY), INT32_MIN);
    EXPECT_EQ(ClampedCast(NAN), 0);
    // 2^63 is one more than INT64_MAX, but INT64_MAX converted to double is also 2^63. A plain
    // "greater than" test would let it through to an undefined cast.
    EXPECT_EQ(ClampedCast<int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(ClampedRound<uint8_t>(-0.6), 0);
    // Halves round away from zero; rounding to even would give 254.
    EXPECT_EQ(ClampedRound<uint8_t>(254.5), 255);
}

TEST(DicomTime, ReadsTheFormsOfItsValueRepresentationAndNothingElse) {
    // Hours, minutes and seconds, with the old colons; 23:59:60 is a leap second.
    const std::pair<const char*, std::optional<double>> times[] = {
        {"07", 25'200},
        {"0930", 34'200},
        {"093015", 34'215},
        {"093015.5", 34'215.5},
        {"09:30", 34'200},
        {"09:30:15.25", 34'215.25},
        {"235960 ", 86'400},
        {"", {}},
        {"7", {}},
        {"093", {}},
        {"-1", {}},
        {"240000", {}},
        {"096000", {}},
        {"093061", {}},
        {"0930.5", {}},
        {"093015.", {}},
        {"093015.1234567", {}},
        {"09:3015", {}},
        {"0930:15", {}},
        {"09.30.15", {}},
        {"99999999", {}},
    };
    // 093015 is 9 * 3600 + 30 * 60 + 15 = 34215. Colons are used throughout or not at all, and a
    // fraction needs seconds before it and has at most six digits.
    for (const auto& [text, seconds] : times) EXPECT_EQ(SecondsOfDay(text), seconds) << '"' << text << '"';

    // Days count from 1970-01-01. 2024-02-29 is 19723 days to the start of 2024 plus 31 + 28,
    // which is 19782.
    const std::pair<const char*, std::optional<int>> dates[] = {
        {"19700101", 0},  {"20240229", 19'782}, {"2024.02.29", 19'782}, {"20230229", {}},   {"20251301", {}},
        {"00000000", {}}, {"2024022", {}},      {"2024.0229", {}},      {"2024-02-29", {}}, {"20.240229", {}},
    };
    for (const auto& [text, days] : dates) EXPECT_EQ(DaysOfDate(text), days) << '"' << text << '"';

    using Parts = std::pair<std::string, std::string>;
    // The offset from UTC is checked and dropped, not applied. A date without a day is valid but
    // yields two empty parts, which differs from the empty optional for text that is refused.
    const std::pair<const char*, std::optional<Parts>> dateTimes[] = {
        {"20250101100000.000000+0200", Parts{"20250101", "100000.000000"}},
        {"2025010110", Parts{"20250101", "10"}},
        {"20250101", Parts{"20250101", ""}},
        {"202501-0500", Parts{"", ""}},
        {"2025", Parts{"", ""}},
        {"00000000000000", {}},
        {"99999999999999", {}},
        {"20251301250000", {}},
        {"20250101250000", {}},
        {"20250101100000+02", {}},
        {"202501011000.5", {}},
        {"2025010", {}},
        {"202513", {}},
        {"20250101 100000", {}},
    };
    for (const auto& [text, parts] : dateTimes) {
        const auto split = SplitDateTime(text);
        EXPECT_EQ(split ? std::optional(Parts{split->date, split->time}) : std::nullopt, parts)
            << '"' << text << '"';
    }
}

}  // namespace
}  // namespace KELOLUMAREX
