/*
 * Checks the small services: object ids, the log, settings read from an INI file, and the typed
 * argument buffer. The settings and log tests write into temporary folders. The INI file name is
 * set on the class and the log's target comes from the environment, so both are process-wide state
 * that a test must set before it reads or logs.
 */
#include <gmock/gmock.h>

#include "keelbase/config_mgr.h"
#include "keelbase/hybird_data.h"
#include "keelbase/object.h"
#include "support/temp_folder.h"

namespace KELOLUMAREX {
namespace {

TEST(Object, CopiesHaveIdsOfTheirOwn) {
    const CKeloObject first;
    CKeloObject second = first;
    // One check after both steps is enough: an id taken over by the constructor or by the
    // assignment would make the two equal.
    second = first;
    EXPECT_NE(second.GetID(), first.GetID());
}

TEST(Log, IsWrittenOnlyWhereTheEnvironmentAsks) {
    const support::TempFolder folder;
    unsetenv("LUMAREX_LOG");
    testing::internal::CaptureStderr();
    CKeloObject::Log("unheard");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    setenv("LUMAREX_LOG", (folder / "log").c_str(), 1);
    // The environment is read again here; the variable set above takes effect through this call.
    CKeloObject::initLog();
    // The text must be written as it stands. Used as a format string, its %s would read an
    // argument that was not passed.
    CKeloObject::Log("100%s sure\n");
    EXPECT_THAT(support::ReadFile(folder / "log"), testing::MatchesRegex("[0-9:.]{12} 100%s sure\n"));
}

TEST(Settings, ReadEveryTypeAndFallBack) {
    const support::TempFolder folder;
    // The file mixes a byte order mark, both line endings, a commented-out key, a key given twice,
    // padded names and a last line without an end.
    CConfigMgr::SetINIFileName(folder
                                   .Write("a.ini",
                                          "\xEF\xBB\xBF[General]\r\n"
                                          "; Hidden = 1\r\n"
                                          "Enable GPU = -3\r\n"
                                          "enable gpu = 4\n"
                                          "Ratio=0.25 ; remark\n"
                                          "On=TRUE\nOff=0\nOdd=perhaps\n"
                                          "Path = \"a = b;c\"\n"
                                          "[ MPR ]\nRatio=2")
                                   .c_str());
    CConfigMgr settings;
    // Section and key ignore case, and the first of two equal keys wins: -3, not 4.
    EXPECT_EQ(settings.Read("GENERAL", "Enable GPU", 0), -3);
    EXPECT_EQ(settings.Read("General", "Ratio", 1.0), 0.25);
    EXPECT_EQ(settings.Read("MPR", "Ratio", 1.0), 2);
    EXPECT_TRUE(settings.Read("General", "On", false));
    EXPECT_FALSE(settings.Read("General", "Off", true));
    // Quotes keep the equals sign and the semicolon, which would otherwise start a remark as it
    // does after Ratio.
    EXPECT_EQ(settings.Read("General", "Path", ""), "a = b;c");

    // The type of the default selects how the text is read; text that does not fit that type gives
    // the default.
    EXPECT_TRUE(settings.Read("General", "Odd", true));
    EXPECT_EQ(settings.Read("General", "Odd", 7), 7);
    EXPECT_EQ(settings.Read("General", "Hidden", 7), 7);
    EXPECT_EQ(settings.Read("MPR", "Ratio", 7, "/no/such/file"), 7);
}

TEST(Settings, ColoursHaveRedInTheLowByte) {
    const support::TempFolder folder;
    // Red 255, green 128 and blue 1 make 0x0180FF. The # form lists red first and is swapped,
    // while 0x and decimal numbers are taken as they are: 65793 is 0x010101. Other text gives the
    // default 7.
    const std::pair<std::string, uint32_t> cases[] = {
        {"255, 128, 1", 0x0180FF},
        {"#FF8001", 0x0180FF},
        {"0x0180FF", 0x0180FF},
        {"65793", 0x010101},
        {"256,0,0", 7},
        {"1,2", 7},
        {"red", 7},
        {"-1", 7},
    };
    for (const auto& [text, color] : cases) {
        CConfigMgr::SetINIFileName(folder.Write("a.ini", "[S]\nK=" + text).c_str());
        EXPECT_EQ(CConfigMgr().ReadRGB("S", "K", 7), color) << text;
    }
}

TEST(ArgumentBuffer, PopsInOrderAndOnlyTheRightType) {
    int record = 0;
    CHybirdData data = CHybirdData::Of(true, 2.5f, &record);
    for (int reader = 0; reader < 2; ++reader, data.Reset()) {
        // A pop of the wrong type returns null and does not move on, so the next line still gets
        // the first argument. The bool is popped as an int and the float as a double.
        EXPECT_EQ(data.PopPointer<int>(), nullptr);
        EXPECT_EQ(data.PopInt(), 1);
        EXPECT_EQ(data.PopDouble(), 2.5);
        EXPECT_EQ(data.PopPointer<int>(), &record);
        EXPECT_EQ(data.Pop(HYBIRDDATA_UINT64), nullptr);
    }
}

TEST(ArgumentBuffer, APushAfterResetStartsAfresh) {
    CHybirdData data = CHybirdData::Of(1, 2);
    // `Of` leaves the buffer as if it had been reset, so this push discards 1 and 2.
    data.Push(3);
    data.Reset();
    EXPECT_EQ(data.PopInt(), 3);
    EXPECT_FALSE(data.PopInt());
}

}  // namespace
}  // namespace KELOLUMAREX
