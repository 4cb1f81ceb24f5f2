/*
 * Fills a menu with a switch that maximizes the selected pane and one action for each layout,
 * which clears that switch before it applies the layout.
 */
#include "layout_menu.h"

#include <memory>

void AddLayouts(QMenu& menu, int view, std::initializer_list<std::pair<const char*, KVE_Layout>> layouts) {
    QAction* maximize = menu.addAction("Maximize the selected pane");
    maximize->setCheckable(true);
    // The shared rectangle outlives this function, so switching off passes the same one that
    // switching on did.
    QObject::connect(maximize, &QAction::toggled, [view, place = std::make_shared<KVS_RECT>()](bool on) {
        KV_MaximizeSelectedView(view, on, place.get());
    });
    menu.addSeparator();
    for (const auto& layout : layouts) {
        menu.addAction(layout.first, [=] {
            maximize->setChecked(false);
            KV_SetLayout(view, layout.second);
        });
    }
}
