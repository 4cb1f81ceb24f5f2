/*
 * Checks region statistics against numbers that follow from geometry: voxel values are simple
 * functions of the index, so minimum, maximum and sum show which samples a shape took in. Regions
 * are stated in voxel indices, and the fixture turns them into world points with its matrix and
 * the volume's spacing. With fewer than two samples the balls, circles, cylinders and ellipsoids
 * give zeros, while a polygon over image data gives NaN for none and the sample itself for one.
 * ROIInfo is matched in the order minimum, maximum, mean, deviation, sum, area, perimeter, width,
 * height.
 */
#include "mosslib/roi_statistic.h"

#include <numeric>
#include <random>

#include "keelbase/mv_math.h"
#include "mosslib/kmath.h"
#include "support/matchers.h"

namespace KELOLUMAREX {
namespace {

using mv_math::Matrix;
using support::IsNear;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsNan;
using Point = std::array<double, 3>;

constexpr int kSide = 41;

/// A cube placed as an axial head first supine series is; a voxel's value is its column.
class Statistic : public testing::Test, protected CROIStatistic {
protected:
    Statistic() {
        toWorld.CopyTo(volume.matrix);
        toWorld.CopyTo(slice.matrix);
        Fill([](Vec3 index) { return index.x; });
    }

    void Fill(auto value) {
        for (int n = 0; n < std::ssize(values); ++n) {
            // Columns run fastest, then rows, then slices: n = 1723 is 1681 + 41 + 1 and so the
            // index (1, 1, 1).
            values[n] = value(Vec3{1.0 * (n % kSide), 1.0 * (n / kSide % kSide), 1.0 * (n / kSide / kSide)});
        }
    }

    Point World(Vec3 index) const {
        // The spacing is read at each call, so a test has to change it before it asks for points.
        // At spacing 1 the index (20, 20, 20) lies at (-0.3, 120.1, -9.3).
        const Vec3 p = toWorld.TransformPoint(Scaled(index, Vec3::From(volume.spacing)));
        return {p.x, p.y, p.z};
    }

    ROIInfo Ball(Vec3 index, double radius, PYM::ImageType type = PYM::ImageType_Float) {
        // Starting from -1 shows that the call itself writes the perimeter of 0 that the tests
        // expect.
        ROIInfo info{.perimeter = -1};
        GetBallROIInfo(&volume, radius, World(index).data(), type, info);
        return info;
    }

    ROIInfo Polygon(const std::vector<Vec3>& indices) {
        std::vector<double> points;
        for (const Vec3 index : indices) std::ranges::copy(World(index), std::back_inserter(points));
        ROIInfo info;
        GetPolygonROIInfo(&slice, indices.size(), points.data(), info);
        return info;
    }

    Matrix toWorld = Matrix::FromAxes({1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {-20.3, 100.1, 10.7});
    // Declared before volume and slice, whose pointers are taken from it as members initialise in
    // order. Resizing it later would leave both dangling.
    std::vector<float> values = std::vector<float>(kSide * kSide * kSide);
    Image3D volume{.data = values.data(), .width = kSide, .height = kSide, .depth = kSide};
    // The slice shares the volume's first 41 x 41 values, so Fill changes both.
    Image2D slice{.data = values.data(), .width = kSide, .height = kSide};
};

TEST_F(Statistic, ABallIncludesTheVoxelsOnItsSurface) {
    // A radius of 10 around column 20 reaches columns 10 and 30 only if the surface counts. For
    // solids the area field holds a volume, here 4169 voxels of 1 mm³.
    EXPECT_THAT(Ball({20, 20, 20}, 10), FieldsAre(10, 30, 20, testing::_, 4169 * 20, 4169, 0, 0, 0));

    std::vector<int16_t> shorts(values.begin(), values.end());
    volume.data = shorts.data();
    // Neighbouring slices are now 3 mm away and out of reach, which leaves three voxels of 3 mm³,
    // hence 9. The squared deviations from 1/3 add up to 2/3, and dividing by n - 1 = 2 gives the
    // variance of 1/3.
    volume.spacing[2] = 3;
    // The corner voxel and its neighbours in the slice hold 0, 1 and 0.
    EXPECT_THAT(Ball({0, 0, 0}, 1, PYM::ImageType_Int16),
                FieldsAre(0, 1, 1.0 / 3, testing::DoubleEq(std::sqrt(1.0 / 3)), 1, 9, 0, 0, 0));
}

TEST_F(Statistic, FewerThanTwoSamplesGiveZeros) {
    const auto zeros = FieldsAre(0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Just the voxel at the centre lies within 0.4, and its value of 5 is not reported.
    EXPECT_THAT(Ball({5, 5, 5}, 0.4), zeros);
    EXPECT_THAT(Ball({1e30, 5, 5}, 10), zeros);
    EXPECT_THAT(Ball({5, NAN, 5}, 10), zeros);

    const Point center = World({5, 5, 5}), small{0.4, 0.4, 0.4};
    const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    ROIInfo info;
    GetCylinderROIInfo(&volume, 0.4, center.data(), 0.4, axes[0], PYM::ImageType_Float, info);
    EXPECT_THAT(info, zeros);
    GetEllipseROIInfo(&volume, center.data(), small.data(), axes, PYM::ImageType_Float, info);
    EXPECT_THAT(info, zeros);
    GetCircleROIInfo(&slice, 0.4, center.data(), PYM::ImageType_Float, info);
    EXPECT_THAT(info, zeros);
}

TEST_F(Statistic, ACircleLiesAroundItsCentresProjection) {
    ROIInfo info;
    // The centre lies 7 slices off the plane, yet the circle keeps its full radius of 5. Its area
    // is that of the 81 pixels counted, not 78.54, while the perimeter is the circle's own 2π x 5.
    GetCircleROIInfo(&slice, 5, World({20, 10, 7}).data(), PYM::ImageType_Float, info);
    EXPECT_THAT(info,
                FieldsAre(15, 25, 20, testing::_, 81 * 20, 81, testing::DoubleNear(31.41593, 1e-5), 10, 10));
}

TEST_F(Statistic, ACylinderFollowsItsWorldAxis) {
    Fill([](Vec3 index) { return index.z; });
    // World y runs along the slices. The length of 7 shows that only the direction counts: the
    // height of 24 alone gives slices 8 to 32, both ends included, which is 25 layers of 81
    // voxels.
    const Point alongTheSlices{0, 7, 0};
    ROIInfo info;
    GetCylinderROIInfo(&volume, 5, World({20, 20, 20}).data(), 24, alongTheSlices.data(),
                       PYM::ImageType_Float, info);
    EXPECT_THAT(info, FieldsAre(8, 32, 20, testing::_, testing::_, 81 * 25, 0, 0, 0));
}

TEST_F(Statistic, AnEllipsoidsAxesAreTheColumns) {
    // Read by columns, the third axis is world x with a radius of 6, so the values span 20 ± 6.
    // Read by rows, x would get the radius of 10 and the span would be 10 to 30.
    const double axes[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    const Point radii{15, 10, 6};
    ROIInfo info;
    GetEllipseROIInfo(&volume, World({20, 20, 20}).data(), radii.data(), axes, PYM::ImageType_Float, info);
    EXPECT_EQ(std::tuple(info.minValue, info.maxValue, info.meanValue), std::tuple(14, 26, 20));
    EXPECT_NEAR(info.area / (4 * std::numbers::pi / 3 * 15 * 10 * 6), 1, 0.02);
}

TEST_F(Statistic, TheWeightCentreOfASymmetricBlobIsItsCentre) {
    std::ranges::fill(volume.spacing, 4);
    const Vec3 blob{20, 21, 19};
    const auto found = [&](Vec3 start, double radius) {
        Point out{-1, -1, -1};
        GetBallROIWeightCenter(&volume, radius, World(start).data(), PYM::ImageType_Float, out.data());
        return Vec3::From(out.data());
    };
    Fill([&](Vec3 index) { return Distance(index, blob) <= 2 ? 100 - Distance(index, blob) : 0; });
    // The start is about 1.4 voxels off and the blob's radius is 2, so a ball of 20 mm, or 5
    // voxels, still holds the whole blob. A ball that cut it would shift the centre.
    EXPECT_THAT(found(blob + Vec3{1, 0, -1}, 20), IsNear(Vec3::From(World(blob).data())));
    // A shell at the ball's very surface.
    Fill([&](Vec3 index) { return Distance(index, blob) == 2; });
    // The shell is six voxels exactly 8 mm from the centre, so they count only if the surface
    // does.
    EXPECT_THAT(found(blob, 8), IsNear(Vec3::From(World(blob).data())));

    Fill([](Vec3) { return 0.1; });
    // In this uniform field no centre is written, and the output keeps its preset -1.
    EXPECT_EQ(found(blob, 20), (Vec3{-1, -1, -1}));
}

TEST_F(Statistic, APolygonHasItsLeftAndTopEdgesOnly) {
    const std::vector<Vec3> square{{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    const auto near = [](double value) { return testing::DoubleNear(value, 1e-9); };
    EXPECT_THAT(Polygon(square),
                FieldsAre(10, 19, 14.5, testing::_, 1450, near(100), near(40), near(10), near(10)));

    // Without image data the sample statistics are zeros, but the outline is still measured.
    slice.data = nullptr;
    // Polygon places its points by the volume's spacing and measures on the slice, so both have to
    // change together. Columns of 0.5 mm turn the triangle into one with sides of 3, 4 and 5 mm.
    volume.spacing[0] = slice.spacing[0] = 0.5;
    EXPECT_THAT(Polygon({{0, 0}, {6, 0}, {0, 4}}),
                FieldsAre(0, 0, 0, 0, 0, near(6), near(12), near(3), near(4)));
    // The notch counts: 4 x 4 mm less a triangle of 4 x 3 / 2 gives 10.
    EXPECT_NEAR(Polygon({{0, 0}, {8, 0}, {8, 4}, {4, 1}, {0, 4}}).area, 10, 1e-9);
}

/// Even-odd, by a ray towards growing columns: a point on a left or top edge is inside, on a right or bottom
/// one not.
bool EvenOdd(Vec3 point, const std::vector<Vec3>& ring) {
    bool inside = false;
    for (std::size_t n = 0, last = ring.size() - 1; n < ring.size(); last = n++) {
        const Vec3 a = ring[n], b = ring[last];
        // Comparing with > on both ends counts a corner shared by two edges once, and it skips
        // level edges, which would divide by zero below.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        const double crossing = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (crossing > point.x) inside = !inside;
    }
    return inside;
}

TEST_F(Statistic, AnAreaMeasuresTheSamplesWhoseCentresLieInsideItsOutline) {
    // On 4 mm pixels the outlines start anywhere, as the mouse draws them; circles are rings of a degree's
    // steps.
    std::ranges::fill(volume.spacing, 4);
    std::ranges::fill(slice.spacing, 4);
    Fill([](Vec3 index) { return index.x + 100 * index.y; });
    // The fixed seed repeats the same outlines on every run, so a failing round can be found again
    // by its number.
    std::mt19937 random(17);
    std::uniform_real_distribution<double> anywhere(-2, kSide + 1), size(0.3, 12);
    for (int round = 0; round < 60; ++round) {
        std::vector<Vec3> ring;
        if (round % 2) {
            const Vec3 centre{anywhere(random), anywhere(random)};
            const double radius = size(random);
            for (int degree = 0; degree < 360; ++degree) {
                const double angle = degree * std::numbers::pi / 180;
                ring.push_back(centre + Vec3{std::cos(angle), std::sin(angle)} * radius);
            }
        } else {
            // Only even rounds come here, so the polygons have 3, 5 or 7 corners. They may cross
            // themselves, which is where the even-odd rule matters.
            for (int corner = 0; corner < 3 + round % 6; ++corner)
                ring.push_back({anywhere(random), anywhere(random)});
        }
        double sum = 0;
        int count = 0;
        for (int n = 0; n < kSide * kSide; ++n) {
            if (!EvenOdd({1.0 * (n % kSide), 1.0 * (n / kSide)}, ring)) continue;
            sum += values[n];
            ++count;
        }
        const ROIInfo info = Polygon(ring);
        if (count == 0) {
            EXPECT_TRUE(std::isnan(info.meanValue) && std::isnan(info.sum)) << round;
        } else {
            // Exact comparison works because the samples are whole numbers up to 4040, whose sums
            // a double holds without rounding.
            EXPECT_EQ(info.sum, sum) << round;
            EXPECT_EQ(info.meanValue, sum / count) << round;
        }
    }
}

TEST_F(Statistic, TilesShareTheCentresOnTheirEdgesOut) {
    Fill([](Vec3 index) { return index.x + 100 * index.y; });
    const double whole = Polygon({{5, 5}, {25, 5}, {25, 25}, {5, 25}}).sum;
    const double quarters = Polygon({{5, 5}, {15, 5}, {15, 15}, {5, 15}}).sum +
                            Polygon({{15, 5}, {25, 5}, {25, 15}, {15, 15}}).sum +
                            Polygon({{5, 15}, {15, 15}, {15, 25}, {5, 25}}).sum +
                            Polygon({{15, 15}, {25, 15}, {25, 25}, {15, 25}}).sum;
    // The diagonal runs through the centres (5, 5) to (24, 24), and each of these may count in one
    // half only.
    const double halves = Polygon({{5, 5}, {25, 5}, {25, 25}}).sum + Polygon({{5, 5}, {25, 25}, {5, 25}}).sum;
    EXPECT_EQ(quarters, whole);
    EXPECT_EQ(halves, whole);
}

TEST_F(Statistic, OneSampleIsItsOwnStatisticsAndNoneGivesNone) {
    Fill([](Vec3 index) { return index.x + 100 * index.y; });
    const auto near = [](double value) { return testing::DoubleNear(value, 1e-9); };
    // Only the centre (10, 10) lies inside, with the value 10 + 100 x 10. Its deviation is 0,
    // although n - 1 would be 0 here.
    EXPECT_THAT(Polygon({{9.6, 9.6}, {10.5, 9.7}, {10.1, 10.4}}),
                FieldsAre(1010, 1010, 1010, 0, 1010, near(0.335), _, near(0.9), near(0.8)));

    // A corner that is no place makes an outline that holds nothing; one far beyond the image holds all of
    // it.
    EXPECT_TRUE(std::isnan(Polygon({{5, 5}, {NAN, 5}, {5, 25}}).meanValue));
    EXPECT_EQ(Polygon({{-1e12, -1e12}, {1e12, -1e12}, {0, 1e12}}).sum,
              std::accumulate(values.begin(), values.begin() + kSide * kSide, 0.0));

    // This square lies between the centres, so the statistics are NaN while its size is still
    // measured.
    const ROIInfo between = Polygon({{10.2, 10.2}, {10.8, 10.2}, {10.8, 10.8}, {10.2, 10.8}});
    EXPECT_THAT(between, FieldsAre(IsNan(), IsNan(), IsNan(), IsNan(), IsNan(), near(0.36), near(2.4),
                                   near(0.6), near(0.6)));
}

TEST_F(Statistic, APixelTouchesAPolygonWithAnyCorner) {
    const double flat[] = {2.2, 2.2, 6, 2.2, 2.2, 6};
    const Point world[] = {World({2.2, 2.2}), World({6, 2.2}), World({2.2, 6})};
    // The points lie one after the other as x, y, z, so the array reads as nine doubles.
    const auto* points = reinterpret_cast<const double*>(world);
    double bounds[6];
    KMath().ComputeBounds(3, points, bounds);
    // At (2, 2) the index lies outside the corner at 2.2, yet part of the pixel reaches in. The
    // slanted side is x + y = 8.2: (4, 4) is within it, while (5, 5) is beyond it even half a
    // pixel nearer, at 4.5 + 4.5 = 9.
    for (const auto& [index, touches] : {std::pair{1, false}, {2, true}, {4, true}, {5, false}}) {
        EXPECT_EQ(isInPolygon2D(&slice, index, index, 3, flat), touches) << index;
        EXPECT_EQ(isInPolygon(&slice, index, index, 3, points, bounds), touches) << index;
    }
}

TEST(PolygonGeometry, OfARectangle) {
    const double rectangle[] = {0, 0, 5, 10, 0, 5, 10, 20, 5, 0, 20, 5};
    const KMath math;
    double bounds[6], center[3], normal[3], closest[3];
    math.ComputeBounds(4, rectangle, bounds);
    math.ComputeCenter(4, rectangle, center);
    math.ComputeNormal(4, rectangle, normal);
    EXPECT_THAT(bounds, ElementsAre(0, 10, 0, 20, 5, 5));
    EXPECT_THAT(center, ElementsAre(5, 10, 5));
    EXPECT_THAT(normal, ElementsAre(0, 0, 1));

    const double outside[] = {13, 8, 9}, inside[] = {8, 2, 5};
    // The point is 3 beyond the right edge and 4 above the plane, so the distance is 5.
    EXPECT_DOUBLE_EQ(math.DistanceToPolygon(outside, 4, rectangle, bounds, closest), 5);
    EXPECT_THAT(Vec3::From(closest), IsNear({10, 8, 5}));
    // The two triangles share the diagonal y = 2x, and (8, 2) lies on the first one's side.
    EXPECT_EQ(math.PointInTriangle(inside, rectangle, rectangle + 3, rectangle + 6, 0), 1);
    EXPECT_EQ(math.PointInTriangle(inside, rectangle, rectangle + 6, rectangle + 9, 0), 0);
}

}  // namespace
}  // namespace KELOLUMAREX
