// What the render bridge and the cursor manager add to the commands that they pass on.
#include <gmock/gmock.h>

#include <set>

#include "control/cursor_manager.h"
#include "control/render_view_registry.h"
#include "control/view_agency.h"
#include "glasspane/opens_view.h"
#include "support/view_fixture.h"
#include "views/view_object.h"
#include "windowing/application.h"

namespace {

using namespace support;
using RenderBridge = ViewTest;

// The cast is unchecked, so the view's object must really be a CKeloViewObject. The reference
// belongs to that object and must not be used after it.
CViewAgency& AgencyOf(const View& view) {
    return *static_cast<CKeloViewObject&>(view.Object()).GetViewAgency();
}

TEST_F(RenderBridge, AWindowDragFollowsTheModalityAndTheUnit) {
    UseSettings("[General]\nPixelScaleRatioCT=2\nPixelScaleRatioPET=0.5\n");
    using Window = std::pair<int, int>;
    const struct {
        Phantom phantom;
        KVE_PixelWWWLUnit unit;
        Window before;
        Point drag;
        Window after;
    } cases[] = {
        {CtPhantom(), KVEPixelUnitBase, {400, 40}, {30, -25}, {460, -10}},
        {NmPhantom(), KVEPixelUnitBase, {100, 0}, {30, 10}, {101, 51}},
        {NmPhantom(), KVEPixelUnitBase, {100, 50}, {0, -2000}, {0, 0}},
        {PetPhantom(), KVEPixelUnitBase, {4000, 2000}, {3, 2}, {4300, 2200}},
        // From -1..5 kBq/ml to 0..8, and to nothing.
        {PetPhantom(), KVEPixelUnitKBqcc, {6000, 2000}, {6, 99}, {8000, 4000}},
        {PetPhantom(), KVEPixelUnitKBqcc, {6000, 2000}, {-20, 0}, {0, 0}},
    };
    for (const auto& [phantom, unit, before, drag, after] : cases) {
        const View view = Show(phantom);
        KV_SetPixelUnit(view, unit);
        KV_SetWWWL(view, before.first, before.second);
        // A positive y raises the level here. For CT the ratio of 2 turns (30, -25) into +60 and
        // -50. In kBq/ml only x counts: 6 * 0.5 lifts the top from 5 to 8, the bottom is raised to
        // 0, and the y of 99 is ignored.
        AgencyOf(view).AdjustWWWL(drag.x, drag.y);
        EXPECT_EQ(view.WindowLevel(), after) << phantom.modality << " in unit " << unit;
    }
}

TEST_F(RenderBridge, WithAFusionSeriesADragChangesOnlyItsWindow) {
    const View view = Show(CtPhantom());
    const SeriesRef pet = PetPhantom().LoadSeries();
    view.Object().SetFusionViewData(pet);
    view.Object().SetFusionPixelUnit(KVEPixelUnitKBqcc);
    view.Object().SetFusionWWWL(4000, 2000);
    // Setting the fusion window directly reports nothing, so the report read below can only come
    // from the drag.
    EXPECT_THAT(view.Statuses(KVE_Status_WWWL), testing::IsEmpty());

    AgencyOf(view).AdjustWWWL(20, 0);
    EXPECT_EQ(view.WindowLevel(), std::pair(1000, 500));
    // The fusion window starts as 0 to 4 kBq/ml, and the drag of 20 raises its top to 6 while the
    // CT window keeps its 1000 at 500.
    EXPECT_FLOAT_EQ(view.Statuses(KVE_Status_WWWL).at(0).As<KVS_Status_WWWL>().doseHigh, 6);
}

TEST_F(RenderBridge, NeverWorksFromAStaleWindow) {
    const View view = Show(CtPhantom());
    CViewAgency& agency = AgencyOf(view);
    KVS_Status_ImageProperty property{};
    agency.GetImageProperty(property);

    agency.SetWWWL(400, 40);
    agency.SetImageProperty(property);
    // The property has just put 1000 at 500 back. Repeating the earlier request must still take
    // effect, so it cannot be skipped as equal to the last one made.
    agency.SetWWWL(400, 40);
    EXPECT_EQ(view.WindowLevel(), std::pair(400, 40));

    agency.SetImage(view.Object().GetSeries(), false);
    // Setting the image again restores its own window, so the step starts from 1000 at 500 and not
    // from 400 at 40.
    agency.AdjustWWWL(1, 1);
    EXPECT_EQ(view.WindowLevel(), std::pair(1001, 501));
}

TEST_F(RenderBridge, ZoomKeepsWithinItsInclusiveLimitsInEitherDirection) {
    UseSettings("[General]\nZoomScopeMin=12\nZoomScopeMax=48\nZoomDirection=true\n");
    const View view = Show(CtPhantom());
    // Each step starts from the height that the one before left. From 24, a factor of 2 lands
    // exactly on 12, and 1.01 would pass it. Then 0.25 lands on 48, where 0.99, zero and a
    // negative factor change nothing.
    for (const auto& [factor, halfHeight] :
         {std::pair{2.0, 12}, {1.01, 12}, {0.25, 48}, {0.99, 48}, {0, 48}, {-2, 48}}) {
        AgencyOf(view).Zoom(factor);
        EXPECT_EQ(view.Camera().extra[2], halfHeight) << "after " << factor;
    }
}

TEST_F(RenderBridge, EveryBuiltInColourTableIsADifferentOneAndAnUnknownOneIsGrey) {
    std::set<std::array<uint32_t, ColorTable::kSize>> seen;
    ColorTable table;
    for (int value = KVELUTBW; value <= KVELUTVRRedVessels; ++value) {
        table.LoadLookupTable(static_cast<KVE_LookupTable>(value));
        // The insertion fails if an earlier table had the same entries, which catches two values
        // that share one table.
        EXPECT_TRUE(seen.insert(table.entries).second) << "table " << value;
        EXPECT_EQ(table.count, ColorTable::kSize);
    }
    table.LoadLookupTable(KVELUTHotIron);
    EXPECT_GT(table.ToRGB().table[100].r, table.ToRGB().table[100].b);
    for (const int unknown : {-1, 27}) {
        table.LoadLookupTable(static_cast<KVE_LookupTable>(unknown));
        // In the grey table all three channels equal the index.
        EXPECT_EQ(table.entries[0x37], 0x373737u);
    }
}

TEST_F(RenderBridge, TheSeedIsHitNearItOnTheScreenOrInTheShownPlane) {
    const View view = Show(CtPhantom());
    CViewAgency& agency = AgencyOf(view);
    agency.ShowVolumeSeed(true);
    EXPECT_EQ(agency.GetVolumeSeedPosition(), Vec3::From(view.Camera().focalPoint));

    // The seed is at the view's centre, 30 mm off the shown slice, and a millimetre is four pixels.
    agency.SetVolumeSeedPosition({0, 30, 0});
    // 36 pixels are 9 mm and still hit, while 44 pixels are 11 mm and miss. Once zoomed in, the
    // reach is shorter on the screen: 8 pixels hit and 12 miss.
    EXPECT_TRUE(agency.HitTestVolumeSeed({128 + 36, 96}));
    EXPECT_FALSE(agency.HitTestVolumeSeed({128 + 44, 96}));
    agency.Zoom(16);
    EXPECT_TRUE(agency.HitTestVolumeSeed({128, 96 + 8}));
    EXPECT_FALSE(agency.HitTestVolumeSeed({128, 96 + 12}));
}

TEST_F(RenderBridge, ALongScreenTextIsCutBetweenCharacters) {
    CViewAgency& agency = AgencyOf(Open());
    Text2DSource text;
    agency.CreateText2D(text);
    const std::string start(254, 'i');
    const Size kept = agency.SetText2DContent(text.id, start);
    // In UTF-8 the accented letter takes bytes 255 and 256. The text is cut after 255 bytes, so
    // the letter must go whole, leaving the size of the start alone. A plain e is one byte and
    // still fits.
    EXPECT_EQ(agency.SetText2DContent(text.id, start + "é and more"), kept);
    EXPECT_GT(agency.SetText2DContent(text.id, start + "e and more").width, kept.width);
}

TEST_F(RenderBridge, DoesNothingOnceItsRenderViewIsGone) {
    const int index = CreateRenderView(nullptr)->GetViewIndex();
    const SeriesRef series = CtPhantom().LoadSeries();
    CViewAgency agency(nullptr, index);
    agency.SetImage(series, false);
    EXPECT_EQ(agency.GetZoomFactor(), 2);

    DeleteRenderView(index);
    // A second deletion of the same index must do no harm. The index is not given out again
    // either, so the old agency cannot reach the new view.
    DeleteRenderView(index);
    const int next = CreateRenderView(nullptr)->GetViewIndex();
    EXPECT_EQ(next, index + 1);
    // The 7 is a marker: it survives only if the capture leaves the structure untouched.
    KVS_CaptureView capture{.width = 7};
    agency.CaptureImage(0, 0, 1, 1, capture);
    agency.SetSliceIndex(3);
    EXPECT_EQ(capture.width, 7);
    EXPECT_EQ(agency.GetSliceIndex(), 0);
    EXPECT_EQ(agency.GetZoomFactor(), 0);
    EXPECT_EQ(agency.CreateLine(kChoosePrimitiveId), kChoosePrimitiveId);
    DeleteRenderView(next);
}

// Kept at namespace scope so that the callback can reach it without a capture.
std::vector<KVE_CURSOR> reportedCursors;

TEST_F(RenderBridge, ACursorTakesTheConfiguredHotSpotAndAChangeIsReportedOnce) {
    UseSettings("[General]\nARROWICONXOffset=5\nARROWICONYOffset=7\n");
    windowing::Window& window = Open().Window();
    CCursorManager cursors;
    cursors.SetCursorCallBack([](KVE_CURSOR cursor) { reportedCursors.push_back(cursor); });
    // Asks for a cursor and notifies at once, so four requests bring four notifications but only
    // two reports.
    const auto request = [&](int priority, KVE_CURSOR code) {
        cursors.SetCursorByAction(priority, code, &window);
        cursors.NotifyCursorCallBack();
        return windowing::testing::CursorOf(window);
    };

    windowing::Cursor zoom = windowing::LoadCursorFile(windowing::LibraryFolder() / "Coursor/zoom.cur");
    zoom.hotSpot = {5, 7};
    // Were the loaded cursor the plain arrow, the comparisons below could pass without the zoom
    // cursor ever being set.
    EXPECT_FALSE(zoom.IsArrow());
    EXPECT_EQ(request(0, KVECursorZoom), zoom);
    // Asking again for the shown cursor at 5 must not shut out the later request at 1. Move at 0
    // does not displace Zoom, which was taken at 0, but Magnifier at 1 does.
    EXPECT_EQ(request(5, KVECursorZoom), zoom);
    EXPECT_EQ(request(0, KVECursorMove), zoom);
    EXPECT_TRUE(request(1, KVECursorMagnifier).IsArrow());
    EXPECT_THAT(reportedCursors, testing::ElementsAre(KVECursorZoom, KVECursorMagnifier));
}

}  // namespace
