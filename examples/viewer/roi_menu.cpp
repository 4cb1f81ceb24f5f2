// The tools that draw and measure on a slice. Delete, Ctrl+C and Ctrl+V work in the view itself.
#include <QColorDialog>

#include "catalogue.h"

namespace {

// The hints in brackets tell the user how each drawing is finished, since choosing a tool only
// starts it.
constexpr std::pair<const char*, KVE_ROIType> kTools[] = {
    {"Rectangle", KVEROIRect},
    {"Circle", KVEROICircle},
    {"Ellipse", KVEROIEllipse},
    {"Polygon (double-click ends)", KVEROIPolygonClosed},
    {"Polyline (double-click ends)", KVEROIPolygon},
    {"Length", KVEROILength},
    {"Angle (apex first)", KVEROIAngle},
    {"Point", KVEROIPoint},
    {"Arrow", KVEROIArrow},
    {"Text (click, type, click)", KVEROIText},
    {"Brush (click, move, click)", KVEROIBrush},
};

void ChooseColor(int view) {
    // The dialog opens on green each time and not on the colour in use. Cancelling gives an
    // invalid colour, and the style is left alone.
    const QColor color = QColorDialog::getColor(Qt::green);
    if (!color.isValid()) return;
    // Red goes into the lowest byte and blue into the third, so red 255, green 128 and blue 0 give
    // 255 + 128 * 256 = 33023. QColor::rgb() orders the bytes the other way round and would swap
    // red and blue.
    KV_SetROICommonViewStyle(view,
                             {static_cast<uint32_t>(color.red() | color.green() << 8 | color.blue() << 16)});
}

void FillROIMenu(QMenu& menu, int view) {
    for (const auto& tool : kTools) menu.addAction(tool.first, [=] { KV_CreateROI(view, tool.second); });
    menu.addSeparator();
    menu.addAction("Duplicate selected", [=] { KV_CopySelectedROI(view); });
    menu.addAction("Delete selected", [=] { KV_RemoveSelectedROI(view); });
    menu.addAction("Delete all on this slice", [=] { KV_RemoveAllROI(view); });
    menu.addAction("Colour...", [=] { ChooseColor(view); });
    menu.addSeparator();
    // Not switches: paging shows the ROIs again, and a pick their captions.
    menu.addAction("Show ROIs", [=] { KV_ShowROI(view); });
    menu.addAction("Hide ROIs", [=] { KV_HideROI(view); });
    menu.addAction("Show captions", [=] { KV_ShowROICaption(view); });
    menu.addAction("Hide captions", [=] { KV_HideROICaption(view); });
}

// Names no kinds, so AddMenus adds it to every view.
const Offer<ToolMenu> kROIMenu({.order = 40, .title = "ROI", .fill = FillROIMenu});

}  // namespace
