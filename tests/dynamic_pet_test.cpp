// The dynamic PET browser's grid, its style and its cine.
#include <climits>

#include "annotation/overlay_manager.h"
#include "dynamic_pet_fixture.h"

namespace {

using namespace support;
using testing::Each;
using testing::FieldsAre;

using DynamicPET = DynamicPETTest;

TEST_F(DynamicPET, EachPlotPagesThroughFramesAndLocations) {
    GiveStudy();
    // Each number is 10 t + l. In the matrix frames run across and locations down, so the second
    // pane shows 10: frame 1, location 0.
    EXPECT_THAT(Shown(), ElementsAre(0, 10, 1, 11));
    KV_MoveToNextSlice(view);
    KV_MoveToNextSeries(view);
    // A step of slices moves by the two rows of the matrix, a step of series by one frame: from 0
    // to 12.
    EXPECT_THAT(Shown(), ElementsAre(12, 22, 13, 23));
    KV_MoveToNextSlice(view);
    // Two more rows would start at location 4 and leave a row empty. The first location stops at
    // 3, the last that fills both rows.
    EXPECT_THAT(Shown(), ElementsAre(13, 23, 14, 24));

    view.Click(In(1, 50, 50));
    KV_SetPlotType(view, KVEDynamicPETFrame);
    // The click chose frame 2. Five locations in four panes can start at 1 at the latest, so the
    // panes show locations 1 to 4, and the status names the first image, (2, 1).
    EXPECT_THAT(Shown(), ElementsAre(21, 22, 23, 24));
    EXPECT_THAT(view.Statuses(KVE_Status_DynamicPETPlotType).at(0).As<KVS_Status_DynamicPETImageKey>(),
                FieldsAre(2, 1));
    KV_MoveToPriorSeries(view);
    EXPECT_THAT(Shown(), ElementsAre(11, 12, 13, 14));

    KV_SetPlotType(view, KVEDynamicPETLocation);
    EXPECT_THAT(Shown(), ElementsAre(2, 12, 22, 32));
    // A slice index beyond the end goes to the last location, 4.
    KV_SetSliceIndex(view, INT_MAX);
    KV_RollTimeToPosition(view, KVEDynamicPETRollPage, 1);
    // Rolling by pages doesn't pull back to fill the panes: page 1 starts at frame 4, and six
    // frames leave two panes blank.
    EXPECT_THAT(Shown(), ElementsAre(44, 54, kBlank, kBlank));
    KV_HideView(view);
    KV_ShowView(view);
    EXPECT_THAT(Shown(), ElementsAre(44, 54, kBlank, kBlank));

    // Sets the first frame to 1 and the location to 3 but keeps the location plot, although the
    // key names the matrix. The roll then goes to location 2.
    KV_SetDynamicPETFristSubView(view, {KVEDynamicPETMatrix, 1, 3});
    KV_RollLocationToPosition(view, KVEDynamicPETRollLine, 2);
    EXPECT_THAT(Shown(), ElementsAre(12, 22, 32, 42));
    int lastTime = -1, lastLocation = -1, time = -1, location = -1;
    KV_GetLayoutTimeRange(view, KVEDynamicPETRollPage, lastTime);
    KV_GetLayoutLocationRange(view, KVEDynamicPETRollPage, lastLocation);
    KV_GetTimePositionByImageKey(view, {5, 3}, KVEDynamicPETRollPage, time);
    KV_GetLocationPositionByImageKey(view, {5, 3}, KVEDynamicPETRollPage, location);
    // Six frames in four panes make pages 0 and 1, and each of the five locations is a position of
    // its own. Image (5, 3) is therefore on page 1, at location 3.
    EXPECT_THAT((std::array{lastTime, lastLocation, time, location}), ElementsAre(1, 4, 1, 3));
}

TEST_F(DynamicPET, IncompleteSetsLeaveItEmpty) {
    GiveStudy();
    MED_STRUCT_SERIES empty;
    MED_STRUCT_SERIES *withNull[] = {frames[0], nullptr}, *withEmpty[] = {frames[0], &empty};
    MED_STRUCT_DYNAMICPETDATASETS bad[] = {
        {0, withNull}, {-1, withNull}, {2, nullptr}, {2, withNull}, {2, withEmpty}};
    // Counts of zero and below, a null array, a null or empty series within it, and last a null
    // set. The good study is given before each, so the view must let go of images it already
    // shows.
    for (MED_STRUCT_DYNAMICPETDATASETS* given : {bad, bad + 1, bad + 2, bad + 3, bad + 4, {}}) {
        KV_SetDynamicPETSeries(view, &sets);
        KV_SetDynamicPETSeries(view, given);
        KV_MoveToNextSlice(view);
        KV_MoveToNextSeries(view);
        EXPECT_THAT(Shown(), Each(kBlank));
        int count = -1;
        KV_GetSliceNumber(view, count);
        EXPECT_EQ(count, 0);
    }
}

TEST_F(DynamicPET, UnevenFramesShowOnlyWhatTheyHave) {
    Give({Frame(0, 6), Frame(1, 3)});
    KV_SetPlotType(view, KVEDynamicPETFrame);
    KV_MoveToNextSlice(view);
    // Six locations in four panes: the first stops at 2.
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5));
    KV_MoveToNextSeries(view);
    // The second frame has locations 0 to 2. The first location stays at 2, and the panes past the
    // frame's end are blank.
    EXPECT_THAT(Shown(), ElementsAre(12, kBlank, kBlank, kBlank));
    KV_MoveToPriorSeries(view);
    KV_MoveToNextSlice(view);
    KV_SetPlotType(view, KVEDynamicPETMatrix);
    // The matrix goes by the three locations that both frames have. Its two rows can start at 1 at
    // the latest, so the 2 of before is pulled back.
    EXPECT_THAT(Shown(), ElementsAre(1, 11, 2, 12));
}

TEST_F(DynamicPET, AShorterStudyPullsTheFirstFrameBack) {
    GiveStudy();
    KV_SetPlotType(view, KVEDynamicPETFrame);
    KV_SetDynamicPETFristSubView(view, {KVEDynamicPETFrame, 5, 1});
    // A single series is no study for this browser; the next line shows that nothing changed.
    KV_SetSeries(view, frames[0]);
    EXPECT_THAT(Shown(), ElementsAre(51, 52, 53, 54));
    Give({Frame(0), Frame(1)});
    // Frame 5 is gone, so the view falls back to the last of the two, and the locations start
    // again at 0.
    EXPECT_THAT(Shown(), ElementsAre(10, 11, 12, 13));
}

TEST_F(DynamicPET, AllPanesShareTheLookAlsoThoseFilledLater) {
    Give({PetPhantom()});
    // The box would mark one pane and spoil the comparison of whole pictures.
    KV_ShowSelectionBox(view, false);
    KV_SetLookupTable(view, KVELUTHotIron);
    const Picture before = view.Screen().Crop(RectOf(0));
    view.Click(In(2, 50, 50));
    for (const auto action : {KVEBrowserMouseActionWWWL, KVEBrowserMouseActionMove}) {
        KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, action);
        view.Drag(In(2, 100, 100), In(2, 80, 130));
    }
    const Picture dragged = view.Screen().Crop(RectOf(2));
    // Makes sure that the drags changed the picture; otherwise the equalities below would prove
    // nothing.
    EXPECT_GT(dragged.Difference(before), 50);
    EXPECT_EQ(view.Screen().Crop(RectOf(0)), dragged);

    KV_SetPlotType(view, KVEDynamicPETFrame);
    KV_MoveToNextSlice(view);
    // One frame left the right column of the matrix blank. In this plot all four panes have
    // images, and those just filled must have the same window, position and colours.
    for (int pane = 0; pane < 4; ++pane) EXPECT_EQ(view.Screen().Crop(RectOf(pane)), dragged) << pane;

    // Three columns in 768 by 384 keep each pane at 256 by 192, so its picture can still be
    // compared with the earlier one.
    KV_MoveView(view, 0, 0, 768, 384);
    KV_SetLayout(view, KVEDynamicPET2x3);
    EXPECT_EQ(view.Screen().Crop(RectOf(5)), dragged);
    // A layout of another kind of browser is ignored, and the six panes stay.
    KV_SetLayout(view, KVEBrowser1x2);
    EXPECT_EQ(Browser().GetSubViewCount(), 6);
}

TEST_F(DynamicPET, TheShippedTextsNameFrameTimeAndLocation) {
    UseShippedSettings();
    view = Open(KV_CreateDynamicPETBrowser, {900, 700});
    GiveStudy();
    KV_SetDynamicPETSeries(view, &sets);
    KV_SetLayout(view, KVEDynamicPET2x3);
    KV_MoveToNextSlice(view);
    const COverlayManager& texts = *Browser().GetPane(5)->GetOverlayManager();
    const int rows = texts.GetCornerRowCount(KVEOverlayTopRight);
    // The sixth pane shows the third frame at the fourth location, and the texts count from one.
    // The rows are counted from the end of the corner, so texts above them don't matter.
    EXPECT_EQ(texts.GetCornerText(KVEOverlayTopRight, rows - 2), "Frame 3");
    EXPECT_EQ(texts.GetCornerText(KVEOverlayTopRight, rows - 1), "000010");
    EXPECT_EQ(texts.GetCornerText(KVEOverlayBottomLeft, 0), "4/5");
}

TEST_F(DynamicPET, TheHostHearsOfTheWheelAndOfDoubleClicksOnce) {
    GiveStudy();
    KV_SetContextMenuCallBack(view, [](int, int, std::vector<KVS_Menu>&) {});
    view.MoveTo(In(3, 50, 50));
    view.Wheel(-1);
    EXPECT_THAT(view.Statuses(KVE_Status_MouseWheel), SizeIs(1));
    // The host is told of the wheel, but the browser doesn't page by itself.
    EXPECT_THAT(Shown(), ElementsAre(0, 10, 1, 11));

    view.DoubleClick(In(3, 50, 50), MouseButton::Right);
    view.Object().OnCommand(UICommand::AddCircle);
    view.DoubleClick(In(3, 50, 50), MouseButton::Right);
    // The second double click comes after a drawing tool was chosen, and the two together give one
    // report.
    EXPECT_THAT(view.Statuses(KVE_Status_MouseDBClick), SizeIs(1));
}

class DynamicPETCine : public DynamicPETTest {
protected:
    DynamicPETCine() { GiveStudy(); }

    // At 30 frames a second a run moves by one position with each tick of Play.
    void Choose(KVE_CineMode mode, int frameRate) { KV_SetCineParam(view, mode, {.frameRate = frameRate}); }
    /// The image in one pane after each of the next ticks.
    std::vector<int> Play(int pane, int ticks) {
        std::vector<int> shown;
        while (ticks-- > 0) {
            // A tick is 33 ms of the test's own clock, so a run doesn't depend on how long the
            // drawing takes.
            clock.Advance(33);
            shown.push_back(Shown()[pane]);
        }
        return shown;
    }
};

TEST_F(DynamicPETCine, ARunStartsAtTheSelectedImageReportsItsEndOnceAndReturns) {
    Choose(KVECineDynamicPETTime, 30);
    view.Click(In(3, 50, 50));
    KV_SetDynamicPETFristSubView(view, {KVEDynamicPETMatrix, 1, 2});
    KV_CineStart(view);
    Play(0, 1);
    // The selected fourth pane starts at image 23. A cine over time plays in its whole column, so
    // both right panes go one frame on, to 32 and 33.
    EXPECT_THAT(Shown(), ElementsAre(12, 32, 13, 33));
    view.Wheel(1);
    EXPECT_THAT(view.Statuses(KVE_Status_MouseWheel), IsEmpty());
    // The run ends at frame 5, goes back to the image it started from and stays there; the end is
    // reported once.
    EXPECT_THAT(Play(3, 5), ElementsAre(43, 53, 23, 23, 23));
    EXPECT_THAT(view.Statuses(KVE_Status_CineFinished), SizeIs(1));

    // A stop never brings back an image of an earlier page.
    KV_MoveToPriorSlice(view);
    KV_CineStop(view);
    EXPECT_THAT(Shown(), ElementsAre(10, 20, 11, 21));
}

// The first pane is selected, and the panes that share its fixed coordinate move along. Over
// locations in the frame plot it plays alone: 0, 1, 2, 3 becomes 1, 1, 2, 3.
TEST_F(DynamicPETCine, ItPlaysInThePanesThatShareTheSelectedFrameOrLocation) {
    const struct {
        KVE_DYNAMICPET_VIEWTYPE plot;
        KVE_CineMode mode;
        std::vector<int> shown;
    } cases[] = {
        {KVEDynamicPETMatrix, KVECineDynamicPETLocation, {1, 11, 1, 11}},
        {KVEDynamicPETFrame, KVECineDynamicPETTime, {10, 11, 12, 13}},
        {KVEDynamicPETFrame, KVECineDynamicPETLocation, {1, 1, 2, 3}},
        {KVEDynamicPETLocation, KVECineDynamicPETTime, {10, 10, 20, 30}},
        {KVEDynamicPETLocation, KVECineDynamicPETLocation, {1, 11, 21, 31}},
    };
    for (const auto& [plot, mode, shown] : cases) {
        KV_SetPlotType(view, plot);
        Choose(mode, 30);
        KV_CineStart(view);
        Play(0, 1);
        EXPECT_EQ(Shown(), shown);
        KV_CineStop(view);
    }
}

TEST_F(DynamicPETCine, TheFrameRateSetsThePace) {
    KV_CineEnableCyclePlay(view, true);
    // At rate 10 three ticks make 99 ms, just short of a step, so the fourth brings it. At 50 the
    // division drops its fraction: one position a tick. At 5000, 33 positions around five
    // locations are a step of 3: 3, 6 - 5 = 1, 4, 2, 0.
    const std::pair<int, std::vector<int>> cases[] = {
        {10, {1, 1, 1, 1, 2}},    // at the first tick after 100 ms
        {50, {1, 2, 3, 4, 0}},    // 50 / 30 positions a tick
        {5000, {3, 1, 4, 2, 0}},  // 33 positions a tick, around the five locations
    };
    for (const auto& [frameRate, shown] : cases) {
        Choose(KVECineDynamicPETLocation, frameRate);
        clock.Advance(100);
        KV_CineStart(view);
        EXPECT_EQ(Play(0, 5), shown) << frameRate;
        KV_CineStop(view);
    }
}

TEST_F(DynamicPETCine, ARunCoversAStudyThatComesMeanwhile) {
    Choose(KVECineDynamicPETTime, 30);
    KV_CineEnableCyclePlay(view, true);
    KV_CineStart(view);
    Play(0, 3);
    // The new study has fewer frames than the run has passed. It goes on from frame 0 and wraps
    // after frame 2, not after the old frame 5.
    Give({Frame(0), Frame(1), Frame(2)});
    EXPECT_THAT(Play(0, 4), ElementsAre(10, 20, 0, 10));
}

TEST_F(DynamicPETCine, AnInverseRunCountsDownAndStepsOnlyWhilePaused) {
    Choose(KVECineDynamicPETTime, 30);
    KV_CineEnableCyclePlay(view, true);
    KV_CineStartInverse(view);
    // Has no effect while the run is going: the first tick wraps from 0 to frame 5, and the next
    // shows 4.
    KV_CineForward(view);
    EXPECT_THAT(Play(0, 2), ElementsAre(50, 40));
    KV_CinePause(view);
    // Forward follows the direction of the run, so a paused inverse run steps from 4 to 3 and then
    // holds.
    KV_CineForward(view);
    EXPECT_THAT(Play(0, 2), ElementsAre(30, 30));
    KV_CineGoBegin(view);
    KV_CineBackward(view);
    EXPECT_EQ(Shown()[0], 0);
    KV_CinePauseResume(view);
    EXPECT_THAT(Play(0, 1), ElementsAre(50));

    // Clearing the data ends the run: the same study given again stays at its first image.
    KV_ClearViewData(view);
    KV_SetDynamicPETSeries(view, &sets);
    EXPECT_THAT(Play(0, 2), ElementsAre(0, 0));
}

}  // namespace
