// The image style under the mouse and the fingers: drags, the wheel, cursors, the menu, and what the host
// hears.
#include <gmock/gmock.h>

#include "support/view_fixture.h"
#include "views/view_object.h"

namespace {

using namespace support;
using Gesture = windowing::GestureEvent;
using testing::SizeIs;

// This is the middle of a view 256 pixels wide and 192 high, the size on which the mirrored
// coordinates in the tests below also rest.
constexpr Point kCentre{128, 96};

// A fresh view on the standard CT phantom serves each test. Input goes in as simulated mouse or
// gesture events, and the phantom's bright block is the landmark by which a test sees how the
// picture moved.
class Mouse : public ViewTest {
protected:
    void Bind(KVE_MouseButton button, KVE_BrowserMouseAction action) {
        KV_SetBrowserViewMouseAction(view, button, action);
    }
    // The screen is searched anew on each call, so a test has to keep the earlier Blob before it
    // changes the view.
    Blob Block() const { return view.Screen().Find(Bright(254)); }
    /// Counter-clockwise from the screen's right, around the view's centre.
    double BlockAngle() const { return Degrees(std::atan2(kCentre.y - Block().y, Block().x - kCentre.x)); }

    // Sends one complete gesture with a single update. The end repeats the update's point and
    // value, so the whole change comes from the step between the begin and the update.
    void Touch(Gesture::Kind kind, Point from, double fromValue, Point to, double toValue) {
        windowing::testing::Send(view.Window(), Gesture{kind, Gesture::Phase::Begin, from, fromValue});
        windowing::testing::Send(view.Window(), Gesture{kind, Gesture::Phase::Update, to, toValue});
        windowing::testing::Send(view.Window(), Gesture{kind, Gesture::Phase::End, to, toValue});
    }
    /// Shrinks the picture until the block stays in sight however it is turned.
    void ZoomOut() { Touch(Gesture::Kind::Zoom, kCentre, 100, kCentre, 50); }

    View view = Show(CtPhantom());
};

// The distance counts from the last step, not from the press: 180 to 175 is five pixels and does
// nothing, 174 makes the first step, and 170 is only four further. The jump to 20 covers 150
// pixels in 34 ms, about 4400 a second or 3.5 slices, which adds three. Ten pixels back down take
// one off.
TEST_F(Mouse, ASlicingDragPagesUpwardsOnceItPassesFivePixelsAndFurtherWhenFast) {
    Bind(KVELeftMouseButton, KVEBrowserMouseActionSlicing);
    view.MoveTo({100, 180});
    view.Press();
    // With 20 slices, each 1250 pixels a second are a slice; the moves are 34 ms apart.
    for (auto [y, slice] : {std::pair{175, 0}, {174, 1}, {170, 1}, {20, 4}, {30, 3}}) {
        view.MoveTo({100, y});
        EXPECT_EQ(view.SliceIndex(), slice) << "at " << y;
    }
}

TEST_F(Mouse, ARotateDragUpwardsTurnsThePictureCounterClockwise) {
    ZoomOut();
    Bind(KVELeftMouseButton, KVEBrowserMouseActionRotate);
    const double before = BlockAngle();
    view.Drag({100, 150}, {100, 50});
    // A hundred pixels upwards come to 361 / 30, about 12 degrees.
    EXPECT_NEAR(BlockAngle() - before, (3.6 * 100 + 1) / 30, 0.5);
    // The sideways drag must add nothing, because the downward drag alone has to bring the block
    // back to where it began.
    view.Drag({100, 50}, {180, 50});
    view.Drag({100, 50}, {100, 150});
    EXPECT_NEAR(BlockAngle(), before, 0.5);
}

TEST_F(Mouse, TheWheelPagesBothWaysAndIsReportedUnlessItZooms) {
    Bind(KVEMouseWheelButton, KVEBrowserMouseActionSlicing);
    view.MoveTo(kCentre);
    view.Wheel(2);
    view.Wheel(-1);
    // Paging starts at slice 0, so two notches forward and one back end on slice 1, with one
    // report for each notch.
    EXPECT_EQ(view.SliceIndex(), 1);
    ASSERT_THAT(view.Statuses(KVE_Status_MouseWheel), SizeIs(3));
    EXPECT_EQ(view.Statuses(KVE_Status_MouseWheel)[2].As<KVS_Status_MouseWheel>().delta, -120);

    Bind(KVEMouseWheelButton, KVEBrowserMouseActionZoom);
    // The middle button is held to show that it neither keeps the wheel from zooming nor changes
    // the scale by itself.
    view.Press(MouseButton::Middle);
    view.Wheel(2);
    view.Wheel(-1);
    // Each notch forward multiplies the scale by 0.9 and each notch back by 1.1, so 24 becomes
    // about 21.38. The report count stays at the three from paging.
    EXPECT_NEAR(view.Camera().extra[2], 24 * 0.9 * 0.9 * 1.1, 1e-9);
    EXPECT_THAT(view.Statuses(KVE_Status_MouseWheel), SizeIs(3));
}

TEST_F(Mouse, TheHostHearsOfEnteringClickingAndLeaving) {
    view.DoubleClick({20, 10});
    EXPECT_THAT(view.Statuses(KVE_Status_MouseDBClick), SizeIs(0));
    view.DoubleClick({30, 10}, MouseButton::Right);
    view.Leave();

    EXPECT_THAT(view.Statuses(KVE_Status_MouseEnter), SizeIs(2));
    EXPECT_THAT(view.Statuses(KVE_Status_ViewSelected), SizeIs(2));
    EXPECT_THAT(view.Statuses(KVE_Status_MouseLeave), SizeIs(1));
    ASSERT_THAT(view.Statuses(KVE_Status_MouseDBClick), SizeIs(1));
    const auto click = view.Statuses(KVE_Status_MouseDBClick)[0].As<KVS_Status_MouseDBClick>();
    // The host gets y counted from the bottom row: in 192 rows, 10 from the top is 191 - 10 = 181.
    EXPECT_EQ((Point{click.x, click.y}), (Point{30, 181}));
}

TEST_F(Mouse, AViewWithoutASeriesIgnoresTheMouse) {
    KV_ClearViewData(view);
    view.Click(kCentre);
    EXPECT_THAT(view.Statuses(KVE_Status_MouseEnter), SizeIs(0));
    EXPECT_EQ(view.WindowLevel(), std::pair(10, 10));
    EXPECT_EQ(view.Screen().Find(Bright(1)).area, 0);
}

TEST_F(Mouse, EachDragShowsItsOwnCursorWhileTheButtonIsDown) {
    const auto cursor = [&] { return windowing::testing::CursorOf(view.Window()); };
    // The list begins with the idle cursor, so each drag's cursor must differ from that one as
    // well as from those of the drags before it.
    std::vector<windowing::Cursor> seen{cursor()};
    for (auto action : {KVEBrowserMouseActionMove, KVEBrowserMouseActionZoom, KVEBrowserMouseActionSlicing,
                        KVEBrowserMouseActionWWWL, KVEBrowserMouseActionRotate}) {
        Bind(KVERightMouseButton, action);
        view.Press(MouseButton::Right);
        EXPECT_EQ(std::ranges::count(seen, cursor()), 0) << action;
        seen.push_back(cursor());
        view.Release(MouseButton::Right);
        EXPECT_EQ(cursor(), seen[0]);
    }
}

TEST_F(Mouse, AMenuItemChangesThePictureOrTakesTheLeftButton) {
    const auto choose = [&](UICommand command) {
        return view.ChooseFromMenu(kCentre, static_cast<int>(command));
    };
    EXPECT_FALSE(choose(UICommand::FlipX)) << "a view that stands alone has no items of its own";
    // The view type decides which items the menu offers, so it has to be set before the remaining
    // choices can succeed.
    view.Object().SetViewType(InteractorStyleType::Browser);

    ASSERT_TRUE(choose(UICommand::FlipY));
    // Flipping mirrors the block in the 192 rows: it covered 16 to 48 and now covers 144 to 176.
    EXPECT_EQ(Block().bounds, (Rect{192, 144, 240, 176}));
    ASSERT_TRUE(choose(UICommand::Move) && choose(UICommand::SlabImage));
    // The block follows ten pixels to the left, from 192 to 182, so choosing SlabImage after Move
    // has not taken the button from Move. DeleteROI does take it, and the same drag then moves
    // nothing.
    view.Drag({100, 100}, {90, 100});
    EXPECT_EQ(Block().bounds.left, 182);
    ASSERT_TRUE(choose(UICommand::DeleteROI));
    view.Drag({100, 100}, {90, 100});
    EXPECT_EQ(Block().bounds.left, 182);

    ASSERT_TRUE(choose(UICommand::ResetView) && choose(UICommand::Tile3x2));
    EXPECT_THAT(view.Screen().Blobs(Bright(254)), SizeIs(6));
    ASSERT_TRUE(choose(UICommand::Coronal));
    int slices = 0;
    KV_GetSliceNumber(view, slices);
    EXPECT_EQ(slices, 48);
}

TEST_F(Mouse, AHostsMenuCallbackReplacesThePopupOfARightClick) {
    // The callback is a plain function pointer and its lambda cannot capture, so the calls are
    // collected in a static that is cleared for repeated runs.
    static std::vector<std::pair<Point, size_t>> calls;
    calls.clear();
    KV_SetContextMenuCallBack(view, [](int x, int y, std::vector<KVS_Menu>& items) {
        calls.push_back({{x, y}, items.size()});
    });
    view.Object().SetViewType(InteractorStyleType::Locator);
    // A right drag of a single pixel already counts as a drag and must not ask for a menu, so only
    // the click below is recorded.
    view.Drag({30, 40}, {31, 40}, MouseButton::Right);
    view.Click({30, 40}, MouseButton::Right);
    EXPECT_THAT(calls, testing::ElementsAre(std::pair(view.Window().ClientToScreen({30, 40}), 9)));
    EXPECT_THAT(windowing::testing::OpenMenu(view.Window()), SizeIs(0));
}

TEST_F(Mouse, ThePictureFollowsTheFingers) {
    const Blob fitted = Block();
    ZoomOut();
    const Blob small = Block();
    EXPECT_NEAR(small.x - kCentre.x, (fitted.x - kCentre.x) / 2, 1);

    const double angle = BlockAngle();
    // The values are angles in degrees, and a growing one turns the picture counter-clockwise.
    Touch(Gesture::Kind::Rotate, kCentre, 0, kCentre, 40);
    EXPECT_NEAR(BlockAngle() - angle, 40, 0.5);

    const Blob turned = Block();
    Touch(Gesture::Kind::Pan, {100, 100}, 0, {70, 120}, 0);
    EXPECT_NEAR(Block().x - turned.x, -30, 1);
    EXPECT_NEAR(Block().y - turned.y, 20, 1);
}

TEST_F(Mouse, TapsWindowThePictureAndNameTheView) {
    Touch(Gesture::Kind::PressAndTap, {100, 100}, 0, {90, 105}, 0);
    // The window starts at 1000 and 500. The ten pixels sideways add 10 to the width and the five
    // downwards add 5 to the level.
    EXPECT_EQ(view.WindowLevel(), std::pair(1010, 505));

    windowing::testing::Send(view.Window(), Gesture{Gesture::Kind::TwoFingerTap});
    ASSERT_THAT(view.Statuses(KVE_Status_SubViewIdentify), SizeIs(1));
    const auto tap = view.Statuses(KVE_Status_SubViewIdentify)[0].As<KVS_Status_SubViewIdentify>();
    EXPECT_EQ(std::pair(tap.viewId, tap.subViewIndex), std::pair(int{view}, 0));
}

}  // namespace
