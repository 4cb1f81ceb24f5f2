/// What living inside another toolkit's window needs and Qt does not offer.
#pragma once

#include <cstdint>
#include <functional>

namespace windowing::x11 {

using WindowId = uintptr_t;

bool DisplayIsReachable();

/// False also when Qt is not running on an X server.
bool WindowExists(WindowId window);

/// Whether the keyboard is with nobody, or somewhere in the top-level window that holds `window`.
bool FocusIsNear(WindowId window);
void TakeFocus(WindowId window);

/// Calls `destroyed` when the server destroys the window, as it does with the children of a dying parent.
void WatchForDestruction(WindowId window, std::function<void()> destroyed);
void StopWatching(WindowId window);

}  // namespace windowing::x11
