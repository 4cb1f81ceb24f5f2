/// Lets a test play the user and the clock, so that it needs no display and never sleeps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keelbase/api.h"
#include "windowing/window.h"

namespace windowing::testing {

/// While one lives, `TickCount` and every `Timer` follow it instead of real time.
class KIT_API FakeClock {
public:
    FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    ~FakeClock();

    /// Lets that time pass: delivers what was posted, and each timer tick at its moment.
    void Advance(int milliseconds);
};

/// The windows created in `parent` and not yet destroyed, oldest first.
KIT_API std::vector<Window*> ChildrenOf(HWND parent);

/// Hands the window an event exactly as real input would, and updates `CurrentModifiers`.
KIT_API void Send(Window& window, const MouseEvent& event);
KIT_API void Send(Window& window, const KeyEvent& event);
KIT_API void Send(Window& window, const GestureEvent& event);

/// The window's open popup menu; empty when there is none.
KIT_API std::vector<MenuItem> OpenMenu(Window& window);
/// Closes that menu by choosing an item, and delivers the choice. False when it has no such item.
KIT_API bool ChooseMenuItem(Window& window, int id);

/// Types into the edit box that is visible in the window. False when there is none.
KIT_API bool TypeIntoEditBox(Window& window, const std::string& text);

KIT_API Cursor CursorOf(Window& window);

/// What the user sees of the window, overlay windows and edit box included: 0xFFRRGGBB, top row first.
KIT_API std::vector<uint32_t> Screenshot(Window& window);

}  // namespace windowing::testing
