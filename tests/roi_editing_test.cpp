// Drawing, picking, moving, copying and removing 2-D ROIs, and which of them a view shows.
#include "roi_fixture.h"

namespace {

using namespace support;

// Simulated mouse and key input draws shapes, then moves, reshapes, copies, hides or deletes them,
// and the outcome is read back from coloured pixels of the picture and from the caption texts. The
// phantom's value is column + 100 x slice, so the mean in a caption tells which columns a shape
// covers and a wrong move shows up as a wrong number. Places go from voxels to pixels through At,
// which reads the view's present series and camera, so it must be called after a zoom and while a
// series is loaded. The mouse acts through whichever tool was set last.
struct ROIEditing : ROITest {
    ROIEditing() { Start(); }

    /// Columns 10 to 29 and rows 30 to 39, whose mean is 19.5.
    void DrawRectangle() { DragOut(KVEROIRect, At(10, 30), At(30, 40)); }

    // Searches a small square around the point instead of one pixel, so an outline that rounding
    // puts a pixel aside still counts. Colour is the sole criterion, so caption text near the
    // point would count too.
    bool IsOutlineAt(Point point) const {
        return view.Screen().Crop({point.x - 1, point.y - 1, point.x + 2, point.y + 2}).Find(Colored()).area >
               0;
    }
};

// The expected places follow from the input. The circle has radius 60 about (160, 140), and (196,
// 188) is 36 right and 48 down, which is 60 away. The ellipse has half axes 100 and 60, so its
// point at 45 degrees is 70.7 right and 42.4 down, near (231, 182). The angle's first click is its
// apex, so both legs start at b and the diagonal from a to c stays empty.
TEST_F(ROIEditing, EachShapeIsDrawnWhereTheMouseWent) {
    const Point a{60, 80}, b{260, 80}, c{260, 200}, diagonal{160, 140}, top{160, 80}, left{60, 140};
    const struct {
        KVE_ROIType tool;
        std::vector<Point> input, on, off;
    } cases[] = {
        {KVEROIRect, {a, c}, {top, left, {160, 200}, {260, 140}}, {diagonal}},
        {KVEROIEllipse, {a, c}, {top, left, {231, 182}}, {a, diagonal}},
        {KVEROICircle, {diagonal, top}, {{100, 140}, {196, 188}}, {{100, 80}}},
        {KVEROILength, {a, c}, {diagonal}, {top}},
        {KVEROIArrow, {a, b}, {top, {242, 72}, {242, 88}}, {{78, 88}}},
        {KVEROIAngle, {b, a, c}, {top, {260, 140}}, {diagonal}},
        {KVEROIPolygon, {a, b, c}, {top, {260, 140}}, {diagonal}},
        {KVEROIPolygonClosed, {a, b, c}, {top, diagonal}, {left}},
        {KVEROIPoint, {a}, {{65, 80}, {60, 85}}, {{65, 85}}},
        {KVEROIBrush, {a, c}, {diagonal, {160, 143}}, {top}},
    };
    for (const auto& [tool, input, on, off] : cases) {
        // Relies on the order of the enum: tools up to KVEROIEllipse are dragged between their
        // first two points, the others are clicked through the whole list.
        tool <= KVEROIEllipse ? DragOut(tool, input[0], input[1]) : ClickOut(tool, input);
        UseSelector();
        // Caption text is coloured as well and could cover one of the places that must be empty.
        KV_HideROICaption(view);
        for (const Point p : on) EXPECT_TRUE(IsOutlineAt(p)) << tool << ": " << p.x << ", " << p.y;
        for (const Point p : off) EXPECT_FALSE(IsOutlineAt(p)) << tool << ": " << p.x << ", " << p.y;
        KV_RemoveAllROI(view);
        EXPECT_EQ(Drawn().area, 0) << tool;
    }
}

TEST_F(ROIEditing, ADeepZoomShowsThePartOfAnOutlineThatCrossesThePane) {
    // The closing side is a diagonal through the middle of the pane.
    ClickOut(KVEROIPolygonClosed, {At(12, 4), At(12, 43), At(51, 43)});
    // The pane now spans 0.32 by 0.24 mm, so all three corners lie far outside it. The closing
    // side keeps column - row = 8, as does the pane's centre at (31.5, 23.5).
    SetPixelsPerMillimetre(1000);
    EXPECT_TRUE(IsOutlineAt({60, 20}));
    EXPECT_TRUE(IsOutlineAt({260, 220}));
    // At 45 degrees the line crosses the full height of 240 pixels and therefore spans as many
    // columns.
    EXPECT_NEAR(Drawn().bounds.Width(), kSize.height, 3);
}

TEST_F(ROIEditing, AClickCountsThoughTheMoveToItWasDropped) {
    ClickOut(KVEROILength, {At(10, 40)});
    view.MoveTo(At(30, 40));
    using Kind = windowing::MouseEvent::Kind;
    // The events go straight to the window, back to back. The line must end at the position of the
    // click, 40 columns and 30 rows from its start, which gives 50 mm; ending at the earlier move
    // to (30, 40) would give 20 mm.
    for (const Kind kind : {Kind::Move, Kind::Down, Kind::Up}) {
        windowing::testing::Send(view.Window(), windowing::MouseEvent{kind, MouseButton::Left, At(50, 10)});
    }
    EXPECT_THAT(view.Captions(), ElementsAre("Length:50.0 mm"));
}

// Covers a drag by the inside, by the caption and by a circle's centre, and a point that is still
// held. Ten columns to the right turn a mean of 19.50 into 29.50, and five back to the left give
// 24.50.
TEST_F(ROIEditing, EveryWayOfMovingMeasuresAgain) {
    DrawRectangle();
    view.Drag(At(20, 35), At(30, 35));
    EXPECT_THAT(view.Captions(), ElementsAre(HasMean("29.50")));

    SetPixelsPerMillimetre(3);  // The caption now covers more of the world, up to and beyond this place.
    view.Drag(At(60, 15), At(55, 15));
    EXPECT_THAT(view.Captions(), ElementsAre(HasMean("24.50")));

    KV_RemoveAllROI(view);
    DragOut(KVEROICircle, At(20, 30), At(26, 30));
    view.Drag(At(20, 30), At(40, 30));
    ClickOut(KVEROIPoint, {At(5, 45)});
    view.Press();
    view.MoveTo(At(9, 45));  // A point does not wait for the release.
    // The circle of radius 6 is now centred on column 40 and spans 34 to 46. A centre on the right
    // edge counts as outside, so the maximum is 45.
    EXPECT_THAT(view.Captions(), ElementsAre(HasSubstr("Min: 34.00 (Hu) Max: 45.00"), "HU: 9"));
}

TEST_F(ROIEditing, HandlesAndEdgesReshape) {
    DrawRectangle();
    // The corner crosses the left side at column 10, so the rectangle turns over and covers
    // columns 5 to 9, whose mean is 7, and rows 25 to 39.
    view.Drag(At(30, 30), At(5, 25));  // Past the opposite side.
    EXPECT_THAT(view.Captions(), ElementsAre(AllOf(HasMean("7.00"), HasSubstr("W:0.5cm,H:1.5cm"))));

    KV_RemoveAllROI(view);
    DragOut(KVEROICircle, At(30, 25), At(40, 25));
    // The press is 1 mm outside the circle. The new radius is the distance from centre to pointer,
    // 15 mm, and not the old 10 mm plus the 4 mm of travel, which would read 2.8 cm.
    view.Drag(At(30, 36), At(30, 40));
    EXPECT_THAT(view.Captions(), ElementsAre(HasSubstr("W:3.0cm,H:3.0cm")));

    KV_RemoveAllROI(view);
    ClickOut(KVEROIPolygon, {At(10, 20), At(50, 20)});
    view.Drag(At(30, 20), At(30, 35));  // Inserts a vertex: two legs of 25 mm.
    EXPECT_THAT(view.Captions(), ElementsAre("Length:50.0 mm"));
}

TEST_F(ROIEditing, ALineIsCaughtFromAFewPixelsHoweverFarTheViewIsZoomedOut) {
    SetPixelsPerMillimetre(0.5);
    ClickOut(KVEROILength, {{60, 100}, {260, 100}});
    // Three pixels are 6 mm at this zoom, so a catch distance in millimetres could miss the line.
    // The unchanged length of 200 pixels / 0.5 = 400 mm shows that the whole line moved and no
    // vertex was added.
    view.Drag({200, 103}, {200, 153});
    EXPECT_TRUE(IsOutlineAt({200, 150}));
    EXPECT_THAT(view.Captions(), ElementsAre("Length:400.0 mm"));
}

TEST_F(ROIEditing, AnEditThatEndsNearItsPressIsNoClick) {
    DrawRectangle();
    SetPixelsPerMillimetre(1);
    const Point corner = At(30.25, 39.75);
    view.MoveTo(corner);
    view.Press();
    // Going 30 pixels out first makes this a real drag, although the release comes one pixel from
    // the press. At 1 mm per pixel the 20 mm width must end at 21 mm.
    view.MoveTo({corner.x + 30, corner.y});
    view.MoveTo({corner.x + 1, corner.y});
    view.Release();
    EXPECT_THAT(view.Captions(), ElementsAre(HasSubstr("W:2.1cm")));
}

TEST_F(ROIEditing, ControlClicksBuildASelectionThatMovesAndGoesTogether) {
    DrawRectangle();
    ClickOut(KVEROIPoint, {At(45, 45)});
    view.Click(At(3, 45));
    UseSelector();
    view.Hold({.control = true});
    // The point at column 3 is clicked twice, which takes it out of the selection again; the
    // rectangle and the point at column 45 remain in it.
    for (const Point point : {At(45, 45), At(3, 45), At(20, 35), At(3, 45)}) view.Click(point);
    view.Drag(At(55, 40), At(60, 40));
    view.Hold({});
    // Five columns are added to the two selected shapes, 19.50 to 24.50 and 45 to 50, while the
    // point at column 3 stays. Delete then has to act on the same two.
    EXPECT_THAT(view.Captions(), ElementsAre(HasMean("24.50"), "HU: 50", "HU: 3"));

    view.Key(windowing::kKeyDelete);
    EXPECT_THAT(view.Captions(), ElementsAre("HU: 3"));
}

TEST_F(ROIEditing, DraggingOneROIMeasuresNoOtherAndResamplesNothing) {
    DrawRectangle();
    DragOut(KVEROIRect, At(40, 35), At(50, 45));
    // This pixel lies in the bottom left corner of the image, clear of both rectangles, so a
    // change in it would mean that the image was sampled again.
    const Rgb corner = view.Screen().At(2, 238);
    // Behind the viewer's back, so that only a new measurement or a new picture can show it.
    std::fill_n(Pane().GetSeries()->GetImageMemoryShortPointer(), 64 * 48, 700);

    view.Drag(At(45, 40), At(50, 40));
    // The moved rectangle reads the overwritten buffer and gives 700. The other one keeps 19.50,
    // which proves that it was not measured again.
    EXPECT_THAT(view.Captions(), ElementsAre(HasMean("19.50"), HasMean("700.00")));
    EXPECT_EQ(view.Screen().At(2, 238), corner);
}

TEST_F(ROIEditing, APasteLandsOnItsSourcesSlice) {
    DrawRectangle();
    ControlKey('C');
    // Without Control the key must not paste, so there is still one caption.
    view.Key('V');
    EXPECT_THAT(view.Captions(), SizeIs(1));
    KV_SetSliceIndex(view, 3);
    ControlKey('V');
    EXPECT_EQ(Drawn().area, 0);

    KV_SetSliceIndex(view, 0);
    // The copy sits three columns to the right of its source, hence 22.50. It is also the selected
    // one, since Delete removes it and leaves the source.
    EXPECT_THAT(view.Captions(), ElementsAre(HasMean("19.50"), HasMean("22.50")));
    view.Key(windowing::kKeyDelete);
    EXPECT_THAT(view.Captions(), ElementsAre(HasMean("19.50")));
}

TEST_F(ROIEditing, OnlyTheShownImagesROIsAreDrawn) {
    DrawRectangle();
    const Picture before = view.Screen();
    // Each pair leaves the image and returns to it, and the picture must then match the first one
    // exactly. In the third pair the view is already on the first slice, so the step to the prior
    // slice changes no image but still ends the hiding.
    const std::pair<std::function<void()>, std::function<void()>> excursions[] = {
        {[&] { KV_SetSliceIndex(view, 1); }, [&] { KV_SetSliceIndex(view, 0); }},
        {[&] { KV_HideROI(view); }, [&] { KV_ShowROI(view); }},
        {[&] { KV_HideROI(view); }, [&] { KV_MoveToPriorSlice(view); }},
        {[&] { Pane().InitResliceView(); }, [&] { Pane().InitGeneralView(); }},
        {[&] { KV_SetViewOrientation(view, KVECoronal); },
         [&] { Pane().SetOrientationAtSlice(KVEAxial, 0); }},
    };
    for (const auto& [leave, comeBack] : excursions) {
        leave();
        EXPECT_EQ(view.Capture().Find(Colored()).area, 0);
        comeBack();
        EXPECT_EQ(view.Capture().Difference(before), 0);
    }
    // The new series has the same grid and values, so a ROI belongs to its series and not merely
    // to a place in space.
    KV_SetSeries(view, Load(RampPhantom()));
    EXPECT_EQ(Drawn().area, 0);
}

TEST_F(ROIEditing, CaptionsHideUntilAPick) {
    DrawRectangle();
    KV_HideROICaption(view);
    // A click on empty ground must not bring the captions back; the one inside the rectangle does.
    view.Click(At(60, 45));
    EXPECT_THAT(view.Captions(), IsEmpty());
    view.Click(At(20, 35));
    EXPECT_THAT(view.Captions(), SizeIs(1));
}

TEST_F(ROIEditing, TheCommonColourIsForSelectedAndNewROIs) {
    DrawRectangle();
    // Clears the selection, so that the first rectangle is neither selected nor new when the
    // common colour changes.
    view.Click(At(60, 45));
    view.Drag(At(35, 35), At(45, 45));
    KV_SetROICommonViewStyle(view, {0xFF0000});
    view.Drag(At(50, 35), At(60, 45));
    const Picture picture = view.Screen();
    const auto colourOfBottomEdge = [&](Point point) { return picture.At(point.x, point.y); };
    EXPECT_EQ(colourOfBottomEdge(At(20, 40)), kRoiColor);
    // The top byte of 0xFF0000 lands in the third component of Rgb, so the expected colour is
    // blue.
    EXPECT_EQ(colourOfBottomEdge(At(40, 45)), (Rgb{0, 0, 255}));
    EXPECT_EQ(colourOfBottomEdge(At(55, 45)), (Rgb{0, 0, 255}));
}

TEST_F(ROIEditing, AnInterruptedCreationLeavesTheToolUsable) {
    const std::function<void()> interruptions[] = {
        [&] { KV_RemoveSelectedROI(view); },
        [&] { KV_RemoveAllROI(view); },
        [&] { KV_SetSliceIndex(view, 1); },
    };
    // The next round draws with the brush again, so a tool left stuck by one interruption would
    // fail there. The change of slice comes last because it is not undone.
    for (const auto& interrupt : interruptions) {
        ClickOut(KVEROIBrush, {At(10, 10)});
        view.MoveTo(At(20, 10));
        EXPECT_FALSE(Pane().IsROIIdle());
        interrupt();
        // Without a clean end to the creation, this move would carry on the stroke.
        view.MoveTo(At(30, 10));
        EXPECT_TRUE(Pane().IsROIIdle());
        EXPECT_EQ(Drawn().area, 0);
    }
}

TEST_F(ROIEditing, ADragCutShortLeavesNoStaleNumber) {
    const SeriesRef series = Pane().GetSeries();
    const std::pair<std::function<void()>, std::function<void()>> excursions[] = {
        {[&] { KV_SetSliceIndex(view, 7); }, [&] { KV_SetSliceIndex(view, 0); }},
        {[&] { KV_SetSeries(view, nullptr); }, [&] { Pane().SetViewData(series); }},
    };
    for (const auto& [leave, comeBack] : excursions) {
        DrawRectangle();
        // Worked out before leaving, because At reads the view's series and the second excursion
        // takes it away.
        const Point end = At(50, 35);
        view.MoveTo(At(20, 35));
        view.Press();
        view.MoveTo(At(30, 35));
        leave();
        view.MoveTo(end);
        view.Release();
        EXPECT_THAT(view.Captions(), IsEmpty());
        comeBack();
        // The rectangle keeps the ten columns it had moved when the drag was cut short. The later
        // move to column 50 must add nothing, and the old 19.50 must not come back.
        EXPECT_THAT(view.Captions(), ElementsAre(HasMean("29.50")));
        KV_RemoveAllROI(view);
    }
}

TEST_F(ROIEditing, CurvesComeAndGoWithoutTouchingTheUsersROIs) {
    DrawRectangle();
    const Picture before = view.Capture();
    // In this frame x is column - 31.5 and z is 23.5 - row, so the curve runs along row 3.5 of the
    // first slice, above the rectangle.
    Pane().AddCurve(std::vector<Vec3>{{-20, 0, 20}, {20, 0, 20}}, false, true);
    EXPECT_GT(view.Capture().Difference(before), 100);
    EXPECT_THAT(view.Captions(), SizeIs(1));
    // Takes away the curve but not the rectangle, as the exact match with the earlier picture
    // shows.
    Pane().RemoveROIsOfCurrentImage();
    EXPECT_EQ(view.Capture().Difference(before), 0);
}

TEST_F(ROIEditing, APointCarriesTheVolumeSeed) {
    ClickOut(KVEROIPoint, {At(40, 10)});
    view.Drag(At(40, 10), At(50, 20));
    Vec3 seed;
    Pane().GetCrossPosition(seed);
    // Column 50 gives x = 50 - 31.5 = 18.5 and row 20 gives z = 23.5 - 20 = 3.5, so the seed has
    // followed the drag and not stayed where the point was first set.
    EXPECT_LT(Distance(seed, {18.5, 0, 3.5}), 1e-6);
}

TEST_F(ROIEditing, ACaptionStaysWhollyInThePane) {
    // Returns the number of pixels the caption adds, by counting with it and without it, so the
    // line itself cancels out. Repeated calls depend on a newly drawn line showing its caption
    // although the call before hid it.
    const auto captionArea = [&](Point start, int panRight = 0) {
        KV_RemoveAllROI(view);
        ClickOut(KVEROILength, {start, {start.x - 5, start.y + 60}});
        KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionMove);
        if (panRight) view.Drag({10, 10}, {10 + panRight, 10}, MouseButton::Right);
        const int withCaption = Drawn().area;
        KV_HideROICaption(view);
        return withCaption - Drawn().area;
    };
    const int whole = captionArea({100, 100});
    EXPECT_GT(whole, 200);
    // Starts close to the right edge, then close to the top, and at last panned towards the right
    // edge. A clipped caption would lose far more than 10 pixels.
    EXPECT_NEAR(captionArea({318, 100}), whole, 10);
    EXPECT_NEAR(captionArea({100, 18}), whole, 10);
    EXPECT_NEAR(captionArea({100, 100}, 210), whole, 10);
}

}  // namespace
