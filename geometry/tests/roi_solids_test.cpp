/*
 * Checks that solids tell body from shell, follow their local axes and keep their box in step.
 * ExpectPicks takes points as offsets from kCentre, with the expected inside and edge answers.
 */
#include "geometry/roi_solids.h"

#include <gmock/gmock.h>

namespace KELOGEOMETRY {
namespace {

constexpr Point3D kCentre{100, -50, 30};

struct Pick {
    Point3D offset;
    bool inside, onEdge;
};

void ExpectPicks(const CROISolid& solid, const std::vector<Pick>& picks) {
    for (const auto& [offset, inside, onEdge] : picks) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y << ", " << offset.z);
        EXPECT_EQ(solid.IsPointInside(kCentre + offset), inside);
        EXPECT_EQ(solid.IsEdgePicked(kCentre + offset), onEdge);
    }
}

TEST(Solids, TheSmallestSphereCanStillBeHeldByItsBody) {
    CROISphere sphere;
    sphere.CreateSphere(kCentre, kCentre + Point3D{0, 0, 1});
    // With a radius of 1 the shell runs from 0.5 to 1.5, which leaves the inner 0.5 for holding
    // the body.
    ExpectPicks(sphere, {{{0.4, 0, 0}, true, false},
                         {{0, 1, 0}, true, true},
                         {{0, 1.001, 0}, false, true},
                         {{1, 1, 1}, false, false}});
}

TEST(Solids, PicksFollowTheLocalAxes) {
    CROICylinder cylinder;
    cylinder.CreateCylinder(kCentre, 20, 100);
    cylinder.SetLocalAxis({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    // Local Y is world Z here, so the caps lie 50 above and below the centre along Z, and (12, 16)
    // is on the rim at 20.
    ExpectPicks(cylinder, {{{0, 0, -45}, true, false},
                           {{0, 0, 50}, true, true},
                           {{0, 0, 51}, false, false},
                           {{12, 16, 40}, true, true},
                           {{18, 18, 0}, false, false}});

    CROIEllipsoid ellipsoid;
    ellipsoid.CreateEllipsoid(kCentre, {8, 20, 4});
    ellipsoid.SetLocalAxis({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    // The radii 8, 20 and 4 now run along world Y, Z and X. At (3, 6, 0) the scaled squares add up
    // to 1.125, outside; widened by 0.5 they give 0.94, which is in the shell.
    ExpectPicks(ellipsoid, {{{0, 0, 19}, true, false},
                            {{0, 8, 0}, true, true},
                            {{4.2, 0, 0}, false, true},
                            {{3, 6, 0}, false, true},
                            {{0, 7, 18}, false, false}});
}

TEST(Solids, ASphereKeepsItsBoxAndHasNoHandles) {
    CROISphere sphere;
    sphere.CreateSphere({}, {});
    sphere.Create3DText();
    sphere.SetRadius(5);
    sphere.Move({10, 0, 0});

    EXPECT_EQ(sphere.GetCentre(), (Point3D{10, 0, 0}));
    EXPECT_THAT(sphere.GetVertexPositions(),
                testing::AllOf(testing::SizeIs(8), testing::Contains(Point3D{5, -5, -5}),
                               testing::Contains(Point3D{15, -5, 5}), testing::Contains(Point3D{15, 5, 5})));
    // The eight corners exist, but only the caption is listed as a child.
    EXPECT_THAT(sphere.GetAllChild(), testing::ElementsAre(sphere.GetText3D()));
}

}  // namespace
}  // namespace KELOGEOMETRY
