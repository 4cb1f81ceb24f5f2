/// Where each layout puts the panes of a composite.
#pragma once

#include <optional>

#include "panewright/layout.h"
#include "windowing/pixels.h"

namespace KELOLUMAREX {

struct Arrangement {
    enum class Shape { Grid, LeftTwoRightOne, TopOneBottomTwo };

    int panes = 1;  ///< may leave the last cells of a grid empty
    int rows = 1;   ///< 0 when the shape is no grid
    int columns = 1;
    Shape shape = Shape::Grid;

    /// The rectangle of one pane in a composite of that size. A grid's last row and column take the
    /// remainder.
    KVS_RECT Cell(int position, windowing::Size size) const;
};

/// Nothing for a value that no composite lays out.
std::optional<Arrangement> ArrangementOf(KVE_Layout layout);

/// Whether the 2-D browser and the slice browser take the layout.
bool IsBrowserLayout(KVE_Layout layout);

}  // namespace KELOLUMAREX
