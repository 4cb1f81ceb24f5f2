/*
 * Checks the pixel rectangles that an arrangement gives its panes when the view's sides do not
 * divide evenly, and that unknown layout numbers yield no arrangement.
 */
#include "views/layouts.h"

#include <gtest/gtest.h>

#include <array>

namespace KELOLUMAREX {
namespace {

TEST(Layouts, CellsOfAnOddSizedView) {
    struct Case {
        KVE_Layout layout;
        int position;
        std::array<int, 4> cell;
    };
    // The last row or column normally takes the rest: in 3x3, 1001 / 3 = 333 puts cell 8 at x 666
    // with 335 left. Cell 2 of KVEOrthoMPRT1B2 stays at 500 by 350.
    const Case cases[] = {
        {KVEBrowser1x1, 0, {0, 0, 1001, 701}},    {KVEBrowser2x2, 1, {500, 0, 501, 350}},
        {KVEBrowser3x3, 8, {666, 466, 335, 235}}, {KVEBrowser2x3, 3, {0, 350, 333, 351}},
        {KVEOrthoMPRL2R1, 1, {0, 350, 500, 351}}, {KVEOrthoMPRL2R1, 2, {500, 0, 501, 701}},
        {KVEOrthoMPRT1B2, 0, {0, 0, 1001, 350}},  {KVEOrthoMPRT1B2, 2, {500, 350, 500, 350}},
        {KVEOrthoMPR2x2, 2, {0, 350, 500, 351}},
    };
    for (const auto& [layout, position, expected] : cases) {
        const KVS_RECT cell = ArrangementOf(layout)->Cell(position, {1001, 701});
        EXPECT_EQ((std::array{cell.x, cell.y, cell.width, cell.height}), expected)
            << layout << ' ' << position;
    }
    for (const int refused : {-1, 11, 14, 21, 23, 32}) EXPECT_FALSE(ArrangementOf(KVE_Layout(refused)));
}

}  // namespace
}  // namespace KELOLUMAREX
