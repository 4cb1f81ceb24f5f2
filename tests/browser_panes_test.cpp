// What every view of several panes does, tried on the 2-D browser: layouts, selection, routing and captures.
#include "browser_fixture.h"
#include "keelbase/text.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CompositeTest = GridTest;

/// The panes that have a selection frame on the screen.
std::vector<int> Framed(const View& view) {
    // Reads the screen because captures leave the frames out. The phantom is grey, so a coloured
    // pixel means a frame; with a colour table or an ROI this would report panes wrongly.
    const std::vector<Picture> panes = PanesOf(view, view.Screen());
    std::vector<int> framed;
    for (int i = 0; i < std::ssize(panes); ++i) {
        if (panes[i].Find(Colored()).area > 0) framed.push_back(i);
    }
    return framed;
}

// Keeps repeats and order, so a second press on the same pane shows up as a second entry.
std::vector<int> SelectionsReported(const View& view) {
    return IndexesOf<KVS_Status_ViewSelectedEvent>(view, KVE_Status_ViewSelected);
}

TEST_F(CompositeTest, EachKindAnswersForItsLayout) {
    const View browser = ShowGrid(KVEBrowser2x3);
    // The loop tries values that this browser does not offer, including ones outside the
    // enumeration. Each has to leave the 2 x 3 layout in place.
    for (const int refused : {11, 14, 16, 20, 25, 31, 32, -1, INT_MAX})
        KV_SetLayout(browser, static_cast<KVE_Layout>(refused));

    const std::pair<int, std::array<int, 3>> cases[] = {
        {browser, {KVEBrowser2x3, 2, 3}},
        {Open(KV_CreateSingleSliceView), {KVEBrowser1x1, 1, 1}},
        {Open(KV_CreateView2), {KVEFusion2x2, -1, -1}}};
    for (const auto& [view, expected] : cases) {
        // These starting values show whether a call wrote anything. The last case expects exactly
        // them, so for that view neither getter may touch its arguments.
        KVE_Layout layout = KVEFusion2x2;
        int rows = -1, columns = -1;
        KV_GetLayout(view, layout);
        KV_GetLayoutProperty(view, rows, columns);
        EXPECT_EQ((std::array<int, 3>{layout, rows, columns}), expected);
    }
}

TEST_F(CompositeTest, TheFirstClickOnAnotherPaneOnlySelectsIt) {
    View view = ShowGrid();
    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionMove);
    const Picture before = view.Capture();
    view.Drag(kPane[1], {200, 60});
    // The press took the selection and the rest of the drag was swallowed, although moving was
    // already bound to the left button.
    EXPECT_THAT(Framed(view), ElementsAre(1));
    EXPECT_EQ(view.Capture(), before);

    // A drag stays with its pane when it leaves it.
    view.Drag({140, 48}, {110, 48});
    // Pane 1 begins at x = 128, so the drag from 140 to 110 leaves it after 12 pixels, yet the
    // block moves by all 30. Pane 0 of the earlier capture serves as the reference because the
    // block sits alike in each pane.
    EXPECT_NEAR(PanesOf(view)[1].Find(Bright(250)).x, before.Crop({0, 0, 128, 96}).Find(Bright(250)).x - 30,
                0.6);
    EXPECT_THAT(SelectionsReported(view), ElementsAre(1, 1));
}

TEST_F(CompositeTest, TheHostChangesFramesButNotTheSelection) {
    View view = ShowGrid();
    view.Click(kPane[2]);
    KV_SetMultiViewSelectionState(view, 0);
    KV_ShowMultiViewSelectionBox(view, 3, true);
    for (const int none : {-1, 4, INT_MAX}) KV_SetMultiViewSelectionState(view, none);
    // Setting the state of pane 0 adds a frame and leaves that of the clicked pane 2; the indexes
    // outside the grid change nothing.
    EXPECT_THAT(Framed(view), ElementsAre(0, 2, 3));
    KV_ShowSelectionBox(view, true);
    // Showing the box for the whole view draws the frames anew from the selection, which reveals
    // that it stayed on pane 2 throughout.
    EXPECT_THAT(Framed(view), ElementsAre(2));

    KV_ClearViewData(view);
    // A pane can be selected while the view is empty, and the choice holds when a series arrives.
    view.Click(kPane[1]);
    KV_SetSeries(view, Load(CtPhantom()));
    KV_ShowSelectionBox(view, true);
    EXPECT_THAT(Framed(view), ElementsAre(1));
}

TEST_F(CompositeTest, CapturesHaveNoFrameAndOnlyTheViewsOwnSize) {
    View view = ShowGrid(KVEBrowser2x2, CtPhantom(), KV_CreateBrowser, {257, 193});
    view.Click(kPane[3]);
    EXPECT_EQ(view.Capture().Find(Colored()).area, 0);
    // An odd size leaves one pixel over in each direction, which goes to the last column and row:
    // 257 / 2 = 128, so pane 3 spans 128 to 257.
    EXPECT_EQ(view.Capture(KVECaptureSelectedPane), view.Capture().Crop({128, 96, 257, 193}));
    EXPECT_THAT(view.Capture(KVECaptureWholeView, {800, 600}).pixels, IsEmpty());
    EXPECT_THAT(Framed(view), ElementsAre(3));

    // Afterwards each frame is as the host left it.
    const auto captureEachWay = [&] {
        for (const KVE_CaptureView kind : {KVECaptureWholeView, KVECaptureSelectedPane}) view.Capture(kind);
        // This size is refused, and even a refused capture has to put the frames back.
        view.Capture(KVECaptureWholeView, {800, 600});
    };
    KV_ShowMultiViewSelectionBox(view, 0, true);
    // The frames now contradict the selection: pane 0 has one and the selected pane 3 has none.
    // Restoring them from the selection would therefore be noticed.
    KV_ShowMultiViewSelectionBox(view, 3, false);
    captureEachWay();
    EXPECT_THAT(Framed(view), ElementsAre(0));
    KV_ShowSelectionBox(view, false);
    captureEachWay();
    EXPECT_THAT(Framed(view), IsEmpty());
}

TEST_F(CompositeTest, AMaximizedPaneFillsTheViewAndLeavesItsCameraToTheOthers) {
    View view = ShowGrid();
    const double blockX = PanesOf(view)[0].Find(Bright(250)).x;
    view.Click(kPane[1]);
    KVS_RECT place{};
    KV_MaximizeSelectedView(view, true, &place);
    // The rectangle is the place that the pane had in the grid, not the one it fills now.
    EXPECT_THAT((std::array{place.x, place.y, place.width, place.height}), ElementsAre(128, 0, 128, 96));
    EXPECT_EQ(SliceIn(view.Capture()), 6);
    EXPECT_EQ(view.Capture().Blobs(Bright(250)).size(), 1);

    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionMove);
    view.Drag(kPane[2], {24, 144});
    KV_MaximizeSelectedView(view, false, &place);
    EXPECT_THAT(SlicesOf(view), ElementsAre(5, 6, 7, 8));
    // The maximized pane is twice as wide as in the grid, so the drag of 40 pixels counts as 20
    // there, and all four panes share it.
    for (const Picture& pane : PanesOf(view)) EXPECT_NEAR(pane.Find(Bright(250)).x, blockX - 20, 0.6);
}

TEST_F(CompositeTest, ThePanesOfBothBrowsersFitAlikeUntilOneIsZoomed) {
    Phantom block = CtPhantom();
    block.value = [](const Voxel& v) { return InBlock(v.i, v.j) ? 1000 : 0; };
    for (const Creator create : {KV_CreateBrowser, KV_CreateSliceBrowser}) {
        // The view starts without a size, so the first fit has to wait until it is moved to a real
        // one.
        View view = ShowGrid(KVEBrowser2x2, block, create, {0, 0});
        KV_SetSliceIndex(view, 10);
        const auto expectBlocks = [&](double width) {
            for (const Picture& pane : PanesOf(view))
                EXPECT_NEAR(pane.Find(Bright(128)).bounds.Width(), width, 1);
        };
        KV_MoveView(view, 0, 0, 256, 384);
        // Panes are 256 / 2 = 128 pixels wide here and 64 with four columns, so the fitted block
        // halves from 24 to 12.
        expectBlocks(24);
        KV_SetLayout(view, KVEBrowser2x4);
        expectBlocks(12);

        KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionZoom);
        view.Drag({100, 150}, {100, 50}, MouseButton::Right);  // shrinks by 1.2
        KV_MoveView(view, 0, 0, 512, 384);
        // The zoom made it 12 / 1.2 = 10. The panes are 128 wide again, but a zoomed view keeps
        // its scale and is not fitted anew.
        expectBlocks(10);
    }
}

TEST_F(CompositeTest, ParkingKeepsTheSeriesAndEndsThePanesSelectionAndCine) {
    CtPhantom().Write(folder.Path());
    View view = Open(KV_CreateBrowser);
    KV_SetLayout(view, KVEBrowser2x2);
    KV_SetViewData(view, ToUtf16(folder.Path()).c_str());
    view.Click(kPane[3]);
    KV_SetCineParam(view, KVECineNormal, {.normal = {10, 19, 1}});
    KV_CineEnableCyclePlay(view, true);
    KV_CineStart(view);
    clock.Advance(100);
    EXPECT_THAT(SlicesOf(view), ElementsAre(5, 6, 7, testing::Ge(10)));

    // Removes the pane that was selected and playing, so the selection falls back to pane 0.
    KV_SetLayout(view, KVEBrowser1x2);
    EXPECT_THAT(Framed(view), ElementsAre(0));
    KV_SetLayout(view, KVEBrowser2x2);
    clock.Advance(100);
    // Pane 3 returns with its place in the series, 8, and time passing no longer moves it.
    EXPECT_THAT(SlicesOf(view), ElementsAre(5, 6, 7, 8));
}

TEST_F(CompositeTest, LaterPanesHaveTheHostsCallbacksAndMouseActions) {
    static int menus, cursors;
    // Starts with one pane, so the other fifteen are made after the callbacks and actions were
    // set.
    View view = ShowGrid(KVEBrowser1x1);
    KV_SetContextMenuCallBack(view, [](int, int, std::vector<KVS_Menu>&) { ++menus; });
    KV_SetCursorCallBack(view, [](KVE_CURSOR) { ++cursors; });
    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionWWWL);
    KV_SetLayout(view, KVEBrowser4x4);
    view.ForgetStatuses();
    // The counters are static because the callbacks capture nothing; clearing them here drops
    // calls made during the layout change.
    menus = cursors = 0;

    const Point last{224, 168};
    view.Click(last);
    view.Drag(last, {234, 168});
    view.Wheel(1);
    view.Click(last, MouseButton::Right);
    windowing::testing::Send(view.Window(),
                             windowing::GestureEvent{windowing::GestureEvent::Kind::TwoFingerTap});
    view.Leave();
    EXPECT_EQ(view.WindowLevel(), std::pair(1010, 500));
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(cursors, 1);
    EXPECT_THAT(SelectionsReported(view), ElementsAre(15, 15));
    EXPECT_EQ(view.Statuses(KVE_Status_MouseWheel).size(), 1);
    EXPECT_EQ(view.Statuses(KVE_Status_SubViewIdentify).at(0).As<KVS_Status_SubViewIdentify>().subViewIndex,
              15);
}

TEST_F(CompositeTest, CallsWithoutDataAreHarmless) {
    for (const Creator create : {KV_CreateBrowser, KV_CreateSliceBrowser}) {
        View view = Open(create);
        // Runs past both ends of the layout values, so refused layouts are mixed with accepted
        // ones.
        for (int layout = -1; layout <= 32; ++layout) {
            KV_SetLayout(view, static_cast<KVE_Layout>(layout));
            KV_SetSliceIndex(view, layout);
            KV_MoveToNextSlice(view);
            KV_MoveToPriorSlice(view);
            KV_SetViewOrientation(view, KVECoronal);
            double point[3]{};
            KV_SetSubViewSliceIndexByNearPoint(view, layout, point);
            KVS_RECT place{INT_MAX, INT_MIN, INT_MAX, -1};
            KV_MaximizeSelectedView(view, layout % 2, &place);
            view.Click(kPane[3]);
        }
        // None of the indexes set above may stick while there is no image.
        EXPECT_EQ(view.SliceIndex(), -1);
        EXPECT_EQ(view.Capture().Find(Bright(1)).area, 0);
    }
}

}  // namespace
}  // namespace support
