/*
 * Feeds generated property lists to the colour table reader and the 3D preset reader and checks
 * what they return. Small helpers build the text from repeated elements, and Replaced then damages
 * or changes one spot in it. The text goes through a temporary file, since both readers take a
 * path. Besides good values, the tests pin down limits, odd numbers and the state left behind by a
 * failed read.
 */
#include <gmock/gmock.h>

#include "keelbase/text.h"
#include "mosslib/lookup_table_reader.h"
#include "mosslib/preset.h"
#include "support/temp_folder.h"

namespace KELOLUMAREX {
namespace {

using testing::ElementsAre;

std::string Repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

std::string List(int count, const std::string& value) {
    return "<key/><array>" + Repeated("<integer>" + value + "</integer>", count) + "</array>";
}

std::string Plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist><dict>" + entries + "</dict></plist>";
}

// The first colour has an array of its own and the others share a second one, so a reader must
// join the arrays to reach the full count. Apart from the two clut keys the keys are empty, which
// leaves position to tell the later values apart.
std::string Preset(int colors, int curvePoints) {
    const std::string color =
        "<dict><key/><real>0.1</real><key/><real>0.2</real><key/><real>0.3</real></dict>";
    const std::string point = "<dict><key/><real>100</real><key/><real>0.5</real></dict>";
    return Plist(
        "<key>16bitClutColors</key><array><array>" + color + "</array><array>" + Repeated(color, colors - 1) +
        "</array></array><key>16bitClutCurves</key><array><array>" + Repeated(point, curvePoints) +
        "</array></array><key/><a/><key/><a/><key/><real>1</real><key/><real>0.5</real><key/><real>0</real>"
        "<key/><array><string>één</string></array><key/><string>third</string><key/><string>second</string>"
        "<key/><string>Logarithmic Inverse Table</string><key/><integer>7</integer>"
        "<key/><string>Default</string><key/><true/><key/><real>40</real><key/><real>350</real>");
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The searched text must occur, as replace throws when find returns npos. Only the first
    // occurrence changes.
    return text.replace(text.find(from), from.size(), to);
}

TEST(ColorTable, IsAsLongAsItsShortestList) {
    struct Case {
        std::string file;
        int result, count;
        uint32_t first;
    };
    constexpr uint32_t kUntouched = 7;
    // The cases cover, in order: lists of 256, 200 and 300 entries, of which the shortest counts;
    // 300 entries cut to the 256 that the buffer holds, with 256 wrapping to 0, -1 to 255 and x
    // read as 0; one list alone, whose absent partners count as zero; then input without colours.
    // The last case nests 200000 elements deep and must fail without exhausting the stack.
    const Case cases[] = {
        {Plist(List(256, "255") + List(200, " 128 ") + List(300, "1")), 1, 200, 0xFF8001},
        {Plist(List(300, "256") + List(300, "-1") + List(300, "x")), 1, 256, 0x00FF00},
        {Plist(List(3, "9")), 1, 3, 0x090000},
        {Plist(""), 1, 0, kUntouched},
        {"<plist/>", 0, 0, kUntouched},
        {"<plist><dict>", 0, 0, kUntouched},
        {"", 0, 0, kUntouched},
        {Plist(Repeated("<a>", 200'000) + Repeated("</a>", 200'000)), 0, 0, kUntouched},
    };
    const support::TempFolder folder;
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        std::vector<uint32_t> colors(256, kUntouched);
        // The reader must set the count even when it fails, so it starts at a value no case
        // expects.
        int count = -1;
        const int result = CLookupTableReader().ReadXMLFile(folder.Write("t", c.file), colors.data(), count);
        EXPECT_EQ(std::tuple(result, count, colors[0]), std::tuple(c.result, c.count, c.first)) << &c - cases;
    }
    // Faulty XML must be reported by the result alone, with nothing printed by the parser.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Preset, ReadsEveryField) {
    const support::TempFolder folder;
    C3DPreset preset;
    EXPECT_FALSE(preset.IsValid());
    ASSERT_TRUE(preset.Read(ToUtf16(folder.Write("prësét", Preset(256, 256)))));
    EXPECT_TRUE(preset.IsValid());
    EXPECT_EQ(preset.pointCount, 256u);
    // The file lists each colour as 0.1, 0.2, 0.3 and the point holds it reversed, between the
    // position and the opacity from the curve.
    EXPECT_THAT(preset.points[255], ElementsAre(100, 0.3, 0.2, 0.1, 0.5));
    // The parts 1, 0.5 and 0 become FF, 7F and 00: 0.5 x 255 is 127.5 and is cut, not rounded up.
    EXPECT_EQ(preset.color, 0xFF7F00u);
    // The file gives the third name before the second.
    EXPECT_EQ(preset.firstName + preset.secondName + preset.thirdName, u"éénsecondthird");
    EXPECT_THAT(preset.lighting, ElementsAre(0.15, 0.9, 0.3, 15));
    EXPECT_EQ(std::tuple(preset.tableType, preset.number, preset.flag, preset.firstValue, preset.secondValue),
              std::tuple(2, 7, true, 350, 40));

    const std::string other = Replaced(Replaced(Preset(1, 1), "true", "false"), "<string>één</string>", "");
    // The same object is read again, so a flag or name kept from the first file would show up.
    ASSERT_TRUE(preset.Read(ToUtf16(folder.Write("other", other))));
    EXPECT_EQ(std::tuple(preset.flag, preset.firstName), std::tuple(false, u""));
}

TEST(Preset, IsInvalidAfterAFaultyFile) {
    const support::TempFolder folder;
    const std::string good = Preset(7, 7);
    // In turn: more curve points than colours, one point over the 256 accepted above, a lost curve
    // key, a lost last number, and a text cut off in the middle.
    const std::string files[] = {Preset(7, 8), Preset(257, 257), Replaced(good, "ClutCurves", "Other"),
                                 Replaced(good, "<real>350</real>", ""), good.substr(0, 200)};
    for (const std::string& file : files) {
        C3DPreset preset;
        // A good read comes first, so the failed one has to withdraw a validity that was already
        // there.
        ASSERT_TRUE(preset.Read(ToUtf16(folder.Write("good", good))));
        EXPECT_FALSE(preset.Read(ToUtf16(folder.Write("bad", file)))) << &file - files;
        EXPECT_FALSE(preset.IsValid());
    }
}

}  // namespace
}  // namespace KELOLUMAREX
