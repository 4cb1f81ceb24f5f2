/*
 * Checks the vector helpers at ordinary values and at their limits: nearly parallel vectors, lines
 * without length and a projection onto nothing.
 */
#include "geometry/kelo_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace KELOGEOMETRY {
namespace {

TEST(KeloMath, AnglesAreUnsignedAndExactAtTheEnds) {
    const double tiny = KELOLUMAREX::Radians(1e-7);
    EXPECT_NEAR(KeloMath::AngleBetween({4, 0, 0}, {4, -3, 0}), 36.8698976458, 1e-9);
    // The cosine differs from 1 by about 1.5e-18 here, less than a double can hold, so an arc
    // cosine would return 0.
    EXPECT_NEAR(KeloMath::AngleBetween({1, 0, 0}, {1, tiny, 0}), 1e-7, 1e-12);
    EXPECT_NEAR(KeloMath::AngleBetween({1, 0, 0}, {-1, tiny, 0}), 180 - 1e-7, 1e-12);
    // The dot product is a negative zero here, whose arc tangent is 180 degrees.
    EXPECT_EQ(KeloMath::AngleBetween({}, {-1, -1, -1}), 0);
}

TEST(KeloMath, LinesAreEndlessAndSegmentsAreNot) {
    EXPECT_DOUBLE_EQ(KeloMath::PointLineDistance_2D({14, 3}, {0, 0}, {10, 0}), 3);
    // The point is 4 past the end and 3 aside, hence 5, where the endless line above gives 3.
    EXPECT_DOUBLE_EQ(KeloMath::PointSegmentDistance({14, 3, 0}, {}, {10, 0, 0}), 5);
    EXPECT_DOUBLE_EQ(KeloMath::PointLineDistance_2D({4, 5}, {1, 1}, {1, 1}), 5);
    EXPECT_DOUBLE_EQ(KeloMath::PointSegmentDistance({3, 4, 0}, {}, {}), 5);
}

TEST(KeloMath, RotatesProjectsAndTellsNormals) {
    EXPECT_LT(Distance(KeloMath::PointRotateByAxis({1, 0, 2}, {0, 0, 5}, 90), {0, 1, 2}), 1e-12);

    Point3D projected;
    EXPECT_TRUE(KeloMath::ProjectVector({3, 4, 0}, {0, -2, 0}, projected));
    EXPECT_FALSE(KeloMath::ProjectVector({3, 4, 0}, {}, projected));
    // The failed call must leave the earlier result in place.
    EXPECT_EQ(projected, (Point3D{0, 4, 0}));

    EXPECT_TRUE(KeloMath::VectorVerticaiPlane({0, 0, 3}, {1, 1, 0}, {1, 0, 0}));
    EXPECT_FALSE(KeloMath::VectorVerticaiPlane({0, 0, 3}, {1, 1, 0}, {1, 0, 0.01}));
}

}  // namespace
}  // namespace KELOGEOMETRY
