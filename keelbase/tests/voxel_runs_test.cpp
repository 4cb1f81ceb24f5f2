/*
 * Checks how rows of thresholded samples become runs of voxels, and how runs that touch are joined
 * into pieces. `RunsOf` turns a list of points into samples, then into one bit per voxel, and adds
 * the rows in order of y within z, so a row's number is y + 3 * z. The widths 128 and 130 put runs
 * on and across the borders of the 64-bit words.
 */
#include "keelbase/voxel_runs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace KELOLUMAREX {
namespace {

struct Point {
    int x, y, z;
};

/// The set of `points` in a volume of `width` x 3 x 3, read from samples as the couch removal reads them.
VoxelRuns RunsOf(int width, const std::vector<Point>& points) {
    std::vector<int16_t> samples(size_t(width) * 9, -1000);
    for (const Point& point : points) samples[point.x + width * (point.y + 3 * point.z)] = 40;
    VoxelRuns runs(3, 3);
    // Rounded up to whole words: 130 voxels need three. The buffer is reused for each row.
    std::vector<uint64_t> words((width + 63) / 64);
    for (int row = 0; row < 9; ++row) {
        SampleBits<false>(samples.data() + row * width, width, -500, words.data());
        runs.AddRow(words.data(), width);
    }
    return runs;
}

TEST(VoxelRuns, PiecesMeetAtFacesEdgesAndCornersOnly) {
    const struct {
        int width;
        std::vector<Point> points;
        std::vector<uint64_t> pieces;
    } cases[] = {
        {130, {{0, 0, 0}, {1, 1, 1}}, {2}},
        {130, {{5, 1, 0}, {6, 0, 1}}, {2}},
        {130, {{0, 0, 0}, {2, 0, 0}}, {1, 1}},
        {130, {{0, 0, 0}, {0, 2, 0}}, {1, 1}},
        {130, {{0, 0, 0}, {1, 0, 2}}, {1, 1}},
        // The arms of a U are apart until its bottom row.
        {130,
         {{0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {4, 2, 0}},
         {9}},
        {130, {{63, 0, 0}, {64, 0, 0}, {65, 1, 0}, {129, 2, 2}}, {1, 3}},
        {130, {{63, 0, 0}, {65, 0, 0}}, {1, 1}},
        {128, {{127, 0, 0}, {126, 1, 0}, {127, 1, 0}, {0, 2, 0}}, {1, 3}},
    };
    // Voxels touching at a corner join, while a gap of one column, row or slice separates them.
    // Voxels 63 and 64 lie in different words yet form one run. In the last case the end of row 1
    // and the start of row 2 are neighbours in memory only, so they stay apart.
    for (const auto& [width, points, pieces] : cases) {
        SCOPED_TRACE(testing::Message() << width << ", " << points.size() << " points");
        const VoxelRuns runs = RunsOf(width, points);
        EXPECT_EQ(runs.Voxels(), points.size());
        for (const Point& point : points) {
            const size_t run = runs.Find(point.y + 3 * point.z, point.x);
            // `Find` returns the number of runs when it finds none, so this must hold before the
            // run is indexed.
            ASSERT_LT(run, runs.Runs());
            EXPECT_TRUE(runs[run].begin <= point.x && point.x < runs[run].end);
        }
        std::vector<uint64_t> sizes = VoxelPieces(runs).voxels;
        // Sorted so that the check does not depend on the order in which pieces are numbered.
        std::ranges::sort(sizes);
        EXPECT_EQ(sizes, pieces);
    }
    const VoxelRuns runs = RunsOf(130, {{3, 0, 0}, {4, 0, 0}, {70, 0, 0}});
    EXPECT_EQ(runs.Row(0).size(), 2u);
    // A run's end is exclusive: voxels 3 and 4 make the run from 3 to 5, and 5 is outside it.
    EXPECT_EQ(runs.Find(0, 5), runs.Runs());
    EXPECT_EQ(runs.Find(0, 2), runs.Runs());
    // Row 1 is empty; the run at x = 3 in row 0 must not be found from here.
    EXPECT_EQ(runs.Find(1, 3), runs.Runs());
}

}  // namespace
}  // namespace KELOLUMAREX
