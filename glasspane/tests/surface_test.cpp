/*
 * Checks how several panes share the surface of one window: where each one lands, which are
 * resampled after a change, and what remains when one goes away. The fixture gives every pane a
 * slice of its own grey, so a screenshot tells by colour which pane drew a pixel. A last test
 * splits a single pane into tiles.
 */
#include <deque>

#include "test_pane.h"
#include "windowing/application.h"
#include "windowing/testing.h"

namespace glasspane::test {
namespace {

using windowing::Rect;

/// Four panes in the quarters of a window that does not divide evenly, each filled by its own slice.
class FourPanes : public testing::Test {
protected:
    FourPanes() {
        window.Create(host);
        window.Move(0, 0, 513, 400);
        window.Show();
        for (int i = 0; i < 4; ++i) {
            TestPane& pane = panes.emplace_back(&window);
            pane.SetImage(series, false);
            // Rectangles are shares of the window with y from the bottom, so pane 0 is at the
            // lower left and pane 3 at the upper right.
            pane.Send(SetViewRect, i % 2 * 0.5, i / 2 * 0.5, i % 2 * 0.5 + 0.5, i / 2 * 0.5 + 0.5);
            pane.Send(SetSliceIndex, i);
            pane.Send(Zoom, 0.2);
        }
    }
    ~FourPanes() override { windowing::DestroyHostWindow(host); }

    Picture Screen() {
        // Painting through one pane has to bring the whole window up to date, including changes
        // made to the others.
        panes.back().OnPaint();
        return Picture::FromPixels(windowing::testing::Screenshot(window), window.GetClientSize());
    }
    static ColorTest Slice(int index) {
        return Near({51 * (index + 1), 51 * (index + 1), 51 * (index + 1)}, 0);
    }

    // Slice k holds 200 * (k + 1), which the window 0 to 1000 turns into grey 51 * (k + 1).
    const SeriesRef series = Cube(5, [](const Voxel& v) { return 200 * (v.k + 1); }).LoadSeries();
    const HWND host = windowing::CreateHostWindow({600, 600});
    windowing::Window window;
    // A deque grows without moving its panes. As the last member it is destroyed before the window
    // the panes point to.
    std::deque<TestPane> panes;
};

TEST_F(FourPanes, TileTheWindowWithoutGapOrOverlap) {
    const Rect quarters[] = {{0, 200, 257, 400}, {257, 200, 513, 400}, {0, 0, 257, 200}, {257, 0, 513, 200}};
    const Picture screen = Screen();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(screen.Find(Slice(i)).bounds, quarters[i]);
        EXPECT_EQ(screen.Find(Slice(i)).area, quarters[i].Width() * 200);
        EXPECT_EQ(panes[i].ToDisplay(Vec3::From(panes[i].Camera().focalPoint)).x,
                  (quarters[i].Width() - 1) / 2.0);
    }
    // The area is a share of the window, not of the pane: 0.25 * 513 starts at column 128, and
    // 0.25 * 400 leaves out the lowest 100 rows.
    EXPECT_EQ(panes[1].Shot({0.25, 0.25, 1, 1}), screen.Crop({128, 0, 513, 300}));

    window.Hide();
    window.Move(0, 0, 100, 51);  // No pane is told.
    EXPECT_EQ(panes[0].Shot().Find(Slice(3)).bounds, (Rect{50, 0, 100, 25}));
}

TEST_F(FourPanes, OnlyThePaneThatChangedIsResampled) {
    Screen();
    // Unannounced, this shows wherever the voxels are read again.
    std::fill_n(series->GetImageMemoryShortPointer(), 125, int16_t{1000});
    panes[0].Send(Pan, 1.0, 0.0);
    panes[1].Ask(CreateLine, PrimitiveIdParam{1});
    panes[1].Send(ShowSelectionBox);
    panes[2].Send(SetWWWL, 2000, 1000);
    panes[3].Send(RequestRender);
    Picture screen = Screen();
    // Only the panned pane reads the new 1000. The others keep their old samples: 400 gives 102,
    // 600 in the wider window gives 600 / 2000 * 255 = 77, and 800 gives 204.
    EXPECT_EQ(screen.Grey(100, 300), 255);
    EXPECT_EQ(screen.Grey(400, 300), 102);
    EXPECT_EQ(screen.Grey(100, 100), 77);
    EXPECT_EQ(screen.Grey(400, 100), 204);

    series->Modified();
    screen = Screen();
    EXPECT_EQ(screen.Grey(400, 300), 255);
    EXPECT_EQ(screen.Grey(400, 100), 255);
}

TEST_F(FourPanes, APaneThatIsHiddenUnplacedOrGoneLeavesBlack) {
    const Picture before = Screen();
    const Vec3 corner = panes[3].ToWorld(0, 0);
    panes[1].Send(HideView);
    EXPECT_FALSE(panes[1].Ask(IsViewShown, true));
    panes[3].Send(SetViewRect, 0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(Screen().Find(Near(kBlack, 0)).area, 256 * 400);
    // A pane without any area still answers with the geometry it had before.
    EXPECT_EQ(panes[3].ToWorld(0, 0), corner);

    panes[1].Send(ShowView);
    panes[3].Send(SetViewRect, 0.5, 0.5, 1.0, 1.0);
    EXPECT_EQ(Screen(), before);

    panes[0].Send(SetViewRect, -0.5, -0.5, 1.5, 1.5);  // Under the others, and over the window's edges.
    Screen();
    // Redraws the lowest pane alone, which must not paint over the three above it.
    panes[0].Send(Pan, 1.0, 0.0);
    EXPECT_EQ(Screen(), before);

    panes[0].OnDestroy();
    EXPECT_FALSE(panes[0].Try(ShowView));
    EXPECT_EQ(Screen().Find(Near(kBlack, 0)).bounds, (Rect{0, 200, 257, 400}));
}

TEST(Tiles, ShowConsecutiveSlicesAndMeasureInTheFirst) {
    TestPane pane(CtPhantom().LoadSeries(), 193, 96);
    pane.Send(SetSliceIndex, 15);
    pane.Send(SetImageTiling, 6);
    const Picture shot = pane.Shot();
    // Three tiles across and two down, each 64 by 48 pixels. The phantom ends at slice 19, so the
    // sixth tile stays black.
    for (int tile = 0; tile < 6; ++tile) {
        EXPECT_NEAR(shot.Grey(tile % 3 * 64 + 20, tile / 3 * 48 + 20),
                    tile < 5 ? 50 * (15 + tile) * 0.255 : 0, 0.6);
    }
    const auto pick = pane.Ask(PickPixel, PixelPickParam{{50, 95 - 6}});
    EXPECT_EQ(std::tuple(pick.column, pick.row, pick.value), std::tuple(50, 6, kBlockValue));
}

}  // namespace
}  // namespace glasspane::test
