// A host that shows the views' context menus itself and hands the chosen items back.
#include "browser_fixture.h"
#include "lumarex/host.h"

namespace support {
namespace {

using testing::ElementsAre;

// These ids go both to KH_PostViewCommand and to ChooseFromMenu, so they have to match the ids
// that the views' own menu gives its items.
constexpr int kSagittal = 1013, kMoveImage = 1011, kTile2x2 = 1047;

class HostMenu : public GridTest {
protected:
    // Starts from coronal, which no test here expects, so a call that writes nothing cannot pass
    // for axial or sagittal.
    KVE_ViewOrientation Orientation(const View& view) const {
        KVE_ViewOrientation orientation = KVECoronal;
        KV_GetViewOrientation(view, orientation);
        return orientation;
    }

    /// How many connected groups of the bright block each quarter of a 256 x 192 picture holds, in reading
    /// order.
    static std::vector<int> BlocksPerQuarter(const Picture& picture) {
        std::vector<int> counts(4);
        // The row counts two and the column one: a blob at (200, 50) gives 0 * 2 + 1, the upper
        // right quarter. A blob exactly on a middle line belongs to the lower or right side.
        for (const Blob& blob : picture.Blobs(Bright(250))) ++counts[(blob.y >= 96) * 2 + (blob.x >= 128)];
        return counts;
    }

    // The menu callback captures nothing, so it finds its view here. The test has to set this
    // before the click.
    inline static int menuView = 0;
};

TEST_F(HostMenu, APostedItemActsAtTheNextPumpAsTheViewsOwnMenuWould) {
    for (const int command : {kSagittal, kTile2x2}) {
        SCOPED_TRACE(command);
        // Two views that start alike: one gets the posted command, the other the same item from
        // its own menu, and their pictures are compared at the end.
        View posted = ShowGrid(KVEBrowser1x1), chosen = ShowGrid(KVEBrowser1x1);
        const Picture before = posted.Capture();

        KH_PostViewCommand(posted, command);
        // Posting only queues the command. Orientation and picture stay as they were until
        // KH_ProcessEvents runs.
        EXPECT_EQ(Orientation(posted), KVEAxial);
        EXPECT_EQ(posted.Capture(), before);
        KH_ProcessEvents();
        ASSERT_TRUE(chosen.ChooseFromMenu({30, 170}, command));
        // Without this check the next one would also pass if neither command did anything.
        EXPECT_NE(posted.Capture(), before);
        EXPECT_EQ(posted.Capture(), chosen.Capture());
    }
}

TEST_F(HostMenu, TilingShowsConsecutiveSlicesAndSagittalTheHeadUp) {
    View view = ShowGrid(KVEBrowser1x1);
    EXPECT_THAT(BlocksPerQuarter(view.Capture()), ElementsAre(0, 1, 0, 0));  // left anterior
    KH_PostViewCommand(view, kTile2x2);
    KH_ProcessEvents();
    const Picture tiled = view.Capture();
    EXPECT_THAT(BlocksPerQuarter(tiled), ElementsAre(1, 1, 1, 1));
    std::vector<int> slices;
    for (const Rect quarter :
         {Rect{0, 0, 128, 96}, {128, 0, 256, 96}, {0, 96, 128, 192}, {128, 96, 256, 192}})
        slices.push_back(SliceIn(tiled.Crop(quarter)));
    // Read after tiling, so it is the slice in the upper left tile, and the others follow in
    // reading order.
    const int first = view.SliceIndex();
    EXPECT_THAT(slices, ElementsAre(first, first + 1, first + 2, first + 3));

    View other = ShowGrid(KVEBrowser1x1);
    KH_PostViewCommand(other, kSagittal);
    KH_ProcessEvents();
    EXPECT_EQ(Orientation(other), KVESagittal);
    int count = 0;
    KV_GetSliceNumber(other, count);
    EXPECT_EQ(count, 64);
    // Value 50k in slice k, 2k mm towards the head (the world's +y), under a window from 0 to 1000.
    const Picture picture = other.Capture();
    for (const int k : {4, 10, 16}) {
        const Point at = other.PixelOf({0, 2.0 * k, 0});
        // Slice 4 holds 200, which the window maps to 255 * 200 / 1000 = 51. Slice 16 holds 800
        // and gives 204.
        EXPECT_NEAR(picture.Grey(at.x, at.y), 255 * 50 * k / 1000, 3) << k;
    }
    // Pixel rows grow downwards, so the point nearer the head must have the smaller y.
    EXPECT_LT(other.PixelOf({0, 32, 0}).y, other.PixelOf({0, 8, 0}).y);
}

TEST_F(HostMenu, ACommandBindsTheLeftButton) {
    View view = ShowGrid(KVEBrowser1x1);
    const Blob before = view.Capture().Find(Bright(250));
    KH_PostViewCommand(view, kMoveImage);
    KH_ProcessEvents();
    // The posted command only binds the button, and this drag does the moving: 20 pixels left and
    // 10 down, which the block must follow one to one.
    view.Drag({148, 96}, {128, 106});
    const Blob after = view.Capture().Find(Bright(250));
    EXPECT_NEAR(after.x - before.x, -20, 0.5);
    EXPECT_NEAR(after.y - before.y, 10, 0.5);
}

TEST_F(HostMenu, TheMenuCallbackMayPostTheChoice) {
    View view = ShowGrid(KVEBrowser1x1);
    menuView = view;
    KV_SetContextMenuCallBack(view, [](int, int, std::vector<KVS_Menu>& items) {
        const auto sagittal = std::ranges::find(items, std::u16string(u"Sagittal"), [](const KVS_Menu& item) {
            return std::u16string(item.text);
        });
        // A failed ASSERT returns from the lambda alone. The test then goes on and fails at its
        // last expectation, as nothing was posted.
        ASSERT_NE(sagittal, items.end());
        KH_PostViewCommand(menuView, sagittal->id);
    });
    view.Click({30, 170}, MouseButton::Right);
    // The command posted inside the callback waits like any other, so the click itself leaves the
    // view axial.
    EXPECT_EQ(Orientation(view), KVEAxial);
    KH_ProcessEvents();
    EXPECT_EQ(Orientation(view), KVESagittal);
}

TEST_F(HostMenu, NothingHappensForAnotherIdOrAViewThatIsGone) {
    View view = ShowGrid(KVEBrowser1x1), parked = ShowGrid(KVEBrowser1x1);
    const Picture before = view.Capture();
    // Keeps the number from before the removal, so that a command can still be addressed to the
    // removed view.
    const int parkedId = parked;
    KV_RemoveView(parked);
    // Three ids that must do nothing on a live view, one of them kSagittal negated, then a valid
    // id for three view numbers other than the live one.
    for (const auto& [viewId, command] : {std::pair{int(view), 999},
                                          {int(view), 1077},
                                          {int(view), -1013},
                                          {0, kSagittal},
                                          {parkedId, kSagittal},
                                          {view + 100, kSagittal}}) {
        KH_PostViewCommand(viewId, command);
    }
    KH_ProcessEvents();
    EXPECT_EQ(Orientation(view), KVEAxial);
    EXPECT_EQ(view.Capture(), before);

    // The window drops what waits for it when it goes; the sanitizers would see it otherwise.
    KH_PostViewCommand(view, kSagittal);
    KV_RemoveAll();
    KH_ProcessEvents();
}

}  // namespace
}  // namespace support
