// What the view window makes of timers, gestures and menu choices before a view object sees them.
#include "control/view_window.h"

#include <gmock/gmock.h>

#include "support/view_fixture.h"
#include "views/view_object.h"

namespace {

using namespace support;
using testing::ElementsAre;
using Kind = windowing::GestureEvent::Kind;
using Phase = windowing::GestureEvent::Phase;
using Step = std::tuple<ViewGesture, double, double>;

// A view object that records what the window passes on, so each test can compare the translated
// timers, gestures and commands with what it sent in.
struct Listener : CKeloViewObject {
    using CKeloViewObject::CKeloViewObject;

    void OnTimer(int) override { ++ticks; }
    void OnGesture(ViewGesture kind, double a, double b) override { steps.emplace_back(kind, a, b); }
    void OnCommand(UICommand command) override { commands.push_back(static_cast<int>(command)); }

    int ticks = 0;
    std::vector<Step> steps;
    std::vector<int> commands;
};

class ViewWindow : public ViewTest {
protected:
    ViewWindow() {
        // The window takes ownership of the listener; the raw pointer is kept for reading the
        // records and is valid only while the window holds the object.
        window->SetViewObject(std::unique_ptr<Listener>(listener));
        window->Create(host);
        window->ShowView();
    }

    void Touch(Kind kind, Phase phase, Point position, double value = 0) {
        windowing::testing::Send(*window, windowing::GestureEvent{kind, phase, position, value});
    }

    int TicksIn(int milliseconds) {
        // Cleared first, so that the result counts this stretch of time alone.
        listener->ticks = 0;
        clock.Advance(milliseconds);
        return listener->ticks;
    }

    std::shared_ptr<CKeloView> window = std::make_shared<CKeloView>();
    // Must be declared after the window, because members are initialised in order of declaration
    // and this one uses the window's pointer.
    Listener* listener = new Listener(window.get());
};

TEST_F(ViewWindow, TheCineTimerRunsWhileAnyRequestIsOutstanding) {
    // A stop with nothing outstanding must not count below zero. If it did, the two starts would
    // leave one request and the next stop would end the timer, while the test still expects 10
    // ticks, one every 33 ms.
    window->PostCineTimerStop();
    window->PostCineTimerStart();
    window->PostCineTimerStart();
    EXPECT_EQ(TicksIn(330), 10);
    window->PostCineTimerStop();
    EXPECT_EQ(TicksIn(330), 10);
    window->PostCineTimerStop();
    EXPECT_EQ(TicksIn(330), 0);
}

TEST_F(ViewWindow, GesturesArriveAsStepsSinceTheLastOne) {
    Touch(Kind::Pan, Phase::Begin, {100, 100});
    Touch(Kind::Pan, Phase::Update, {110, 104});
    Touch(Kind::Pan, Phase::Update, {111, 100});
    Touch(Kind::Pan, Phase::End, {0, 0});
    Touch(Kind::Zoom, Phase::Begin, {}, 50);
    Touch(Kind::Zoom, Phase::Update, {}, 100);
    Touch(Kind::Zoom, Phase::Update, {}, 0);
    // Pan gives the last position minus the new one in x but the new minus the last in y: from
    // (100, 100) to (110, 104) is -10, 4. Zoom gives the old value over the new, 50 / 100 = 0.5.
    // The end of the pan and the zoom to 0, which would divide by zero, add no step.
    EXPECT_THAT(listener->steps, ElementsAre(Step{ViewGesture::Pan, -10, 4}, Step{ViewGesture::Pan, -1, -4},
                                             Step{ViewGesture::Zoom, 0.5, 0}));
}

TEST_F(ViewWindow, ATurnStartsWithAWholeExtraOneAndThenWaitsForThreeDegrees) {
    Touch(Kind::Rotate, Phase::Begin, {});
    // The first update gives 360 + 1 = 361. At 3 degrees only 2 have passed since that step, so
    // nothing is sent; at 5 the difference is 4, and it goes out whole.
    for (double degrees : {1, 3, 5}) Touch(Kind::Rotate, Phase::Update, {}, degrees);
    EXPECT_THAT(listener->steps,
                ElementsAre(Step{ViewGesture::Rotate, 361, 0}, Step{ViewGesture::Rotate, 4, 0}));
}

TEST_F(ViewWindow, OnlyTheViewersOwnCommandsReachTheView) {
    // Both ends of the accepted range, 1000 to 1076, with a neighbour outside each. The assertion
    // that the item was chosen shows that 999 and 1077 were dropped by the window and not missing
    // from the menu.
    for (int id : {999, 1000, 1076, 1077}) {
        window->ShowPopupMenu({{id, u"item"}}, {});
        ASSERT_TRUE(windowing::testing::ChooseMenuItem(*window, id));
    }
    EXPECT_THAT(listener->commands, ElementsAre(1000, 1076));
}

}  // namespace
