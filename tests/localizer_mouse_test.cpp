// What the user does on a localizer, and what the host hears of it.
#include "localizer_fixture.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Flags = KVS_LOCATION_SERIESSTATUS;

// kShowLine and kHideLine count on from kDeleteAll, so they are 1055 and 1056.
enum Command { kZoom = 1010, kCreate = 1051, kDelete = 1052, kDeleteAll = 1054, kShowLine, kHideLine };

// `from` and `to` are pixels of the view, `finish` is the word before the key in the last call,
// and `range` is what both the last report and the stored parameters must hold.
struct DragCase {
    Point from, to;
    std::string finish;
    Range range;
};

class LocalizerMouse : public Localizer {
protected:
    /// Each drag starts from `start`.
    void ExpectDrags(const KVS_LOCATION_PARAM& start, const std::vector<DragCase>& cases) {
        const std::string key = start.seriesID;
        Add(start);
        for (const auto& [from, to, finish, range] : cases) {
            SCOPED_TRACE(testing::Message() << from.x << ", " << from.y << " to " << to.x << ", " << to.y);
            // Each case begins at `start` again, so the drags do not add up. The log is emptied
            // afterwards, so that it holds only the drag.
            KV_SetLocationSeriesParam(view, key, start);
            calls.clear();
            view.Drag(from, to);
            EXPECT_THAT(calls, ElementsAre("Selected " + key, "Changed " + key, finish + " " + key));
            EXPECT_EQ(Range::Of(reported), range);
            EXPECT_EQ(Range::Of(Param(key)), range);
            EXPECT_EQ(reported.bedHeight, start.bedHeight);
        }
        KV_RemoveAllLocationSeries(view);
    }
};

TEST_F(LocalizerMouse, DragsAFrontalRangeInMillimetres) {
    KV_MoveView(view, 0, 0, 256, 256);  // 2 mm a pixel: columns 53 to 203, rows 50 to 150
    ShowScout();
    // Dragged by its middle, the range moves 20 rows up, 40 mm, and 5 columns right, 10 mm. At an
    // end only the rows count: the upper end 10 rows up makes 0 and 200 into 20 and 220, the lower
    // one only shortens to 180. At a side only the columns count, and both sides move: 10 columns
    // out add 20 mm on each, so 300 becomes 340. A press at row 47 or column 55 is near enough to
    // an edge.
    ExpectDrags(FrontalCT(), {{{100, 100}, {105, 80}, "Finish", {40, 200, 300, 10}},
                              {{100, 47}, {130, 37}, "Match", {20, 220, 300}},
                              {{100, 150}, {100, 140}, "Match", {0, 180, 300}},
                              {{203, 100}, {213, 90}, "Wide", {0, 200, 340}},
                              {{55, 100}, {65, 100}, "Wide", {0, 200, 260}}});

    KVS_LOCATION_PARAM fromTheFeet = FrontalPET();
    fromTheFeet.position = -200;
    fromTheFeet.scanningDirection = false;
    // Scanned from the feet, the position is the lower end, so only that end moves it, from -200
    // to -220. Dragged by its middle, this PET range follows the pointer sideways only, and its
    // position stays.
    ExpectDrags(fromTheFeet, {{{100, 100}, {105, 80}, "Finish", {-200, 200, 300, 10}},
                              {{100, 50}, {100, 40}, "Match", {-200, 220, 300}},
                              {{100, 150}, {100, 160}, "Match", {-220, 220, 300}}});
}

TEST_F(LocalizerMouse, DragsKeepTheTilt) {
    ShowScout(ScoutView::Lateral);
    // Of 10 pixels to the right, 10 cos² 10° remain after the projection on the tilted end.
    ExpectDrags(LateralCT(), {{{256, 150}, {266, 130}, "Finish", {20, 100, 200, 0, -10, 10}},
                              {{256, 100}, {256, 90}, "Match", {10, 110, 200, 0, 0, 10}},
                              {{356, 170}, {366, 170}, "Wide", {0, 100, 219.3969f, 0, 0, 10}}});
}

TEST_F(LocalizerMouse, EndsAndSidesKeepTheirRolesOnATurnedScout) {
    ShowScout();
    KV_Rotate(view, 90);
    // Points are given in millimetres across and along the table, and become pixels only after the
    // rotation.
    const auto at = [&](double x, double y) { return view.PixelOf({x, y, 0}); };
    ExpectDrags(FrontalPET(), {{at(0, -100), at(10, -80), "Finish", {0, 200, 300, 10}},
                               {at(0, 0), at(30, 10), "Match", {10, 210, 300}},
                               {at(150, -100), at(160, -70), "Wide", {0, 200, 320}}});
}

TEST_F(LocalizerMouse, ADraggedEdgeStaysTheOnePressedAndNeverCrossesItsOpposite) {
    ShowScout(ScoutView::Lateral);
    Add(LateralCT());
    // Each of these three drags would leave a size of zero or less: the right side, 100 from the
    // centre, goes 156 to the left, the upper end lands on the lower one, and the lower end goes
    // above the upper. The range keeps its numbers.
    view.Drag({356, 170}, {200, 170});
    view.Drag({256, 100}, {256, 200});
    view.Drag({256, 200}, {256, 50});
    EXPECT_EQ(Range::Of(Param()), Range::Of(LateralCT()));

    view.MoveTo({256, 100});
    view.Press();
    // The pointer passes over the right side at column 356, yet the upper end that was pressed
    // stays the one that moves. The last point counts from the press: 10 rows down, so -10 and 90.
    for (Point point : {Point{356, 130}, {356, 150}, {356, 110}}) view.MoveTo(point);
    view.Release();
    EXPECT_EQ(calls.back(), "Match CT");
    EXPECT_EQ(Range::Of(reported), (Range{-10, 90, 200, 0, 0, 10}));
}

TEST_F(LocalizerMouse, NothingMovesUnlessTheHostAgrees) {
    ShowScout();
    Add(FrontalCT());
    const Picture before = view.Capture();
    // Without the echo the move only offers 20; the release reports the unchanged 0.
    echoes = false;
    view.MoveTo({200, 200});
    view.Press();
    view.MoveTo({200, 180});
    EXPECT_EQ(Range::Of(reported), (Range{20, 200, 300}));
    view.Release();
    EXPECT_EQ(Range::Of(reported), (Range{0, 200, 300}));
    EXPECT_EQ(view.Capture(), before);

    calls.clear();
    // A null callback ends the reports of its kind, while the release is still reported. The
    // second drag adds nothing, because the left button then has the window tool.
    KV_RegisterLocationSeriesParamChangedCallBack(view, nullptr);
    KV_RegisterLocationSeriesSelectedCallBack(view, nullptr);
    view.Drag({200, 200}, {200, 180});
    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionWWWL);
    view.Drag({200, 200}, {200, 180});
    EXPECT_THAT(calls, ElementsAre("Finish CT"));
}

TEST_F(LocalizerMouse, ALockedRangeIsNeverDragged) {
    ShowScout();
    Add(FrontalCT());
    SetStatus("CT", &Flags::lockState, 1);
    view.Drag({200, 200}, {200, 180});
    view.Drag({200, 100}, {200, 80});
    EXPECT_THAT(calls, ElementsAre("Selected CT", "Selected CT"));
}

TEST_F(LocalizerMouse, TheUserActsOnTheRangeThatTheyPressedOrLastClicked) {
    ShowScout();
    KVS_LOCATION_PARAM a = FrontalCT("A"), b = FrontalCT("B");  // columns 106 to 206, and 306 to 406
    a.centerX = -100;
    b.centerX = 100;
    a.width = b.width = 100;
    constexpr Point kInA{156, 200}, kAboveIt{156, 180}, kInB{356, 200}, kBetween{256, 200};
    const auto hide = [&](const char* key) { SetStatus(key, &Flags::visible, false); };
    const auto lock = [&](const char* key) { SetStatus(key, &Flags::lockState, 1); };
    const auto atPress = [&](std::function<void()> change) {
        // Runs `change` inside the report of the press, before the pointer moves. It is copied,
        // because onCall outlives the parameter.
        onCall = [&, change] {
            if (calls.back() == "Selected A") change();
        };
    };
    const auto dragA = [&] { view.Drag(kInA, kAboveIt); };
    const std::vector<std::string> moved{"Selected A", "Changed A", "Finish A"};
    // A click is a drag by nothing.
    const std::vector<std::string> removed{"Selected A", "Finish A", "Remove A", "Selected A"};

    // `before` runs ahead of the clearing of the log, so `calls` holds only what `user` causes.
    struct Case {
        const char* sequence;
        std::function<void()> before, user;
        std::vector<std::string> calls;
        float positionOfA = 0;
    };
    const Case cases[] = {
        {"A dragged, both selected", [] {}, dragA, moved, 20},
        {"A dragged, B selected and hidden", [&] { hide("B"); }, dragA, moved, 20},
        {"Delete over B after a click on A", [] {},
         [&] {
             // Delete goes to A, the range last clicked, although the pointer is over B. "Remove
             // A" only asks the host, so A can still be read below.
             view.Click(kInA);
             view.MoveTo(kInB);
             view.Key(windowing::kKeyDelete);
         },
         removed},
        {"Delete Locator chosen over B after a click on A", [] {},
         [&] {
             view.Click(kInA);
             EXPECT_TRUE(view.ChooseFromMenu(kInB, kDelete));
         },
         removed},
        {"Delete Locator after a click beside them, only the hidden B selected",
         [&] {
             // Neither range is then both visible and selected, so the click reports an empty key
             // and deleting has no range to ask about.
             SetStatus("A", &Flags::selected, false);
             hide("B");
         },
         [&] {
             view.Click(kBetween);
             EXPECT_TRUE(view.ChooseFromMenu(kBetween, kDelete));
             view.Key(windowing::kKeyDelete);
         },
         {"Selected "}},
        {"A dragged, locked", [&] { lock("A"); }, dragA, {"Selected A"}},
        {"A dragged, hidden", [&] { hide("A"); }, dragA, {"Selected B"}},
        {"A dragged, locked by the host at the press",
         [&] { atPress([&] { lock("A"); }); },
         dragA,
         {"Selected A"}},
        {"A dragged, hidden by the host at the press",
         [&] { atPress([&] { hide("A"); }); },
         dragA,
         {"Selected A"}},
    };
    for (const auto& [sequence, before, user, expected, positionOfA] : cases) {
        SCOPED_TRACE(sequence);
        Add(a);
        Add(b);
        before();
        calls.clear();
        user();
        onCall = nullptr;
        EXPECT_THAT(calls, testing::ElementsAreArray(expected));
        EXPECT_EQ(Param("A").position, positionOfA);
        EXPECT_EQ(Param("B").position, 0);
        KV_RemoveAllLocationSeries(view);
    }
}

TEST_F(LocalizerMouse, AClickPrefersSelectedRangesAndADragMovesThePressedOne) {
    ShowScout();
    Add(FrontalCT("A"));
    Add(FrontalCT("B"));
    const auto clicked = [&](Point point) {
        calls.clear();
        view.Click(point);
        return calls.at(0);
    };
    EXPECT_EQ(clicked({20, 400}), "Selected A");
    view.Drag({200, 200}, {200, 190});
    EXPECT_EQ(std::pair(Param("A").position, Param("B").position), std::pair(10.f, 0.f));

    SetStatus("B", &Flags::selected, false);
    EXPECT_EQ(clicked({200, 200}), "Selected A");
    EXPECT_EQ(clicked({200, 298}), "Selected B");  // A lies 10 higher now
    SetStatus("A", &Flags::selected, false);
    EXPECT_EQ(clicked({200, 200}), "Selected B");
    // A click still reaches the unselected A once B is hidden, but a click beside it finds no
    // range that is both visible and selected.
    SetStatus("B", &Flags::visible, false);
    EXPECT_EQ(clicked({200, 200}), "Selected A");
    EXPECT_EQ(clicked({20, 400}), "Selected ");
}

TEST_F(LocalizerMouse, TheMenuAsksTheHost) {
    ShowScout();
    const auto choose = [&](int command) {
        calls.clear();
        EXPECT_TRUE(view.ChooseFromMenu({20, 400}, command));
        return calls;
    };
    EXPECT_THAT(choose(kDelete), IsEmpty());
    EXPECT_THAT(choose(kCreate), ElementsAre("Add"));
    Add(FrontalCT());
    view.Click({200, 200});
    EXPECT_THAT(choose(kDelete), ElementsAre("Remove CT", "Selected CT"));
    EXPECT_THAT(choose(kDeleteAll), ElementsAre("RemoveAll", "Selected "));
    // Both requests left the locator in place, since the host did not act on them.
    EXPECT_GT(Find(kLocatorColor).area, 0);
    choose(kShowLine);
    EXPECT_GT(Find(kCentralLineColor).area, 0);
    choose(kHideLine);
    EXPECT_EQ(Find(kCentralLineColor).area, 0);
    EXPECT_FALSE(view.ChooseFromMenu({20, 400}, kZoom));
}

TEST_F(LocalizerMouse, TheHostMayReplaceItsSeriesFromAnyCallback) {
    ShowScout();
    Add(FrontalCT());
    const auto replace = [&] {
        KV_RemoveAllLocationSeries(view);
        for (const char* key : {"A", "B", "C"}) KV_AddLocationSeries(view, FrontalPET(key));
    };
    // The pressed range goes, and no other takes its place.
    onCall = [&] {
        if (calls.back() == "Changed CT") replace();
    };
    view.MoveTo({200, 200});
    view.Press();
    // The first move replaces CT during its report. The second move and the release then find no
    // pressed range, though A, B and C lie under the pointer.
    view.MoveTo({210, 200});
    view.MoveTo({220, 200});
    view.Release();
    EXPECT_THAT(calls, ElementsAre("Selected CT", "Changed CT"));

    calls.clear();
    onCall = replace;
    view.Drag({200, 200}, {210, 200});
    view.Drag({200, 100}, {200, 90});
    // Deleting stays silent: the A that was pressed has gone, and the new A does not take its
    // place, although it has the same key.
    for (int command : {kCreate, kDelete, kDeleteAll}) EXPECT_TRUE(view.ChooseFromMenu({20, 400}, command));
    EXPECT_THAT(calls, ElementsAre("Selected A", "Selected A", "Add", "RemoveAll", "Selected "));
    EXPECT_EQ(Range::Of(Param("C")), (Range{0, 200, 300}));
}

TEST_F(LocalizerMouse, TheHostMayDestroyTheViewInTheMiddleOfADrag) {
    ShowScout();
    Add(FrontalCT());
    view.MoveTo({200, 200});
    view.Press();
    // Set only after the press, so that the view goes during the report of the move.
    onCall = KV_RemoveAll;
    view.MoveTo({200, 180});
    EXPECT_THAT(calls, ElementsAre("Selected CT", "Changed CT"));
    EXPECT_EQ(KV_RemoveAllLocationSeries(view), 0);
}

TEST_F(LocalizerMouse, AReleaseThatCameWithoutAScoutDoesNotLeaveTheRangeOnThePointer) {
    ShowScout();
    Add(FrontalCT());
    view.MoveTo({200, 200});
    view.Press();
    // The range outlives the scout, so a press that was still remembered would show as "Changed
    // CT" once the scout is back.
    KV_ClearViewData(view);
    view.Release();
    ShowScout();
    view.MoveTo({200, 180});
    EXPECT_THAT(calls, ElementsAre("Selected CT"));
}

}  // namespace
