/*
 * Draws lines, shapes, solids, texts and decorations over a black image and measures the lit
 * pixels, so bounds and areas follow from the millimetre coordinates. A Rect holds left, top,
 * right and bottom, with right and bottom excluded and rows counted from the top, whereas
 * pane.Find counts upwards. The tests hide or delete one primitive before they measure the next,
 * or both would be lit at once.
 */
#include "test_pane.h"

namespace glasspane::test {
namespace {

using windowing::Rect;

/// An empty axial slice at y = 0, a millimetre a pixel: world (x, 0, z) is in column 50 + x and row 50 - z.
class Primitives : public testing::Test {
protected:
    Primitives() {
        pane.Send(SetAxial);
        pane.SetPixelSize(1);
    }

    void Create(ViewCommand command) { pane.Ask(command, PrimitiveIdParam{1}); }
    /// Whatever covers a good part of its pixel.
    Blob Drawn() { return pane.Shot().Find(Bright(100)); }

    TestPane pane{Cube(21, [](const Voxel&) { return 0; }).LoadSeries(), 101, 101};
};

// Corners come as top left, top right, bottom left, bottom right, not round the outline. x from
// -30 to 10 covers columns 20 to 60, and z from 20 to -10 covers rows 30 to 60.
constexpr ShapePositionParam kBox = {1, {{-30, 0, 20}, {10, 0, 20}, {-30, 0, -10}, {10, 0, -10}}};
constexpr Rect kBoxPixels = {20, 30, 61, 61};

TEST_F(Primitives, IdsAreKeptPerKindAndNeverDuplicated) {
    Create(CreateRectangle);
    EXPECT_EQ(Drawn().area, 0) << "it has no position yet";
    pane.Ask(SetRectanglePosition, kBox);
    EXPECT_FALSE(pane.Try(SetEllipsePosition, &kBox));
    // Creating id 1 again keeps the placed rectangle, and so do deleting the ellipse of the same
    // id and changing the image.
    Create(CreateRectangle);
    Create(CreateEllipse);
    pane.Ask(DeleteEllipse, PrimitiveIdParam{1});
    pane.SetImage(CtPhantom().LoadSeries(), false);
    // This window begins above the values of the CT, so the image turns black and what stays lit
    // is the rectangle.
    pane.Send(SetWWWL, 1, 5000);
    EXPECT_GT(Drawn().area, 0);
    pane.Send(SetRectangleVisible, 1, 0);
    EXPECT_EQ(Drawn().area, 0);
    pane.Send(SetRectangleVisible, 1, 1);
    pane.Ask(DeleteRectangle, PrimitiveIdParam{1});
    EXPECT_EQ(Drawn().area, 0);

    EXPECT_EQ(pane.Ask(CreateLine, PrimitiveIdParam{1 << 30}).id, 1 << 30);
    // An id of -1 asks for a new one, here one above the id just created.
    EXPECT_EQ(pane.Ask(CreateLine, PrimitiveIdParam{-1}).id, (1 << 30) + 1);
}

TEST_F(Primitives, CornersArriveCrosswiseAndMakeARing) {
    Create(CreateRectangle);
    pane.Ask(SetRectanglePosition, kBox);
    EXPECT_EQ(Drawn().bounds, kBoxPixels);
    // A ring one pixel wide round 41 x 31 pixels has 82 + 58 = 140 of them.
    EXPECT_EQ(Drawn().area, 2 * (40 + 30));
    // Filled at half opacity over black, the colour comes out halved. The flag before the opacity
    // fills a closed shape but dashes a line.
    pane.Ask(SetRectangleProperty, PrimitivePropertyParam{1, {200, 100, 0}, 0, true, 0.5});
    EXPECT_TRUE(Near({100, 50, 0}, 1)(pane.Shot().At(40, 45)));
    pane.Send(SetRectangleVisible, 1, 0);

    Create(CreateEllipse);
    pane.Ask(SetEllipsePosition, kBox);
    pane.Ask(SetEllipseProperty, PrimitivePropertyParam{1, {255, 255, 255}, 1, true, 1});
    EXPECT_EQ(Drawn().bounds, kBoxPixels);
    // The one pixel outline straddles the edge and adds half a pixel to the radii of 20 and 15.
    EXPECT_NEAR(Drawn().area, std::numbers::pi * 20.5 * 15.5, 20);
    EXPECT_GT(pane.Shot().Find(Bright(20)).area, pane.Shot().Find(Bright(235)).area + 50) << "antialiased";
}

TEST_F(Primitives, AHiddenEllipseStillAnswersItsOutline) {
    Create(CreateEllipse);
    pane.Ask(SetEllipsePosition, kBox);
    pane.Send(SetEllipseVisible, 1, 0);
    const auto outline = pane.Ask(GetPrimitiveOutline, PrimitiveOutlineParam{.id = 1});
    ASSERT_GE(outline.count, 360);
    Vec3 area, low = Vec3::From(outline.points), high = low;
    for (int i = 0; i < outline.count; ++i) {
        const Vec3 point = Vec3::From(outline.points + 3 * i);
        EXPECT_NEAR(std::hypot((point.x + 10) / 20, (point.z - 5) / 15), 1, 1e-12);
        // Half the cross products of successive points add up to the area, with the last point
        // joined to the first. Points out of order would partly cancel and lower the sum.
        area += Cross(point, Vec3::From(outline.points + 3 * ((i + 1) % outline.count))) / 2;
        low = Min(low, point);
        high = Max(high, point);
    }
    EXPECT_NEAR(Length(area), std::numbers::pi * 20 * 15, 0.1);
    EXPECT_TRUE(IsNear(low, {-30, 0, -10}, 1e-12));
    EXPECT_TRUE(IsNear(high, {10, 0, 20}, 1e-12));

    PrimitiveOutlineParam unknown = outline;
    // The copied record still holds the earlier pointer and count. A refusal has to clear them, or
    // the caller would read an outline that does not belong to this id.
    unknown.id = 2;
    EXPECT_FALSE(pane.Try(GetPrimitiveOutline, &unknown));
    EXPECT_EQ(unknown.points, nullptr);
    EXPECT_EQ(unknown.count, 0);
}

TEST_F(Primitives, LinesAndMarksTakeTheirLook) {
    Create(CreateLine);
    pane.Ask(SetLinePosition,
             LineParam{1, {-1e9, 70, 10}, {1e9, -70, 10}});  // Far off the plane and the pane.
    pane.Ask(SetLineProperty, PrimitivePropertyParam{1, {255, 255, 255}, 3, false, 1});
    EXPECT_EQ(Drawn().bounds, (Rect{0, 39, 101, 42}));
    EXPECT_EQ(Drawn().area, 303);
    pane.Ask(SetLineProperty, PrimitivePropertyParam{1, {255, 255, 255}, 0, true, 1});
    EXPECT_GT(pane.Shot().Blobs(Bright(100)).size(), 10u);
    pane.Send(SetLineVisible, 1, 0);

    Create(CreateVertex);
    pane.Ask(SetVertexPosition, VertexPositionParam{1, {5, 0, -5}});
    // Size 20 spans 21 pixels: the cross has 21 + 20 = 41, the circle pi x 10.5 x 10.5 = 346. A
    // triangle's centroid lies a third of its height above the base, 10 - 20 / 3 = 3.3 pixels from
    // the middle of its box, hence the offsets.
    const std::tuple<VertexShape, int, Vec3> marks[] = {{VertexShape_Square, 21 * 21, {}},
                                                        {VertexShape_Cross, 41, {}},
                                                        {VertexShape_Circle, 346, {}},
                                                        {VertexShape_TriangleUp, 235, {0, -3.3}},
                                                        {VertexShape_TriangleRight, 235, {-3.3, 0}}};
    for (const auto& [shape, area, weight] : marks) {
        pane.Ask(SetVertexProperty, VertexPropertyParam{{1, {255, 255, 255}, 1, true, 1}, shape, 20});
        EXPECT_NEAR(Drawn().area, area, area / 10) << shape;
        EXPECT_TRUE(IsNear(pane.Find(), Vec3{55, 45} + weight, 0.4)) << shape;
    }
}

TEST_F(Primitives, OnlyTheCurvedPathIsSmoothed) {
    // The apex appears twice, so smoothing meets a segment of zero length. On the straight path x
    // = -20 has z = 20, which is column 30 and row 30; the curve passes beside that pixel.
    const double points[] = {-40, 0, 0, 0, 0, 40, 0, 0, 40, 40, 0, 0};
    for (const uint8_t straight : {1, 0}) {
        pane.Ask(CreatePolyline, PolylineCreateParam{straight, 1});
        pane.Ask(SetPolylinePoints, PolylinePointsParam{1, points, 4});
        const Picture open = pane.Shot();
        EXPECT_GT(open.Grey(50, 10), 100);
        EXPECT_EQ(open.Grey(30, 30) > 100, straight == 1);
        EXPECT_EQ(open.Grey(50, 50), 0);
        // The last flag closes the path, which adds the base that was missing from the open one.
        pane.Ask(SetPolylineProperty, PolylinePropertyParam{{1, {255, 255, 255}, 1, false, 1}, true});
        EXPECT_GT(pane.Shot().Crop({49, 45, 51, 101}).Find(Bright(100)).area, 0);
        pane.Ask(DeletePolyline, PrimitiveIdParam{1});
    }
}

TEST_F(Primitives, SolidsAreCutByTheShownPlaneAndAnswerTheirBoxes) {
    const auto isBox = [](const double(&box)[6], Vec3 low, Vec3 high) {
        return IsNear(Vec3::From(box), low) && IsNear(Vec3::From(box + 3), high);
    };
    Create(CreateSphere);
    // The plane y = 0 cuts 12 mm from the centre, where the radius is sqrt(400 - 144) = 16. Nine
    // slices on, the plane is 21 mm away and misses the sphere.
    pane.Ask(SetSpherePosition, SpherePositionParam{1, {10, -12, 0}, 20});
    EXPECT_EQ(Drawn().bounds, (Rect{44, 34, 77, 67})) << "radius 16";
    pane.Send(NextSlice, 9);
    EXPECT_EQ(Drawn().area, 0);
    pane.Send(PriorSlice, 9);
    pane.Send(SetSphereVisible, 1, 0);

    Create(CreateCylinder);
    EXPECT_TRUE(isBox(pane.Ask(SetCylinderPosition, CylinderPositionParam{1, {0, 3, 0}, 60, 5}).box,
                      {-5, -27, -5}, {5, 33, 5}));
    EXPECT_EQ(Drawn().bounds, (Rect{45, 45, 56, 56}));
    // The three vectors say where the solid's own axes point. The second is the cylinder's long
    // axis, now along x; 3 mm off that axis the cut is 2 x sqrt(25 - 9) = 8 mm wide.
    const ShapeDirectionParam lying = {1, {0, 3, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_TRUE(isBox(pane.Ask(SetCylinderDirection, lying).result, {-30, -2, -5}, {30, 8, 5}));
    EXPECT_EQ(Drawn().bounds, (Rect{20, 46, 81, 55}));
    EXPECT_EQ(Drawn().area, 2 * (60 + 8));
    pane.Send(SetCylinderVisible, 1, 0);

    Create(CreateEllipsoid);
    // Given before the position, which has to keep it. The radii 5, 40 and 10 then lie along y, x
    // and z, and 3 mm out of 5 leave sqrt(1 - 0.36) = 0.8 of the others.
    pane.Ask(SetEllipsoidDirection, lying);
    EXPECT_TRUE(isBox(pane.Ask(SetEllipsoidPosition, EllipsoidPositionParam{1, {0, 3, 0}, {5, 40, 10}}).box,
                      {-40, -2, -10}, {40, 8, 10}));
    EXPECT_EQ(Drawn().bounds, (Rect{18, 42, 83, 59})) << "0.8 of its radii";
}

TEST_F(Primitives, AWorldTextAnswersTheBoxThatItIsDrawnIn) {
    Create(CreateText3D);
    pane.Ask(SetText3DProperty, Text3DFontParam{1, 16, {-40, 9, -20}, {255, 255, 255}});
    const auto oneLine = pane.Ask(SetText3DContent, Text3DContentParam{1, "HH mm²"});
    const auto twoLines = pane.Ask(SetText3DContent, Text3DContentParam{1, "HH mm²\nH"});
    // Corner 1 is the lower right and corner 2 the upper left, seen from the anchor at the lower
    // left. A shorter second line adds height but no width, and the box lies in the shown plane
    // although the text was placed at y = 9.
    const double width = oneLine.corners[1][0] + 40, height = 2 * (oneLine.corners[2][2] + 20);
    EXPECT_NEAR(height, 2 * 18, 3);
    const Vec3 expected[] = {
        {-40, 0, -20}, {width - 40, 0, -20}, {-40, 0, height - 20}, {width - 40, 0, height - 20}};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsNear(Vec3::From(twoLines.corners[i]), expected[i]));

    const Rect ink = Drawn().bounds;
    EXPECT_NEAR(ink.left, 11, 1);
    EXPECT_NEAR(ink.right, 10 + width, 2);
    EXPECT_NEAR(ink.top, 71 - height + 3, 2);
    EXPECT_NEAR(ink.bottom, 71 - 3, 2);

    // A zoom of 2 shrinks the picture, but the letters keep their size in pixels, so the box
    // doubles in millimetres.
    pane.Send(Zoom, 2.0);
    EXPECT_EQ(Drawn().bounds.Width(), ink.Width());
    EXPECT_NEAR(pane.Ask(SetText3DPosition, Text3DPositionParam{1, {0, 0, 0}}).corners[1][0], 2 * width,
                1e-6);
}

TEST_F(Primitives, AWindowTextKeepsItsContentWhenItIsCreatedAgain) {
    // The view fills a quarter of the pane, yet the text is placed from the lower left corner of
    // the whole pane: 10 up from 101 rows is row 91.
    pane.Send(SetViewRect, 0.5, 0.0, 1.0, 0.5);
    pane.Send(ShowText2D, 0);
    const auto empty = pane.Ask(CreateText2D, Text2DCreateParam{7, 10, 0, 0, {255, 255, 255}, 9, 9});
    // The 9s passed in have to be overwritten, as there is no content to measure.
    EXPECT_EQ(std::pair(empty.width, empty.height), std::pair(0, 0));
    const int small = pane.Ask(SetText2DContent, Text2DContentParam{7, "HH"}).width;
    pane.Ask(MoveText2D, Text2DMoveParam{7, 60, 10});
    const auto large = pane.Ask(CreateText2D, Text2DCreateParam{7, 20, 60, 10, {255, 0, 0}});
    EXPECT_NEAR(large.width, 2 * small, 2);
    EXPECT_EQ(pane.Shot().Find(Colored()).area, 0);

    pane.Send(ShowText2D, 1);
    const Rect ink = pane.Shot().Find(Near(kRed)).bounds;
    EXPECT_NEAR(ink.left, 62, 1);
    EXPECT_NEAR(ink.right, 60 + large.width - 2, 1);
    EXPECT_NEAR(ink.bottom, 91 - 4, 1);

    pane.Ask(CreateText2D, Text2DCreateParam{7, 20, 60, 10, {0, 255, 0}});
    EXPECT_EQ(pane.Shot().Find(Near({0, 255, 0})).bounds, ink);
    pane.Ask(SetText2DContent, Text2DContentParam{7, "H"});
    EXPECT_LT(pane.Shot().Find(Near({0, 255, 0})).bounds.right, ink.right - 10);
}

TEST(Decorations, TheRulerIsTrueAndTheRestStandWhereTheyBelong) {
    const SeriesRef empty = Cube(21, [](const Voxel&) { return 0; }).LoadSeries();
    TestPane pane(empty, 200, 300);
    pane.SetPixelSize(0.5);
    pane.Send(ShowRuler, 1);
    EXPECT_FLOAT_EQ(pane.Ask<float>(GetRulerStep), 20);
    // A strip one pixel wide across the ticks, whose distances have to be whole multiples of the
    // 20 pixel step, 10 mm at this scale.
    const std::vector<Blob> ticks = pane.Shot().Crop({167, 0, 168, 203}).Blobs(Bright());
    ASSERT_EQ(ticks.size(), 6u);
    for (const Blob& tick : ticks) EXPECT_EQ(std::fmod(tick.y - ticks[0].y, 20), 0);
    pane.Send(ShowRuler, 0);

    pane.SetFusionImage(empty, false);
    pane.Send(SetFusionLookupTable, RedTable().data(), 256);
    pane.Send(ShowGreyBar, 1);
    pane.Send(ShowFusionGreyBar, 1);
    const Blob white = pane.Shot().Find(Near(kWhite, 10)), red = pane.Shot().Find(Near(kRed, 10));
    EXPECT_EQ(white.y, red.y);
    EXPECT_LT(white.y, 100);
    EXPECT_LT(white.bounds.right, red.bounds.left);
    pane.Send(ShowFusionGreyBar, 0);

    pane.Send(SetSeedPosition, 10.25, 5.0, -20.25);
    pane.Send(ShowSeed, 1);
    const auto seed = pane.Ask<SeedDisplayPosition>(GetSeedDisplayPosition);
    // The pane's centre is (99.5, 149.5), and half a millimetre a pixel turns 10.25 and -20.25 mm
    // into 20.5 and -40.5 pixels, hence 120 and 109.
    EXPECT_TRUE(IsNear({seed.x, seed.y}, {120, 109}));
    EXPECT_TRUE(IsNear(pane.Find(Near(kRed)), {120, 109}, 0.1));

    pane.Send(ShowSelectionBox);
    EXPECT_EQ(pane.Shot().Find(Colored()).bounds, (Rect{0, 0, 200, 300}));
}

}  // namespace
}  // namespace glasspane::test
