/*
 * Checks how a grid of image panes scrolls and pages through a study of time frames and locations.
 * Every case starts from the same grid of two rows by three panes, and only the plot changes what
 * the panes stand for. `Rolled` and `Paged` only compute a target; the grid moves when that is
 * passed to `MoveTo`.
 */
#include "views/dynamic_pet_grid.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using namespace KELOLUMAREX;
using enum StudyAxis;
using testing::FieldsAre;

constexpr auto kLine = KVEDynamicPETRollLine, kPage = KVEDynamicPETRollPage;

/// Ten frames of 47 locations, in two rows of three panes.
DynamicPETGrid Grid(KVE_DYNAMICPET_VIEWTYPE plot) {
    DynamicPETGrid grid;
    grid.SetSize(2, 3);
    grid.SetPlot(plot);
    // Parentheses matter: they make ten frames of 47 locations, where braces would make two frames
    // of 10 and 47.
    grid.SetFrames(std::vector(10, 47));
    return grid;
}

int FirstAlong(const DynamicPETGrid& grid, StudyAxis axis) {
    return axis == Time ? grid.First().timeIndex : grid.First().locationIndex;
}

TEST(DynamicPETGrid, ScrollPositionsCountLinesOrPages) {
    const struct {
        KVE_DYNAMICPET_VIEWTYPE plot;
        StudyAxis axis;
        KVE_DynamicPET_RollUnit unit;
        int last, firstAtOne, firstAtEnd;
        std::optional<int> positionOfKey;  // of frame 4 and location 40
    } cases[] = {
        {KVEDynamicPETMatrix, Time, kLine, 7, 1, 7, {}},
        {KVEDynamicPETMatrix, Time, kPage, 3, 3, 7, {}},
        {KVEDynamicPETMatrix, Location, kLine, 45, 1, 45, {}},
        {KVEDynamicPETMatrix, Location, kPage, 23, 2, 45, {}},
        {KVEDynamicPETFrame, Time, kLine, 9, 1, 9, 4},
        {KVEDynamicPETFrame, Time, kPage, 9, 1, 9, 4},
        {KVEDynamicPETFrame, Location, kLine, 14, 3, 41, 14},
        {KVEDynamicPETFrame, Location, kPage, 7, 6, 41, 6},
        {KVEDynamicPETLocation, Time, kLine, 2, 3, 6, 2},
        {KVEDynamicPETLocation, Time, kPage, 1, 6, 6, 0},
        {KVEDynamicPETLocation, Location, kLine, 46, 1, 46, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        DynamicPETGrid grid = Grid(c.plot);
        EXPECT_EQ(grid.LastPosition(c.axis, c.unit), c.last);
        EXPECT_EQ(grid.PositionOf(c.axis, c.unit, {4, 40}), c.positionOfKey);
        grid.MoveTo(grid.Rolled(c.axis, c.unit, 1).value());
        EXPECT_EQ(FirstAlong(grid, c.axis), c.firstAtOne);
        // A position that is too large is cut to the last one, while the negative one below is
        // refused.
        grid.MoveTo(grid.Rolled(c.axis, c.unit, INT_MAX).value());
        EXPECT_EQ(FirstAlong(grid, c.axis), c.firstAtEnd);

        EXPECT_FALSE(grid.Rolled(c.axis, c.unit, -1));
        EXPECT_FALSE(grid.LastPosition(c.axis, static_cast<KVE_DynamicPET_RollUnit>(2)));
        EXPECT_FALSE(grid.PositionOf(c.axis, c.unit, {10, 0}));
    }
}

TEST(DynamicPETGrid, PagingEndsOnAFullScreenWhereverItStarts) {
    const std::pair<KVE_DYNAMICPET_VIEWTYPE, ImageKey> ends[] = {
        {KVEDynamicPETMatrix, {7, 45}}, {KVEDynamicPETFrame, {9, 41}}, {KVEDynamicPETLocation, {4, 46}}};
    for (const auto& [plot, end] : ends) {
        // The extreme starts also show that `MoveTo` brings any key back into the study.
        for (const int start : {INT_MIN, 0, INT_MAX}) {
            DynamicPETGrid grid = Grid(plot);
            grid.MoveTo({start, start});
            for (const bool forward : {true, false}) {
                // Each axis gets 50 of the steps, enough for the longest way, the 46 single
                // locations of the location plot. The steps left over must not move the grid.
                for (int step = 0; step < 100; ++step)
                    grid.MoveTo(grid.Paged(step % 2 ? Time : Location, forward));
                // In the location plot, paging stops at frame 4, where the last six of ten frames
                // fill the panes; scrolling goes on to frame 6.
                EXPECT_THAT(grid.First(),
                            FieldsAre(forward ? end.timeIndex : 0, forward ? end.locationIndex : 0));
            }
        }
    }
}

}  // namespace
