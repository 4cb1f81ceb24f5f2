/*
 * Checks images reformatted along a path, the cross-sections cut across it, and the spline
 * underneath. The volumes are mostly linear in position, so interpolation reproduces them and an
 * expected pixel can be written as a formula. Cpr holds the arguments and results of one
 * reformation, and CrossSections takes the prepared path and frame from it, so a Cpr must have run
 * successfully before CrossSections::Run. The last tests call the spline and the resampling
 * directly, without a volume.
 */
#include <gmock/gmock.h>

#include <functional>
#include <numbers>

#include "core/column.h"
#include "core/path_curve.h"
#include "core/tests/test_image.h"
#include "pymdll/viewer_services.h"

using namespace PYM;
using std::numbers::pi;

namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

testing::AssertionResult Near(Vec3 a, Vec3 b, double tolerance = 1e-4) {
    if (Distance(a, b) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.x << ", " << a.y << ", " << a.z;
}

// The y axis is left out, so a direction along y shows as a constant. The largest value in the
// volume, 10 * 127 + 100 * 127 = 13970, fits a short.
double Ramp(Vec3 p) {
    return 10 * p.x + 100 * p.z;
}

/// The arguments and results of pymCpr, by default along x through the ramp.
struct Cpr {
    TestImage volume{ImageType_Int16, 128, 128, 128, [](double x, double y, double z) {
                         return Ramp({x, y, z});
                     }};
    double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The path is 80.5 long, which at a step of 1 gives 81 samples, at 0 to 80.
    PymPath path{4, {{20, 64, 64}, {40, 64, 64}, {70, 64, 64}, {100.5, 64, 64}}};
    float angle = 0;
    double aspect = 0.5;
    int maxCount = 400;
    int kind = PymCprKind_Straight;
    int slabMode = 0;
    float slabThickness = 0;

    TestImage image;
    std::vector<PymPoint2F> markers;
    PymPath prepared;
    float frame[16] = {};

    int Run() {
        // Results of an earlier run are dropped first, so one object can be run repeatedly with
        // other settings.
        ReleaseSamples(image);
        markers.clear();
        return pymCpr(orientation, path, angle, &volume, aspect, maxCount, kind, slabMode, slabThickness,
                      &image, &markers, &prepared, frame);
    }

    template <class Value>
    void Fill(Value value) {
        const TestImage filled(ImageType_Int16, 128, 128, 128, value);
        // Copying takes over the spacing as well, so a test that needs its own spacing has to set
        // it after this.
        pymCopyImage(&filled, &volume);
    }

    /// A tube of radius 4 on a semicircle of radius 40 about (64, 40, 64), and a path along it.
    void MakeTube() {
        Fill([](int x, int y, int z) {
            // This is the distance from the circle within its plane. Adding the height above z =
            // 64 by Pythagoras gives the distance from the tube's centre line, and 16 is the
            // radius squared.
            const double across = std::sqrt((x - 64) * (x - 64) + (y - 40) * (y - 40)) - 40;
            return across * across + (z - 64) * (z - 64) <= 16 ? 1000 : 0;
        });
        // The nine points go from (24, 40) over (64, 80) to (104, 40), an arc of 40 * pi, or about
        // 125.7.
        path = {.count = 9};
        for (int i = 0; i < 9; ++i)
            path.points.push_back(
                {float(64 - 40 * std::cos(i * pi / 8)), float(40 + 40 * std::sin(i * pi / 8)), 64});
    }
};

struct CrossSections {
    PymPlaneImage planes[3];
    std::vector<PymPoint2F> markers[3];
    // Positions are cut down to a whole step: 16.2 uses sample 16, and 80.9 still uses sample 80,
    // the last one.
    double positions[3] = {16.2, 32.4, 80.9};
    float length = 40;
    float step = 1;

    CrossSections() {
        // The size is an input while the samples start out null, to be allocated by the export and
        // released by the destructor.
        for (PymPlaneImage& plane : planes) plane.image = {.width = 40, .height = 40};
    }
    ~CrossSections() {
        for (PymPlaneImage& plane : planes) ReleaseSamples(plane.image);
    }

    int Run(const Cpr& cpr) {
        // The step goes in through the first plane's spacing, and it must match that of the
        // prepared path.
        planes[0].image.spacing[0] = step;
        return pymPartialMPR(positions, cpr.angle, &cpr.volume, &cpr.prepared, cpr.frame, length, cpr.kind,
                             &planes[0], &planes[1], &planes[2], &markers[0], &markers[1], &markers[2]);
    }
};

TEST(Cpr, StraightImageOfARamp) {
    Cpr cpr;
    // On a straight path these kinds must all give the same image.
    for (const int kind : {0, 1, 2, 4, 7}) {
        cpr.kind = kind;
        ASSERT_EQ(cpr.Run(), PymStatus_Done);
        ASSERT_EQ(std::pair(cpr.image.width, cpr.image.height), std::pair(81, 40));
        // Half the height is 0.5 * 81 / 2 = 20.25, so the first row lies at z = 64 - 20.25 =
        // 43.75, and the first pixel is 10 * 20 + 100 * 43.75 = 4575.
        EXPECT_LE(LargestError(cpr.image, [](int j, int i) { return 4575 + 10 * j + 100 * i; }), 1);
        EXPECT_THAT(cpr.markers, testing::ElementsAre(IsAt(0, 20.25), IsAt(81, 20.25)));
    }
    // The frame is stored by rows. Its columns are the direction down the image, the direction
    // along the path, the normal of the image, and the position of the first pixel.
    EXPECT_THAT(cpr.frame,
                testing::Pointwise(testing::FloatNear(1e-4f),
                                   {0., 1., 0., 20., 0., 0., 1., 64., 1., 0., 0., 43.75, 0., 0., 0., 1.}));
    EXPECT_EQ(cpr.prepared.count, 81);
    EXPECT_EQ(cpr.prepared.points.size(), 81u);
}

TEST(Cpr, StepIsTheSmallestSpacingUntilTheColumnsRunOut) {
    Cpr cpr;
    std::ranges::copy(std::array{1.f, 0.7f, 1.25f}, cpr.volume.spacing);
    ASSERT_EQ(cpr.Run(), PymStatus_Done);
    // The smallest spacing is 0.7, and 80.5 / 0.7 = 115 steps need 116 columns.
    EXPECT_EQ(cpr.image.width, 116);
    EXPECT_EQ(cpr.image.spacing[0], 0.7f);

    // At 0.7 the path would need more than 46 columns, so the step grows to 80.5 / 46 = 1.75, and
    // the height follows as half the columns, 23.
    cpr.maxCount = 46;
    ASSERT_EQ(cpr.Run(), PymStatus_Done);
    ASSERT_EQ(std::pair(cpr.image.width, cpr.image.height), std::pair(46, 23));
    EXPECT_EQ(std::pair(cpr.image.spacing[0], cpr.image.spacing[1]), std::pair(1.75f, 1.75f));
    const auto expected = [](int j, int i) {
        // Positions along z are in millimetres, while the ramp was filled by voxel number, hence
        // the division by the spacing of 1.25.
        return Ramp({20 + 1.75 * j, 0, (64 + 1.75 * (i - 11.5)) / 1.25});
    };
    EXPECT_LE(LargestError(cpr.image, expected), 1.01);
}

TEST(Cpr, DirectionsFollowThePathTheViewAndTheAngle) {
    // The last vector is the direction in which the rows must go down. Reversing the path reverses
    // it, and a quarter turn about +x takes +z to -y.
    const struct {
        Vec3 along;
        double angle;
        Vec3 sampling;
    } cases[] = {{{1, 0, 0}, 0, {0, 0, 1}},  {{-1, 0, 0}, 0, {0, 0, -1}},
                 {{0, 1, 0}, 0, {0, 0, 1}},  {{0.6, -0.8, 0}, 0, {0, 0, -1}},
                 {{0, 0, -1}, 0, {1, 0, 0}}, {{1, 0, 0}, pi / 2, {0, -1, 0}}};
    Cpr cpr;
    // The three slopes differ, so exchanged or reversed axes change the image.
    cpr.Fill([](int x, int y, int z) { return 10 * x + 30 * y + 100 * z; });
    for (const auto& test : cases) {
        cpr.path = {.count = 3};
        // The length of 20.5 gives 21 columns with the middle point at column 10. Half the height
        // is 0.5 * 21 / 2 = 5.25, the row offset used below.
        for (const double t : {-10.0, 0.0, 10.5}) {
            const Vec3 point = Vec3{64, 64, 64} + test.along * t;
            cpr.path.points.push_back({float(point.x), float(point.y), float(point.z)});
        }
        cpr.angle = static_cast<float>(test.angle);
        for (const int kind : {PymCprKind_Straight, PymCprKind_Stretched}) {
            cpr.kind = kind;
            ASSERT_EQ(cpr.Run(), PymStatus_Done);
            const auto expected = [&](int j, int i) {
                return Dot(Vec3{64, 64, 64} + test.along * (j - 10) + test.sampling * (i - 5.25),
                           {10, 30, 100});
            };
            EXPECT_LE(LargestError(cpr.image, expected), 1.01) << kind << ", case " << &test - cases;
        }
    }
}

TEST(Cpr, FrameFollowsTheStretchBeforeTheFirstBend) {
    Cpr cpr;
    // The fitted line leans toward -z by noise, while the stretch ends a little toward +z.
    cpr.path = {.count = 41};
    // Above z = 64 the points jump from 0 to 0.0096 and then sink to 0.002, so the trend is
    // downwards although the last point is higher than the first.
    for (float i = 0; i <= 20; ++i)
        cpr.path.points.push_back({20 + 2 * i, 30, 64 + (i == 0 ? 0 : 0.01f - i * 0.0004f)});
    // Here the path turns to +y. The frame has to come from the stretch before this point, not
    // from the path as a whole.
    for (float i = 1; i <= 20; ++i) cpr.path.points.push_back({60, 30 + 3 * i, 64});
    ASSERT_EQ(cpr.Run(), PymStatus_Done);
    EXPECT_TRUE(Near(Column<4>(cpr.frame, 1), {1, 0, 0}, 0.01));
    EXPECT_TRUE(Near(Column<4>(cpr.frame, 0), {0, 0, 1}, 0.01));
}

TEST(Cpr, StraightensATube) {
    Cpr cpr;
    cpr.MakeTube();
    for (const float angle : {0.f, 1.f}) {
        cpr.angle = angle;
        ASSERT_EQ(cpr.Run(), PymStatus_Done);
        EXPECT_NEAR(cpr.image.width, 126, 2);
        // Along the entire image the middle row must stay inside the tube of radius 4, and the row
        // 9 further down must lie outside it, for either angle.
        for (int j = 0; j < cpr.image.width; ++j) {
            EXPECT_EQ(SampleAt(cpr.image, j, cpr.image.height / 2), 1000) << j;
            EXPECT_EQ(SampleAt(cpr.image, j, cpr.image.height / 2 + 9), 0) << j;
        }
    }
}

TEST(Cpr, StretchedImageKeepsTheTubesShapeAndMarksItsPoints) {
    Cpr cpr;
    cpr.MakeTube();
    cpr.kind = PymCprKind_Stretched;
    cpr.angle = static_cast<float>(pi / 2);
    cpr.aspect = 1;
    ASSERT_EQ(cpr.Run(), PymStatus_Done);
    // The stretched image covers the chord from x = 24 to 104, not the length of the arc.
    EXPECT_THAT(cpr.image.width, testing::AnyOf(80, 81));
    ASSERT_EQ(cpr.markers.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const PymPoint2F marker = cpr.markers[i];
        EXPECT_NEAR(marker.x, cpr.path.points[i].x - 24, 0.05) << i;
        // The path's y runs from 40 to 80, so its middle, 60, falls on the middle row, and a
        // greater y is higher up. The image is square, so half its width is also half its height.
        EXPECT_NEAR(marker.y, cpr.image.width / 2.0 + 60 - cpr.path.points[i].y, 0.05) << i;
        // The last marker may lie on the right border, one column past the last pixel, so its
        // column is held back.
        EXPECT_EQ(SampleAt(cpr.image, std::min(int(marker.x), cpr.image.width - 1), int(marker.y)), 1000)
            << i;
    }

    CrossSections sections;
    sections.positions[1] = 40;
    sections.positions[2] = 70;
    ASSERT_EQ(sections.Run(cpr), PymStatus_Done);
    // Position 40 is halfway along the chord, so its line meets the curve at the marker of the
    // middle point.
    EXPECT_THAT(sections.markers[1], testing::ElementsAre(IsAt(40, cpr.markers[4].y)));
    for (const PymPlaneImage& plane : sections.planes) {
        // The plane is centred on the tube, so its middle is inside, and 8 rows further on is
        // beyond the radius of 4.
        EXPECT_EQ(SampleAt(plane.image, 20, 20), 1000);
        EXPECT_EQ(SampleAt(plane.image, 20, 28), 0);
    }
}

TEST(Cpr, SlabsCombineSamplesAcrossTheImage) {
    // With d the distance from the image, the values are 100 d + 16 d * d. A thickness of 0.5
    // takes d = 0 alone, and 1.5 reaches 0.75: 75 + 9 = 84 and -75 + 9 = -66. A thickness of 5
    // reaches 2, giving 264 and -136 with a mean of 16 * 10 / 5 = 32, and 6 reaches 3: 300 + 144 =
    // 444.
    const struct {
        int mode;
        float thickness;
        int expected;
    } cases[] = {{PymSlabMode_Maximum, 0.5, 0},   {PymSlabMode_Maximum, 1.5, 84},
                 {PymSlabMode_Minimum, 1.5, -66}, {PymSlabMode_Maximum, 5, 264},
                 {PymSlabMode_Minimum, 5, -136},  {PymSlabMode_Mean, 5, 32},
                 {PymSlabMode_Maximum, 6, 444}};
    Cpr cpr;
    // With a negative base, a maximum that started from zero would give 0, and with a positive one
    // so would a minimum.
    for (const int base : {9000, -9000}) {
        cpr.Fill([&](int, int y, int) {
            return std::abs(y - 64) > 9 ? 0 : base + 100 * (y - 64) + 16 * (y - 64) * (y - 64);
        });
        for (const auto& test : cases) {
            cpr.kind = base > 0 ? PymCprKind_Straight : PymCprKind_Stretched;
            cpr.slabMode = test.mode;
            cpr.slabThickness = test.thickness;
            ASSERT_EQ(cpr.Run(), PymStatus_Done);
            EXPECT_NEAR(SampleAt(cpr.image, 30, 10), base + test.expected, 1) << &test - cases;
        }
    }
}

TEST(Cpr, OutsidePixelsTakeTheFirstVoxel) {
    Cpr cpr;
    static_cast<int16_t*>(cpr.volume.data)[0] = -77;
    cpr.aspect = 2;
    ASSERT_EQ(cpr.Run(), PymStatus_Done);
    // The image has 162 rows, so row r lies at z = r - 17. Row 17 is the first slice, 10 * 20 =
    // 200, and row 144 is slice 127, 12900. The rows just beyond take the value set above.
    for (const auto& [row, value] : {std::pair(16, -77), {17, 200}, {144, 12900}, {145, -77}})
        EXPECT_NEAR(SampleAt(cpr.image, 0, row), value, 1) << row;
}

TEST(Cpr, FailuresWriteNothing) {
    // Each entry spoils one aspect of a valid call. An aspect of 0.001 would leave less than one
    // row, and four equal points give a path without length. A stretched path that ends where it
    // starts has no chord to stretch along, which counts as degenerate and not as bad input.
    const std::pair<int, std::function<void(Cpr&)>> cases[] = {
        {PymStatus_BadInput, [](Cpr& cpr) { ReleaseSamples(cpr.volume); }},
        {PymStatus_BadInput, [](Cpr& cpr) { cpr.volume.spacing[1] = 0; }},
        {PymStatus_BadInput, [](Cpr& cpr) { cpr.path.count = 2; }},
        {PymStatus_BadInput, [](Cpr& cpr) { cpr.path.count = 5; }},
        {PymStatus_BadInput, [](Cpr& cpr) { cpr.path.points[1].y = NAN; }},
        {PymStatus_BadInput,
         [](Cpr& cpr) {
             cpr.path.points.assign(4, {5, 5, 5});
         }},
        {PymStatus_BadInput, [](Cpr& cpr) { cpr.path.points[3].x = 1e30f; }},
        {PymStatus_BadInput, [](Cpr& cpr) { cpr.maxCount = 1; }},
        {PymStatus_BadInput, [](Cpr& cpr) { cpr.aspect = 0.001; }},
        {PymStatus_BadInput, [](Cpr& cpr) { cpr.slabMode = 3, cpr.slabThickness = 2; }},
        {PymStatus_BadInput, [](Cpr& cpr) { cpr.kind = PymCprKind_Stretched, cpr.path.closed = 1; }},
        {PymStatus_Degenerate, [](Cpr& cpr) { std::ranges::fill(cpr.orientation, 0); }},
        {PymStatus_Degenerate,
         [](Cpr& cpr) { cpr.kind = PymCprKind_Stretched, cpr.path.points[3] = cpr.path.points[0]; }}};
    for (const auto& test : cases) {
        // A new object for each case keeps one fault from hiding another and starts with empty
        // results.
        Cpr cpr;
        test.second(cpr);
        EXPECT_EQ(cpr.Run(), test.first) << &test - cases;
        // The last element of a valid frame is 1, so 0 there shows that no frame was written.
        EXPECT_TRUE(!cpr.image.data && cpr.markers.empty() && cpr.prepared.count == 0 && cpr.frame[15] == 0);
    }
}

TEST(CrossSections, CutTheRampAcrossThePath) {
    Cpr cpr;
    ASSERT_EQ(cpr.Run(), PymStatus_Done);
    CrossSections sections;
    ASSERT_EQ(sections.Run(cpr), PymStatus_Done);
    // The first position uses x = 20 + 16 = 36, and the top row is 20 above z = 64, which gives
    // 360 + 4400 = 4760. Samples 32 and 80 give 4920 and 5400 in the same way.
    for (const auto& [k, top] : {std::pair(0, 4760), {1, 4920}, {2, 5400}})
        EXPECT_LE(
            LargestError(sections.planes[k].image, [top = top](int, int row) { return top + 100 * row; }), 1);
    EXPECT_THAT(
        sections.planes[0].matrix,
        testing::Pointwise(testing::DoubleNear(1e-4), {0, 0, 1, 36, 1, 0, 0, 44, 0, 1, 0, 44, 0, 0, 0, 1}));
    // In the reformatted image a section shows as a vertical line over its 40 rows, at the
    // position as given, not cut to a step.
    EXPECT_THAT(sections.markers[1], testing::ElementsAre(IsAt(32.4, 0), IsAt(32.4, 40)));

    // A quarter turn about +x takes the rows from +z to -y, and the columns from +y to +z.
    cpr.angle = static_cast<float>(pi / 2);
    CrossSections turned;
    // A length of 20 over 40 rows makes pixels of 0.5, so the 60 columns span 30 and begin at z =
    // 64 - 15 = 49.
    turned.length = 20;
    for (PymPlaneImage& plane : turned.planes) plane.image.width = 60;
    ASSERT_EQ(turned.Run(cpr), PymStatus_Done);
    EXPECT_LE(LargestError(turned.planes[0].image,
                           [](int column, int) {
                               // The rows now run along y, on which the ramp does not depend, so
                               // the row does not enter the value.
                               return Ramp({36, 0, 49 + column * 0.5});
                           }),
              1);
}

TEST(CrossSections, FailuresMakeNoPlane) {
    Cpr cpr;
    ASSERT_EQ(cpr.Run(), PymStatus_Done);
    // The samples are numbered 0 to 80, so 81 is the first position too far. A width of 39 in the
    // third plane fails because the others have 40.
    const std::function<void(CrossSections&)> spoilers[] = {
        [](auto& s) { s.length = 0; },         [](auto& s) { s.step = 0; },
        [](auto& s) { s.positions[2] = 81; },  [](auto& s) { s.positions[0] = -1; },
        [](auto& s) { s.positions[1] = NAN; }, [](auto& s) { s.planes[2].image.width = 39; }};
    for (const auto& spoil : spoilers) {
        CrossSections sections;
        spoil(sections);
        EXPECT_EQ(sections.Run(cpr), PymStatus_BadInput) << &spoil - spoilers;
        // Even a fault in the last position or the last plane must be found before the first plane
        // is allocated.
        EXPECT_EQ(sections.planes[0].image.data, nullptr);
    }
    // The swap turns the first column of the frame from +z to +x, the same as the direction along
    // the path, so the two no longer span a plane.
    std::swap(cpr.frame[0], cpr.frame[8]);
    CrossSections sections;
    EXPECT_EQ(sections.Run(cpr), PymStatus_Degenerate);
    EXPECT_TRUE(sections.markers[0].empty());
}

TEST(PathCurve, SplinePassesItsPointsWithContinuousCurvature) {
    const Polyline points = {{0, 0, 0}, {3, 4, 0}, {3, 4, 12}, {0, 0, 12}, {0, 0, 8}};
    // The knots are the summed distances between the points: 5, 12, 5 and 4 make 26, and closing
    // the path adds 8 to give 34.
    const double knots[] = {0, 5, 17, 22, 26}, h = 1e-4;
    for (const bool closed : {false, true}) {
        const PymPathSpline spline(points, closed);
        ASSERT_EQ(spline.Length(), closed ? 34 : 26);
        // A closed path goes round, so a place just before the start is taken from its end.
        const auto at = [&](double t) { return spline.Evaluate(closed && t < 0 ? t + 34 : t); };
        const auto curvature = [&](double t, double d) {
            // This second difference looks to one side, given by the sign of d, so the curvature
            // before a knot can be compared with that after it.
            return (at(t) - 2 * at(t + d) + at(t + 2 * d)) / (h * h);
        };
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(Near(at(knots[k]), points[k]));
            // The ends of an open path have no neighbour on one side. There the curve must set out
            // with no slope: at unit speed the two places would be 2e-4 apart, far more than the
            // tolerance.
            if (closed || (k > 0 && k < 4))
                EXPECT_TRUE(Near(curvature(knots[k], h), curvature(knots[k], -h), 1e-3)) << k;
            else
                EXPECT_TRUE(Near(at(knots[k] - h), at(knots[k] + h), 1e-7)) << k;
        }
    }
}

TEST(PathCurve, RepeatedPointsAndRoundingLoseNoSample) {
    // The repeated points add no length, which leaves one straight stretch of 10.
    const Polyline smoothed =
        CprSmoothPath(PymPathSpline({{0, 0, 0}, {0, 0, 0}, {6, 8, 0}, {6, 8, 0}}, false));
    float step = 0.1f;
    const Polyline dense = CprResamplePath(step, 1000, smoothed);
    // A step of 0.1 along (6, 8, 0) / 10 moves each sample by 0.06 and 0.08.
    for (size_t i = 0; i < dense.size(); ++i) EXPECT_TRUE(Near(dense[i], Vec3{0.06, 0.08, 0} * i));

    step = 1;
    // A length of 10 at a step of 1 fills the limit of 11 samples exactly, so rounding must
    // neither drop the last one nor enlarge the step.
    EXPECT_EQ(CprResamplePath(step, 11, smoothed).size(), 11u);
    // With a limit of 5 the step becomes 10 / 5 = 2 and is handed back through the argument. The
    // samples lie at 0, 2, 4, 6 and 8, so the last one stops short of the end, at (4.8, 6.4).
    EXPECT_TRUE(Near(CprResamplePath(step, 5, smoothed).back(), {4.8, 6.4, 0}));
    EXPECT_EQ(step, 2);
}

}  // namespace
