// The MPR views as a whole: paging, layouts, the volume pane, cine, and what the host hears.
#include "mpr_fixture.h"
#include "views/view_mpr.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::SizeIs;

constexpr Size kSquare{301, 301};
// Half of 301 is 150, so the right column and the lower row start there and get the odd pixel:
// this pane is 151 pixels each way.
constexpr Rect kVolumeQuarter{150, 150, 301, 301};
constexpr Point kOnVolume{220, 220};

// Adds access to the single panes, of which 0 to 2 are the planes and 3 is the volume, so that
// tests can read state that the KV_ calls do not give for each pane.
class MPR : public MPRTest {
protected:
    // The volume has a pane only in the 2x2 layout, so the layout is set as part of opening the
    // view.
    View ShowWithVolume(Creator create) {
        View view = Show(CtPhantom(), create, kSquare);
        KV_SetLayout(view, KVEOrthoMPR2x2);
        return view;
    }

    // The pane must exist, because the pointer is dereferenced before the cast. The volume pane of
    // an orthogonal view is missing until its layout is chosen.
    static CKeloViewObject& Pane(const View& view, int index) {
        return dynamic_cast<CKeloViewObject&>(*dynamic_cast<CKeloViewMPR&>(view.Object()).GetSubView(index));
    }
    static double WidthOf(const View& view, int pane) {
        double width = 0, level = 0;
        Pane(view, pane).GetWWWL(width, level);
        return width;
    }
    /// How far the next tick turns the volume.
    double DegreesOfTick(const View& view) {
        // The frame has to be copied before the clock moves, since the tick of 33 ms changes the
        // pane. The angle is taken between the third columns.
        const mv_math::Matrix before = Pane(view, 3).GetPlaneFrame();
        clock.Advance(33);
        return KELOGEOMETRY::KeloMath::AngleBetween(before.GetCol(2),
                                                    Pane(view, 3).GetPlaneFrame().GetCol(2));
    }
    // Keeps the order in which the selections were reported.
    static std::vector<int> Selections(const View& view) {
        std::vector<int> indexes;
        for (const Status& status : view.Statuses(KVE_Status_ViewSelected))
            indexes.push_back(status.As<KVS_Status_ViewSelectedEvent>().index);
        return indexes;
    }
};

TEST_F(MPR, EveryWayOfPagingStepsTheSelectedPlaneOnceWithinItsRange) {
    View view = ShowMPR();
    KV_SetMPRViewMouseAction(view, KVEMouseWheelButton, KVEMPRMouseAction_Slicing);
    KV_SetMPRViewMouseAction(view, KVERightMouseButton, KVEMPRMouseAction_Slicing);
    view.MoveTo({40, 180});
    // Each step continues from the position that the one before it left, starting at 21, so the
    // order of the rows matters.
    const std::pair<std::function<void()>, double> steps[] = {
        {[&] { KV_MoveToNextSlice(view); }, 23},
        {[&] { view.Wheel(1); }, 25},
        {[&] { view.Wheel(-1); }, 23},
        {[&] { view.Key(windowing::kKeyPageUp); }, 21},
        {[&] {
             // Three pixels upwards are enough for one step of 2 mm here.
             view.Drag({40, 180}, {40, 177}, MouseButton::Right);
         },
         23},
        {[&] { view.Key(windowing::kKeyEnd); }, 40},
        {[&] { view.Key(windowing::kKeyPageDown); }, 40},
        {[&] { view.Key(windowing::kKeyHome); }, 0},
        {[&] { KV_MoveToPriorSlice(view); }, 0},
    };
    for (const auto& [step, position] : steps) {
        step();
        EXPECT_NEAR(PositionOf(view, 0), position, 1e-9);
        // Turns a position back into a slice: 23 gives 11. The ends at 0 and 40 lie on the
        // boundaries, half a slice outside the middle of the first and last slice, and are clamped
        // to 0 and 19.
        const double slice = std::clamp((position - 1) / 2, 0.0, 19.0);
        EXPECT_NEAR(view.Screen().Grey(40, 180), 50 * slice * 0.255, 1) << "at " << position;
    }
    const std::vector<Status> reports = view.Statuses(KVE_Status_MPRSliceCinePosition);
    // Seven of the ten steps move the plane. Paging on at either end adds no report, and neither
    // do the repeated reads.
    ASSERT_THAT(reports, SizeIs(7));
    EXPECT_DOUBLE_EQ(reports[1].As<KVS_Status_MPRSliceCinePosition>().position, 25);

    Select(view, 1);
    KV_MoveToNextSlice(view);
    // The sagittal plane started at 32 and steps by 1 mm, downwards.
    EXPECT_DOUBLE_EQ(PositionOf(view, 1), 31) << "the sagittal plane steps the other way";
}

TEST_F(MPR, SlabImagesStepByTheSettingAndKeepTheTool) {
    constexpr int kSlabImage = 1016;
    UseMPRSettings("ResliceMoveStep=0.5");
    View view = ShowMPR();
    KV_SetMPRViewMouseAction(view, KVELeftMouseButton, KVEMPRMouseAction_RotateAxis);
    ASSERT_TRUE(view.ChooseFromMenu({50, 50}, kSlabImage));
    KV_MoveToNextSlice(view);
    // The step comes from the setting instead of the 2 mm between slices: 21 + 0.5.
    EXPECT_DOUBLE_EQ(PositionOf(view, 0), 21.5);
    view.Drag({40, 200}, {40, 190});
    // Any turn makes the first component of x smaller than 1, which shows that the left button
    // still rotates after the menu choice.
    EXPECT_LT(FrameOf(view).x.x, 1);
}

TEST_F(MPR, PlanesShareTheirWindowButNotTheirCameraAndReportEachOnce) {
    View view = ShowMPR();
    KV_SetMPRViewMouseAction(view, KVERightMouseButton, KVMPRMouseAction_WWWL);
    KV_SetMPRViewMouseAction(view, KVEMouseWheelButton, KVEMPRMouseAction_Zoom);
    // Reports from opening the view are dropped so that the counts below belong to the drags
    // alone.
    view.ForgetStatuses();
    view.Drag({300, 100}, {330, 100}, MouseButton::Right);
    // The drag changes all three planes but must be reported once, not once for each plane.
    ASSERT_THAT(view.Statuses(KVE_Status_WWWL), SizeIs(1));
    const int width = view.Statuses(KVE_Status_WWWL)[0].As<KVS_Status_WWWL>().windowWidth;
    EXPECT_NE(width, 1000);
    for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(WidthOf(view, plane), width);

    // The action bound to the wheel also serves a drag with the middle button. This one runs in
    // the third pane, and its 50 pixels upwards multiply the scale by 1.1.
    view.Drag({600, 100}, {600, 50}, MouseButton::Middle);
    ASSERT_THAT(view.Statuses(KVE_Status_CameraProperty), SizeIs(1));
    const Status report = view.Statuses(KVE_Status_CameraProperty)[0];
    EXPECT_EQ(report.SecondAs<KVS_Status_SubView>().subView, 2);
    EXPECT_DOUBLE_EQ(CameraOf(view, 2).extra[2], 32 * 1.1);
    EXPECT_DOUBLE_EQ(CameraOf(view, 0).extra[2], 32);

    const auto camera = report.As<KVS_Status_CameraProperty>();
    // The reported camera of plane 2 is given to plane 0. Its scale is taken over, while the plane
    // still has to pass through the crosshair.
    KV_SetSubViewCamera(view, 0, &camera);
    EXPECT_DOUBLE_EQ(CameraOf(view, 0).extra[2], 32 * 1.1);
    ExpectPlanesOnCrosshair(view);

    view.DoubleClick({50, 50}, MouseButton::Right);
    EXPECT_THAT(view.Statuses(KVE_Status_MouseDBClick), SizeIs(1));
}

TEST_F(MPR, TheFourthQuarterShowsTheVolumeInItsLayoutOnly) {
    View view = Show(CtPhantom(), KV_CreateVRMPR, kSquare);
    // The variable starts with a layout that is not expected, so that a call without an answer
    // would be noticed.
    KVE_Layout layout = KVEFusion2x2;
    // A browser layout is not accepted here, and the view goes on answering the layout it had.
    KV_SetLayout(view, KVEBrowser2x2);
    KV_GetLayout(view, layout);
    EXPECT_EQ(layout, KVEBrowser1x1);
    KV_SetWWWL(view, 1500, 700);
    // Kept for the end of the test, where returning to three planes in a row has to give the same
    // picture.
    const Picture row = view.Capture();

    KV_SetLayout(view, KVEOrthoMPR2x2);
    EXPECT_EQ(view.WindowLevel(), std::pair(1500, 700));
    // Captures leave out the selection boxes, so the screen equals a capture only while they are
    // hidden.
    KV_ShowSelectionBox(view, false);
    const Picture screen = view.Screen();
    EXPECT_GT(screen.Crop(kVolumeQuarter).Find(Bright(60)).area, 1000);
    EXPECT_EQ(view.Capture().Difference(screen), 0);
    KVS_CaptureView capture;
    KV_CaptureView(view, KVECaptureWholeView, &capture);
    EXPECT_EQ(capture.count, 4);
    // The pixels of a capture belong to the caller, who frees them with delete[].
    delete[] capture.pixel;

    // Captures, also refused ones, leave the frames hidden, and with them the stepping that they gate.
    EXPECT_EQ(view.Capture(KVECaptureWholeView, {64, 64}), Picture());
    EXPECT_GT(view.Capture(KVECaptureSelectedPane).width, 0);
    EXPECT_EQ(view.Screen(), screen);
    const double position = PositionOf(view, 0);
    KV_MoveToNextSlice(view);
    EXPECT_EQ(PositionOf(view, 0), position);

    KV_SetLayout(view, KVEOrthoMPR1x3);
    EXPECT_EQ(view.Capture().Difference(row), 0);
}

TEST_F(MPR, WhileTheVolumeIsSelectedThePlanesRest) {
    View view = ShowWithVolume(KV_CreateVRMPR);
    view.Click(kOnVolume);
    // With the volume selected even the query for a plane's position goes unanswered, hence the
    // helper's -1.
    EXPECT_EQ(PositionOf(view, 0), -1);
    KV_MoveToNextSlice(view);
    KV_FlipX(view);
    EXPECT_THAT(view.CaptureTurntable(), SizeIs(36));
    EXPECT_EQ(view.Capture(KVECaptureTurntable, {8192, 8192}), Picture());
    EXPECT_EQ(view.Capture(KVECaptureSelectedPane), view.Capture().Crop(kVolumeQuarter));

    // Selecting a plane again makes the planes answer. Position 21 and the direction along y then
    // show that the step and the flip above did nothing.
    view.Click({220, 20});
    EXPECT_THAT(Selections(view), ElementsAre(3, 1));
    EXPECT_EQ(PositionOf(view, 0), 21);
    EXPECT_THAT(DirectionOf(view, 0), IsNear({0, 1, 0}));
    EXPECT_EQ(view.Capture(KVECaptureSelectedPane), view.Capture().Crop({150, 0, 301, 150}));

    // A drag stays with its plane, also over the volume.
    view.Drag({220, 75}, kOnVolume);
    // The drag starts at y = 20, and the lower edge of the sagittal pane lies near y = -4. A value
    // below -10 is therefore reached only if the drag goes on outside its own pane.
    EXPECT_LT(FrameOf(view).origin.y, -10);
}

TEST_F(MPR, TheVolumeFollowsTheWindowOnlyWhenAskedAndAlwaysLeadsIt) {
    for (const bool synchronous : {false, true}) {
        UseMPRSettings(synchronous ? "SynchronousWWWL=true" : "");
        View view = Show(CtPhantom(), KV_CreateVRMPR, kSquare);
        KV_SetMPRViewMouseAction(view, KVERightMouseButton, KVMPRMouseAction_WWWL);
        KV_SetLayout(view, KVEOrthoMPR2x2);
        KV_SetWWWL(view, 300, 40);
        // Without the setting the volume keeps the width of 1000 with which it started.
        EXPECT_EQ(WidthOf(view, 3), synchronous ? 300 : 1000);
        view.Drag(kOnVolume, {260, 220}, MouseButton::Right);
        // A drag over the volume changes the planes in both cases, and they end on the same width
        // as the volume.
        EXPECT_NE(WidthOf(view, 1), 300);
        EXPECT_EQ(WidthOf(view, 1), WidthOf(view, 3));
    }
}

TEST_F(MPR, MaximizingFillsTheViewWithTheSelectedPlane) {
    View view = ShowMPR();
    Select(view, 2);
    const Picture before = view.Capture();
    KVS_RECT rect{};
    KV_MaximizeSelectedView(view, true, &rect);
    // The rectangle tells where the pane lay in the layout before it was enlarged.
    EXPECT_EQ(rect.x, 2 * kPane);
    EXPECT_EQ(view.Capture(KVECaptureSelectedPane), view.Capture());
    // The coronal plane measures 64 by 40 mm. In a view 768 wide and 256 high its height is the
    // limit, so it becomes 256 * 64 / 40, about 410 pixels wide.
    EXPECT_NEAR(view.Capture().Find(Bright(100)).bounds.Width(), kPane * 64 / 40, 2);
    KV_MaximizeSelectedView(view, false, &rect);
    EXPECT_EQ(view.Capture().Difference(before), 0);

    KV_SetLayout(view, KVEOrthoMPR2x2);
    KV_MaximizeSelectedView(view, true, &rect);
    // In the 2x2 layout the selected pane stays at half of the 768 pixels.
    EXPECT_EQ(view.Capture(KVECaptureSelectedPane).width, 3 * kPane / 2);
}

TEST_F(MPR, TheVolumeTurnsByItselfOrByTheCineAndTheTwoKindsAreNotMixedUp) {
    View still = ShowWithVolume(KV_CreateVRMPR);
    EXPECT_EQ(DegreesOfTick(still), 0);
    KV_SetCineParam(still, KVECineVRAboutHorizontal, {.vr = {0, 20, 10}});
    KV_CineStart(still);
    // The three cine values are start, end and step in degrees, so a tick turns the volume by 10.
    EXPECT_NEAR(DegreesOfTick(still), 10, 1e-6);
    // The viewing direction keeps an x of 0, as it must when the turn is about the horizontal
    // axis.
    EXPECT_NEAR(Pane(still, 3).GetPlaneFrame().GetCol(2).x, 0, 1e-9);
    // Four more ticks go well past the end at 20 degrees, and the finish must still be reported
    // exactly once.
    clock.Advance(4 * 33);
    EXPECT_THAT(still.Statuses(KVE_Status_CineFinished), SizeIs(1));
    KV_RemoveView(still);

    View turning = Show(CtPhantom(), KV_CreateOrthoMPR, kSquare);
    // This kind of view makes its volume pane only when the layout asks for it, and then turns it
    // by 5 degrees a tick without a cine.
    EXPECT_EQ(dynamic_cast<CKeloViewMPR&>(turning.Object()).GetSubView(3), nullptr);
    KV_SetLayout(turning, KVEOrthoMPR2x2);
    EXPECT_NEAR(DegreesOfTick(turning), 5, 1e-6);
    KV_SetSeries(turning, Load(PetPhantom()));
    EXPECT_NEAR(DegreesOfTick(turning), 5, 1e-6);
}

TEST_F(MPR, TheCineSweepsTheSelectedPlaneAndLeavesItOnTheCrosshair) {
    View view = ShowMPR();
    KV_SetCineParam(view, KVECineMPRSlice, {.mprSlice = {1, 39, 4}});
    KV_CineStart(view);
    for (const int slice : {2, 4, 6}) {
        clock.Advance(33);
        // The sweep starts at position 1 and steps by 4 mm, so the ticks show 5, 9 and 13. These
        // are the middles of slices 2, 4 and 6.
        EXPECT_NEAR(view.Screen().Grey(40, 180), 50 * slice * 0.255, 1);
    }
    // The crosshair is moved while the cine has the plane elsewhere. Stopping must put the plane
    // back on the crosshair's present place.
    KV_SetSlicePosition(view, 0, 30);
    KV_CineStop(view);
    ExpectPlanesOnCrosshair(view);

    KV_CineStart(view);
    // The series is replaced while the cine runs, and the next tick must not carry the plane off
    // the new crosshair.
    KV_SetSeries(view, Load(MrPhantom()));
    clock.Advance(33);
    ExpectPlanesOnCrosshair(view);
}

TEST_F(MPR, WithoutDataOrAPlaneNothingAnswers) {
    View view = Open(KV_CreateOrthoMPR);
    // The camera struct starts zeroed, so a scale of 0 means that the call left it untouched.
    const auto poke = [&](int plane) {
        KV_SetSlicePosition(view, plane, 3);
        EXPECT_EQ(PositionOf(view, plane), -1);
        EXPECT_EQ(CameraOf(view, plane).extra[2], 0);
    };
    KV_SetLayout(view, KVEOrthoMPR2x2);
    KV_SetSlabThickness(view, 4);
    KV_MoveToNextSlice(view);
    view.Drag({20, 20}, {40, 40});
    poke(0);

    KV_SetSeries(view, Load(CtPhantom()));
    // Indexes just outside 0 to 2 and the smallest integer must be ignored, and the crosshair must
    // not move.
    for (const int plane : {-1, 3, INT_MIN}) poke(plane);
    ExpectPlanesOnCrosshair(view);

    KV_ClearViewData(view);
    poke(1);
    // Lets pending ticks run on a view that has lost its data before the picture is checked to be
    // black all over.
    clock.Advance(100);
    EXPECT_EQ(view.Capture().Find(Near({0, 0, 0}, 0)).area, kViewSize.width * kViewSize.height);

    KV_SetSeries(view, Load(ScoutPhantom()));
    view.Drag({20, 20}, {40, 40});
    view.Key(windowing::kKeyEnd);
    EXPECT_GT(view.Capture().Find(Bright(100)).area, 0);
}

TEST_F(MPR, AHostMayTakeAnythingAwayFromInsideACallback) {
    // The callback cannot capture, so the change to make reaches it through this static pointer.
    static void (*answer)(int);
    for (const auto change : {KV_ClearViewData, KV_RemoveView, KV_ResetView, +[](int) { KV_RemoveAll(); },
                              +[](int view) { KV_SetLayout(view, KVEOrthoMPR3x1); }}) {
        for (const Point from : {Point{5, 5}, kOnVolume}) {
            View view = ShowWithVolume(KV_CreateVRMPR);
            KV_SetStatusNotifyCallBack(view, [](KVE_StatusNotify, int id, uint64_t, uint64_t) {
                // The pointer is cleared before the call, because the change may send reports of
                // its own and would otherwise be run again from inside itself.
                if (const auto once = std::exchange(answer, nullptr)) once(id);
            });
            // Entering a plane is reported too. Moving there before the change is armed leaves it
            // to the press, while over the volume the move itself is the trigger.
            if (from != kOnVolume) view.MoveTo(from);
            answer = change;
            from == kOnVolume ? view.MoveTo(from) : view.Press();
            // A null pointer proves that the callback ran during the event, so the view really was
            // changed from within it.
            EXPECT_EQ(answer, nullptr);
            KV_RemoveAll();
        }
    }
}

TEST_F(MPR, EveryPaneHasTheShippedTextsAndPETIsInSUV) {
    // The shipped settings replace those of the fixture and have to be in place before the view
    // opens.
    UseShippedSettings();
    View view = Show(PetPhantom(), KV_CreateVRMPR, {600, 600});
    KV_SetLayout(view, KVEOrthoMPR2x2);
    KVE_PixelWWWLUnit unit = KVEPixelUnitBase;
    KV_GetPixelUnit(view, unit);
    EXPECT_EQ(unit, KVEPixelUnitSUVbw);

    const Picture with = view.Capture();
    KV_HideOverlay(view);
    const Picture without = view.Capture();
    for (int pane = 0; pane < 4; ++pane) {
        const Rect rect = Pane(view, pane).GetRectInWindow();
        // Hiding the overlay must change each of the four panes, so each of them had text to lose.
        EXPECT_NE(with.Crop(rect), without.Crop(rect)) << "pane " << pane;
    }
}

}  // namespace
