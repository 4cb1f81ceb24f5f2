// The enlarged patch under the pointer.
#include "support/view_fixture.h"

namespace {

using namespace support;

/// Four pixels a voxel, with a voxel's centre in the middle; the magnifier doubles that.
constexpr Size kSize{260, 196};
constexpr Point kCentre{130, 98};

class Magnifier : public ViewTest {
protected:
    // 8 pixels a voxel against the view's 4 make the scale of 2 that most tests here start from.
    Magnifier() { UseSettings("[General]\nMagnificationTimes=8\n"); }

    /// `background` but for a small square of three times that, 3 mm to the left and 2 mm to the front.
    View ShowMarker(Phantom phantom, double background, Creator create = KV_CreateView2) {
        phantom.columns = 65;
        phantom.rows = 49;
        phantom.slices = 3;
        phantom.CenterOn({});
        phantom.slope = background / 100;
        phantom.value = [=](const Voxel& v) {
            // The voxels at 2 to 4 mm and at -3 to -1 mm pass, three by three of them, so the
            // marker is 12 pixels wide in the plain view.
            return std::abs(v.patient.x - 3) < 1.5 && std::abs(v.patient.y + 2) < 1.5 ? 3 * background
                                                                                      : background;
        };
        View view = Show(phantom, create, kSize);
        // The window runs from 0 to four times the background. The background is then shown at a
        // quarter of the brightness and the marker at three quarters, on either side of the 128
        // that finds it.
        KV_SetWWWL(view, static_cast<int>(4 * background), static_cast<int>(2 * background));
        KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionMagnify);
        view.MoveTo(kCentre);
        return view;
    }

    /// While the button is down, the marker is `scale` times as far from the centre, in the same colours.
    static void ExpectMagnified(View& view, double scale, int notches = 0) {
        // Taken before the press, because the patch is measured against it and the release must
        // bring it back.
        const Picture plain = view.Screen();
        const Blob marker = plain.Find(Bright(128));
        view.Press();
        view.Wheel(notches);
        const Picture magnified = view.Screen();
        view.Release();

        const Blob seen = magnified.Find(Bright(128));
        // The patch's middle pixel lies one row below the pointer's.
        EXPECT_NEAR(seen.x - (kCentre.x + 0.5), scale * (marker.x - kCentre.x), 1);
        EXPECT_NEAR(seen.y - (kCentre.y + 1.5), scale * (marker.y - kCentre.y), 1);
        EXPECT_NEAR(std::sqrt(seen.area), scale * std::sqrt(marker.area), 1.5);
        EXPECT_TRUE(Near(plain.At(kCentre.x, kCentre.y), 2)(magnified.At(kCentre.x, kCentre.y)));
        EXPECT_EQ(view.Screen(), plain);
    }
};

TEST_F(Magnifier, ShowsThePatchTurnedFlippedAndColouredAsTheViewIs) {
    View view = ShowMarker(CtPhantom(), 100);
    ExpectMagnified(view, 2);
    KV_FlipX(view);
    ExpectMagnified(view, 2);
    KV_Rotate(view, 90);
    KVS_LookupTable warm{};
    for (int i = 0; i < 256; ++i) warm.table[i] = {255, static_cast<uint8_t>(i), static_cast<uint8_t>(i)};
    KV_SetLookupTable2(view, warm);
    KV_SetFusionLookupTable(view, KVELUTRainbow);
    ExpectMagnified(view, 2);
}

TEST_F(Magnifier, KeepsAPETWindowThatSixteenBitsCannotHold) {
    // The marker is 150000 and the window 200000 wide, both beyond 65535.
    View view = ShowMarker(PetPhantom(), 50000);
    ExpectMagnified(view, 2);
}

TEST_F(Magnifier, TheWheelChangesTheFactorDownToOne) {
    View view = ShowMarker(CtPhantom(), 100);
    // A notch takes one pixel a voxel off, and the factor lasts beyond the release: 8 - 2 = 6, and
    // 6 / 4 = 1.5. Twenty more notches stop at 1, so four back give 5, and 5 / 4 = 1.25.
    ExpectMagnified(view, 1.5, 2);
    view.Press();
    view.Wheel(20);
    view.Release();
    ExpectMagnified(view, 1.25, -4);
    EXPECT_TRUE(view.Statuses(KVE_Status_MouseWheel).empty());
}

TEST_F(Magnifier, FollowsThePointerAndGoesWithAnotherTool) {
    View view = ShowMarker(CtPhantom(), 100);
    const Picture plain = view.Screen();
    view.Press();
    // This is the marker's own place, 3 * 4 columns right and 2 * 4 rows up, so it appears under
    // the pointer at twice its 12 pixels.
    view.MoveTo({kCentre.x + 12, kCentre.y - 8});
    const Blob marker = view.Screen().Find(Bright(128));
    EXPECT_NEAR(marker.x, kCentre.x + 12, 1);
    EXPECT_NEAR(marker.bounds.Width(), 24, 1);

    // The left button is still down; a tool set on the right one is enough to take the patch away.
    KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionZoom);
    EXPECT_EQ(view.Screen(), plain);
}

TEST_F(Magnifier, StaysAwayFromAVolumeAndOutlivesItsView) {
    View slice = ShowMarker(CtPhantom(), 100);
    slice.Click(kCentre);
    const Picture plain = slice.Screen();

    View volume = ShowMarker(CtPhantom(), 100, KV_CreateSingleVRView);
    volume.Press();
    volume.MoveTo({100, 100});
    // No patch appears, but the notch counts: the factor drops from 8 to 7 and survives the
    // removal of the views, hence 7 / 4 = 1.75 below.
    volume.Wheel(1);
    EXPECT_EQ(slice.Screen(), plain);

    KV_RemoveAll();
    View next = ShowMarker(CtPhantom(), 100);
    ExpectMagnified(next, 1.75);
}

TEST_F(Magnifier, IsBlackOffTheImageAndHidesAtTheViewsEdge) {
    View view = ShowMarker(CtPhantom(), 100);
    // The image stays 260 columns wide in the middle, from 130 to 390, so a patch around column 60
    // lies wholly beside it.
    KV_MoveView(view, 0, 0, 520, kSize.height);
    KV_SetLookupTable(view, KVELUTBWInverse);
    const Picture plain = view.Screen();

    view.MoveTo({60, 100});
    view.Press();
    // The patch is 80 pixels square. Its rows start at 61 and not 60, as its middle lies one row
    // below the pointer.
    EXPECT_EQ(view.Screen().Find(Near({0, 0, 0})).bounds, (Rect{20, 61, 100, 141}));
    view.MoveTo({0, 100});
    EXPECT_EQ(view.Screen(), plain);
}

TEST_F(Magnifier, MovesToTheViewThatIsPressed) {
    View first = ShowMarker(CtPhantom(), 100), second = ShowMarker(CtPhantom(), 100);
    for (View* view : {&first, &second, &first}) ExpectMagnified(*view, 2);
}

}  // namespace
