/*
 * Keeps the render views in a map that owns them, keyed by a number that only increases. Callers
 * hold the number and look the view up again for each use, so a stale number finds null.
 */
#include "control/render_view_registry.h"

#include <map>
#include <memory>

#include "glasspane/opens_view.h"

namespace KELOLUMAREX {
namespace {

struct Registry {
    std::map<int, std::unique_ptr<COpensView>> views;
    int nextIndex = 1;
};

Registry& TheRegistry() {
    // Never destroyed: the views that are closed while the library unloads still come here.
    static Registry& registry = *new Registry;
    return registry;
}

}  // namespace

COpensView* CreateRenderView(windowing::Window* parent) {
    Registry& registry = TheRegistry();
    auto view = std::make_unique<COpensView>(parent);
    view->SetViewIndex(registry.nextIndex);
    return registry.views.emplace(registry.nextIndex++, std::move(view)).first->second.get();
}

COpensView* FindRenderView(int index) {
    const auto& views = TheRegistry().views;
    const auto found = views.find(index);
    return found == views.end() ? nullptr : found->second.get();
}

void DeleteRenderView(int index) {
    // The entry leaves the map before `OnDestroy` runs, so lookups made during it no longer find
    // the view. The view itself is freed when this statement ends.
    if (const auto removed = TheRegistry().views.extract(index)) removed.mapped()->OnDestroy();
}

}  // namespace KELOLUMAREX
