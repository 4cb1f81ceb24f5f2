/*
 * Pins down how a cine run moves through slices, volume turns and plane positions, and when it
 * stops. `Started` builds a running state from a short range, and the tests then drive it by
 * `Advance`, `Nudge` or `TakeTick` and compare what it shows or returns. Time comes from a fake
 * clock, so no test waits.
 */
#include "interaction/cine_state.h"

#include <gmock/gmock.h>

#include <climits>

#include "windowing/testing.h"

namespace KELOLUMAREX {
namespace {

using ::testing::ElementsAre;

struct Range {
    int begin, end, step;
    bool reverse = false;
    bool cycle = false;
};

CineState Started(CineMode mode, Range range) {
    CineState cine;
    cine.mode = mode;
    cine.SetRange(range.begin, range.end, range.step, 0);
    cine.running = true;
    cine.finished = false;
    cine.reverse = range.reverse;
    cine.cycle = range.cycle;
    // Comes after `reverse` is set, because the start depends on it: the reversed range from 2 to
    // 9 begins at 9, so its first step of 3 shows 6.
    cine.GoBegin();
    return cine;
}

TEST(CineState, StepsThroughTheSlicesAndWrapsOrFinishesAtAnEnd) {
    constexpr std::size_t kMostSteps = 5;
    // A step beyond the end is cut to the end and finishes at once (3 to 2), while one that lands
    // on the end finishes only with the next step (5, 5). Cycling carries the excess over: in the
    // ten slices 0 to 9, 9 + 3 gives 2, and backwards 1 - 4 gives 7. The rows with `INT_MAX` and
    // `INT_MIN` demand that huge steps do not overflow.
    const struct {
        Range range;
        std::vector<int> shown;
        bool finishes;
    } cases[] = {
        {{2, 5, 1}, {3, 4, 5, 5}, true},
        {{.begin = 2, .end = 9, .step = 3, .reverse = true}, {6, 3, 2}, true},
        {{.begin = 0, .end = 9, .step = 3, .cycle = true}, {3, 6, 9, 2, 5}, false},
        {{0, 9, 4, true, true}, {5, 1, 7, 3, 9}, false},
        {{.begin = 4, .end = 6, .step = 7, .cycle = true}, {5, 6, 4, 5, 6}, false},
        {{INT_MAX - 1, INT_MAX, INT_MAX}, {INT_MAX}, true},
        {{0, 9, INT_MIN, true}, {9}, true},
    };
    for (const auto& [range, expected, finishes] : cases) {
        CineState cine = Started(CineMode::Slices, range);
        std::vector<int> shown;
        // The limit is what ends the cycling cases, which never finish.
        while (!cine.finished && shown.size() < kMostSteps) {
            cine.Advance();
            shown.push_back(cine.slices.current);
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(cine.finished, finishes);
    }
}

TEST(CineState, TheLastTurnOfAVolumeEndsExactlyAtTheEnd) {
    CineState forward = Started(CineMode::VolumeSpin, {0, 100, 40});
    // Braces evaluate from left to right, so the array holds the turns in order: 40 + 40 + 20
    // makes exactly 100.
    EXPECT_THAT((std::array{forward.Advance(), forward.Advance(), forward.Advance()}),
                ElementsAre(40, 40, 20));
    EXPECT_TRUE(forward.finished);

    CineState backward = Started(CineMode::VolumeTilt, {.begin = 0, .end = 50, .step = 40, .reverse = true});
    EXPECT_THAT((std::array{backward.Advance(), backward.Advance()}), ElementsAre(-40, -10));

    // A cycling volume does not shorten its turn at the end, although 80 passes 50.
    CineState cycling = Started(CineMode::VolumeSpin, {.begin = 0, .end = 50, .step = 40, .cycle = true});
    EXPECT_THAT((std::array{cycling.Advance(), cycling.Advance()}), ElementsAre(40, 40));
}

TEST(CineState, ASingleStepStopsAtAnEndOrJumpsToTheOther) {
    CineState cine = Started(CineMode::Slices, {2, 9, 3});
    cine.Nudge(false);
    EXPECT_EQ(cine.slices.current, 2);
    cine.cycle = true;
    cine.Nudge(false);
    EXPECT_EQ(cine.slices.current, 9);
    // Unlike `Advance`, a nudge past the end carries nothing over: it goes from 9 to 2 exactly,
    // whatever the step of 3.
    cine.Nudge(true);
    EXPECT_EQ(cine.slices.current, 2);
    EXPECT_FALSE(cine.finished);
}

TEST(CineState, APlaneShiftsAlongItsOwnNormalAndTurnsAboutItsOwnOrigin) {
    const Vec3 origin{10, 20, 30};
    const auto frameAfterOneStep = [&](CineMode mode) {
        CineState cine = Started(mode, {0, 360, 90});
        // The columns are the plane's X, its Y, its normal and its origin. The normal is world Y,
        // so a shift of 90 takes the origin from 20 to 110 there, and a quarter turn about the
        // plane's X takes the normal to world Z.
        cine.start.frame = mv_math::Matrix::FromAxes({1, 0, 0}, {0, 0, -1}, {0, 1, 0}, origin);
        cine.Advance();
        return cine.CurrentFrame();
    };
    EXPECT_EQ(frameAfterOneStep(CineMode::PlaneShift).GetCol(3), (Vec3{10, 110, 30}));
    EXPECT_EQ(frameAfterOneStep(CineMode::PlaneRotateX).GetCol(3), origin);
    EXPECT_LT(Distance(frameAfterOneStep(CineMode::PlaneRotateX).GetCol(2), {0, 0, 1}), 1e-12);
    EXPECT_LT(Distance(frameAfterOneStep(CineMode::PlaneRotateY).GetCol(2), {1, 0, 0}), 1e-12);
}

TEST(CineState, OnlyItsOwnTimerStepsItAndAtMostOnceAPeriod) {
    windowing::testing::FakeClock clock;
    CineState cine = Started(CineMode::Slices, {0, 9, 1});
    const auto tickAfter = [&](int milliseconds, int timerId = kCineTimerId) {
        clock.Advance(milliseconds);
        return cine.TakeTick(timerId);
    };
    EXPECT_TRUE(tickAfter(33));
    EXPECT_FALSE(tickAfter(31));
    // 31 + 2 ms have passed since the last accepted tick, so the refused one in between did not
    // restart the period.
    EXPECT_TRUE(tickAfter(2));
    EXPECT_FALSE(tickAfter(33, kCineTimerId + 1));
    cine.paused = true;
    EXPECT_FALSE(tickAfter(33));
}

}  // namespace
}  // namespace KELOLUMAREX
