/*
 * Asks the X server about windows, foreign ones included, over Qt's own connection, except for the
 * check of the display, which opens its own. Questions wait for their reply and take a failed
 * request as an answer, since another program's window can vanish at any time. One native event
 * filter calls back when a watched window dies and swallows the errors that name such windows.
 */
#include "src/x11.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>

namespace windowing::x11 {
namespace {

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

/// Waits for a request's reply; null when the request failed.
template <class Reply, class Cookie>
auto Await(Reply* (*fetch)(xcb_connection_t*, Cookie, xcb_generic_error_t**), Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    std::unique_ptr<Reply, void (*)(void*)> reply(fetch(Connection(), cookie, &error), std::free);
    std::free(error);
    return reply;
}

// Climbs until the parent is the root window. The result is none when a window vanishes on the
// way, or when the climb starts at the root itself.
xcb_window_t TopLevelOf(xcb_window_t window) {
    while (const auto tree = Await(xcb_query_tree_reply, xcb_query_tree(Connection(), window))) {
        if (tree->parent == tree->root) return window;
        window = tree->parent;
    }
    return XCB_NONE;
}

class DestructionWatcher : public QAbstractNativeEventFilter {
public:
    void Add(xcb_window_t window, std::function<void()> destroyed) {
        qGuiApp->installNativeEventFilter(this);
        m_watched[window] = std::move(destroyed);
    }

    void Remove(xcb_window_t window) {
        m_watched.erase(window);
        // Errors for requests already sent can still arrive after the removal, so the last 64
        // windows are remembered. The 65th removal overwrites the first.
        m_recent[m_removals++ % m_recent.size()] = window;
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        constexpr int kError = 0, kTypeMask = 0x7F;
        const int type = static_cast<xcb_generic_event_t*>(message)->response_type & kTypeMask;
        // Until it hears of the destruction Qt still talks to the window, and would print each refusal.
        if (type == kError) return IsOurs(static_cast<xcb_generic_error_t*>(message)->resource_id);
        if (type == XCB_DESTROY_NOTIFY) {
            // Taken out of the map before the call, so the callback may add or remove watches.
            const auto entry = m_watched.extract(static_cast<xcb_destroy_notify_event_t*>(message)->window);
            if (entry) entry.mapped()();
        }
        return false;
    }

private:
    bool IsOurs(xcb_window_t window) const {
        // Unused slots of `m_recent` hold 0, which is XCB_NONE, and would match an error that
        // names no window.
        return window != XCB_NONE &&
               (m_watched.contains(window) || std::count(m_recent.begin(), m_recent.end(), window) > 0);
    }

    std::map<xcb_window_t, std::function<void()>> m_watched;
    std::array<xcb_window_t, 64> m_recent{};
    size_t m_removals = 0;
};

DestructionWatcher& Watcher() {
    static auto& watcher = *new DestructionWatcher;  // Qt holds it beyond our static destructors.
    return watcher;
}

}  // namespace

bool DisplayIsReachable() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = !xcb_connection_has_error(connection);
    // xcb hands out a connection object even when connecting failed, and that too must be
    // released.
    xcb_disconnect(connection);
    return reachable;
}

bool WindowExists(WindowId window) {
    // X ids have 32 bits: without the range test, 0x100000001 would be asked about as window 1.
    return Connection() && window <= std::numeric_limits<xcb_window_t>::max() &&
           Await(xcb_get_window_attributes_reply, xcb_get_window_attributes(Connection(), window));
}

bool FocusIsNear(WindowId window) {
    const auto reply = Await(xcb_get_input_focus_reply, xcb_get_input_focus(Connection()));
    if (!reply) return false;
    // The values 0 and 1 stand for no focus and for focus that follows the pointer, so there is no
    // window to climb from.
    const xcb_window_t holder = reply->focus > XCB_INPUT_FOCUS_POINTER_ROOT ? TopLevelOf(reply->focus) : 0;
    return holder == XCB_NONE || holder == TopLevelOf(window);
}

void TakeFocus(WindowId window) {
    const auto request =
        xcb_set_input_focus_checked(Connection(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    std::free(xcb_request_check(Connection(), request));  // Refused while the window is not on the screen.
}

// Selects no events itself: the server must already be reporting the window's structure events on
// Qt's connection. A second watch on the same window replaces the first.
void WatchForDestruction(WindowId window, std::function<void()> destroyed) {
    Watcher().Add(window, std::move(destroyed));
}

void StopWatching(WindowId window) {
    Watcher().Remove(window);
}

}  // namespace windowing::x11
