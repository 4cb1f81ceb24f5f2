// Views that are given one image at a time.
#include "support/view_fixture.h"
#include "views/view_object.h"

namespace {

using namespace support;

// Gives a single-slice view its images through buffers that are wiped straight afterwards, then
// reads the pixel values back from the picture. The samples of the CT phantom are 50 times the
// slice index, so a value tells which slice is shown: slice 4 gives 200 and slice 9 gives 450.
class SingleImage : public ViewTest {
protected:
    /// Hands over a copy of the slice whose samples are gone when the call returns.
    template <class Action>
    static void WithPassingCopy(const MED_STRUCT_IMAGE& slice, Action action) {
        OwnedSeries copy(AllocateSeries(slice.header, 1, slice.isFloat));
        std::memcpy(copy.pixel, slice.pixel, PixelBytes(slice));
        action(copy);
        // A view that kept the pointer instead of copying would find zeros here, and not by chance
        // the old samples.
        std::memset(copy.pixel, 0, PixelBytes(slice));
    }
    void Give(const MED_STRUCT_IMAGE& slice) {
        WithPassingCopy(slice, [&](MED_STRUCT_SERIES& copy) { KV_SetSeries(view, &copy); });
    }
    // The cast is unchecked and holds only while `view` is of a kind whose object is a
    // CKeloViewObject.
    CKeloViewObject& Object() const { return static_cast<CKeloViewObject&>(view.Object()); }
    /// The value of the phantom's slice, as it shows in a window of 1000 at 500.
    double ShownValue() const { return view.Capture().Grey(100, 120) * 1000 / 255.0; }

    // The picture has 256 greys, so a value read back can be off by one step of about 3.9.
    static constexpr double kOneGrey = 1000 / 255.0;
    View view = Open(KV_CreateSingleSliceView);
    MED_STRUCT_IMAGE* ct = Load(CtPhantom())->images;
};

TEST_F(SingleImage, TheNextImageOfAStackKeepsTheZoomAndIsCopied) {
    Give(ct[4]);
    EXPECT_NEAR(ShownValue(), 200, kOneGrey);
    KVS_Status_CameraProperty camera = view.Camera();
    camera.extra[2] = 20;
    KV_SetCamera(view, &camera);

    Give(ct[9]);
    EXPECT_NEAR(ShownValue(), 450, kOneGrey);
    EXPECT_EQ(view.Camera().extra[2], 20);
    // Only the zoom is carried over; the focal point has to be that of the new slice.
    EXPECT_NEAR(view.Camera().focalPoint[1], 18, 1e-4);
    EXPECT_EQ(Object().GetSeries()->GetImageMemoryShortPointer()[0], 450);
}

TEST_F(SingleImage, AnotherFrameOfTheSameIdentityShowsItsOwnPixels) {
    Give(ct[4]);
    // The header stays that of slice 4 while the samples are those of slice 12, so a view that
    // recognised the image by its header alone would go on showing 200.
    ct[4].pixel = ct[12].pixel;
    Give(ct[4]);
    EXPECT_NEAR(ShownValue(), 600, kOneGrey);
}

TEST_F(SingleImage, AnImageOfAnotherShapeStartsAfreshAndADragStartsFromItsWindow) {
    Give(ct[4]);
    KV_SetWWWL(view, 30, 40);
    Phantom narrow = CtPhantom();
    narrow.columns = 24;
    Give(Load(narrow)->images[10]);
    EXPECT_EQ(view.Capture().Find(Bright(100)).bounds, (Rect{80, 0, 176, 192}));

    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionWWWL);
    view.Drag({100, 100}, {110, 100});
    // Ten pixels to the right add 10 to the width of 1000 that the new image brought. Had the
    // window of 30 survived, the result would be 40.
    EXPECT_EQ(view.WindowLevel(), std::pair(1010, 500));
}

TEST_F(SingleImage, APETImageTakesPixelUnits) {
    Give(Load(PetPhantom())->images[0]);
    KVE_PixelWWWLUnit unit{};
    KV_GetPixelUnit(view, unit);
    EXPECT_EQ(unit, KVEPixelUnitSUVbw);
    KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
    KV_GetPixelUnit(view, unit);
    EXPECT_EQ(unit, KVEPixelUnitKBqcc);
}

TEST_F(SingleImage, AnImageWithoutPixelsClearsTheView) {
    Give(ct[9]);
    ct[10].pixel = nullptr;
    Object().SetImageData(&ct[10], false);
    EXPECT_EQ(Object().GetSeries(), nullptr);
    KV_Render(view);
    EXPECT_EQ(view.Screen().Find(Bright(1)).area, 0);
}

TEST_F(SingleImage, AnUpdateTakesThePixelsAndTheirWindowWhateverTheirType) {
    Give(ct[4]);
    const CKeloSeries* series = Object().GetSeries();
    // The window now runs from -250 to 750, so the slice's value of 250 lies in its middle and
    // reads as 500 on ShownValue's scale. With the old window it would read as 250.
    ct[5].header.windowCenter = 250;
    WithPassingCopy(ct[5], [&](MED_STRUCT_SERIES& copy) { Object().UpdateImageData(copy.images[0]); });
    EXPECT_EQ(Object().GetSeries(), series);
    EXPECT_NEAR(ShownValue(), 500, kOneGrey);

    std::vector<float> floats(SampleCount(ct[6].header), 800);
    // The flag tells how the samples are to be read, so it must change together with the pointer.
    ct[6].isFloat = true;
    ct[6].pixel = floats.data();
    Object().UpdateImageData(ct[6]);
    EXPECT_NEAR(ShownValue(), 800, kOneGrey);
}

}  // namespace
