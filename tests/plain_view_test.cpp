// The plain view, from the flat functions and the mouse to the captured picture.
#include "support/view_fixture.h"

namespace {

using namespace support;
using PlainView = ViewTest;

/// Black but for a bright disc around a patient point, in every slice.
Phantom Marker(double x, double y, double radius) {
    Phantom phantom = CtPhantom();
    // The lambda copies its arguments because it runs after Marker has returned. In the CT
    // phantom's window of 1000 at 500, the disc comes out white and the rest black.
    phantom.value = [=](const Voxel& v) {
        return std::hypot(v.patient.x - x, v.patient.y - y) <= radius ? 1000 : 0;
    };
    return phantom;
}

void BindLeft(int view, KVE_BrowserMouseAction action) {
    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, action);
}

// Reads the whole camera and hands it back with only the half height changed. A factor below 1
// shows less of the patient and so enlarges the picture.
void ScaleCamera(const View& view, double factor) {
    KVS_Status_CameraProperty camera = view.Camera();
    camera.extra[2] *= factor;
    KV_SetCamera(view, &camera);
}

TEST_F(PlainView, ShowsThePatientFromTheFeetWithTheLeftAnteriorBlockTopRight) {
    const View view = Show(CtPhantom());
    // The centre is at (128, 96) and a millimetre is four pixels, so the block lies 16 to 28 mm
    // right of the centre and 12 to 20 mm above it. Mirroring on either axis would move it.
    EXPECT_EQ(view.Capture().Find(Bright(254)).bounds, (Rect{192, 16, 240, 48}));

    const KVS_Status_CameraProperty camera = view.Camera();
    EXPECT_EQ(Normalized(Vec3::From(camera.focalPoint) - Vec3::From(camera.position)), (Vec3{0, 1, 0}));
    EXPECT_EQ(Vec3::From(camera.viewUp), (Vec3{0, 0, 1}));
}

TEST_F(PlainView, HasASliceForEachVoxelInEveryOrientation) {
    const View view = Show(CtPhantom());
    // The element type is deduced from the first pair, the only one that has to name it.
    for (auto [plane, slices] : {std::pair{KVESagittal, 64}, {KVECoronal, 48}, {KVEAxial, 20}}) {
        KV_SetViewOrientation(view, plane);
        KVE_ViewOrientation shown{};
        int count = 0;
        KV_GetViewOrientation(view, shown);
        KV_GetSliceNumber(view, count);
        EXPECT_EQ(shown, plane);
        EXPECT_EQ(count, slices);
    }
}

TEST_F(PlainView, OpensAStackOnItsOwnImagesEachInItsOwnWindow) {
    using Cuts = std::vector<std::pair<KVE_ViewOrientation, int>>;
    // The tilt turns rows and columns about the x axis, within the sagittal plane. Their cross
    // product stays (-1, 0, 0), so the stack still counts as sagittal.
    const double tilt = Radians(20);
    const struct {
        const char* name;
        Vec3 row, column;
        KVE_ViewOrientation plane;
        // A reformat has one cut per voxel along its normal. Sagittal rows run along y, so their
        // 64 columns give 64 coronal cuts, and the 48 rows give 48 axial ones.
        Cuts reformats;  ///< Ending in the stack's own plane.
    } stacks[] = {
        {"sagittal",
         {0, 1, 0},
         {0, 0, -1},
         KVESagittal,
         {{KVEAxial, 48}, {KVECoronal, 64}, {KVESagittal, 20}}},
        {"coronal", {1, 0, 0}, {0, 0, -1}, KVECoronal, {{KVEAxial, 48}, {KVESagittal, 64}, {KVECoronal, 20}}},
        {"tilted sagittal",
         {0, std::cos(tilt), std::sin(tilt)},
         {0, std::sin(tilt), -std::cos(tilt)},
         KVESagittal,
         {}},
    };
    for (const auto& [name, row, column, plane, reformats] : stacks) {
        SCOPED_TRACE(name);
        Phantom mr = MrPhantom();
        mr.rowDirection = row;
        mr.columnDirection = column;
        mr.edit = [](DataSet& file, int k) {
            file.Set(tags::WindowWidth, 1000 + 100 * k).Set(tags::WindowCenter, 500 + 10 * k);
        };
        const View view = Show(mr);
        const auto orientation = [&] {
            // No stack here opens in the axial plane, so a getter that wrote nothing would fail
            // the first check.
            KVE_ViewOrientation shown = KVEAxial;
            KV_GetViewOrientation(view, shown);
            return shown;
        };
        const auto slices = [&] {
            int count = 0;
            KV_GetSliceNumber(view, count);
            return count;
        };
        EXPECT_EQ(orientation(), plane);
        EXPECT_EQ(view.SliceIndex(), 0);
        EXPECT_EQ(slices(), mr.slices);
        // Image 0 face-on: for these planes the convention also has its rows run right and its columns down.
        EXPECT_EQ(view.Capture().Find(Bright(254)).bounds, (Rect{192, 16, 240, 48}));

        // Image k holds 50 k outside the block, and its own window.
        const auto expectImage = [&](int k) {
            EXPECT_EQ(view.SliceIndex(), k);
            EXPECT_EQ(view.WindowLevel(), std::pair(1000 + 100 * k, 500 + 10 * k));
            // The window's lower edge is 500 + 10k - (1000 + 100k) / 2 = -40k, which puts the
            // value 50k at 90k above it. For image 7 that is 255 * 630 / 1700, or 94.5.
            EXPECT_NEAR(view.Screen().Grey(20, 150), 255.0 * 90 * k / (1000 + 100 * k), 1);
        };
        KV_SetSliceIndex(view, 7);
        expectImage(7);
        KV_MoveToNextSlice(view);
        expectImage(8);
        KV_SetSliceIndex(view, 19);
        expectImage(19);

        // The tilted stack lists no reformats and skips this loop. For the others, the last entry
        // checks that the original 20 images come back after reformatting.
        for (const auto& [other, cuts] : reformats) {
            KV_SetViewOrientation(view, other);
            EXPECT_EQ(orientation(), other);
            EXPECT_EQ(slices(), cuts);
        }
    }
}

TEST_F(PlainView, APlanarNMOpensOnItsFirstFrameAndPagesOnInTime) {
    const View view = Show(PlanarNmPhantom(2));
    // Frame f holds 50 f outside the block, in the window of 1000 at 500.
    const auto expectFrame = [&](int f) {
        EXPECT_EQ(view.SliceIndex(), f);
        EXPECT_NEAR(view.Screen().Grey(20, 150), 255 * 50 * f / 1000.0, 1);
    };
    int count = 0;
    KV_GetSliceNumber(view, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(view.Capture().Find(Bright(254)).bounds, (Rect{192, 16, 240, 48}));
    expectFrame(0);
    KV_MoveToNextSlice(view);
    expectFrame(1);
}

TEST_F(PlainView, PagesByIndexStepAndPoint) {
    const View view = Show(CtPhantom());
    const auto expectSlice = [&](int k) {
        EXPECT_EQ(view.SliceIndex(), k);
        // Neighbouring slices differ by 12.75 grey levels, so a tolerance of 1 still tells them
        // apart.
        EXPECT_NEAR(view.Screen().Grey(20, 150), 50 * k * 255 / 1000.0, 1);
    };
    KV_SetSliceIndex(view, 10);
    expectSlice(10);
    KV_MoveToNextSlice(view);
    expectSlice(11);
    KV_MoveToPriorSlice(view);
    expectSlice(10);

    // Slices are 2 mm apart along y, so 8.4 is 4.2 slices and the nearest is 4. The x and z values
    // must not matter.
    double point[3] = {5, 8.4, -7};
    KV_SetSliceIndexByNearPoint(view, point);
    expectSlice(4);
    GetSliceCenterPoint(view, point);
    EXPECT_LT(Distance(Vec3::From(point), {0, 8, 0}), 1e-6);
}

TEST_F(PlainView, AFlipMirrorsThePictureAndTravelsWithTheCamera) {
    const View view = Show(CtPhantom());
    const Picture before = view.Capture();
    KV_FlipX(view);
    EXPECT_LE(view.Capture().Difference(before.MirroredLeftRight()), 1);

    const View second = Show(CtPhantom());
    const KVS_Status_CameraProperty camera = view.Camera();
    KV_SetCamera(second, &camera);
    EXPECT_EQ(second.Capture(), view.Capture());

    // The flip is still on here. The exact match with the first picture therefore needs the reset
    // to undo both the flip and the filter.
    KV_SetImageFilter(view, KVEFilterMean);
    KV_ResetView(view);
    EXPECT_EQ(view.Capture(), before);
}

TEST_F(PlainView, TheWindowSpansTheColourTable) {
    Phantom bands = CtPhantom();
    // Integer division makes three bands of 16 rows, at -160, 40 and 240: the bottom, middle and
    // top of the window of 400 at 40.
    bands.value = [](const Voxel& v) { return v.j / 16 * 200 - 160; };
    const View view = Show(bands, KV_CreateView2, {300, 192});
    KV_SetWWWL(view, 400, 40);
    const Picture plain = view.Capture();
    KV_SetLookupTable(view, KVELUTBWInverse);
    const Picture inverse = view.Capture();

    for (auto [y, grey] : {std::pair{32, 0}, {96, 128}, {160, 255}}) {
        EXPECT_NEAR(plain.Grey(150, y), grey, 1);
        EXPECT_NEAR(inverse.Grey(150, y), 255 - grey, 1);
    }
    // The image is 256 pixels wide in a view of 300, so x = 5 lies in the margin, which takes the
    // table's lowest colour even beside the white band.
    EXPECT_EQ(plain.Grey(5, 160), 0);
    EXPECT_EQ(inverse.Grey(5, 160), 255);

    KVS_LookupTable reds{};
    for (int i = 0; i < 256; ++i) reds.table[i].r = static_cast<uint8_t>(i);
    KV_SetLookupTable2(view, reds);
    EXPECT_EQ(view.Capture().At(150, 160), (Rgb{255, 0, 0}));
}

TEST_F(PlainView, HalvingTheCamerasHalfHeightDoublesADisc) {
    const View view = Show(Marker(0, 0, 8));
    // The disc is 16 mm across, at four pixels a millimetre.
    EXPECT_NEAR(view.Capture().Find(Bright(128)).bounds.Width(), 64, 2);
    ScaleCamera(view, 0.5);
    EXPECT_NEAR(view.Capture().Find(Bright(128)).bounds.Width(), 128, 2);
}

TEST_F(PlainView, TheImagePropertyMakesASecondViewAlike) {
    MED_STRUCT_SERIES* series = Load(CtPhantom());
    const View first = Open(), second = Open();
    // Series and slice are made equal beforehand, leaving only the settings below to tell the
    // views apart.
    for (int view : {first, second}) {
        KV_SetSeries(view, series);
        KV_SetSliceIndex(view, 7);
    }
    KV_SetWWWL(first, 700, 300);
    KV_SetLookupTable(first, KVELUTBWInverse);  // also whitens the corners that the turn uncovers
    KV_SetImageFilter(first, KVEFilterGauss);
    KV_SetOpacityMode(first, KVEOpacityLog);
    KV_Rotate(first, 20);
    // Without this difference the final comparison would pass even if the property carried
    // nothing.
    ASSERT_NE(second.Capture(), first.Capture());

    KVS_Status_ImageProperty property{};
    KV_GetImageProperty(first, &property);
    KV_SetImageProperty(second, &property);
    EXPECT_EQ(second.Capture(), first.Capture());
    EXPECT_EQ(second.WindowLevel(), std::pair(700, 300));
}

TEST_F(PlainView, ThePictureFollowsAMoveDragHoweverItIsTurned) {
    View view = Show(Marker(4, -3, 2));
    BindLeft(view, KVEBrowserMouseActionMove);
    // The changes add up: the last drag is made on a picture that is turned, flipped and scaled.
    // The empty first one tests the untouched view.
    const std::function<void()> changes[] = {[] {}, [&] { KV_Rotate(view, 30); }, [&] { KV_FlipX(view); },
                                             [&] { ScaleCamera(view, 1.7); }};
    for (const auto& change : changes) {
        change();
        const Blob before = view.Capture().Find(Bright(128));
        view.Drag({100, 100}, {140, 75});
        const Blob after = view.Capture().Find(Bright(128));
        EXPECT_NEAR(after.x - before.x, 40, 1);
        EXPECT_NEAR(after.y - before.y, -25, 1);
        // Dragging back returns the disc to its place, so the moves do not add up and carry it out
        // of the picture.
        view.Drag({140, 75}, {100, 100});
    }
}

TEST_F(PlainView, AZoomDragScalesTheCameraButNeverToNothing) {
    View view = Show(Marker(0, 0, 12));
    BindLeft(view, KVEBrowserMouseActionZoom);
    view.Drag({100, 150}, {100, 50});
    // Dragging 100 pixels up adds a fifth to the half height, which shrinks the 24 mm disc from 96
    // pixels to 80.
    EXPECT_NEAR(view.Camera().extra[2], 24 * 1.2, 1e-6);
    EXPECT_NEAR(view.Screen().Find(Bright(128)).bounds.Width(), 96 / 1.2, 2);
    // At the same rate, 500 pixels down would take off five fifths and leave a height of zero, so
    // the camera must stay as it was.
    view.Drag({100, 50}, {100, 550});
    EXPECT_NEAR(view.Camera().extra[2], 24 * 1.2, 1e-6);
}

TEST_F(PlainView, AWindowDragIsReportedOnce) {
    View view = Show(CtPhantom());
    KV_SetWWWL(view, 400, 40);
    BindLeft(view, KVEBrowserMouseActionWWWL);
    // Drops whatever the setup reported, so that the count below covers the drag alone.
    view.ForgetStatuses();
    view.Drag({100, 100}, {130, 80});

    EXPECT_EQ(view.WindowLevel(), std::pair(430, 60));
    const std::vector<Status> reports = view.Statuses(KVE_Status_WWWL);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].As<KVS_Status_WWWL>().windowWidth, 430);
    EXPECT_EQ(reports[0].As<KVS_Status_WWWL>().windowLevel, 60);
}

TEST_F(PlainView, EachButtonHasItsOwnActionAndAnUnknownOneFreesIt) {
    View view = Show(CtPhantom());
    KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionWWWL);
    KV_SetBrowserViewMouseAction(view, KVEMouseWheelButton, KVEBrowserMouseActionSlicing);
    KV_SetMPRViewMouseAction(view, KVELeftMouseButton, KVMPRMouseAction_WWWL);
    // The drags differ in length to show which one counted. A width of 1010 means that only the
    // right button acted, and that the MPR binding gave the left one no window action here.
    view.Drag({100, 100}, {105, 100});
    view.Drag({100, 100}, {110, 100}, MouseButton::Right);
    view.Wheel(3);
    EXPECT_EQ(view.WindowLevel(), std::pair(1010, 500));
    EXPECT_EQ(view.SliceIndex(), 3);

    KV_SetBrowserViewMouseAction(view, KVEMouseWheelButton, static_cast<KVE_BrowserMouseAction>(-7));
    view.Wheel(3);
    EXPECT_EQ(view.SliceIndex(), 3);
}

TEST_F(PlainView, AVolumeViewKeepsItsToolWhenAskedToPageOrPan) {
    View view = Show(CtPhantom(), KV_CreateSingleVRView, {64, 64});
    // The window action comes first because it is the one that must survive the two refused
    // requests. The drag of 10 then still widens the window from 1000 to 1010.
    for (auto action : {KVEBrowserMouseActionWWWL, KVEBrowserMouseActionMove, KVEBrowserMouseActionSlicing})
        BindLeft(view, action);
    view.Drag({10, 10}, {20, 10});
    EXPECT_EQ(view.WindowLevel(), std::pair(1010, 500));
}

}  // namespace
