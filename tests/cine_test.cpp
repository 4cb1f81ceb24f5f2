// Cine playback through the slices and of a moving plane, tick by tick.
#include <gmock/gmock.h>

#include "support/view_fixture.h"
#include "views/view_object.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::SizeIs;

// Starts each test on slice 15 with a range of 0 to 9. Because 15 lies outside the range, a return
// to the starting slice cannot be mistaken for a step of the run. The view is a member with an
// initializer, so it exists before the constructor's body uses it.
class Cine : public ViewTest {
protected:
    Cine() {
        KV_SetSliceIndex(view, 15);
        KV_SetCineParam(view, KVECineNormal, {.normal = {0, 9, 1}});
    }

    /// The slice on the screen after each of the next ticks, told by its grey.
    std::vector<int> Play(int ticks) {
        std::vector<int> shown;
        while (ticks-- > 0) {
            clock.Advance(33);
            // The window is 1000 wide and starts at 0, and each slice is 50 brighter than the one
            // before. A grey of 115 gives 451, and 451 / 50 rounds to slice 9.
            shown.push_back(static_cast<int>(std::lround(view.Screen().Grey(20, 150) * 1000 / 255.0 / 50)));
        }
        return shown;
    }
    bool TakesInput() {
        // This drops the statuses gathered so far, so a test has to count the ends of its runs
        // before it asks for input or after a later run.
        view.ForgetStatuses();
        view.Wheel(1);
        return !view.Statuses(KVE_Status_MouseWheel).empty();
    }

    View view = Show(CtPhantom());
};

TEST_F(Cine, ARunShowsItsRangeReportsItsEndOnceAndReturns) {
    KV_CineStart(view);
    // The second start must neither restart the run nor add a second one, which would skip slices.
    KV_CineStart(view);
    EXPECT_FALSE(TakesInput());
    EXPECT_THAT(Play(12), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 15, 15));
    EXPECT_THAT(view.Statuses(KVE_Status_CineFinished), SizeIs(1));
    EXPECT_TRUE(TakesInput());
}

TEST_F(Cine, AnInverseRunCountsDownCyclesAndLeavesTheMouseToTheUser) {
    KV_CineRange(view, 2, 6, 2);
    KV_CineEnableCyclePlay(view, true);
    KV_CineStartInverse(view);
    EXPECT_TRUE(TakesInput());
    // The run starts at 6 and goes down by 2. After 2 it would reach 0, below the range, and the
    // five slices of the range are added to give 5.
    EXPECT_THAT(Play(4), ElementsAre(4, 2, 5, 3));
    // For an inverse run the beginning is the upper end, 6, so the next tick shows 4.
    KV_CineGoBegin(view);
    EXPECT_THAT(Play(1), ElementsAre(4));
    KV_CineStop(view);
    EXPECT_THAT(Play(2), ElementsAre(15, 15));
    EXPECT_THAT(view.Statuses(KVE_Status_CineFinished), SizeIs(0));
}

TEST_F(Cine, OnlyAPausedRunTakesSingleStepsAndForwardGoesDown) {
    KV_CineStart(view);
    Play(4);
    // The run has reached 4 and is not paused yet, so this step is ignored.
    KV_CineForward(view);
    KV_CinePause(view);
    EXPECT_TRUE(TakesInput());
    EXPECT_THAT(Play(2), ElementsAre(4, 4));
    KV_CineForward(view);
    EXPECT_THAT(Play(1), ElementsAre(3));
    // Two steps back raise the slice from 3 to 5, and the resumed run goes on with 6.
    KV_CineBackward(view);
    KV_CineBackward(view);
    KV_CinePauseResume(view);
    EXPECT_THAT(Play(2), ElementsAre(6, 7));
}

TEST_F(Cine, StoppingOrResumingWithoutARunChangesNothing) {
    KV_CineStop(view);
    KV_CinePauseResume(view);
    EXPECT_EQ(view.SliceIndex(), 15);
    EXPECT_TRUE(TakesInput());

    KV_CineStart(view);
    EXPECT_THAT(Play(2), ElementsAre(1, 2));
    // The tenth tick ends the run. Stopping after that must not bring back slice 15 over the index
    // that the host has set since.
    Play(8);
    KV_SetSliceIndex(view, 3);
    KV_CineStop(view);
    EXPECT_EQ(view.SliceIndex(), 3);
}

TEST_F(Cine, ARunWhoseSeriesWasClearedCanStillBeStopped) {
    KV_CineStart(view);
    Play(2);
    KV_ClearViewData(view);
    KV_CineStop(view);
    KV_SetSeries(view, Load(CtPhantom()));
    // The new series shows its first slice and stays there; a surviving run would have moved on.
    EXPECT_THAT(Play(2), ElementsAre(0, 0));
    EXPECT_TRUE(TakesInput());
}

TEST_F(Cine, ARunDoesNotComeBackWithARevivedView) {
    KV_CineStart(view);
    Play(2);
    KV_RemoveView(view);
    view = Show(CtPhantom());
    EXPECT_THAT(Play(2), ElementsAre(0, 0));
    EXPECT_TRUE(TakesInput());
}

TEST_F(Cine, TheHostMayStartTheNextRunWhenItHearsOfTheEnd) {
    KV_SetStatusNotifyCallBack(view, [](KVE_StatusNotify kind, int viewId, uint64_t, uint64_t) {
        if (kind != KVE_Status_CineFinished) return;
        KV_CineStop(viewId);
        KV_CineStartInverse(viewId);
    });
    KV_CineRange(view, 0, 2, 1);
    KV_CineStart(view);
    // The third tick ends the first run and shows 15 again. The inverse run started inside the
    // callback begins at 2, so the next ticks show 1 and 0.
    EXPECT_THAT(Play(5), ElementsAre(1, 2, 15, 1, 0));
}

TEST_F(Cine, APlanarDynamicPlaysOnInTime) {
    view = Show(PlanarNmPhantom(10));
    KV_SetCineParam(view, KVECineNormal, {.normal = {0, 9, 3}});
    KV_CineStart(view);
    EXPECT_THAT(Play(4), ElementsAre(3, 6, 9, 0));
}

TEST_F(Cine, APlaneMovesFromTheVolumesNearSideAndComesBack) {
    // The volume begins 1 mm before the centre of slice 0.
    view.Object().SetCineParam(KVECineMPRSlice, {.mprSlice = {1, 13, 4}});
    KV_CineStart(view);
    EXPECT_THAT(Play(4), ElementsAre(2, 4, 6, 15));
}

TEST_F(Cine, APlaneTurnsAsAResliceAndComesBackAsItWas) {
    const Picture before = view.Capture();
    view.Object().SetCineParam(KVECineMPRRotateY, {.mprRotate = {10, 20, 90}});
    KV_CineStart(view);
    Play(2);
    // While it turns, the view works as another type. The end of the run must restore the type as
    // well as the picture.
    EXPECT_EQ(view.Object().GetViewName(), "Reslice");
    EXPECT_NEAR(view.Capture().Find(Bright(254)).x, before.MirroredLeftRight().Find(Bright(254)).x, 1.5);

    Play(3);
    EXPECT_THAT(view.Statuses(KVE_Status_CineFinished), SizeIs(1));
    EXPECT_EQ(view.Object().GetViewName(), "General");
    EXPECT_LE(view.Capture().Difference(before), 1);
}

}  // namespace
