// The 2-D browser: which slices it shows, and how its panes stay alike.
#include <functional>
#include <set>

#include "browser_fixture.h"
#include "interaction/ui_command.h"

namespace support {
namespace {

using testing::Each;
using testing::ElementsAre;
using BrowserTest = GridTest;

/// Stored from the head down, so that its index runs against the panes.
Phantom Descending(int slices = 20) {
    // With rows along {1, 0, 0}, this column direction turns the normal of the slices to {0, 0,
    // -1}, so a higher index lies nearer to the feet.
    Phantom ct = CtPhantom();
    ct.slices = slices;
    ct.columnDirection = {0, -1, 0};
    return ct;
}

// Gives the index of each page status in the order of arrival. A page is named by the slice in its
// last pane: 5, 6, 7, 8 is reported as 8, and the descending page 9, 8, 7, 6 as 6. Tests that list
// several pages depend on that order and on when the statuses were last forgotten.
std::vector<int> PagesReported(const View& view) {
    return IndexesOf<KVS_Status_ImageIndex>(view, KVE_Status_ImageIndex);
}

TEST_F(BrowserTest, StartsOnConsecutiveSlicesInTheMiddle) {
    // The odd width does not divide into two equal columns, yet the capture must still have the
    // full 513 pixels.
    View view = Open(KV_CreateBrowser, {513, 400});
    KV_SetLayout(view, KVEBrowser2x2);
    KV_SetSeries(view, Load(CtPhantom()));

    const Picture picture = view.Capture();
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(513, 400));
    EXPECT_THAT(SlicesOf(view), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(PagesReported(view), ElementsAre(8));
    for (const Picture& pane : PanesOf(view)) {
        // The patient's left is at the right of the picture and the front at the top, so the block
        // has to lie in the upper right corner of each pane.
        const Blob block = pane.Find(Bright(250));  // left anterior
        EXPECT_GT(block.x, 0.75 * pane.width);
        EXPECT_LT(block.y, 0.25 * pane.height);
    }

    // The panes keep their direction through the patient when the stack is stored the other way
    // round, so here the indexes fall from pane to pane. With six slices the start still fills the
    // four panes instead of leaving a blank.
    KV_SetSeries(view, Load(Descending()));
    EXPECT_THAT(SlicesOf(view), ElementsAre(11, 10, 9, 8));
    KV_SetSeries(view, Load(Descending(6)));
    EXPECT_THAT(SlicesOf(view), ElementsAre(3, 2, 1, 0));
}

TEST_F(BrowserTest, StartsInTheAcquiredPlaneOrAtTheOrigin) {
    Phantom sagittal = CtPhantom();
    // These directions give a normal of {-1, 0, 0}: the index rises towards the patient's right,
    // while the panes go on towards the left. That is why the expected indexes fall.
    sagittal.rowDirection = {0, 1, 0};
    sagittal.columnDirection = {0, 0, -1};
    const View view = ShowGrid(KVEBrowser2x2, sagittal);
    KVE_ViewOrientation plane = KVEAxial;
    KV_GetViewOrientation(view, plane);
    EXPECT_EQ(plane, KVESagittal);
    EXPECT_THAT(SlicesOf(view), ElementsAre(11, 10, 9, 8));

    // With this setting the start is the slice through the origin instead of one near the middle.
    // The slices are 2 mm apart, so a stack that begins at -30 reaches 0 at slice 15, and the last
    // pane, which names the page, must show it.
    UseSettings("[General]\nDefaultImagePositionFouseOrigin=true\n");
    Phantom shifted = CtPhantom();
    shifted.origin.z = -30;
    EXPECT_EQ(ShowGrid(KVEBrowser2x2, shifted).SliceIndex(), 15);
}

TEST_F(BrowserTest, PagingEitherWayReachesEverySlice) {
    for (const Phantom& phantom : {CtPhantom(), Descending()}) {
        const View view = ShowGrid(KVEBrowser1x1, phantom);
        for (const KVE_Layout layout : {KVEBrowser1x1, KVEBrowser2x1, KVEBrowser2x2, KVEBrowser6x6}) {
            KV_SetLayout(view, layout);
            // As many steps as there are slices are enough to reach the first end, wherever the
            // change of layout left the page. Both directions are then walked from end to end.
            for (int i = 0; i < phantom.slices; ++i) KV_MoveToPriorSlice(view);
            for (const auto page : {KV_MoveToNextSlice, KV_MoveToPriorSlice}) {
                // Blank is put in beforehand, so the expected size is the number of slices plus
                // one whether or not a page has empty panes. In the 6x6 layout, 36 panes hold 20
                // slices and some must stay blank.
                std::set<int> seen{kBlank};
                // The walk ends when a turn leaves the index as it was, which means that the end
                // is reached. The start value of -99 is no slice, so the first page is counted
                // too.
                for (int before = -99; view.SliceIndex() != before; page(view)) {
                    before = view.SliceIndex();
                    for (const int slice : SlicesOf(view)) seen.insert(slice);
                }
                EXPECT_EQ(seen.size(), phantom.slices + 1) << "layout " << layout;
            }
        }
    }
}

TEST_F(BrowserTest, PagesOverlapByOneSliceAndStopAtTheEnds) {
    // Pages share one slice, so four panes advance by three. From the last slice downwards the
    // pages are named 9, 6, 3 and 0; the one named 9 has slices for three panes and leaves the
    // first blank.
    View view = ShowGrid(KVEBrowser2x2, Descending(12));
    KV_SetSliceIndex(view, 11);
    EXPECT_THAT(SlicesOf(view), ElementsAre(kBlank, 11, 10, 9));
    KV_MoveToNextSlice(view);
    // An index below the range is taken as the first slice and shows 3, 2, 1, 0. The step back
    // from there shows 6, 5, 4, 3, which is reported as 3.
    KV_SetSliceIndex(view, -5);
    KV_MoveToPriorSlice(view);
    EXPECT_THAT(PagesReported(view), ElementsAre(9, 6, 0, 3));
}

TEST_F(BrowserTest, AFewSlicesFillOnePageInTheOrderOfAThickStack) {
    for (const bool descending : {false, true}) {
        for (int slices = 1; slices <= 3; ++slices) {
            SCOPED_TRACE(testing::Message() << slices << (descending ? " descending" : " ascending"));
            Phantom thin = descending ? Descending() : CtPhantom();
            thin.slices = slices;
            const View view = ShowGrid(KVEBrowser2x2, thin);
            // In the order of a thick stack (above), with the empty panes where its last page has them.
            std::vector<int> page(4 - slices, kBlank);
            // Three descending slices give blank, 2, 1, 0, and two ascending ones give blank,
            // blank, 0, 1.
            for (int i = 0; i < slices; ++i) page.push_back(descending ? slices - 1 - i : i);

            EXPECT_THAT(SlicesOf(view), testing::ElementsAreArray(page));
            // None of these turns may move a stack that fits on one page, whether the index is far
            // too high, below zero or reached by a step.
            const std::function<void()> turns[] = {
                [&] { KV_SetSliceIndex(view, INT_MAX); }, [&] { KV_SetSliceIndex(view, -5); },
                [&] { KV_MoveToNextSlice(view); }, [&] { KV_MoveToPriorSlice(view); }};
            for (const auto& turn : turns) {
                turn();
                EXPECT_THAT(SlicesOf(view), testing::ElementsAreArray(page));
            }
            EXPECT_THAT(PagesReported(view), Each(view.SliceIndex()));
            // The index must name a real slice even after the requests for INT_MAX and -5, since a
            // host may use it to look up an image.
            EXPECT_THAT(view.SliceIndex(), testing::AllOf(testing::Ge(0), testing::Lt(slices)));
            KV_RemoveView(view);
        }
    }
}

TEST_F(BrowserTest, APlanarNmPagesOnInTime) {
    // Frames that share one plane come in the order they were taken: the anterior head's image first, and a
    // dynamic's pages as those of a stack that ascends.
    EXPECT_THAT(SlicesOf(ShowGrid(KVEBrowser1x2, PlanarNmPhantom(2))), ElementsAre(0, 1));
    // Collects the panes of each page from the first page on, with the slice shared by two pages
    // listed twice. It stops when a step no longer changes the index.
    const auto everyPage = [&](const Phantom& phantom) {
        const View view = ShowGrid(KVEBrowser2x2, phantom);
        KV_SetSliceIndex(view, -5);
        std::vector<int> seen;
        for (int before = -1; view.SliceIndex() != before; KV_MoveToNextSlice(view)) {
            before = view.SliceIndex();
            for (const int slice : SlicesOf(view)) seen.push_back(slice);
        }
        return seen;
    };
    Phantom ascending = CtPhantom();
    ascending.slices = 10;
    const std::vector<int> pages = everyPage(PlanarNmPhantom(10));
    // The size is checked as well as the equality, because two lists that both ended too early
    // would still be equal. Sixteen entries are four pages of four panes.
    EXPECT_THAT(pages, testing::AllOf(testing::SizeIs(16), testing::ElementsAreArray(everyPage(ascending))));
    EXPECT_THAT(std::vector(pages.begin(), pages.begin() + 4), ElementsAre(0, 1, 2, 3));
}

TEST_F(BrowserTest, HidingAndShowingRestoresThePage) {
    for (const Phantom& phantom : {CtPhantom(), Descending()}) {
        const View view = ShowGrid(KVEBrowser2x2, phantom);
        // The last page is used because it differs from the page on which a view starts, so a view
        // that merely started afresh when shown again would fail.
        KV_SetSliceIndex(view, INT_MAX);
        const Picture page = view.Capture();
        KV_HideView(view);
        EXPECT_THAT(SlicesOf(view), Each(kBlank));
        KV_ShowView(view);
        EXPECT_EQ(view.Capture(), page);
    }
}

TEST_F(BrowserTest, KeysWheelAndDragPage) {
    using namespace windowing;
    View view = ShowGrid();
    // Starting from 8, the page keys move by three to 11 and back, End goes to 19 and Up to 18.
    // Home goes to 3, the lowest index that fills four ascending panes, and Down to 4. The left
    // arrow reports nothing, so seven keys give six pages.
    for (const uint32_t key : {kKeyPageDown, kKeyPageUp, kKeyEnd, kKeyUp, kKeyHome, kKeyDown, kKeyLeft})
        view.Key(key);
    EXPECT_THAT(PagesReported(view), ElementsAre(11, 8, 19, 18, 3, 4));

    view.ForgetStatuses();
    KV_SetBrowserViewMouseAction(view, KVEMouseWheelButton, KVEBrowserMouseActionSlicing);
    view.MoveTo(kPane[2]);
    // Each notch turns a page and is reported by itself: two notches go from 4 to 7 and 10, and
    // one back returns to 7.
    view.Wheel(2);
    view.Wheel(-1);
    EXPECT_THAT(PagesReported(view), ElementsAre(7, 10, 7));
    EXPECT_EQ(view.Statuses(KVE_Status_MouseWheel).size(), 3);

    // The first pane goes from 4 to 5, which then becomes the page's index.
    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionSlicing);
    // The page named 7 shows 4, 5, 6, 7. Once the first pane has moved to 5, the page is laid out
    // anew with 5 in its last pane.
    view.Drag(kPane[0], {64, 38});
    EXPECT_THAT(SlicesOf(view), ElementsAre(2, 3, 4, 5));
}

TEST_F(BrowserTest, OtherPlanesAreConsecutiveToo) {
    View view = ShowGrid();
    // Reads the centre of each pane's slice along one axis. Positions are compared instead of
    // greys, because outside the acquired plane a pane cuts through many slices.
    const auto centres = [&](int axis) {
        std::vector<double> along;
        for (int pane = 0; pane < 4; ++pane) {
            double point[3]{};
            GetSubViewSliceCenterPoint(view, pane, point);
            along.push_back(point[axis]);
        }
        return along;
    };
    KV_SetViewOrientation(view, KVESagittal);
    EXPECT_THAT(centres(0), ElementsAre(-2.5, -1.5, -0.5, 0.5));
    // The command is chosen in one pane but turns all four.
    ASSERT_TRUE(view.ChooseFromMenu(kPane[1], static_cast<int>(UICommand::Coronal)));
    EXPECT_THAT(centres(2), ElementsAre(-2.5, -1.5, -0.5, 0.5));

    // The point is rounded to the nearest plane, 10.5, and moves the named pane alone; its
    // neighbours keep their places even though the page is then no longer consecutive.
    const double point[] = {0, 0, 10.4};
    KV_SetSubViewSliceIndexByNearPoint(view, 1, point);
    EXPECT_THAT(centres(2), ElementsAre(-2.5, 10.5, -0.5, 0.5));
    EXPECT_EQ(view.SliceIndex(), 33);
}

TEST_F(BrowserTest, PanAndZoomMoveEveryPaneAndChangeNoSlice) {
    View view = ShowGrid();
    const Blob before = PanesOf(view)[0].Find(Bright(250));
    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionMove);
    // A click without movement must not report a camera. Together with the drag that follows, one
    // status is expected, although four panes move.
    view.Click(kPane[3]);
    view.Drag(kPane[3], {172, 154});
    EXPECT_EQ(view.Statuses(KVE_Status_CameraProperty).size(), 1);
    for (const Picture& pane : PanesOf(view)) {
        EXPECT_NEAR(pane.Find(Bright(250)).x, before.x - 20, 0.6);
        EXPECT_NEAR(pane.Find(Bright(250)).y, before.y + 10, 0.6);
    }

    KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionZoom);
    // The block is about 24 pixels wide at first, and 24 / 1.2 = 20.
    view.Drag(kPane[2], {64, 44}, MouseButton::Right);  // shrinks by 1.2
    for (const Picture& pane : PanesOf(view)) EXPECT_NEAR(pane.Find(Bright(250)).bounds.Width(), 20, 2);
    EXPECT_THAT(SlicesOf(view), ElementsAre(5, 6, 7, 8));
}

TEST_F(BrowserTest, OneCameraStandsForEveryPaneWhateverIndexTheHostNames) {
    const View view = ShowGrid();
    KVS_Status_CameraProperty camera{};
    // Neither 99 nor -1 is a pane, but both calls reach the shared camera.
    KV_GetSubViewCamera(view, 99, &camera);
    EXPECT_DOUBLE_EQ(camera.extra[2], 24);
    // The third extra value is half the height shown, in millimetres. Doubling it from 24 to 48
    // halves the width of the block from 24 to 12 pixels.
    camera.extra[2] = 48;
    KV_SetSubViewCamera(view, -1, &camera);
    for (const Picture& pane : PanesOf(view)) EXPECT_NEAR(pane.Find(Bright(250)).bounds.Width(), 12, 1);
    EXPECT_THAT(SlicesOf(view), ElementsAre(5, 6, 7, 8));
}

TEST_F(BrowserTest, EachMrImageHasItsOwnWindowUntilOneIsDragged) {
    Phantom mr = MrPhantom();
    // The value is the same everywhere, so the panes can differ in grey through their windows
    // alone. The centres for slices 5 to 8 are 100, 120, 140 and 160.
    mr.value = [](const Voxel&) { return 300; };
    mr.edit = [](DataSet& file, int k) { file.Set(tags::WindowCenter, std::to_string(20 * k)); };
    View view = ShowGrid(KVEBrowser2x2, mr);
    const auto greys = [&] {
        std::set<int> found;
        for (const Picture& pane : PanesOf(view)) found.insert(pane.Grey(64, 48));
        return found;
    };
    EXPECT_EQ(greys().size(), 4);

    KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionWWWL);
    // The drag starts from the window of the pane under the mouse, slice 7 with its centre at 140,
    // and goes up by ten pixels, which gives 150. That window then holds for all panes, and also
    // for the page turned to afterwards.
    view.Drag(kPane[2], {84, 134}, MouseButton::Right);
    const std::vector<Status> windows = view.Statuses(KVE_Status_WWWL);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0].As<KVS_Status_WWWL>().windowLevel, 150);
    const std::set<int> dragged = greys();
    EXPECT_EQ(dragged.size(), 1);
    KV_MoveToNextSlice(view);
    EXPECT_EQ(greys(), dragged);
}

TEST_F(BrowserTest, PetStartsInSuvAndReportsItsRange) {
    View view = ShowGrid(KVEBrowser2x2, PetPhantom());
    KVE_PixelWWWLUnit unit = KVEPixelUnitBase;
    KV_GetPixelUnit(view, unit);
    EXPECT_EQ(unit, KVEPixelUnitSUVbw);

    KV_SetPETDoseRange(view, 0, 4);
    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionWWWL);
    // Ten pixels to the right raise the upper end of the range from 4 to 5, while the unit remains
    // SUV.
    view.Drag(kPane[0], {74, 48});
    EXPECT_NEAR(view.Statuses(KVE_Status_WWWL).at(0).As<KVS_Status_WWWL>().doseHigh, 5, 0.01);
}

TEST_F(BrowserTest, NewPanesLookLikeTheOthers) {
    Phantom ct = CtPhantom();
    // The value rises with the slice, so the coronal pictures have a gradient and a wrong slab,
    // flip or colour table would show.
    ct.value = [](const Voxel& v) { return InBlock(v.i, v.j) ? 800 : 30 * v.k; };
    const auto setUp = [&](const View& view) {
        KV_SetFusionSeries(view, Load(PetPhantom()));
        KV_SetFusionRatio(view, 0.2f);
        KV_SetViewOrientation(view, KVECoronal);
        KV_SetLookupTable(view, KVELUTRainbow);
        KV_SetSlabThickness(view, 40);
        KV_SetSlabStatisticMode(view, KVESlabMean);
        KV_ShowGreyBar(view, true);
        KV_FlipX(view);
        KV_SetSliceIndex(view, 30);
    };
    const View grown = ShowGrid(KVEBrowser1x1, ct), born = ShowGrid(KVEBrowser3x3, ct);
    setUp(grown);
    setUp(born);
    // The two views were set up with panes of different size. Giving both one camera leaves the
    // settings of the new panes as the thing compared.
    const KVS_Status_CameraProperty camera = born.Camera();
    KV_SetCamera(grown, &camera);
    KV_SetLayout(grown, KVEBrowser3x3);
    EXPECT_LE(grown.Capture().Difference(born.Capture()), 1);
}

TEST_F(BrowserTest, ASphereShowsInEveryPaneThatCutsIt) {
    View view = ShowGrid(KVEBrowser1x2);
    KV_CreateROI(view, KVEROI3DSphere);
    view.Drag({64, 96}, {94, 96});
    // The sphere was drawn with two panes. The layout then adds panes that did not exist at that
    // time, and they must show their own cut through it.
    KV_SetLayout(view, KVEBrowser2x2);
    for (const Picture& pane : PanesOf(view)) EXPECT_GT(pane.Find(Colored()).area, 50);
    KV_RemoveAll3DROI(view);
    EXPECT_EQ(view.Capture().Find(Colored()).area, 0);
}

TEST_F(BrowserTest, ProjectsASlab) {
    const View view = ShowGrid(KVEBrowser1x1);
    KV_SetSliceIndex(view, 10);
    KV_SetSlabThickness(view, 10);
    double thickness = 0;
    KV_GetSlabThickness(view, thickness);
    EXPECT_EQ(thickness, 10);
    // Slice k has the value 50 * k. A slab of 10 mm around slice 10 takes in slices 8 to 12, so
    // its maximum is 600, its mean 500 and its minimum 400. SlicesOf tells a slice by its grey and
    // therefore gives 12, 10 and 8.
    for (const auto& [mode, value] :
         {std::pair{KVESlabMaximum, 600}, {KVESlabMean, 500}, {KVESlabMinimum, 400}}) {
        KV_SetSlabStatisticMode(view, mode);
        EXPECT_THAT(SlicesOf(view), ElementsAre(value / 50));
    }
}

TEST_F(BrowserTest, ReportsADoubleClickUnlessAnRoiToolIsArmed) {
    View view = ShowGrid();
    KV_SetContextMenuCallBack(view, [](int, int, std::vector<KVS_Menu>&) {});
    view.DoubleClick(kPane[3], MouseButton::Right);
    const auto click = view.Statuses(KVE_Status_MouseDBClick).at(0).As<KVS_Status_MouseDBClick>();
    // The position is counted within the pane that was hit, not within the view. A y of 47 instead
    // of 48 fits a count from the bottom row of a pane 96 pixels high.
    EXPECT_EQ(std::pair(int{click.x}, int{click.y}), std::pair(64, 47));

    // The callback has to go first, so that the circle tool can be chosen from the view's own
    // menu. The count below still includes the first double click, so one means that the second
    // was not reported.
    KV_SetContextMenuCallBack(view, nullptr);
    ASSERT_TRUE(view.ChooseFromMenu(kPane[0], static_cast<int>(UICommand::AddCircle)));
    view.DoubleClick(kPane[3], MouseButton::Right);
    EXPECT_EQ(view.Statuses(KVE_Status_MouseDBClick).size(), 1);
}

TEST_F(BrowserTest, AHostMayChangeAnythingWhenItHearsOfAPage) {
    // The status callback is a plain function pointer and cannot capture, so the reaction reaches
    // it through a static variable.
    static void (*react)(int view);
    void (*const reactions[])(int) = {[](int view) { KV_SetLayout(view, KVEBrowser1x1); },
                                      [](int view) { KV_SetLayout(view, KVEBrowser4x4); }, KV_ClearViewData,
                                      KV_RemoveView, [](int) { KV_RemoveAll(); }};
    for (const auto reaction : reactions) {
        // Each reaction gets a new view, as some of them remove the view or its data while the
        // wheel event is still being handled.
        View view = ShowGrid();
        KV_SetBrowserViewMouseAction(view, KVEMouseWheelButton, KVEBrowserMouseActionSlicing);
        react = reaction;
        KV_SetStatusNotifyCallBack(view, [](KVE_StatusNotify kind, int id, uint64_t, uint64_t) {
            // The pointer is emptied before the reaction runs. A page status caused by the
            // reaction itself then finds nothing to call, which prevents endless recursion.
            if (kind == KVE_Status_ImageIndex && react) std::exchange(react, nullptr)(id);
        });
        view.MoveTo(kPane[3]);
        view.Wheel(1);
        // An emptied pointer proves that the callback ran; without this check a wheel that
        // reported nothing would pass.
        EXPECT_EQ(react, nullptr);
    }
}

}  // namespace
}  // namespace support
