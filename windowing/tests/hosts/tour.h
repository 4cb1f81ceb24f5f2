#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

/// Creates a window in `parent`, which is 400 x 300 at the screen's top left, and works it with real input
/// from the host's event loop. Calls `quit` at the end; a step that fails ends the process with status 1.
///
/// `ending` is "destroy_window", "destroy_parent" or "just_exit".
void StartTour(uintptr_t parent, std::string_view ending, std::function<void()> destroyParent,
               std::function<void()> quit);
