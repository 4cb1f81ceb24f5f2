// The crosshair of an MPR view: where it puts the planes, how it looks, and how the mouse moves it.
#include "mpr_fixture.h"

namespace {

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;
using Crosshair = MPRTest;

// The axial and the coronal plane are 64 mm wide and fill a pane of 256 pixels, so 64 / 256 =
// 0.25.
constexpr double kPixel = 0.25;  // millimetres, in the axial and the coronal plane

// Only the axes are turned and the origin stays as given, so the result is orthonormal whatever
// the angle.
Frame Turned(Vec3 axis, double degrees, Vec3 origin) {
    const auto turn = [&](Vec3 v) { return Rotated(v, axis, Radians(degrees)); };
    return {origin, turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1})};
}

// An expected frame may be written with its origin alone, because the axes of Frame default to the
// unit vectors.
void ExpectFrame(const Frame& actual, const Frame& expected) {
    EXPECT_THAT(actual.origin, IsNear(expected.origin, 1e-6));
    EXPECT_THAT(actual.x, IsNear(expected.x, 1e-6));
    EXPECT_THAT(actual.y, IsNear(expected.y, 1e-6));
    EXPECT_THAT(actual.z, IsNear(expected.z, 1e-6));
}

TEST_F(Crosshair, StartsOnTheMiddleSliceAndMeasuresFromTheBoundaries) {
    View view = ShowMPR();
    ExpectFrame(FrameOf(view), {kStart});
    // The planes are axial, sagittal and coronal in this order. In the coordinates of the
    // crosshair they look along y, x and z.
    const double extents[] = {40, 64, 48}, positions[] = {21, 32, 24};
    for (int plane = 0; plane < 3; ++plane) {
        // Starting from -1 makes a call that answers nothing fail the comparison.
        double low = -1, high = -1;
        KV_GetSliceRange(view, plane, low, high);
        EXPECT_EQ(std::pair(low, high), std::pair(0.0, extents[plane]));
        // Positions count in millimetres from the boundary of the data. The axial slices are 2 mm
        // thick, so 21 is the middle of slice 10: 10 * 2 + 1.
        EXPECT_DOUBLE_EQ(PositionOf(view, plane), positions[plane]);
    }
    double thickest = 0;
    KV_GetSlabThicknessMax(view, thickest);
    EXPECT_DOUBLE_EQ(thickest, 21);

    // The sagittal range of 64 mm is centred on x = 0, so position 50 is x = 50 - 32 = 18, and the
    // other two coordinates stay.
    KV_SetSlicePosition(view, 1, 50);
    ASSERT_THAT(view.Statuses(KVE_Status_MPRCoordinate), SizeIs(1));
    const auto reported = view.Statuses(KVE_Status_MPRCoordinate)[0].As<KVS_Status_MPRCoordinate>();
    ExpectFrame({Vec3::From(reported.origin), Vec3::From(reported.axisX), Vec3::From(reported.axisY),
                 Vec3::From(reported.axisZ)},
                {{18, 20, 0}});
    ExpectPlanesOnCrosshair(view);

    // The setting is changed before the next view is opened, and that view then starts at the
    // coordinate origin instead of on the middle slice.
    UseMPRSettings("DefalutOrigin=true");
    ExpectFrame(FrameOf(ShowMPR()), {});
}

TEST_F(Crosshair, AClickBringsAllPlanesThroughOneSpotUnmirroredHoweverThePatientWasScanned) {
    constexpr Vec3 kSpot{14, -10, 8};  // left, anterior and towards the head
    struct Scan {
        const char* position;
        Vec3 rows, columns;
    };
    for (const auto& [position, rows, columns] : {Scan{"HFS", {1, 0, 0}, {0, 1, 0}},
                                                  {"FFS", {1, 0, 0}, {0, 1, 0}},
                                                  {"HFP", {-1, 0, 0}, {0, -1, 0}},
                                                  {"FFDL", {0, -1, 0}, {1, 0, 0}},
                                                  {"HFS", {0, 1, 0}, {0, 0, -1}}}) {
        SCOPED_TRACE(testing::Message() << position << " rows " << rows.x << rows.y);
        Phantom scan = CtPhantom();
        scan.patientPosition = position;
        scan.rowDirection = rows;
        scan.columnDirection = columns;
        // A cube of 32 voxels at 2 mm measures 64 mm along each side, so all three planes share
        // the scale kPixel that the pixel helper below assumes.
        scan.columns = scan.rows = scan.slices = 32;
        scan.spacing = {2, 2, 2};
        scan.CenterOn({});
        // The ball is placed in patient coordinates, so the scan direction changes how it is
        // stored but not where it has to appear.
        scan.value = [&](const Voxel& v) { return Distance(v.patient, kSpot) < 4 ? 2000 : 0; };
        View view = ShowMPR(scan);

        // As a radiologist sees them, in millimetres right of and below the middle of each plane.
        const auto pixel = [](double right, double down) {
            return Point{int(kPane / 2 + right / kPixel), int(kPane / 2 + down / kPixel)};
        };
        const Point spots[] = {pixel(kSpot.x, kSpot.y), pixel(kSpot.y, -kSpot.z), pixel(kSpot.x, -kSpot.z)};
        // The first drag takes the crosshair's centre from the middle of the axial plane to the
        // spot, at pixel (184, 88), which settles two of the three coordinates.
        view.Drag(pixel(0, 0), spots[0]);
        // The sagittal plane must be selected first, since a press in an unselected plane does no
        // more than select it.
        Select(view, 1);
        // The crosshair already stands at the spot's column here, so this drag is purely vertical,
        // from 128 to 96, and settles the remaining coordinate.
        view.Drag({kPane + spots[1].x, kPane / 2}, {kPane + spots[1].x, spots[1].y});
        for (int plane = 0; plane < 3; ++plane) {
            const Blob spot = PaneOf(view, plane).Find(Bright());
            EXPECT_NEAR(spot.x, spots[plane].x, 1.5) << "plane " << plane;
            EXPECT_NEAR(spot.y, spots[plane].y, 1.5) << "plane " << plane;
            // The ball is 8 mm across. A section wider than 6 mm means that the plane passes
            // within about 2.6 mm of its centre, the root of 16 - 9.
            EXPECT_GT(spot.bounds.Width() * kPixel, 6) << "plane " << plane << " misses the middle";
        }
    }
}

TEST_F(Crosshair, TheMouseFetchesItDragsItsCentreOrShiftsOneTrace) {
    struct Case {
        const char* settings;
        Vec3 from, to, origin;
        size_t reports;
    };
    constexpr Vec3 kAway{-22, 20, -18}, kTo{10, 20, -6};
    for (const auto& [settings, from, to, origin, reports] : {
             Case{"", kAway, kTo, kTo, 2},
             {"", {26, 20, 3}, kTo, {0, 20, -6}, 1},
             {"", {-3, 20, 26}, kTo, {10, 20, 0}, 1},
             {"MouseLeftBtnDownFixPos=false", {19.5, 20, 0}, kTo, kTo, 1},
             {"MouseLeftBtnDownFixPos=false", kAway, kTo, kStart, 0},
             {"MouseLeftBtnDownFixPos=false", {-26, 20, 0}, kTo, kStart, 0},  // the negative half
             {"MouseLeftBtnDownFixPos=false\nMoveAxes=false", {26, 20, 0}, kTo, kStart, 0},
         }) {
        SCOPED_TRACE(testing::Message() << settings << " from " << from.x << ", " << from.z);
        UseMPRSettings(settings);
        View view = ShowMPR();
        // The coronal camera is kept to show that it does not pan sideways when the crosshair's x
        // changes in the axial plane.
        const KVS_Status_CameraProperty coronal = CameraOf(view, 2);
        view.Drag(At(view, 0, from), At(view, 0, to));
        // Mouse positions are whole pixels, so the origin can only be met to within one pixel.
        EXPECT_THAT(FrameOf(view).origin, IsNear(origin, kPixel));
        EXPECT_THAT(view.Statuses(KVE_Status_MPRCoordinate), SizeIs(reports));
        ExpectPlanesOnCrosshair(view);
        EXPECT_NEAR(CameraOf(view, 2).focalPoint[0], coronal.focalPoint[0], 1e-9)
            << "it panned another plane";
    }
}

TEST_F(Crosshair, AHeldCrosshairKeepsTheToolOffAndAHiddenOneLeavesItTheMouse) {
    View view = ShowMPR();
    KV_SetMPRViewMouseAction(view, KVELeftMouseButton, KVMPRMouseAction_WWWL);
    // The press lands on the crosshair's centre, so the crosshair takes the drag and the window
    // keeps its 1000 and 500.
    view.Drag({128, 128}, {150, 100});
    EXPECT_EQ(view.WindowLevel(), std::pair(1000, 500));

    const Frame moved = FrameOf(view);
    KV_SetMPRAxisVisibility(view, false);
    EXPECT_EQ(view.Capture().Find(Colored()).area, 0);
    // This drag starts exactly where the first one left the centre. While hidden, the crosshair
    // must not catch it, so the tool gets it and the frame stays.
    view.Drag({150, 100}, {170, 80});
    EXPECT_NE(view.WindowLevel(), std::pair(1000, 500));
    ExpectFrame(FrameOf(view), moved);

    // Hiding only stops the crosshair from catching the mouse. The action that is meant to move
    // the origin still does.
    KV_SetMPRViewMouseAction(view, KVELeftMouseButton, KVEMPRMouseAction_MoveOrigin);
    view.Click(At(view, 0, {-20, 20, -20}));
    EXPECT_THAT(FrameOf(view).origin, IsNear({-20, 20, -20}, kPixel));
}

TEST_F(Crosshair, DraggingUpTurnsItAboutTheViewingDirectionAndLeavesThatPicture) {
    for (int plane = 0; plane < 3; ++plane) {
        View view = ShowMPR();
        KV_SetMPRViewMouseAction(view, KVELeftMouseButton, KVEMPRMouseAction_RotateAxis);
        // Plane 0 is selected from the start, and a click in a selected plane could do more than
        // select.
        if (plane != 0) Select(view, plane);
        const KVS_Status_CameraProperty camera = CameraOf(view, plane);
        view.Drag({plane * kPane + 40, 200}, {plane * kPane + 40, 190});

        // Ten pixels upwards turn the frame by 35 / 30, about 1.17 degrees, in the negative sense
        // around the direction in which the plane looks.
        ExpectFrame(FrameOf(view), Turned(DirectionOf(view, plane), -35.0 / 30, kStart));
        EXPECT_THAT(view.Statuses(KVE_Status_MPRCoordinate), SizeIs(1));
        ExpectPlanesOnCrosshair(view);
        // Setting the origin it already has makes the planes follow the frame once more. The
        // view-up vector must still be the old one, so the picture in which the user dragged does
        // not turn.
        KV_SetMPROriginPosition(view, &kStart.x);
        EXPECT_THAT(Vec3::From(CameraOf(view, plane).viewUp), IsNear(Vec3::From(camera.viewUp), 1e-9));
    }
}

// In these cases a perpendicular pair of axes is kept and the third rebuilt from it. With y = (1,
// 1, 0) and z = (0, 0, 1), x becomes their cross product (h, -h, 0). If no two are perpendicular,
// x is kept and y gives way.
TEST_F(Crosshair, AFrameFromTheHostIsMadeOrthonormalAndRightHanded) {
    const double h = std::sqrt(0.5);
    const Vec3 o{1, 22, 3};
    const Frame thirty = Turned({0, 1, 0}, 30, o);
    View view = ShowMPR();
    for (const auto& [given, taken] : std::initializer_list<std::pair<Frame, Frame>>{
             {thirty, thirty},
             {{o, {2, 0, 0}, {0, 3, 0}, {1, 1, 1}}, {o}},
             {{o, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}}, {o, {h, -h, 0}, {h, h, 0}, {0, 0, 1}}},
             {{o, {1, 0, 0}, {1, 1, 1}, {0, 0, 1}}, {o}},
             {{o, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, {o}},
             {{o, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}}, {o}},
         }) {
        // The call writes the corrected axes back into the caller's arrays, so both that answer
        // and the view's own frame are checked.
        ExpectFrame(SetFrame(view, given), taken);
        ExpectFrame(FrameOf(view), taken);
        ExpectPlanesOnCrosshair(view);
    }

    const double nan = std::nan("");
    // Axes that are all zero or all parallel span no frame, and an origin that is not a number has
    // no place. Each is refused as a whole, so the last accepted frame must survive, as it must
    // the two calls below.
    for (const Frame& refused : {Frame{o, {}, {}, {}}, {o, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {{nan, 0, 0}}}) {
        SetFrame(view, refused);
    }
    KV_SetMPROriginPosition(view, std::array{0.0, 1e300, 0.0}.data());
    KV_SetSlicePosition(view, 0, nan);
    ExpectFrame(FrameOf(view), {o});
}

TEST_F(Crosshair, AnObliquePlaneShowsTheValuesAlongItsTrace) {
    Phantom ramp = CtPhantom();
    ramp.value = [](const Voxel& v) { return 500 + 20 * v.patient.x; };
    View view = ShowMPR(ramp);
    SetFrame(view, Turned({0, 1, 0}, 30, kStart));
    // The sagittal plane now looks along the turned x and runs along the turned z, which gains half in x.
    const Point point = At(view, 1, kStart + FrameOf(view).z * 16 + Vec3{0, 6, 0});
    // Sixteen millimetres along an axis turned by 30 degrees gain 8 in x, so the value is 660. The
    // window from 0 to 1000 maps that to grey 168. The 6 mm in y do not change the value but keep
    // the pixel off the trace.
    EXPECT_NEAR(view.Capture().Grey(point.x, point.y), (500 + 20 * 8) * 0.255, 1.5);
}

TEST_F(Crosshair, EachPlaneIsTracedInItsOwnColourEvenWhenAllStartedAlike) {
    UseSettings("[MPR]\nAxesColorX=255,255,0\nAxesColorY=255,255,0\nAxesColorZ=255,255,0");
    Phantom dark = CtPhantom();
    dark.value = [](const Voxel&) { return 0; };
    View view = ShowMPR(dark);
    // The value 7 is not one of the named planes. The colour lands on XY, which is why the query
    // below finds red there.
    KV_SetMPRCutPlaneColor(view, static_cast<KVE_MPRCutPlane>(7), {255, 0, 0});
    KV_SetMPRCutPlaneColor(view, KVEMPRCutPlaneYZ, {0, 255, 0});
    KV_SetMPRCutPlaneColor(view, KVEMPRCutPlaneXZ, {0, 0, 255});
    KVS_MPR_AxisViewStyle color{};
    KV_GetMPRCutPlaneColor(view, KVEMPRCutPlaneXY, color);
    EXPECT_EQ((Rgb{color.r, color.g, color.b}), kCoronal);

    // An origin away from the middle makes sure that the traces are found where the crosshair is,
    // not merely at the centre of each pane.
    const Vec3 origin{6, 18, -4};
    KV_SetMPROriginPosition(view, &origin.x);
    const std::pair<Rgb, Rgb> acrossAndDown[] = {
        {kCoronal, kSagittal}, {kAxial, kCoronal}, {kAxial, kSagittal}};
    for (int plane = 0; plane < 3; ++plane) {
        const Picture pane = PaneOf(view, plane);
        const Point centre = At(view, plane, origin);
        EXPECT_NEAR(pane.Find(Near(acrossAndDown[plane].first, 150)).y, centre.y + 0.5, 1) << plane;
        // At answers in window pixels while the pane was cropped to start at 0, hence the
        // remainder.
        EXPECT_NEAR(pane.Find(Near(acrossAndDown[plane].second, 150)).x, centre.x % kPane + 0.5, 1) << plane;
    }
}

TEST_F(Crosshair, ASettingHidesItInTheSelectedPlane) {
    UseMPRSettings("SelectedViewAxesVisible=false");
    View view = ShowMPR();
    EXPECT_EQ(PaneOf(view, 0).Find(Colored()).area, 0);
    EXPECT_GT(PaneOf(view, 1).Find(Colored()).area, 0);
}

TEST_F(Crosshair, ASlabIsProjectedAndOutlinedUntilAResize) {
    View view = ShowMPR();
    const Picture thin = view.Capture();
    KV_SetSlabThickness(view, 10);
    for (const auto& [mode, value] :
         {std::pair{KVESlabMinimum, 400}, {KVESlabMean, 500}, {KVESlabMaximum, 600}}) {
        KV_SetSlabStatisticMode(view, mode);
        // The slices differ by 50. Ten millimetres around slice 10, which holds 500, reach from
        // slice 8 to slice 12, so the three modes give 400, 500 and 600.
        EXPECT_NEAR(view.Capture().Grey(40, 180), value * 0.255, 1);
    }
    // Only the trace that runs down crosses the top 20 rows. Its outline is as wide as the slab:
    // 10 / 0.25 = 40 pixels, plus one for the line.
    EXPECT_NEAR(PaneOf(view, 0).Crop({0, 0, kPane, 20}).Find(Colored()).bounds.Width(), 10 / kPixel + 1, 1);
    double thickness = 0;
    KV_SetSlabThickness(view, std::nan(""));
    KV_GetSlabThickness(view, thickness);
    EXPECT_EQ(thickness, 10);

    SetFrame(view, Turned({1, 0, 0}, 20, {3, 10, 3}));
    KV_MoveView(view, 0, 0, 300, 200);
    // The second resize restores the first size so that the pictures can be compared.
    KV_MoveView(view, 0, 0, 3 * kPane, kPane);
    KV_GetSlabThickness(view, thickness);
    EXPECT_EQ(thickness, 0);
    KV_SetSlabStatisticMode(view, KVESlabMaximum);
    // The picture equals the first one although the crosshair was moved and tilted, so the resize
    // resets the frame as well. With no thickness the maximum mode changes nothing.
    EXPECT_EQ(view.Capture().Difference(thin), 0);
}

TEST_F(Crosshair, FlipsOutlastItsMovesAndTheMenusResetKeepsThePlanesOnIt) {
    constexpr int kResetView = 1009, kFlipX = 1025;
    View view = ShowMPR();
    KV_FlipX(view);
    EXPECT_THAT(DirectionOf(view, 1), IsNear({-1, 0, 0})) << "only the selected plane flips";
    SetFrame(view, {kStart});
    // A flip reverses the direction in which a plane looks, and the new frame must not undo that.
    EXPECT_THAT(DirectionOf(view, 0), IsNear({0, -1, 0}));

    // Unlike KV_FlipX, the menu's flip also reaches the sagittal plane, which is not selected: its
    // direction changes from minus x to plus x.
    ASSERT_TRUE(view.ChooseFromMenu({50, 50}, kFlipX));
    const Frame turned = SetFrame(view, Turned({0, 1, 0}, 30, {5, 12, -3}));
    EXPECT_THAT(DirectionOf(view, 1), IsNear(turned.x));

    ASSERT_TRUE(view.ChooseFromMenu({50, 50}, kResetView));
    // The menu's reset takes the flip back but keeps the turned frame, while KV_ResetView below
    // also returns the frame to its start.
    EXPECT_THAT(DirectionOf(view, 1), IsNear(-turned.x));
    ExpectPlanesOnCrosshair(view);
    KV_ResetView(view);
    ExpectFrame(FrameOf(view), {kStart});
    ExpectPlanesOnCrosshair(view);
}

TEST_F(Crosshair, FollowsAPointROI) {
    // With this setting a plain click far from the crosshair does not fetch it, so only the point
    // ROI can have moved it.
    UseMPRSettings("MouseLeftBtnDownFixPos=false");
    View view = ShowMPR();
    KV_CreateROI(view, KVEROIPoint);
    view.Click(At(view, 0, {-22, 20, -18}));
    EXPECT_THAT(FrameOf(view).origin, IsNear({-22, 20, -18}, kPixel));
    EXPECT_THAT(view.Statuses(KVE_Status_MPRCoordinate), testing::Not(IsEmpty()));
    ExpectPlanesOnCrosshair(view);
}

}  // namespace
