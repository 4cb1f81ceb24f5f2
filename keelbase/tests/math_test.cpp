/*
 * Checks matrices, projections, line distances and patient axes against small numbers worked out
 * by hand. Each test builds its own input and shares no state with the others. Results that need
 * no rounding are compared exactly; the others get a tolerance.
 */
#include "keelbase/mv_math.h"
#include "keelbase/patient_axes.h"
#include "keelbase/std_math.h"
#include "support/matchers.h"

namespace KELOLUMAREX {
namespace {

using mv_math::Matrix;
using support::IsNear;

TEST(Matrix, TurnsRightHandedlyAboutItsOwnAxes) {
    const Matrix frame = Matrix::FromAxes({0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {5, 6, 7});
    EXPECT_THAT(frame.RotateX(Radians(90)).GetCol(1), IsNear(frame.GetCol(2)));
    EXPECT_THAT(frame.RotateY(Radians(90)).GetCol(2), IsNear(frame.GetCol(0)));
    // The turn happens in the frame's own axes before the frame is applied: local X becomes local
    // Y, which is (0, 0, 1), and the origin makes that (5, 6, 8).
    EXPECT_THAT(frame.RotateZ(Radians(90)).TransformPoint({1, 0, 0}), IsNear({5, 6, 8}));
}

TEST(Matrix, InvertsWhatCanBeInverted) {
    const Matrix skewed = Matrix::FromAxes({0, 2, 1}, {3, 0, 0}, {1, 1, -4}, {5, 6, 7});
    // 1 * (0, 2, 1) + 2 * (3, 0, 0) + 3 * (1, 1, -4) + (5, 6, 7) = (14, 11, -4).
    EXPECT_THAT((skewed * mv_math::Vector(1, 2, 3, 1)).Xyz(), IsNear({14, 11, -4}));
    EXPECT_THAT(skewed.Inverse().TransformPoint({14, 11, -4}), IsNear({1, 2, 3}, 1e-12));
    EXPECT_FALSE(Matrix::FromAxes({1, 0, 0}, {2, 0, 0}, {0, 0, 1}).TryInverse());
}

TEST(StdMath, ProjectsAndIntersects) {
    // The normal need not have unit length: 2 * z = 6 puts the plane at z = 3.
    EXPECT_THAT(CStdMath::PointProjection({1, 2, 5}, {0, 0, 2}, 6), IsNear({1, 2, 3}));
    EXPECT_THAT(CStdMath::PointLineProjection({3, 1, 9}, {0, 0, 1}, {2, 2, 0}), IsNear({2, 2, 1}));
    double gap = 0;
    // The second line passes (3, 1, 0), one unit from the first; the point returned lies on the
    // first line.
    EXPECT_THAT(CStdMath::Line2LineIntersect({{-4, 0, 0}, {2, 0, 0}}, {{4, 1, 1}, {1, 0, 1}}, &gap),
                IsNear({3, 0, 0}));
    EXPECT_NEAR(gap, 1, 1e-12);
}

TEST(StdMath, DegenerateInputStaysFinite) {
    Vec3 zero;
    EXPECT_FALSE(CStdMath::Normalize(zero));
    // Parallel lines have no single nearest point, so the first line's own point comes back.
    EXPECT_EQ(CStdMath::Line2LineIntersect({{1, 2, 3}, {1, 0, 0}}, {{0, 5, 0}, {-1, 0, 0}}), (Vec3{1, 2, 3}));
    EXPECT_EQ(CStdMath::PointLineProjection({1, 2, 3}, {4, 5, 6}, zero), (Vec3{4, 5, 6}));
}

TEST(PatientAxes, FollowPostureAndDirection) {
    struct Case {
        uint8_t posture, feetFirst;
        Vec3 patient;
    };
    // The distinct lengths 1, 2 and 3 show which axis went where. The unknown posture 9 maps as
    // supine.
    const Case cases[] = {
        {MED_POSTURE_Supine, 0, {1, -3, 2}},
        {MED_POSTURE_Supine, 1, {-1, -3, -2}},
        {MED_POSTURE_Prone, 0, {-1, 3, 2}},
        {MED_POSTURE_Prone, 1, {1, 3, -2}},
        {MED_POSTURE_DecubitusRight, 0, {3, 1, 2}},
        {MED_POSTURE_DecubitusRight, 1, {3, -1, -2}},
        {MED_POSTURE_DecubitusLeft, 0, {-3, -1, 2}},
        {MED_POSTURE_DecubitusLeft, 1, {-3, 1, -2}},
        {9, 0, {1, -3, 2}},
    };
    for (const auto& [posture, feetFirst, patient] : cases) {
        const Med_ImageHeader header{.posture = posture, .feetFirst = feetFirst};
        EXPECT_EQ(MapFromPlaneAxes(header, {1, 2, 3}), patient);
        EXPECT_EQ(MapToPlaneAxes(header, patient), (Vec3{1, 2, 3}));
    }
}

}  // namespace
}  // namespace KELOLUMAREX
