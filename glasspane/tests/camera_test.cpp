/*
 * Sends view commands to a pane and compares where a marker ball appears, the letters at the edges
 * and the camera record with values worked out by hand. Each test loads a synthetic series, sends
 * commands and then searches the picture or converts points between pixels and world. Pixel
 * positions from these calls count upwards, so a positive second number in an expected offset
 * means higher. A pane keeps its state between commands, hence the resets and repeated scale
 * settings between cases.
 */
#include "test_pane.h"

namespace glasspane::test {
namespace {

struct Acquisition {
    Vec3 row, column;
    KVE_ViewOrientation orientation;
};
// The second entry reverses both directions of the first, yet the labels expected for it are the
// same, so the view has to follow the patient and not the stored rows.
constexpr Acquisition kAcquisitions[] = {
    {{1, 0, 0}, {0, 1, 0}, KVEAxial},     {{-1, 0, 0}, {0, -1, 0}, KVEAxial},
    {{0, 1, 0}, {0, 0, -1}, KVESagittal}, {{1, 0, 0}, {0, 0, -1}, KVECoronal},
    {{0, 0, 1}, {-1, 0, 0}, KVECoronal},
};

class Convention : public testing::TestWithParam<const char*> {};

TEST_P(Convention, AMarkerLeftFrontAndHeadwardIsWhereARadiologistLooksForIt) {
    constexpr double kLeft = 6, kFront = 4, kHead = 2;
    // Indexed by KVE_ViewOrientation further down, so the entries must stay in the order of that
    // enumeration. Labels name the left, right, top and bottom edges in turn, and seen is in
    // millimetres from the centre.
    const struct {
        ViewCommand atSlice, atPoint;
        Vec3 seen;
        const char* labels;
    } planes[] = {{SetAxial, SetAxialAtPoint, {kLeft, kFront}, "R L A P"},
                  {SetSagittal, SetSagittalAtPoint, {-kFront, kHead}, "A P S I"},
                  {SetCoronal, SetCoronalAtPoint, {kLeft, kHead}, "R L S I"}};
    for (const Acquisition& acquisition : kAcquisitions) {
        Phantom ct = Cube(21, Ball({kLeft, -kFront, kHead}, 2));
        ct.patientPosition = GetParam();
        ct.rowDirection = acquisition.row;
        ct.columnDirection = acquisition.column;
        ct.CenterOn({});
        TestPane pane(ct.LoadSeries(), 63, 63);
        EXPECT_EQ(pane.Answers(GetOrientation).PopInt(), acquisition.orientation);
        // It opens on the first image, in the plane of the images.
        EXPECT_EQ(pane.Labels(), planes[acquisition.orientation].labels);
        EXPECT_EQ(pane.Answers(GetSliceIndex).PopInt(), 0);
        // The marker lies 2, 6 and 4 mm off the three central planes, and a 30 mm slab spans the
        // whole 21 mm cube, so it shows in each of them.
        pane.Send(SetSlabThickness, 30.0);
        for (const auto& plane : planes) {
            const auto check = [&](const char* how) {
                SCOPED_TRACE(testing::Message() << how << ", " << plane.labels);
                pane.SetPixelSize(0.5);
                // Half a millimetre a pixel doubles the offset: in the axial plane {6, 4} leads to
                // pixel (43, 39).
                EXPECT_TRUE(IsNear(pane.Find(), Vec3{31, 31} + plane.seen * 2, 0.3));
                EXPECT_EQ(pane.Labels(), plane.labels);
            };
            // The preceding plane ended in volume rendering, so the pane has to go back to slices
            // first.
            pane.Send(SetRenderTypeGeneral);
            pane.Send(plane.atSlice);
            check("slice");
            pane.Send(plane.atPoint, 0.0, 0.0, 0.0);
            check("plane");
            pane.Send(EnterVolumeRendering);
            for (const KVE_VRMode mode : {KVEVRMaximumIntensity, KVEVRComposite}) {
                pane.Send(SetVRMode, mode);
                EXPECT_TRUE(IsNear(pane.Find(Bright(30)), Vec3{31, 31} + plane.seen * 2, 0.3))
                    << plane.labels;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PatientPosition, Convention,
                         testing::Values("HFS", "HFP", "HFDR", "HFDL", "FFS", "FFP", "FFDR", "FFDL"),
                         [](const auto& test) { return test.param; });

TEST(Camera, EachMoveTakesThePictureItsWay) {
    // The marker starts 8 pixels right of the centre and 4 above, and 6 mm nearer than the focal point.
    const SeriesRef series = Cube(31, Ball({8, -6, 4}, 2)).LoadSeries();
    // Pan moves the camera, so 3, -5 takes the marker from (8, 4) to (5, 9). A zoom factor below
    // one magnifies. Rotate turns the picture counterclockwise: 30 degrees give x = 8 cos 30 - 4
    // sin 30 = 4.93 and two letters an edge, while 5 degrees keep one letter. A quarter turn about
    // the up axis brings the 6 mm of depth into x, and one about the right axis brings it into y
    // as -6.
    const struct {
        std::function<void(TestPane&)> move;
        Vec3 seen;
        const char* labels;
    } cases[] = {
        {[](TestPane& p) { p.Send(Pan, 3.0, -5.0); }, {5, 9}, "R L S I"},
        {[](TestPane& p) { p.Send(Zoom, 0.5); }, {16, 8}, "R L S I"},
        {[](TestPane& p) { p.Send(Rotate, Radians(90)); }, {-4, 8}, "S I L R"},
        {[](TestPane& p) { p.Send(Rotate, Radians(30)); }, {4.93, 7.46}, "RS LI SL IR"},
        {[](TestPane& p) { p.Send(Rotate, Radians(5)); }, {7.62, 4.68}, "R L S I"},
        {[](TestPane& p) { p.Send(FlipX); }, {-8, 4}, "L R S I"},
        {[](TestPane& p) { p.Send(FlipY); }, {8, -4}, "R L I S"},
        {[](TestPane& p) { p.Send(Rotate3D, 90.0, 0.0); }, {6, 4}, "P A S I"},
        {[](TestPane& p) { p.Send(TurnAboutUp, 90); }, {6, 4}, "P A S I"},
        {[](TestPane& p) { p.Send(WheelTurn, 90.0); }, {6, 4}, "P A S I"},
        {[](TestPane& p) { p.Send(Rotate3D, 0.0, 90.0); }, {8, -6}, "R L P A"},
        {[](TestPane& p) { p.Send(TurnAboutRight, 90); }, {8, -6}, "R L P A"},
    };
    TestPane pane(series, 61, 61);
    pane.Send(SetCoronal);
    pane.Send(SetSlabThickness, 40.0);
    for (const auto& [move, seen, labels] : cases) {
        SCOPED_TRACE(testing::Message() << "to " << seen.x << ", " << seen.y);
        // The reset has to undo flips and turns as well as pans, or the cases would build on each
        // other.
        pane.Send(ResetView);
        pane.SetPixelSize(1);
        move(pane);
        EXPECT_TRUE(IsNear(pane.Find(), Vec3{30, 30} + seen, 0.4));
        EXPECT_EQ(pane.Labels(), labels);
    }
}

TEST(Camera, DisplayAndWorldInvertEachOtherAndAgreeWithThePicture) {
    const Vec3 marker = {3, -5, 0};
    TestPane pane(Cube(41, Ball(marker, 3)).LoadSeries(), 200, 150);
    pane.Send(SetAxial);
    // These pile up on one pane, so later ones are checked on top of earlier pans, flips and
    // sizes.
    const std::function<void()> changes[] = {
        [&] { pane.Send(Pan, 7.5, -3.0); },   [&] { pane.Send(Zoom, 0.83); },
        [&] { pane.Send(Rotate, 0.7); },      [&] { pane.Send(FlipX); },
        [&] { pane.OnWindowSize(171, 233); }, [&] { pane.Send(FlipY); },
        [&] { pane.Send(Rotate, -2.1); },     [&] { pane.Send(Pan, -11.0, 4.0); },
    };
    for (const auto& change : changes) {
        change();
        for (const Vec3 pixel : {Vec3{0, 0}, Vec3{17, 101}, Vec3{-40, 900}}) {
            const Vec3 world = pane.ToWorld(pixel.x, pixel.y);
            // Compared exactly, since 16.9999 in place of 17 would be cut to 16.
            EXPECT_EQ(pane.ToDisplay(world), pixel) << "a caller truncates it";
            EXPECT_NEAR(world.y, 0, 1e-6);
        }
        EXPECT_TRUE(IsNear(pane.Find(), pane.ToDisplay(Supine(marker)), 0.15));
        const auto [right, up] = pane.Ask<PointPairParam>(GetViewAxes);
        EXPECT_TRUE(IsNear(Vec3::From(right), Normalized(pane.ToWorld(1, 0) - pane.ToWorld(0, 0))));
        EXPECT_TRUE(IsNear(Vec3::From(up), Normalized(pane.ToWorld(0, 1) - pane.ToWorld(0, 0))));
    }
}

TEST(Camera, AFitFollowsThePanesSizeUntilTheUserTakesOver) {
    TestPane pane(CtPhantom().LoadSeries(), 0, 0);  // 64 x 48 mm
    // Half the shown height in millimetres. At 400 x 100 the 48 mm height is the limit, giving 24.
    // At 100 x 400 it is the 64 mm width, at 0.64 mm a pixel, so 400 pixels show 256 mm and half
    // of that is 128.
    const auto halfHeight = [&] { return pane.Camera().extra[2]; };
    pane.OnWindowSize(400, 100);
    EXPECT_DOUBLE_EQ(halfHeight(), 24);
    pane.OnWindowSize(100, 400);
    EXPECT_DOUBLE_EQ(halfHeight(), 128);
    EXPECT_FLOAT_EQ(pane.Ask<float>(GetRulerStep), 10 * 100 / 64.0);
    pane.Ask(SetFitShare, 0.5f);
    EXPECT_DOUBLE_EQ(halfHeight(), 256);

    // A pan ends the automatic fit, so the next size change keeps 256. FitView fits again with the
    // share of 0.5, 24 / 0.5 = 48, and leaves the flip in place.
    pane.Send(Pan, 1.0, 0.0);
    pane.OnWindowSize(400, 100);
    EXPECT_DOUBLE_EQ(halfHeight(), 256);
    pane.Send(FlipX);
    pane.Send(FitView);
    EXPECT_DOUBLE_EQ(halfHeight(), 48);
    EXPECT_EQ(pane.Labels(), "L R A P");
}

TEST(Camera, ACopiedCameraNeverChangesTheSlice) {
    const SeriesRef series = CtPhantom().LoadSeries();
    TestPane source(series), otherSlice(series), otherPlane(series), volume(series);
    source.Send(SetSliceIndex, 3);
    source.Send(Zoom, 0.5);
    source.Send(Pan, 10.0, 20.0);
    source.Send(Rotate, 0.3);
    source.Send(FlipX);
    KVS_Status_CameraProperty camera = source.Camera();
    camera.extra[0] = 7;

    otherSlice.Send(SetSliceIndex, 11);
    otherSlice.Send(SetCamera, &camera);
    EXPECT_EQ(otherSlice.Index(), 11);
    // Slices 3 and 11 are 8 apart at 2 mm, so the same pixel lies 16 mm further along world y.
    EXPECT_TRUE(IsNear(otherSlice.ToWorld(5, 90), source.ToWorld(5, 90) + Vec3{0, 16, 0}));
    EXPECT_EQ(otherSlice.Camera().extra[0], 7);

    // In another plane the scale is taken over, but the flip, the rotation and the index are not.
    otherPlane.Send(SetSagittal, 9);
    otherPlane.Send(SetCamera, &camera);
    EXPECT_EQ(otherPlane.Index(), 9);
    EXPECT_EQ(otherPlane.Labels(), "A P S I");
    EXPECT_EQ(otherPlane.Camera().extra[2], camera.extra[2]);

    volume.Send(EnterVolumeRendering);
    volume.Send(SetCoronal);
    volume.Send(SetCamera, &camera);
    EXPECT_TRUE(IsNear(volume.ToWorld(5, 90), source.ToWorld(5, 90)));
}

TEST(Camera, AnyPlaneKeepsItsOriginAtThePixelWhereItWas) {
    TestPane pane(CtPhantom().LoadSeries());
    const Vec3 origin = {10, 7.3, -4}, pixel = pane.ToDisplay(origin);
    const double scale = pane.Camera().extra[2];
    // The second axis runs down the picture, so viewUp comes back as its negative; the third is
    // the viewing direction.
    MPRCoordinateParam frame = {{10, 7.3, -4}, {-1, 0, 0}, {0, 0.6, -0.8}, {0, 0.8, 0.6}};
    pane.Send(SetMPRCoordinate, &frame);
    EXPECT_TRUE(IsNear(pane.ToWorld(pixel.x, pixel.y), origin));
    EXPECT_TRUE(IsNear(pane.Direction(), {0, 0.8, 0.6}));
    EXPECT_TRUE(IsNear(Vec3::From(pane.Camera().viewUp), {0, -0.6, 0.8}));
    EXPECT_EQ(pane.Camera().extra[2], scale);

    pane.Send(EnterVolumeRendering);
    pane.Send(SetMPRCoordinate, &frame);
    EXPECT_TRUE(IsNear(Vec3::From(pane.Camera().focalPoint), origin));
    pane.Send(Rotate3D, 40.0, 10.0);
    pane.Send(ResetView);
    EXPECT_TRUE(IsNear(pane.Direction(), {0, 0.8, 0.6})) << "a volume returns to the front it was given";
}

}  // namespace
}  // namespace glasspane::test
