/*
 * Checks how texts in a corner of the view are arranged in rows and columns, placed and picked.
 * Add gives a text its row, column and size; positions are read back after Update has set the view
 * size and ComputePositionByRowColumn has run.
 */
#include "geometry/corner.h"

#include <gmock/gmock.h>

#include <climits>

namespace KELOGEOMETRY {
namespace {

void Add(CCornerBase2D& corner, int id, int row, int column, int width, int height) {
    corner.AddText(id, row, column);
    corner.SetWidth(id, width);
    corner.SetHeight(id, height);
}

Point2D PositionOf(const CCornerBase2D& corner, int id) {
    return corner.GetText2DByIndex(id)->GetPosition();
}

TEST(Corner, AlignsRowsToItsEdgesWithTheFirstRowOnTop) {
    // In a view of 200 x 100: a row of 40 x 10, an empty row, and a row of 20 x 12 and 10 x 8.
    const struct {
        Corner place;
        // Lower left corners of texts 1 and 4. At the top, 100 - 5 - 10 gives 85 and 85 - 12 gives
        // 73; in the middle, the 22 high block starts at 39. Centred rows start at 80 and 85, and
        // text 4 follows 20 further on at 105.
        Point2D first, last;
    } cases[] = {
        {Corner::TopLeft, {5, 85}, {25, 73}},       {Corner::Top, {80, 85}, {105, 73}},
        {Corner::TopRight, {155, 85}, {185, 73}},   {Corner::Left, {5, 51}, {25, 39}},
        {Corner::Center, {80, 51}, {105, 39}},      {Corner::Right, {155, 51}, {185, 39}},
        {Corner::BottomLeft, {5, 17}, {25, 5}},     {Corner::Bottom, {80, 17}, {105, 5}},
        {Corner::BottomRight, {155, 17}, {185, 5}},
    };
    for (const auto& [place, first, last] : cases) {
        SCOPED_TRACE(static_cast<int>(place));
        CCornerBase2D corner(1, 1, place);
        corner.SetBorder(5);
        Add(corner, 4, 2, 1, 10, 8);
        Add(corner, 3, 2, 0, 20, 12);
        Add(corner, 2, 1, 0, 0, 0);
        Add(corner, 1, 0, 0, 40, 10);
        corner.Update(200, 100);
        corner.ComputePositionByRowColumn();

        EXPECT_EQ(PositionOf(corner, 1), first);
        EXPECT_EQ(PositionOf(corner, 4), last);
        EXPECT_EQ(corner.GetIdentityIndex(corner.IsTextPicked(last.x + 9, last.y + 7)), 4);
        // Text 4 is 10 wide, so its right end no longer belongs to it.
        EXPECT_EQ(corner.IsTextPicked(last.x + 10, last.y), nullptr);
    }
}

TEST(Corner, CountsRowsAndColumnsByRank) {
    CCornerBase2D corner(200, 100, Corner::TopLeft);
    corner.AddText(1, INT_MAX, 7);
    corner.AddText(2, -1, -1);
    corner.AddText(3, -1, -1);
    corner.AddText(4, INT_MAX, INT_MIN);
    corner.AddText(5, 0, 0);
    // Moves text 5 from row 0 to the first row, leaving two distinct rows and three texts in the
    // first.
    corner.AddText(5, -1, 9);

    EXPECT_THAT(corner.GetAllTextIndex(), testing::ElementsAre(2, 3, 5, 4, 1));
    EXPECT_EQ(corner.GetRowNumber(), 2);
    EXPECT_EQ(corner.GetColumnNumber(0), 3);
    EXPECT_EQ(corner.GetTextID(1, 1), 1);
    EXPECT_EQ(corner.GetTextID(1, 2), -1);
    EXPECT_EQ(corner.GetTextID(2, 0), -1);

    corner.Clear();
    corner.ComputePositionByRowColumn();
    EXPECT_EQ(corner.GetRowNumber(), 0);
}

}  // namespace
}  // namespace KELOGEOMETRY
