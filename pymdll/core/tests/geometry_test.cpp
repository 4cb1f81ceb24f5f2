/*
 * Exercises the singular value decomposition, the circle, plane and line fits built around it, and
 * the small geometry exports. PointList and Circle adapt lists of Vec3 to the exports' arrays of
 * pointers and separate output arguments. Expected values come from multiplying a decomposition
 * back together, from shapes whose answer is known beforehand, or from sums short enough to do by
 * hand. Where a direction may come out with either sign, the comparison uses its absolute value or
 * a product in which the sign cancels.
 */
#include "pymdll/geometry.h"

#include <gmock/gmock.h>

#include <numbers>
#include <random>

#include "core/fitting.h"
#include "core/singular_values.h"

using namespace PYM;
using KELOLUMAREX::Radians;
using std::numbers::pi;
using testing::ElementsAre;

namespace {

// `pointers` refers into `coordinates`, which gets its full size before the first address is
// taken. A copied PointList would still point into the original, so pass it by reference.
struct PointList {
    explicit PointList(const std::vector<Vec3>& points)
        : coordinates(points.size()), count(static_cast<int>(points.size())) {
        for (int i = 0; i < count; ++i) points[i].CopyTo(pointers.emplace_back(coordinates[i].data()));
    }

    std::vector<std::array<double, 3>> coordinates;
    std::vector<double*> pointers;
    int count;
};

struct Circle {
    // Takes the list by mutable reference because the fit overwrites the points with their
    // coordinates in the circle's own frame; a list therefore serves for one circle.
    explicit Circle(PointList& list) {
        pymCircleFitting(list.count, list.pointers.data(), &centre.x, &centre.y, &centre.z, &radius,
                         &normal.x, &normal.y, &normal.z, &meanDeviation, &maxDeviation);
    }

    Vec3 centre, normal;
    double radius = 0, meanDeviation = 0, maxDeviation = 0;
};

// Multiplies u diag(w) transpose(v) back together, and checks that the columns of both bases are
// orthonormal. That must hold for zero singular values too, where the product alone would not show
// a bad column of u. A failed ASSERT leaves only this helper, so the caller has to look at
// HasFailure itself.
void ExpectDecomposes(const Matrix& a) {
    const auto [u, w, v] = DecomposeSingularValues(a);
    for (int col = 0; col < a.Cols(); ++col) {
        EXPECT_GE(w[col], 0);
        for (int row = 0; row < a.Rows(); ++row) {
            double sum = 0;
            for (int k = 0; k < a.Cols(); ++k) sum += u[row][k] * w[k] * v[col][k];
            ASSERT_NEAR(sum, a[row][col], 1e-12);
        }
        for (const Matrix* basis : {&u, &v}) {
            // The product is symmetrical, so pairs up to the diagonal are enough; `col == other`
            // serves as the expected 1 or 0.
            for (int other = 0; other <= col; ++other) {
                double product = 0;
                for (int row = 0; row < basis->Rows(); ++row)
                    product += (*basis)[row][col] * (*basis)[row][other];
                ASSERT_NEAR(product, col == other, 1e-12);
            }
        }
    }
}

TEST(SingularValues, ReproduceMatricesOfEveryRank) {
    std::mt19937 random(1);
    // The seed is fixed, so each run sees the same matrices. Shapes and densities repeat every 60
    // trials: 1 to 5 columns, 0 to 2 extra rows and four densities, each combination 50 times.
    for (int trial = 0; trial < 3000 && !HasFailure(); ++trial) {
        // Few and small whole numbers make zero columns, equal values and low ranks common.
        Matrix a(1 + trial % 5 + trial % 3, 1 + trial % 5);
        // An entry is kept with a chance of 1/4 to 4/4, by trial % 4, and lies from -2 to 2. The
        // cast comes before the subtraction, since an unsigned 0 - 2 would wrap.
        for (int row = 0; row < a.Rows(); ++row)
            for (int col = 0; col < a.Cols(); ++col)
                a[row][col] =
                    static_cast<int>(random() % 4) <= trial % 4 ? static_cast<int>(random() % 5) - 2 : 0;
        ExpectDecomposes(a);
    }
}

TEST(SingularValues, AreNotSorted) {
    const double diagonal[] = {1, 0, 0, 0, 3, 0, 0, 0, 2};
    const Vector w = DecomposeSingularValues(Matrix(3, 3, diagonal)).w;
    EXPECT_EQ((Vec3{w[0], w[1], w[2]}), (Vec3{1, 3, 2}));
}

TEST(SingularValues, ReportWhatTheyCannotDoAndGoOn) {
    // Two points make two equations for three unknowns, one row too few.
    PointList two({{1, 2, 3}, {4, 5, 6}});
    testing::internal::CaptureStderr();
    const Circle circle(two);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Numerical run-time error...\nSVD: You must augment A with extra zero rows\n...now exiting to "
              "system...\n");
    EXPECT_TRUE(std::isnan(circle.radius) && std::isnan(circle.centre.x) && std::isnan(circle.maxDeviation));

    // Comparisons with NaN are false, so the iteration cannot see its values become small and runs
    // to its limit.
    const double undefined[] = {1, NAN, 2, 3};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(std::isnan(Matrix(2, 2, undefined).Inverse()[0][0]));
    EXPECT_TRUE(std::isnan(Matrix(1, 2).Inverse()[0][0]));
    // The capture also holds the report on the 1 x 2 matrix, hence a substring instead of the
    // whole text.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("No convergence in 30 SVD iterations"));
}

TEST(Fitting, RecoversTiltedCircles) {
    const Vec3 centre = {1, 2, 3};
    for (const auto& [axis, degrees] :
         {std::pair(Vec3{1, 0, 0}, 30), {{1, 0, 0}, 0}, {{0, 1, 0}, 90}, {{0.6, 0, 0.8}, 130}}) {
        std::vector<Vec3> points;
        // Steps of 0.4 radians end at 4.4, about 252 degrees, so the circle is not closed and the
        // mean of the points is not its centre.
        for (int i = 0; i < 12; ++i)
            points.push_back(
                centre + Rotated({2 * std::cos(i * 0.4), 2 * std::sin(i * 0.4), 0}, axis, Radians(degrees)));
        PointList list(points);
        const Circle circle(list);
        EXPECT_LT(Distance(circle.centre, centre), 1e-6);
        EXPECT_NEAR(circle.radius, 2, 1e-6);
        EXPECT_NEAR(std::abs(Dot(circle.normal, Rotated({0, 0, 1}, axis, Radians(degrees)))), 1, 1e-9);
        EXPECT_LT(circle.maxDeviation, 1e-6);
        // After the fit the third coordinate is the height along the normal, the same for each
        // point of the circle's plane.
        for (const auto& inFrame : list.coordinates)
            EXPECT_NEAR(inFrame[2], Dot(circle.normal, centre), 1e-9);
    }
}

TEST(Fitting, MeasuresDistancesFromPlanesAndLines) {
    // About the mean (0, 3, 2) the squares sum to 324 along x, 16 along y and 0.5 along z, so the
    // line runs along x and the plane's normal along z. Both fits use this list, so the first must
    // leave it unchanged.
    PointList list({{9, 5, 2}, {-9, 5, 2}, {9, 1, 2}, {-9, 1, 2}, {0, 3, 2.5}, {0, 3, 1.5}});
    Vec3 normal, direction, foot;
    double offset = 0, rms = 0, largest = 0;
    pymPlaneFitting(list.count, list.pointers.data(), &normal.x, &normal.y, &normal.z, &offset, &rms,
                    &largest);
    EXPECT_LT(Distance(normal * offset, {0, 0, 2}), 1e-12);
    EXPECT_NEAR(rms, std::sqrt(0.5 / 6), 1e-12);
    EXPECT_NEAR(largest, 0.5, 1e-12);

    pymLineFitting(list.count, list.pointers.data(), &direction.x, &direction.y, &direction.z, &foot.x,
                   &foot.y, &foot.z, &rms, &largest);
    EXPECT_NEAR(std::abs(direction.x), 1, 1e-12);
    EXPECT_LT(Distance(foot, {0, 3, 2}), 1e-12);
    // Four points lie 2 from the line and two lie 0.5 from it: 4 x 4 + 2 x 0.25 = 16.5.
    EXPECT_NEAR(rms, std::sqrt(16.5 / 6), 1e-12);
}

TEST(Fitting, EulerAnglesHoldAtEveryPitch) {
    // At a pitch of 90 or -90 degrees yaw and roll turn about the same axis, and only their
    // combination is determined. These cases have yaw 0, so the whole turn is expected in roll.
    for (const auto& [yaw, pitch, roll] : {std::array{40., 25., -70.}, {0., 90., 35.}, {0., -90., 35.}}) {
        const Matrix r = Matrix(4, 4).RotateZ(Radians(yaw)).RotateY(Radians(pitch)).RotateX(Radians(roll));
        const EulerFrame frame =
            FrameToEulerAngles({}, {r[0][0], r[1][0], r[2][0]}, {r[0][2], r[1][2], r[2][2]});
        EXPECT_LT(Distance(Vec3{frame.yaw, frame.pitch, frame.roll}, {yaw, pitch, roll}), 1e-9) << pitch;
    }
}

// The row (1, 2, 3, 4) times a quarter turn about x gives (1, 3, -2, 4); multiplying from the
// left, as a column, would give (1, -3, 2, 4). The fourth number must stay as it is.
TEST(Geometry, RotationsAreRightHandedAndActOnTheRight) {
    const std::pair<decltype(&pymMatrix4x4RoateX), std::array<double, 4>> cases[] = {
        {pymMatrix4x4RoateX, {1, 3, -2, 4}},
        {pymMatrix4x4RoateY, {-3, 2, 1, 4}},
        {pymMatrix4x4RoateZ, {2, -1, 3, 4}}};
    for (const auto& [rotate, expected] : cases) {
        double m[4][4] = {{1, 2, 3, 4}};
        double* rows[] = {m[0], m[1], m[2], m[3]};
        rotate(rows, pi / 2);
        EXPECT_THAT(m[0], testing::Pointwise(testing::DoubleNear(1e-12), expected));
    }
}

TEST(Geometry, AnglesAreDefinedForParallelVectors) {
    const double a[] = {1, 1, 1}, opposite[] = {-3, -3, -3}, across[] = {1, -1, 0}, zero[] = {0, 0, 0};
    // The cosine of parallel vectors can round to just past 1, where acos gives NaN. It is also
    // steep there, which is why the tolerance is wider than for the right angle.
    EXPECT_NEAR(pymGetAngleInVectors(a, a), 0, 1e-5);
    EXPECT_NEAR(pymGetAngleInVectors(a, opposite), 180, 1e-5);
    EXPECT_NEAR(pymGetAngleInVectors(a, across), 90, 1e-9);
    EXPECT_TRUE(std::isnan(pymGetAngleInVectors(a, zero)));
    const float f[] = {1, 1, 1}, g[] = {-2, -2, -2};
    // This export answers in radians, the one above in degrees.
    EXPECT_FLOAT_EQ(pymAngleBetweenvectors(f, g), static_cast<float>(pi));
}

TEST(Geometry, PointsLinesAndPlanes) {
    // Each line is a point and a direction that need not have unit length. The nearest point on
    // the first line is (1, 0, 0), 3 away from the second.
    const Line3D first = {{5, 0, 0}, {2, 0, 0}}, second = {{1, 3, 7}, {0, 0, 4}};
    double out[3], distance = 0;
    pymLine2LineIntersect(&first, &second, out, &distance);
    EXPECT_LT(Distance(Vec3::From(out), {1, 0, 0}), 1e-12);
    EXPECT_NEAR(distance, 3, 1e-12);
    pymGetVectorNormalized(first.point, first.direction, out);
    // Here the two arrays are read as points: from (5, 0, 0) to (2, 0, 0) the unit vector is (-1,
    // 0, 0).
    EXPECT_THAT(out, ElementsAre(-1, 0, 0));
    pymPointProjection(1, 2, 5, 0, 0, 1, 3, out, out + 1, out + 2);
    EXPECT_THAT(out, ElementsAre(1, 2, 3));

    const float up[] = {0, 0, 2}, slanted[] = {4, 0, 4}, level[] = {1, 0, 0}, start[] = {1, 2, 0};
    float point[3], slope = 0, intercept = 0;
    // The plane is z = 2. Starting at (1, 2, 0), half of (4, 0, 4) reaches it at (3, 2, 2).
    pymCalPlaneLineIntersectPoint(up, up, slanted, start, point);
    EXPECT_THAT(point, ElementsAre(3, 2, 2));
    pymCalPlaneLineIntersectPoint(up, up, level, start, point);
    // A line parallel to the plane gives (-1, -1, -1), which a caller cannot tell from a real
    // intersection there.
    EXPECT_THAT(point, ElementsAre(-1, -1, -1));
    // The foot of (4, 0, 4) on the line through (1, 2, 0) along z.
    CalPedal(slanted, start, up, point);
    EXPECT_THAT(point, ElementsAre(1, 2, 4));
    EXPECT_EQ(pymSpacingBetweenPoints(up, start), 3);
    pymTwopointsTOline({1, 1}, {3, 5}, &slope, &intercept);
    EXPECT_EQ(std::pair(slope, intercept), std::pair(2.f, -1.f));
}

}  // namespace
