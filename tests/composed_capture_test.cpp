// Captures at the size that the host asks for, with the texts and the scale bar drawn anew.
#include "support/view_fixture.h"

namespace {

using namespace support;

class ComposedCapture : public ViewTest {
protected:
    ComposedCapture() {
        // The settings are written before a test opens its view.
        UseSettings("[General]\nCaptureScale=false\nOverlaySizeSmall=9\nRularVisible=true\n");
    }

    // Gives the bright area inside a rectangle, where 0 means that no text was drawn there.
    static int Ink(const Picture& picture, Rect rect) { return picture.Crop(rect).Find(Bright(128)).area; }

    /// Twice the view's size, with bands of 144 pixels at the sides.
    static constexpr Size kWanted{800, 384};
    // These corners lie inside the side bands, x below 144 or from 656 on, so the slice itself
    // cannot add any ink.
    static constexpr Rect kTopLeft{0, 0, 140, 100}, kBottomLeft{0, 260, 140, 384},
        kBottomRight{660, 260, 800, 384};
};

TEST_F(ComposedCapture, FitsThePictureAndBurnsInTheTextsAndATrueScale) {
    const View view = Show(CtPhantom());
    const KVS_OverlayText leftOut{.ID = 1, .Alignment = KVEOverlayBottomRight, .Middle = "not burnt"};
    KV_SetOverlay(view, &leftOut);
    KVS_Status_CameraProperty camera = view.Camera();
    // Showing twice the height halves the magnification, so a scale bar that kept the length of
    // the fitted picture would be found out.
    camera.extra[2] *= 2;
    KV_SetCamera(view, &camera);
    const Picture screen = view.Screen();

    const Picture picture = view.Capture(KVECaptureWholeView, kWanted);
    ASSERT_EQ((Size{picture.width, picture.height}), kWanted);
    // A millimetre is four pixels, and the block's centre lies 22 mm to the left and 16 mm to the front.
    const Blob block = picture.Blobs(Bright()).at(0);
    EXPECT_NEAR(block.x, 400 + 22 * 4, 2);
    EXPECT_NEAR(block.y, 192 - 16 * 4, 2);
    // The strip cuts out the scale bar, whose 100 mm must be 400 pixels long at this
    // magnification.
    EXPECT_NEAR(picture.Crop({150, 343, 650, 346}).Find(Bright()).bounds.Width(), 100 * 4, 2);
    EXPECT_GT(Ink(picture, kTopLeft), 0);
    EXPECT_GT(Ink(picture, kBottomLeft), 0);
    EXPECT_EQ(Ink(picture, kBottomRight), 0);
    EXPECT_EQ(view.Screen(), screen);
}

TEST_F(ComposedCapture, LeavesOutHiddenTextsAndTheViewsOwnDecorations) {
    View view = Show(CtPhantom());
    KV_ShowGreyBar(view, true);
    KV_HideOverlay(view);
    const Picture screen = view.Screen();
    // The grey bar and the ruler are on the screen at this point. The same capture is expected
    // once both are off, which shows that neither gets into it.
    const Picture decorated = view.Capture(KVECaptureWholeView, kWanted);
    EXPECT_EQ(view.Screen(), screen);
    EXPECT_EQ(Ink(decorated, kTopLeft), 0);

    KV_ShowGreyBar(view, false);
    KV_ShowRuler(view, false);
    EXPECT_EQ(view.Capture(KVECaptureWholeView, kWanted), decorated);
}

TEST_F(ComposedCapture, TakesTheViewsBackgroundAndWithoutASizeItsSize) {
    const View view = Show(CtPhantom());
    KV_SetLookupTable(view, KVELUTBWInverse);
    // The pixel lies in the left band, where nothing but the background is drawn.
    EXPECT_EQ(view.Capture(KVECaptureWholeView, kWanted).At(100, 150), (Rgb{255, 255, 255}));
    // One side that is zero or negative is enough for the whole wish to be dropped, even if the
    // other side is usable.
    for (const Size wanted : {Size{0, 0}, {0, 500}, {-3, 500}}) {
        const Picture picture = view.Capture(KVECaptureWholeView, wanted);
        EXPECT_EQ((Size{picture.width, picture.height}), kViewSize);
    }
}

TEST_F(ComposedCapture, IsNotMadeLargerThanTheLargestWindow) {
    const View view = Show(CtPhantom());
    const int largest = windowing::kMaxWindowExtent;
    // One pixel too many on either side gives an empty picture. The last case would overflow 32
    // bits if width and height were multiplied.
    for (const Size wanted : {Size{largest + 1, 2}, {2, largest + 1}, {INT32_MAX, INT32_MAX}}) {
        EXPECT_EQ(view.Capture(KVECaptureWholeView, wanted), Picture())
            << wanted.width << " x " << wanted.height;
    }
    // The limit itself is still allowed; the height of 2 keeps the picture small.
    const Picture picture = view.Capture(KVECaptureWholeView, {largest, 2});
    EXPECT_EQ((Size{picture.width, picture.height}), (Size{largest, 2}));
}

TEST_F(ComposedCapture, IsNotMadeUnlessTheSettingsAskForIt) {
    UseSettings("[General]\nOverlaySizeSmall=9\n");
    const View view = Show(CtPhantom());
    // Without the capture setting the wanted size has no effect.
    EXPECT_EQ(view.Capture(KVECaptureWholeView, kWanted), view.Screen());
}

}  // namespace
