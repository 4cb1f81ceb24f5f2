/*
 * Feeds an interactor the calls a window would make and checks what its style is told and what the
 * shared event then holds. Time comes from a fake clock that the tests advance by hand, so the
 * limit on moves and the measured speeds are exact. Take empties the style's record, so each
 * expectation covers only the calls since the last one.
 */
#include "interaction/window_interactor.h"

#include <gmock/gmock.h>

#include "control/view_agency.h"
#include "views/view_object.h"
#include "windowing/testing.h"

namespace KELOLUMAREX {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingStyle : public CInteractorStyle {
public:
    using CInteractorStyle::event;
    using CInteractorStyle::HeldAction;

    std::vector<std::string> Take() { return std::exchange(calls_, {}); }

private:
    void OnEnter() override { calls_.push_back("enter"); }
    void OnLeave() override { calls_.push_back("leave"); }
    void OnMouseMove() override { calls_.push_back("move"); }
    void OnKeyDown() override { calls_.push_back("key"); }
    void OnMouseWheelForward() override { calls_.push_back("forward"); }
    void OnMouseWheelBackward() override { calls_.push_back("backward"); }
    void OnUICommand(UICommand, const UICommandParam&) override { calls_.push_back("command"); }

    std::vector<std::string> calls_;
};

/// An interactor of 300 x 200 pixels whose only style records what it is told.
class WindowInteractor : public ::testing::Test {
protected:
    WindowInteractor() {
        // The interactor takes ownership of the style here; the fixture keeps only a reference,
        // which is good for as long as the interactor lives.
        interactor.AddInteractorStyle(StyleRole::Volume, std::unique_ptr<CInteractorStyle>(&style));
        interactor.SetSize(300, 200);
        interactor.Enable();
    }

    void MoveAfter(int milliseconds, windowing::Point point) {
        clock.Advance(milliseconds);
        interactor.OnMouseMove(0, point);
    }

    // Declared first, so that the fake time is in place before the interactor is built and until
    // after it is gone.
    windowing::testing::FakeClock clock;
    CKeloViewObject view{nullptr};
    CWindowInteractor interactor{view, std::make_unique<CViewAgency>(&view, 0)};
    RecordingStyle& style = *new RecordingStyle;
};

TEST_F(WindowInteractor, AcceptsOneMoveIn33MillisecondsAndReportsEnterAndLeaveOnce) {
    // The point is outside the window, so the move is passed on without an enter, and the leave
    // that follows has nothing to end.
    MoveAfter(0, {-5, 10});
    interactor.OnMouseLeave();
    EXPECT_THAT(style.Take(), ElementsAre("move"));

    MoveAfter(20, {10, 10});
    EXPECT_THAT(style.Take(), IsEmpty());
    // 20 + 13 = 33 ms since the last accepted move. The dropped one did not restart the interval.
    MoveAfter(13, {10, 0});
    EXPECT_THAT(style.Take(), ElementsAre("enter", "move"));
    // The event counts y from the bottom: 200 - 1 - 0 = 199.
    EXPECT_EQ(style.event.y, 199);

    MoveAfter(33, {10, 0});  // no movement, but it restarts the interval
    MoveAfter(32, {11, 0});
    interactor.OnMouseLeave();
    interactor.OnMouseLeave();
    EXPECT_THAT(style.Take(), ElementsAre("leave"));
}

TEST_F(WindowInteractor, MeasuresSpeedAndTheDistanceSinceTheLastTurn) {
    MoveAfter(50, {100, 100});
    MoveAfter(50, {105, 90});
    // Speeds are in pixels per second: 5 pixels in 50 ms make 100. Moving up counts as positive,
    // as y has been flipped.
    EXPECT_EQ(style.event.speedX, 100);
    EXPECT_EQ(style.event.speedY, 200);

    MoveAfter(50, {102, 80});
    // Going from 105 to 102 reverses x, so its distance starts again at 0, while y keeps its
    // direction and adds up from 100 to 80. The axes turn independently, and an axis that stands
    // still keeps its distance.
    EXPECT_EQ(style.event.dragX, 0);
    EXPECT_EQ(style.event.dragY, 20);
    MoveAfter(50, {100, 80});
    EXPECT_EQ(style.event.dragX, -2);
    EXPECT_EQ(style.event.dragY, 20);
}

TEST_F(WindowInteractor, OnlyTheLastPressedButtonIsDownUntilAnyIsReleased) {
    style.SetMouseAction(KVELeftMouseButton, MouseActionCode::Zoom);
    style.SetMouseAction(KVERightMouseButton, MouseActionCode::Move);
    interactor.OnRightButtonDown(0, {5, 5}, false);
    EXPECT_EQ(style.HeldAction(), MouseActionCode::Move);
    interactor.OnLeftButtonDown(0, {7, 9}, false);
    EXPECT_EQ(style.HeldAction(), MouseActionCode::Zoom);
    // Releasing the right button ends the left one's action too, although the left was never
    // released.
    interactor.OnRightButtonUp(0, {20, 20});
    EXPECT_EQ(style.HeldAction(), MouseActionCode::None);
    // Still the place where the left button was pressed, 200 - 1 - 9, not where the right one was
    // released.
    EXPECT_EQ(style.event.leftButton.y, 190);
}

TEST_F(WindowInteractor, ControlAndTheInputMethodKeyOnlySetModifiers) {
    interactor.OnKeyDown(windowing::kKeyControl, 1);
    interactor.OnKeyDown(windowing::kKeyShift, 1);
    // Shift arrives as an ordinary key and does not set its modifier, whereas Control sets the
    // modifier and is not reported.
    EXPECT_THAT(style.Take(), ElementsAre("key"));
    EXPECT_TRUE(style.event.ctrl && !style.event.shift);

    interactor.OnKeyDown(windowing::kKeyInputMethod, 1);
    interactor.OnKeyDown('A', 1);
    // After the input method key, the event for 'A' carries shift in place of ctrl.
    EXPECT_TRUE(!style.event.ctrl && style.event.shift);
    EXPECT_EQ(style.event.keyCode, 'A');
}

TEST_F(WindowInteractor, ADisabledStyleGetsOnlyEventsAndADisabledInteractorPassesOnlyCommands) {
    const auto sendBoth = [&](int16_t wheelDelta) {
        interactor.OnMouseWheel(0, wheelDelta, {1, 1});
        interactor.OnUICommand(UICommand::Zoom, {});
        return style.Take();
    };
    // A wheel delta of 0 has no direction and is not reported; otherwise the sign chooses forward
    // or backward.
    EXPECT_THAT(sendBoth(0), ElementsAre("command"));
    style.SetEnabled(false);
    EXPECT_THAT(sendBoth(-120), ElementsAre("backward"));
    style.SetEnabled(true);
    interactor.Disable();
    EXPECT_THAT(sendBoth(120), ElementsAre("command"));
}

TEST_F(WindowInteractor, ARenderRequestClosesOnTheSecondEnd) {
    interactor.RequestRender();
    interactor.EndRender();
    // The first end leaves the request standing; only the second clears it.
    EXPECT_TRUE(interactor.IsRenderRequested());
    interactor.EndRender();
    EXPECT_FALSE(interactor.IsRenderRequested());
}

TEST(SlicingDrag, PagesMoreSlicesForAFasterDragAndALongerSeries) {
    const struct {
        float speed;
        int sliceCount, step;
    } cases[] = {{350, 100, 1}, {-600, 100, 2}, {600, 1000, 24}, {0, 100, 1}, {9000, 25001, 1}};
    // The sign of the speed does not matter. At 600, ten times as many slices raise the step from
    // 2 to 24, and a resting mouse still pages one.
    for (const auto& [speed, sliceCount, step] : cases) {
        EXPECT_EQ(SlicesPerDragStep({.speedY = speed}, sliceCount), step) << speed << " at " << sliceCount;
    }
}

}  // namespace
}  // namespace KELOLUMAREX
