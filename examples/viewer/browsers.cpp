// The views that show several images side by side.
#include "browser_tools.h"
#include "layout_menu.h"

namespace {

// Offers two kinds of browser view and the layout menu that serves both. The Offer objects
// register themselves during static initialisation, and the shared setup function later gives a
// new view its layout, series and middle slice. It also fixes the wheel button to paging and the
// right button to zooming, which leaves the left button to the tools.
void SetUpBrowser(int view, Study& study) {
    MED_STRUCT_SERIES* series = study.Series();
    KV_SetLayout(view, KVEBrowser2x2);
    KV_SetSeries(view, series);
    KV_SetSliceIndex(view, series->count / 2);
    KV_SetBrowserViewMouseAction(view, KVEMouseWheelButton, KVEBrowserMouseActionSlicing);
    KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionZoom);
}

const Offer<ViewKind> kBrowser({
    .order = 20,
    .name = "browser",
    .title = "Browser",
    .create = KV_CreateBrowser,
    .setUp = SetUpBrowser,
    .tools = {kWindow, kPage, kZoom, kMove, kRotate, kMagnify, kSelect},
});

// Has no Page tool, but the wheel button still pages, since the setup is shared.
const Offer<ViewKind> kSliceBrowser({
    .order = 21,
    .name = "slices",
    .title = "Slice browser",
    .create = KV_CreateSliceBrowser,
    .setUp = SetUpBrowser,
    .tools = {kWindow, kZoom, kMove, kRotate, kMagnify, kSelect},
});

void FillLayoutMenu(QMenu& menu, int view) {
    AddLayouts(menu, view,
               {{"1 x 1", KVEBrowser1x1},
                {"1 x 2", KVEBrowser1x2},
                {"1 x 3", KVEBrowser1x3},
                {"1 x 4", KVEBrowser1x4},
                {"2 x 1", KVEBrowser2x1},
                {"2 x 2", KVEBrowser2x2},
                {"2 x 3", KVEBrowser2x3},
                {"2 x 4", KVEBrowser2x4},
                {"3 x 1", KVEBrowser3x1},
                {"3 x 2", KVEBrowser3x2},
                {"3 x 3", KVEBrowser3x3},
                {"4 x 3", KVEBrowser4x3},
                {"4 x 4", KVEBrowser4x4},
                {"6 x 6", KVEBrowser6x6}});
}

// The kinds must match the names given above, or the menu will not be offered for these views.
const Offer<ToolMenu> kLayoutMenu(
    {.order = 4, .title = "Layout", .kinds = {"browser", "slices"}, .fill = FillLayoutMenu});

}  // namespace
