/// Reading a grid of the standard phantom's slices off the screen.
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "support/view_fixture.h"

namespace support {

inline constexpr int kBlank = -1;

/// The slice that a pane shows under the phantom's own window. Slice 0 is black but has the bright block.
inline int SliceIn(const Picture& pane) {
    if (pane.Find(Bright(250)).area == 0) return kBlank;
    return static_cast<int>(std::lround(pane.Grey(pane.width / 2, pane.height / 2) * 1000.0 / 255 / 50));
}

/// The view's panes in reading order.
inline std::vector<Picture> PanesOf(const View& view, const Picture& whole) {
    int rows = 0, columns = 0;
    KV_GetLayoutProperty(view, rows, columns);
    const int width = whole.width / columns, height = whole.height / rows;
    std::vector<Picture> panes;
    for (int i = 0; i < rows * columns; ++i) {
        const int left = i % columns * width, top = i / columns * height;
        panes.push_back(whole.Crop({left, top, left + width, top + height}));
    }
    return panes;
}

inline std::vector<Picture> PanesOf(const View& view) {
    return PanesOf(view, view.Capture());
}

inline std::vector<int> SlicesOf(const View& view) {
    std::vector<int> slices;
    for (const Picture& pane : PanesOf(view)) slices.push_back(SliceIn(pane));
    return slices;
}

/// The indexes that the notifications of one kind carried.
template <class Record>
std::vector<int> IndexesOf(const View& view, KVE_StatusNotify kind) {
    std::vector<int> indexes;
    for (const Status& status : view.Statuses(kind)) indexes.push_back(status.As<Record>().index);
    return indexes;
}

class GridTest : public ViewTest {
protected:
    /// The centres of the four panes of a 2 x 2 grid.
    static constexpr Point kPane[] = {{64, 48}, {192, 48}, {64, 144}, {192, 144}};

    View ShowGrid(KVE_Layout layout = KVEBrowser2x2, const Phantom& phantom = CtPhantom(),
                  Creator create = KV_CreateBrowser, Size size = kViewSize) {
        View view = Open(create, size);
        KV_SetLayout(view, layout);
        KV_SetSeries(view, Load(phantom));
        view.ForgetStatuses();
        return view;
    }
};

}  // namespace support
