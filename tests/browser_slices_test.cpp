// The slice browser.
#include "browser_fixture.h"
#include "interaction/ui_command.h"
#include "keelbase/text.h"

namespace support {
namespace {

using testing::Each;
using testing::ElementsAre;

class SliceBrowserTest : public GridTest {
protected:
    // One image more than a 2 x 2 page holds, so paging has a full page and a page with a single
    // image.
    static Phantom FiveSlices() {
        Phantom ct = CtPhantom();
        ct.slices = 5;
        return ct;
    }
    View ShowList(KVE_Layout layout = KVEBrowser2x2) {
        return ShowGrid(layout, FiveSlices(), KV_CreateSliceBrowser);
    }
};

TEST_F(SliceBrowserTest, StartsAtTheLastImageAndPagesWithoutOverlap) {
    const View view = ShowList();
    EXPECT_THAT(SlicesOf(view), ElementsAre(4, kBlank, kBlank, kBlank));
    KV_MoveToPriorSlice(view);
    // A page back from image 4 is four images, 4 - 4 = 0, and not one.
    EXPECT_THAT(SlicesOf(view), ElementsAre(0, 1, 2, 3));
    KV_MoveToNextSlice(view);
    // The second step finds no further page and has to leave image 4 in the first pane.
    KV_MoveToNextSlice(view);
    KV_HideView(view);
    KV_ShowView(view);  // brings back none of the images that the other panes showed before
    EXPECT_THAT(SlicesOf(view), ElementsAre(4, kBlank, kBlank, kBlank));

    KV_SetSliceIndex(view, INT_MAX);
    KV_MoveToNextSlice(view);
    // Adding a page to this index would overflow, so it has to stay as it is, with the panes
    // blank.
    EXPECT_EQ(view.SliceIndex(), INT_MAX);
    EXPECT_THAT(SlicesOf(view), Each(kBlank));
}

TEST_F(SliceBrowserTest, TakesImagesOneByOne) {
    const MED_STRUCT_SERIES* series = Load(CtPhantom());
    const View view = Open(KV_CreateSliceBrowser);
    KV_SetLayout(view, KVEBrowser2x1);
    KV_AddSlice(view, nullptr, true);
    KV_AddSlice(view, &series->images[12], false);
    // The null image is ignored, and false adds image 12 without showing it.
    EXPECT_THAT(SlicesOf(view), Each(kBlank));
    KV_AddSlice(view, &series->images[3], true);
    // With true the view goes to the image just added, the second in the list, so the other pane
    // is blank.
    EXPECT_THAT(SlicesOf(view), ElementsAre(3, kBlank));
    KV_SetSliceIndex(view, 0);
    // The list keeps the order of the calls, not that of the series.
    EXPECT_THAT(SlicesOf(view), ElementsAre(12, 3));

    KV_ClearViewData(view);
    int count = -1;
    KV_GetSliceNumber(view, count);
    EXPECT_EQ(count, 0);
    EXPECT_THAT(SlicesOf(view), Each(kBlank));
}

TEST_F(SliceBrowserTest, KeepsASeriesThatItLoadedItself) {
    FiveSlices().Write(folder.Path());
    const View view = Open(KV_CreateSliceBrowser);
    KV_SetViewData(view, ToUtf16(folder.Path()).c_str());
    KV_SetLayout(view, KVEBrowser2x1);
    KV_SetSliceIndex(view, 1);
    EXPECT_THAT(SlicesOf(view), ElementsAre(1, 2));

    KV_SetLayout(view, KVEBrowser1x2);  // as many panes as before
    KVE_Layout layout{};
    KV_GetLayout(view, layout);
    // The second layout was ignored, since a change that leaves the number of panes alone counts
    // as none.
    EXPECT_EQ(layout, KVEBrowser2x1);
}

TEST_F(SliceBrowserTest, TheWheelPagesOnlyWhenItIsBoundToSlicing) {
    View view = ShowList();
    view.MoveTo(kPane[0]);
    view.Wheel(1);
    KV_SetBrowserViewMouseAction(view, KVEMouseWheelButton, KVEBrowserMouseActionSlicing);
    view.Wheel(1);
    view.MoveTo(kPane[3]);
    view.Wheel(-1);
    // The first turn only raised its wheel status. Once bound, the second pages from 4 to 0 and
    // the third, over another pane, back to 4.
    EXPECT_THAT(IndexesOf<KVS_Status_ImageIndex>(view, KVE_Status_ImageIndex), ElementsAre(0, 4));
    EXPECT_EQ(view.Statuses(KVE_Status_MouseWheel).size(), 3);
}

TEST_F(SliceBrowserTest, OldAndNewPanesShareWindowAndPan) {
    Phantom uniform = FiveSlices();
    // Gives all images the same content, so whole panes can be compared although they show
    // different slices.
    uniform.value = [](const Voxel& v) { return InBlock(v.i, v.j) ? kBlockValue : 300; };
    View view = ShowGrid(KVEBrowser2x1, uniform, KV_CreateSliceBrowser);
    KV_SetSliceIndex(view, 0);
    const Picture untouched = PanesOf(view)[0];
    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionMove);
    KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionWWWL);
    // One drag starts in the upper pane and the other in the lower, yet both panes have to end up
    // alike.
    view.Drag(kPane[0], {44, 58});
    view.Drag(kPane[2], {64, 100}, MouseButton::Right);
    EXPECT_NE(PanesOf(view)[0], untouched);
    EXPECT_THAT(PanesOf(view), Each(PanesOf(view)[0]));

    KV_SetLookupTable(view, KVELUTRainbow);
    KV_SetLayout(view, KVEBrowser2x2);
    // The two panes added by the new layout have to take over the pan, window and colour table
    // already in use.
    EXPECT_THAT(PanesOf(view), Each(PanesOf(view)[0]));
}

TEST_F(SliceBrowserTest, AnRoiStaysWithItsImageUntilTheListIsReplaced) {
    View view = ShowList(KVEBrowser1x1);
    const auto hasRoi = [&] { return view.Capture().Find(Near(kRoiColor)).area > 0; };
    KV_CreateROI(view, KVEROIRect);
    view.Drag({60, 60}, {120, 120});
    // Choosing an orientation from the menu must not cost the image its ROI.
    ASSERT_TRUE(view.ChooseFromMenu({200, 160}, static_cast<int>(UICommand::Coronal)));
    EXPECT_TRUE(hasRoi());
    KV_MoveToPriorSlice(view);
    EXPECT_FALSE(hasRoi());

    ShowList();  // another browser's list is nothing to this one
    KV_MoveToNextSlice(view);
    EXPECT_TRUE(hasRoi());
    // The new images look the same as the old ones, so the ROI goes because the list was replaced,
    // not because the content differs.
    KV_SetSeries(view, Load(FiveSlices()));
    EXPECT_FALSE(hasRoi());
}

}  // namespace
}  // namespace support
