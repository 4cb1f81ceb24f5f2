#include "commands/dispatcher.h"

namespace glasspane {

const Dispatcher& Dispatcher::Instance() {
    // Views are still sent commands while the process exits, so there must be nothing to destroy.
    static_assert(std::is_trivially_destructible_v<Dispatcher>);
    static const Dispatcher instance = [] {
        Dispatcher dispatcher;
        BindPaneCommands(dispatcher);
        BindNavigationCommands(dispatcher);
        BindImageCommands(dispatcher);
        BindPrimitiveCommands(dispatcher);
        return dispatcher;
    }();
    return instance;
}

bool Dispatcher::Run(Pane& pane, ViewCommand command, CHybirdData* data) const {
    const auto index = static_cast<size_t>(command);
    return index < m_handlers.size() && m_handlers[index] && m_handlers[index](pane, data);
}

}  // namespace glasspane
