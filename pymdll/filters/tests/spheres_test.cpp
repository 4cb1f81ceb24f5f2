/*
 * Draws discs, steps and spheres whose places are known and checks that the contour, edge and
 * sphere finders put them there. EdgesByRow reduces an edge map to a count for each row. Phantom
 * paints spheres into a float volume and keeps their radii and seeds; a test may paint more or
 * spoil a seed before Lost runs a finder, checks what it found and returns the indices it gave up.
 */
#include <gmock/gmock.h>

#include "core/tests/test_image.h"
#include "filters/edge_map.h"
#include "filters/iso_contour.h"
#include "pymdll/analysis.h"

namespace {

using KELOLUMAREX::Vec3;
using testing::Each;

TEST(IsoContour, IsTheRingNearestToTheSeed) {
    // On a grid of 2 mm the discs have radii of 10 mm about (20, 20) and 6 mm about (60, 20). The
    // second holds -25536, which read as unsigned 16 bits is 65536 - 25536 = 40000, so it alone
    // passes level 20000.
    TestImage image(PYM::ImageType_Int16, 40, 20, 1, [](int x, int y, int) {
        return std::hypot(x - 10, y - 10) <= 5 ? 255 : std::hypot(x - 30, y - 10) <= 3 ? -25536 : 0;
    });
    image.spacing[0] = image.spacing[1] = 2;
    const auto radii = [&](Vec3 seed, double level, double centreX) {
        std::vector<PYM::ContourPoint> points;
        EXPECT_EQ(PYM::ExtractIsoContourPoints(image, seed, level, points), level < 40000);
        std::vector<double> distances;
        for (const auto& point : points)
            distances.push_back(std::hypot(point.x - centreX, point.y - 20, point.z));
        return distances;
    };
    // The contour runs between the last sample inside, at most 10 mm out, and the next one
    // outside, hence 9 to 12 mm.
    EXPECT_THAT(radii({22, 20, 0}, 100, 20), Each(testing::DoubleNear(10.5, 1.5)));
    EXPECT_THAT(radii({500, 0, 0}, 20000, 60), Each(testing::DoubleNear(6.5, 1.5)));
    EXPECT_TRUE(radii({}, 50000, 0).empty());
}

/// The number of edge pixels in each row.
template <class Value>
std::vector<int> EdgesByRow(PYM::ImageType kind, int width, int height, Value value) {
    const TestImage in(kind, width, height, 1, [&](int x, int y, int) { return value(x, y); });
    // Filled with 99 beforehand, so a pixel that DetectEdges does not write counts as an edge.
    TestImage out(PYM::ImageType_UInt8, width, height, 1, [](int, int, int) { return 99; });
    PYM::DetectEdges(in, out, 1.2);
    std::vector<int> counts(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) counts[y] += SampleAt(out, x, y) != 0;
    return counts;
}

TEST(EdgeMap, AStepIsALineOnePixelWideInsideTheBorder) {
    std::vector<int> upright(40);
    std::fill(upright.begin() + 5, upright.begin() + 35, 1);
    for (const auto kind : {PYM::ImageType_UInt8, PYM::ImageType_Int16, PYM::ImageType_Float})
        EXPECT_EQ(EdgesByRow(kind, 40, 40, [](int x, int) { return x < 20 ? 0 : 200; }), upright);
    const auto levelStep =
        EdgesByRow(PYM::ImageType_UInt8, 40, 40, [](int, int y) { return y < 20 ? 0 : 200; });
    // The step lies between rows 19 and 20, and either may carry the line, so the two are added.
    EXPECT_EQ(levelStep[19] + levelStep[20], 30);
    EXPECT_THAT(EdgesByRow(PYM::ImageType_UInt8, 10, 3, [](int x, int) { return x < 5 ? 0 : 200; }), Each(0));
}

TEST(EdgeMap, AWeakEdgeNeedsAStrongOneToHangOn) {
    // The kernels' gain is 4, so a step of 20 is weak and one of 33 strong.
    const auto rowsWithEdges = [](double growth) {
        const auto counts = EdgesByRow(PYM::ImageType_Float, 20, 60,
                                       [&](int x, int y) { return x < 10 ? 0 : 20 + growth * y; });
        return 60 - std::ranges::count(counts, 0);
    };
    EXPECT_EQ(rowsWithEdges(0), 0);
    // The step reaches 33 near row 43, and the weaker rows above hang on to it, so all 50 rows
    // inside the border show an edge.
    EXPECT_EQ(rowsWithEdges(0.3), 50);
}

/// Spheres on a ground of 0, each with a seed 2 mm off.
struct Phantom {
    Phantom(Vec3 size, Vec3 voxel, std::vector<Vec3> sphereCentres)
        : volume(PYM::ImageType_Float, int(size.x / voxel.x), int(size.y / voxel.y), int(size.z / voxel.z),
                 [](int, int, int) { return 0; }),
          truth(std::move(sphereCentres)) {
        voxel.CopyTo(volume.spacing);
        for (size_t i = 0; i < truth.size(); ++i) {
            // Radii grow from 6 mm by one a sphere. Only the first truth.size() entries of radii
            // and seeds are set, which is enough for the finder of four.
            const double radius = radii[i] = 6.0 + i;
            const Vec3 centre = truth[i], reach = {radius, radius, radius};
            (centre + Vec3{i % 2 ? 1.2 : -1.2, 1.2, i % 3 ? -1. : 1.}).CopyTo(seeds[i]);
            // One is too bright for 16 bits.
            Paint(centre - reach, centre + reach, i == 1 ? 65536 : 200,
                  [&](Vec3 at) { return Distance(at, centre) <= radius; });
        }
    }

    /// Sets the voxels within a box for which `inside` holds.
    template <class Inside>
    void Paint(Vec3 from, Vec3 to, float value, Inside inside) {
        const Vec3 voxel = Vec3::From(volume.spacing);
        // A box may begin below 0, where the index would fall before the samples. Rounding down
        // then starts the loops at or just before the box: with voxels of 0.8 mm, 13 gives voxel
        // 16 at 12.8.
        from = Max(from, {});
        for (int y = int(from.y / voxel.y); y < volume.height && y * voxel.y <= to.y; ++y)
            for (int x = int(from.x / voxel.x); x < volume.width && x * voxel.x <= to.x; ++x)
                for (int z = int(from.z / voxel.z); z < volume.depth && z * voxel.z <= to.z; ++z)
                    if (inside(Vec3{x * voxel.x, y * voxel.y, z * voxel.z}))
                        static_cast<float*>(volume.data)[x + volume.width * (y + volume.height * z)] = value;
    }

    /// The spheres that the finder gave up, once it has been checked on the others.
    std::vector<size_t> Lost(decltype(&pymFindSphereCenterRansac) find) {
        double centres[6][3], quality[6];
        const bool foundAll = find(&volume, radii, seeds, centres, quality);
        std::vector<size_t> lost;
        for (size_t i = 0; i < truth.size(); ++i) {
            // NaN in both counts as given up. NaN in one of them falls through and fails a
            // comparison below, since NaN is not less than anything.
            if (std::isnan(quality[i]) && std::isnan(centres[i][2])) {
                lost.push_back(i);
                continue;
            }
            EXPECT_LT(Distance(Vec3::From(centres[i]), truth[i]), 1.5) << i;
            EXPECT_LT(quality[i], 1.5) << i;
        }
        EXPECT_EQ(foundAll, lost.empty());
        return lost;
    }

    TestImage volume;
    std::vector<Vec3> truth;
    double radii[6];
    double seeds[6][3];
};

class SphereFinders : public testing::TestWithParam<Vec3> {};

TEST_P(SphereFinders, ByShapeFindsSpheresOnRodsInATube) {
    Phantom phantom(
        {210, 210, 93}, GetParam(),
        {{35, 145, 80}, {70, 170, 80}, {100.5, 120, 80}, {130, 90.5, 80}, {160, 60, 80}, {75, 35, 80}});
    // The plate ends at z = 10, which is the 70 mm below the centres at 80 that the finder relies
    // on.
    phantom.Paint({}, {210, 210, 10}, 200, [](Vec3) { return true; });
    phantom.Paint({0, 0, 72}, {210, 210, 88}, 200,
                  [](Vec3 at) { return std::abs(std::hypot(at.x - 105, at.y - 105) - 101.5) <= 1.5; });
    for (const Vec3 centre : phantom.truth)
        phantom.Paint({centre.x - 1, centre.y - 1, 0}, centre + Vec3{1, 1, 0}, 200,
                      [](Vec3) { return true; });
    EXPECT_THAT(phantom.Lost(pymFindSphereCenterByShape), testing::IsEmpty());

    // This seed is beyond the volume's 93 mm; its sphere alone may be lost, and the other five
    // still have to be found.
    phantom.seeds[4][2] = 500;
    EXPECT_THAT(phantom.Lost(pymFindSphereCenterByShape), testing::ElementsAre(4));
}

TEST_P(SphereFinders, RansacFindsSpheresAndSaysWhatItCannot) {
    Phantom phantom({110, 80, 66}, GetParam(), {{14, 14, 14}, {45, 20, 45}, {30.5, 55, 30}, {92, 62, 48.5}});
    EXPECT_THAT(phantom.Lost(pymFindSphereCenterRansac), testing::IsEmpty());

    phantom.seeds[0][0] = -5;
    phantom.radii[3] = 24;
    testing::internal::CaptureStdout();
    EXPECT_THAT(phantom.Lost(pymFindSphereCenterRansac), testing::ElementsAre(0, 3));
    // Sphere 3 is really 9 mm in radius, so none of its three projections yields a circle of 24
    // and each prints once; the seed outside the volume prints nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "no resultno resultno result");
}

INSTANTIATE_TEST_SUITE_P(, SphereFinders, testing::Values(Vec3{1, 1, 1}, Vec3{0.8, 0.8, 1.5}));

TEST(SphereSearch, AnEmptyVolumeHasNoSpheres) {
    Phantom phantom({14, 14, 14}, {1, 1, 1}, std::vector<Vec3>(6, {3, 3, 3}));
    pymClearImage(&phantom.volume);
    EXPECT_EQ(phantom.Lost(pymFindSphereCenterByShape).size(), 6u);

    // The other finder takes four spheres, so Lost must look at no more than four results.
    phantom.truth.resize(4);
    testing::internal::CaptureStdout();
    EXPECT_EQ(phantom.Lost(pymFindSphereCenterRansac).size(), 4u);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("error inputerror input"));
}

}  // namespace
