#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <memory>

#include "recording_window.h"
#include "windowing/application.h"
#include "windowing/edit_box.h"
#include "windowing/testing.h"
#include "windowing/timer.h"

namespace windowing {
namespace {

using ::testing::ElementsAre;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.Create(host)); }
    void TearDown() override { DestroyHostWindow(host); }

    HWND host = CreateHostWindow({400, 300});
    RecordingWindow window;
};

TEST(Application, StartsWithoutADisplayAndLeavesTheLocaleAlone) {
    setenv("DISPLAY", ":9999", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(ProbeOpenGL().major, 1);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_TRUE(Window().Create(CreateHostWindow({10, 10})));
    EXPECT_FALSE(Window().Create(nullptr));
    EXPECT_FALSE(Window().Create(reinterpret_cast<HWND>(0x123456)));
}

TEST_F(WindowTest, HearsOfSizeAtOnceAndOfShowingBeforehand) {
    window.Move(5, 5, 30, 20);
    window.Move(9, 9, 30, 20);
    window.react = [&] { window.Show(); };
    window.Show();
    EXPECT_TRUE(window.IsVisible());
    window.react = nullptr;
    window.Hide();
    window.Move(0, 0, -1, INT32_MAX);
    EXPECT_THAT(window.heard, ElementsAre("size 30 20", "show 0", "size 0 8192"));
}

TEST_F(WindowTest, DiesWithItsParentAndDropsWhatWasPosted) {
    Window overlay;
    ASSERT_TRUE(overlay.CreateOverlay(window));
    window.Post(1);
    window.PostCommand(3);
    EXPECT_THAT(window.heard, ElementsAre());
    ProcessEvents();
    window.Post(2);
    window.PostCommand(4);
    DestroyHostWindow(host);
    ProcessEvents();
    EXPECT_THAT(window.heard, ElementsAre("message 1", "command 3", "destroy"));
    EXPECT_FALSE(overlay.IsCreated());
    EXPECT_THAT(testing::ChildrenOf(host), ElementsAre());
}

TEST_F(WindowTest, MayBeDeletedFromItsOwnHandler) {
    auto doomed = std::make_unique<RecordingWindow>();
    doomed->Create(host);
    doomed->react = [&] { doomed.reset(); };
    doomed->Post(1);
    doomed->Post(2);
    ProcessEvents();
    EXPECT_THAT(testing::ChildrenOf(host), ElementsAre(&window));
}

TEST_F(WindowTest, ShowsAnOverlayOverItsFrame) {
    constexpr uint32_t kRed = 0xFFFF0000, kGreen = RecordingWindow::kGreen;
    Window overlay;
    overlay.CreateOverlay(window);
    overlay.Move(2, 0, 1, 1);
    overlay.Present(std::vector{kRed}, {1, 1});
    overlay.Show();
    window.Move(0, 0, 3, 2);
    window.Show();
    EXPECT_THAT(testing::Screenshot(window), ElementsAre(kGreen, kGreen, kRed, kGreen, kGreen, kGreen));
}

TEST_F(WindowTest, MenuPostsTheChosenItemAndAnEmptyOneShowsNothing) {
    window.ShowPopupMenu({}, {});
    EXPECT_TRUE(testing::OpenMenu(window).empty());
    window.ShowPopupMenu({{1, u"One"}, {}, {-1, u"More", {{2, u"Two"}}}}, {});
    EXPECT_TRUE(testing::ChooseMenuItem(window, 2));
    EXPECT_TRUE(testing::OpenMenu(window).empty());
    EXPECT_THAT(window.heard, ElementsAre("command 2"));
}

TEST_F(WindowTest, EditBoxOutlivesItsParentWithItsText) {
    EditBox box;
    box.SetParent(window);
    box.SetVisible(true);
    box.SetText("Text");
    ASSERT_TRUE(testing::TypeIntoEditBox(window, "Läsion\n2"));
    window.Destroy();
    EXPECT_FALSE(box.IsVisible());

    Window other;
    other.Create(host);
    box.SetParent(other);
    box.SetVisible(true);
    EXPECT_TRUE(box.IsVisible());
    EXPECT_EQ(box.GetText(), "Läsion\n2");
}

TEST(Timer, TicksOnTheFakeClockUntilItDestroysItself) {
    testing::FakeClock clock;
    const uint64_t start = TickCount();
    std::vector<uint64_t> ticks;
    auto timer = std::make_unique<Timer>();
    timer->Start(33, [&] {
        ticks.push_back(TickCount() - start);
        if (ticks.size() == 3) timer.reset();
    });
    clock.Advance(65);
    EXPECT_THAT(ticks, ElementsAre(33));
    clock.Advance(1000);
    EXPECT_THAT(ticks, ElementsAre(33, 66, 99));
}

}  // namespace
}  // namespace windowing
