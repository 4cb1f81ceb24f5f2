/*
 * Looks a layout code up in a constant table to get a description of its panes, then turns that
 * description and a composite's size into one pane's rectangle. The mixed shapes borrow some of
 * their rectangles from plain grids, and nothing is kept between calls.
 */
#include "views/layouts.h"

#include <utility>

namespace KELOLUMAREX {
namespace {

using Shape = Arrangement::Shape;

constexpr Arrangement Grid(int rows, int columns) {
    return {rows * columns, rows, columns};
}

constexpr Arrangement kThreeQuarters{3, 2, 2};

constexpr std::pair<KVE_Layout, Arrangement> kArrangements[] = {
    {KVEBrowser1x1, Grid(1, 1)},
    {KVEBrowser1x2, Grid(1, 2)},
    {KVEBrowser1x3, Grid(1, 3)},
    {KVEBrowser1x4, Grid(1, 4)},
    {KVEBrowser2x1, Grid(2, 1)},
    {KVEBrowser2x2, Grid(2, 2)},
    {KVEBrowser2x3, Grid(2, 3)},
    {KVEBrowser2x4, Grid(2, 4)},
    {KVEBrowser3x1, Grid(3, 1)},
    {KVEBrowser3x2, Grid(3, 2)},
    {KVEBrowser3x3, Grid(3, 3)},
    {KVEBrowser4x3, Grid(4, 3)},
    {KVEBrowser4x4, Grid(4, 4)},
    {KVEBrowser6x6, Grid(6, 6)},
    {KVEOrthoMPR1x3, Grid(1, 3)},
    {KVEOrthoMPRL2R1, {3, 0, 0, Shape::LeftTwoRightOne}},
    {KVEOrthoMPRT1B2, {3, 0, 0, Shape::TopOneBottomTwo}},
    {KVEOrthoMPR3x1, Grid(3, 1)},
    {KVEOrthoMPR2x2, kThreeQuarters},
    {KVECPR2x2, kThreeQuarters},
    {KVEDynamicPET1x1, Grid(1, 1)},
    {KVEDynamicPET2x2, Grid(2, 2)},
    {KVEDynamicPET2x3, Grid(2, 3)},
    {KVEDynamicPET2x4, Grid(2, 4)},
    {KVEDynamicPET3x4, Grid(3, 4)},
    {KVEDynamicPET4x4, Grid(4, 4)},
    {KVEDynamicPET6x6, Grid(6, 6)},
    {KVEFusion2x2, Grid(2, 2)},
};

}  // namespace

// rows and columns are 0 in the table's mixed shapes, so those must return before the divisions
// further down.
KVS_RECT Arrangement::Cell(int position, windowing::Size size) const {
    const auto [width, height] = size;
    if (shape == Shape::LeftTwoRightOne) {
        // Positions 0 and 1 become cells 0 and 2 of a 2x2 grid, which is its left column; position
        // 2 takes the whole right half.
        return position < 2 ? Grid(2, 2).Cell(2 * position, size) : Grid(1, 2).Cell(1, size);
    }
    if (shape == Shape::TopOneBottomTwo) {
        return position == 0 ? KVS_RECT{0, 0, width, height / 2}
                             : KVS_RECT{(position - 1) * (width / 2), height / 2, width / 2, height / 2};
    }
    const int row = position / columns, column = position % columns;
    const int x = column * (width / columns), y = row * (height / rows);
    // At width 101 with two columns, column 0 is 50 pixels wide, and column 1 starts at 50 and is
    // 51 wide, so no strip stays uncovered.
    return {x, y, column == columns - 1 ? width - x : width / columns,
            row == rows - 1 ? height - y : height / rows};
}

std::optional<Arrangement> ArrangementOf(KVE_Layout layout) {
    for (const auto& [code, arrangement] : kArrangements) {
        if (code == layout) return arrangement;
    }
    return std::nullopt;
}

bool IsBrowserLayout(KVE_Layout layout) {
    // The bound relies on the order of the enum's values; the table then rejects a code within it
    // that has no arrangement.
    return layout <= KVEBrowser6x6 && ArrangementOf(layout);
}

}  // namespace KELOLUMAREX
