// Thick slices.
#include "catalogue.h"

namespace {

void FillSlabMenu(QMenu& menu, int view) {
    // A thickness of 0 is how a slab is turned off again.
    menu.addAction("Single slice", [=] { KV_SetSlabThickness(view, 0); });
    for (const int thickness : {5, 10, 20, 50}) {
        menu.addAction(QString("%1 mm").arg(thickness), [=] { KV_SetSlabThickness(view, thickness); });
    }
    menu.addSeparator();
    // The mode is set apart from the thickness, so the two combine: choosing 10 mm and then Mean
    // takes two picks from this menu.
    menu.addAction("Maximum", [=] { KV_SetSlabStatisticMode(view, KVESlabMaximum); });
    menu.addAction("Mean", [=] { KV_SetSlabStatisticMode(view, KVESlabMean); });
    menu.addAction("Minimum", [=] { KV_SetSlabStatisticMode(view, KVESlabMinimum); });
}

const Offer<ToolMenu> kSlab({.order = 6,
                             .title = "Slab",
                             .kinds = {"browser", "mpr", "vrmpr", "cpr", "fusion"},
                             .fill = FillSlabMenu});

}  // namespace
