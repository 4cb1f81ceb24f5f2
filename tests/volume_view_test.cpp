// The single volume-rendering view: its camera, its turns and its seed.
#include <gmock/gmock.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "support/view_fixture.h"
#include "views/view_object.h"

namespace {

using namespace support;
using testing::SizeIs;

constexpr Size kSize{96, 80};

/// The standard phantom's left anterior block, in its upper slices only, in empty space.
Phantom UpperBlock(const char* patientPosition = "HFS") {
    Phantom phantom = CtPhantom();
    phantom.patientPosition = patientPosition;
    // The block is off centre along every axis, so a picture that is mirrored, upside down or seen
    // from behind cannot pass for the right one.
    phantom.value = [](const Voxel& v) { return InBlock(v.i, v.j) && v.k >= 12 ? kBlockValue : 0; };
    return phantom;
}

/// The most that the process has ever had mapped, to see that nothing large was asked for, used or not.
std::size_t PeakMappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The value follows the colon in kB. stoull skips the blanks before it and stops at the
        // unit, and the factor 1024 turns it into bytes. The peak never falls, so a difference of
        // two readings shows only growth beyond the earlier peak.
        if (line.starts_with("VmPeak:")) return std::stoull(line.substr(line.find(':') + 1)) * 1024;
    }
    throw std::runtime_error("no VmPeak in /proc/self/status");
}

Vec3 Direction(const View& view) {
    // A unit vector from the camera toward its focal point, so its components can be used for
    // angles whatever the distance.
    const KVS_Status_CameraProperty camera = view.Camera();
    return Normalized(Vec3::From(camera.focalPoint) - Vec3::From(camera.position));
}

class VolumeView : public ViewTest {
protected:
    VolumeView() { KV_SetVRMode(view, KVEVRMaximumIntensity); }

    /// How far the camera has gone round a head-first supine patient; positive brings the front to the right.
    double Spin() const { return Degrees(std::atan2(Direction(view).x, -Direction(view).z)); }

    // Members are initialised before the constructor's body runs, so the view exists by the time
    // its mode is set there.
    View view = Show(UpperBlock(), KV_CreateSingleVRView, kSize);
};

TEST_F(VolumeView, ShowsThePatientFromTheFrontHeadUpHoweverTheyLie) {
    for (const char* position : {"HFS", "FFS", "HFP", "FFDL"}) {
        const Blob block =
            Show(UpperBlock(position), KV_CreateSingleVRView, kSize).Capture().Find(Bright(40));
        // Seen from the front, the patient's left is on the right of the picture, so the block
        // must lie wholly right of column 48 and above row 40.
        EXPECT_GT(block.bounds.left, kSize.width / 2) << position;
        EXPECT_LT(block.bounds.bottom, kSize.height / 2) << position;
    }
}

TEST_F(VolumeView, ATurntableGoesOnceRoundAndLeavesTheCamera) {
    const Picture front = view.Capture();
    const std::vector<Picture> frames = view.CaptureTurntable();
    ASSERT_THAT(frames, SizeIs(36));
    // Frame n is taken after n + 1 steps of 10 degrees, so frame 35 has gone the full 360 and must
    // match the front, and frame 17 is at 180. A maximum intensity picture from behind is the
    // front one mirrored.
    EXPECT_LE(frames[35].Difference(front), 2);
    const Blob back = frames[17].MirroredLeftRight().Find(Bright(128));
    EXPECT_EQ(back.bounds, frames[35].Find(Bright(128)).bounds);
    EXPECT_EQ(view.Screen(), front);
}

TEST_F(VolumeView, ATurntableOfAnotherSizeHoldsEachFrameInItsMiddle) {
    const Picture first = view.CaptureTurntable().at(0);
    const Picture wide = view.Capture(KVECaptureTurntable, {116, 60});
    ASSERT_EQ((Size{wide.width, wide.height}), (Size{116, 60}));
    // The wanted frame is 20 wider than the view, leaving 10 empty columns on each side, and 20
    // lower, cutting 10 rows from the top and the bottom.
    EXPECT_EQ(wide.Crop({10, 0, 106, 60}), first.Crop({0, 10, 96, 70}));
}

TEST_F(VolumeView, ATurntableOfUpToTwoGiBInAllHoldsTheViewsFramesInTheMiddleOfItsOwn) {
    const std::vector<Picture> own = view.CaptureTurntable();
    ASSERT_THAT(own, SizeIs(36));
    // At three bytes per pixel, 36 frames of side 4096 take 1,811,939,328 bytes, still under the
    // limit of 2,147,483,648. For side 1024 the view's frame starts at (464, 472).
    for (const int side : {1024, 4096}) {
        const int left = (side - kSize.width) / 2, top = (side - kSize.height) / 2;
        const Rect middle{left, top, left + kSize.width, top + kSize.height};
        EXPECT_EQ(view.CaptureTurntable({side, side}, middle), own) << side;
    }
}

TEST_F(VolumeView, ATurntableOfMoreIsRefusedBeforeItsPixelsAreAllocated) {
    // An ordinary turntable first, so that memory which any turntable needs is already part of the
    // peak before the measuring starts.
    ASSERT_THAT(view.CaptureTurntable(), SizeIs(36));
    for (const Size wanted : {Size{8192, 8192}, {4460, 4459}}) {
        const std::size_t mappedBefore = PeakMappedBytes();
        KVS_CaptureView capture{.width = wanted.width, .height = wanted.height};
        KV_CaptureView(view, KVECaptureTurntable, &capture);
        EXPECT_EQ(capture.pixel, nullptr) << wanted.width;
        EXPECT_EQ(capture.count, 0);
        EXPECT_EQ((Size{capture.width, capture.height}), wanted);
        // Allows 64 MiB for incidental growth, far less than the refused pixels, which come to
        // about 2 GiB even in the smaller case.
        EXPECT_LT(PeakMappedBytes() - mappedBefore, std::size_t{64} << 20) << wanted.width;
        // Does nothing after a refusal, since the pointer is null; it only frees the pixels if the
        // capture was wrongly made.
        delete[] capture.pixel;
    }
}

TEST(CaptureLimit, TwoGiBOfPixelsInAllAndNoSideLargerThanTheLargestWindow) {
    struct Case {
        int frames;
        Size size;
        bool fits;
    };
    // 36 frames of 4459 x 4459 hold 2,147,329,548 bytes, and of 4460 x 4459 2,147,811,120.
    for (const auto [frames, size, fits] : {Case{36, {4459, 4459}, true},
                                            {36, {4460, 4459}, false},
                                            {36, {4096, 4096}, true},
                                            {36, {8192, 8192}, false},
                                            {1, {8192, 8192}, true},
                                            {1, {8193, 1}, false},
                                            {1, {1, 8193}, false},
                                            {INT32_MAX, {1, 1}, false},
                                            {1, {INT32_MAX, INT32_MAX}, false},
                                            {1, {0, 5}, false},
                                            {1, {-5, -5}, false},
                                            {0, {5, 5}, false}}) {
        // The largest case, INT32_MAX on both sides, would overflow even a signed 64-bit byte
        // count, so the sides must be bounded before multiplying. The case of -5 by -5 has a
        // positive product, so the signs need a check of their own.
        EXPECT_EQ(KELOLUMAREX::CaptureFits(frames, size), fits)
            << frames << " x " << size.width << " x " << size.height;
    }
}

TEST_F(VolumeView, TheWheelAndARotateDragBringTheNearSideAlong) {
    view.Wheel(2);
    // Ten degrees for each wheel step. The drag then goes 50 pixels to the left at one degree per
    // pixel, 20 - 50 = -30, and its 30 pixels downward do not change the spin.
    EXPECT_NEAR(Spin(), 20, 1e-6);
    EXPECT_THAT(view.Statuses(KVE_Status_MouseWheel), SizeIs(0));
    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionRotate);
    view.Drag({60, 40}, {10, 70});
    EXPECT_NEAR(Spin(), -30, 1e-6);
}

TEST_F(VolumeView, CineTurnsItAboutEitherAxisAndPutsTheCameraBack) {
    view.Wheel(1);
    const Picture before = view.Capture();
    // No cine has run yet, so stopping must not put back some camera from before the wheel turn.
    KV_CineStop(view);
    EXPECT_EQ(view.Capture(), before);

    KV_SetCineParam(view, KVECineVRAboutVertical, {.vr = {0, 50, 20}});
    KV_CineStart(view);
    clock.Advance(2 * 33);
    // The cine starts from the camera as it stands: 10 degrees from the wheel plus two steps of
    // 20. A third step would reach 60, past its range of 50, so the next tick ends the cine and
    // restores the camera.
    EXPECT_NEAR(Spin(), 50, 1e-6);
    view.Click({10, 10});
    EXPECT_THAT(view.Statuses(KVE_Status_ViewSelected), SizeIs(1));
    clock.Advance(33);
    EXPECT_THAT(view.Statuses(KVE_Status_CineFinished), SizeIs(1));
    EXPECT_EQ(view.Screen(), before);

    KV_SetCineParam(view, KVECineVRAboutHorizontal, {.vr = {0, 360, 90}});
    KV_CineStart(view);
    clock.Advance(33);
    // One step of 90 about the horizontal axis makes the camera look straight along y, in one
    // direction or the other.
    EXPECT_NEAR(std::abs(Direction(view).y), 1, 1e-9);
}

TEST_F(VolumeView, TheSeedLandsOnWhatIsSeenAndTheSelectorHidesIt) {
    const Picture plain = view.Capture();
    const Blob block = plain.Find(Bright(128));
    KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionVolumeSeed);
    // The button action alone does not place a seed here; the command comes first, and the click
    // then sets it.
    view.Object().OnCommand(UICommand::SetSeed);
    view.Click({static_cast<int>(block.x), static_cast<int>(block.y)});

    double seed[3] = {};
    KV_GetCrossPosition(view, seed);
    EXPECT_NEAR(seed[0], 22, 1.5);
    EXPECT_NEAR(seed[1], 31, 1.5);
    // The third coordinate is the depth along the line of sight from the front, which a click
    // fixes less closely than the other two, hence the wider tolerance.
    EXPECT_NEAR(seed[2], 16, 4);
    EXPECT_NEAR(view.Screen().Find(Colored()).x, block.x, 1.5);

    KV_SetBrowserViewMouseAction(view, KVEMouseWheelButton, KVEBrowserMouseActionSelector);
    // Only the coloured mark may differ between the two pictures, so hiding it must give back
    // exactly the plain one.
    EXPECT_EQ(view.Capture(), plain);
}

TEST_F(VolumeView, APlacedSeedShowsWhereItWasPutUntilANewSeries) {
    const auto seedOnScreen = [&] { return view.Screen().Find(Colored()); };
    const double placed[] = {22, 31, 16};
    KV_SetCrossPosition(view, placed);
    // The seed is stored but not drawn until a button has the seed action.
    EXPECT_EQ(seedOnScreen().area, 0);
    // The second round shows that hiding the seed with the selector does not lose its position.
    for (int shown = 0; shown < 2; ++shown) {
        KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionVolumeSeed);
        double seed[3] = {};
        KV_GetCrossPosition(view, seed);
        EXPECT_EQ(Vec3::From(seed), Vec3::From(placed));
        EXPECT_NEAR(seedOnScreen().x, view.PixelOf(Vec3::From(placed)).x + 0.5, 1);
        KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionSelector);
    }

    KV_SetSeries(view, Load(UpperBlock()));
    KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionVolumeSeed);
    double seed[3] = {};
    KV_GetCrossPosition(view, seed);
    // A new series forgets the placed seed, and the position reported is then the camera's focal
    // point.
    EXPECT_EQ(Vec3::From(seed), Vec3::From(view.Camera().focalPoint));
}

}  // namespace
