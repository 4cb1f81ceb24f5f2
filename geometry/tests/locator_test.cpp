/*
 * Checks picking, the direction icon, visibility and the bed layout of the locators. Sheared
 * builds a slanted sample, so that treating the locator as an upright box would give wrong
 * answers.
 */
#include "geometry/locator.h"

#include <gtest/gtest.h>

#include <limits>

namespace KELOGEOMETRY {
namespace {

/// Seen from the side, 200 mm wide, from Y = 0 to Y = -length in the middle and 20 mm higher on the left.
template <class Locator>
struct Sheared : Locator {
    explicit Sheared(double length = 100) {
        // The view's X axis is world -Z, so positive Z lies on the left and world X is depth.
        this->SetAxis({0, 0, -1}, {0, 1, 0});
        this->CreateLocator({{{0, 20, 100}, {0, -20, -100}, {0, -20 - length, -100}, {0, 20 - length, 100}}});
    }
};

TEST(Locator, IsPickedAsAParallelogramAndWithinPixels) {
    Sheared<CCTLocator> locator;
    // At Z = 90 the upper edge is at Y = 18 and at Z = -90 it is at -18, so a height of 10 is
    // inside only on the left.
    EXPECT_TRUE(locator.IsPointInside({7, 10, 90}));
    EXPECT_FALSE(locator.IsPointInside({7, 10, -90}));
    EXPECT_EQ(locator.GetPickedEdge({7, 4, 0}), 0);
    EXPECT_EQ(locator.GetPickedEdge({7, -70, -104}), 1);
    EXPECT_EQ(locator.GetPickedEdge({7, -104, 0}), 2);
    EXPECT_EQ(locator.GetPickedEdge({7, -30, 96}), 3);

    EXPECT_FALSE(locator.IsEdgePicked({0, -30, 109}));
    locator.SetPixelSize(2);
    // The point lies 9 mm from the left edge, within reach only once the pixel size is 2.
    EXPECT_TRUE(locator.IsEdgePicked({0, -30, 109}));

    locator.SetVisibility(false);
    EXPECT_FALSE(locator.IsPicked({0, -30, 99}));
}

TEST(Locator, TheIconPointsAlongTheTravelAsTheScreenShowsIt) {
    Sheared<CCTLocator> locator;
    const auto icon = [&] {
        locator.Update();
        return std::pair(locator.GetDirectonIcon()->GetShape(),
                         locator.GetDirectonIcon()->GetWorldPosition().y > -50);
    };
    locator.SetScanningDirection(true);
    EXPECT_EQ(icon(), std::pair(MarkShape::TriangleDown, true));
    locator.SetDirectionReverseState(true);
    EXPECT_EQ(icon(), std::pair(MarkShape::TriangleUp, false));
    locator.SetAxis({0, -1, 0}, {0, 0, -1});
    // The reversed travel goes towards +Y, which is left in a view whose X axis is -Y.
    EXPECT_EQ(icon(), std::pair(MarkShape::TriangleLeft, false));
}

TEST(Locator, ShowingItDoesNotShowThePartsThatAreHidden) {
    Sheared<CCTLocator> locator;
    locator.SetCentralLineVisibility(false);
    locator.SetVisibility(false);
    locator.SetHighLight(true);
    // The highlight must not bring back parts of a hidden locator.
    EXPECT_FALSE(locator.GetEdgePickPoint(1)->GetVisibility());
    locator.SetVisibility(true);
    EXPECT_TRUE(locator.GetEdgePickPoint(1)->GetVisibility());
    EXPECT_TRUE(locator.GetDirectonIcon()->GetVisibility());
    EXPECT_FALSE(locator.GetCentralLine()->GetVisibility());
}

TEST(PETLocator, HasAsManyBedsAsCoverItsRange) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    const struct {
        double length, height, overlap;
        size_t beds;
        double lastStart, lastEnd;
    } cases[] = {
        {260, 100, 20, 3, 160, 260}, {260.001, 100, 20, 3, 160, 260}, {261, 100, 20, 4, 240, 340},
        {10, 100, 20, 1, 0, 100},    {260, 0, 0, 1, 0, 260},          {260, 100, 100, 1, 0, 260},
        {260, kNaN, 0, 1, 0, 260},   {260, kEndless, 0, 1, 0, 260},   {260, 1e-9, 0, 1, 0, 260},
    };
    // Beds start height - overlap apart: with 80, three end at 160 + 100 = 260, a thousandth more
    // is tolerated, and 261 needs a fourth. A step or height that is zero, tiny or not finite
    // gives one bed over the whole range.
    for (const auto& [length, height, overlap, beds, lastStart, lastEnd] : cases) {
        SCOPED_TRACE(testing::Message() << length << ", " << height << ", " << overlap);
        Sheared<CPETLocator> locator(length);
        locator.SetScanningDirection(true);
        locator.SetBedHeight(height);
        locator.SetBedOverlapHeigth(overlap);
        locator.CreateBed();
        ASSERT_EQ(locator.GetBed().size(), beds);
        const std::vector<Point3D> last = locator.GetBed().back()->GetPoints();
        EXPECT_EQ(last[0], (Point3D{0, 20 - lastStart, 100}));
        EXPECT_EQ(last[2], (Point3D{0, -20 - lastEnd, -100}));
    }
}

}  // namespace
}  // namespace KELOGEOMETRY
