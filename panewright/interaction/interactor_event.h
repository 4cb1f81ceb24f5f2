/// What the interaction styles learn about the pointer, the keyboard and the timer.
#pragma once

#include <cstdint>
#include <optional>

#include "panewright/types.h"

namespace KELOLUMAREX {

class CKeloViewObject;

enum class EventId : int32_t {
    LeftButtonDown,
    LeftButtonUp,
    MiddleButtonDown,
    MiddleButtonUp,
    RightButtonDown,
    RightButtonUp,
    Enter,
    Leave,
    KeyDown,
    KeyUp,
    Timer,
    MouseMove,
    WheelForward,
    WheelBackward,
};

struct ButtonState {
    bool down = false;
    uint32_t tick = 0;  ///< milliseconds, at the last press
    int x = 0;          ///< position of the last press; it outlives the release
    int y = 0;
};

/// The input state of one view. Positions are pixels of that view, with y counted up from its bottom row.
struct InteractorEvent {
    CKeloViewObject* view = nullptr;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    int keyCode = 0;  ///< virtual key code of the last key event
    int repeatCount = 0;
    int x = 0;
    int y = 0;
    int lastX = 0;
    int lastY = 0;
    int dragX = 0;  ///< distance covered without turning back; 0 after a turn
    int dragY = 0;
    uint32_t tick = 0;  ///< milliseconds, at the current position
    uint32_t lastTick = 0;
    float speedX = 0;  ///< pixels per second
    float speedY = 0;
    bool doubleClick = false;  ///< the last press was the second of a double click
    int timerId = 0;
    ButtonState rightButton;  ///< at most one button is down: the one pressed last, until any is released
    ButtonState leftButton;
    ButtonState middleButton;
    int16_t wheelDelta = 0;

    int DeltaX() const { return x - lastX; }
    int DeltaY() const { return y - lastY; }
    bool HasMoved() const { return x != lastX || y != lastY; }
    bool AnyButtonDown() const { return leftButton.down || rightButton.down || middleButton.down; }
};

/// What comes with a `UICommand`. A menu item sends the defaults.
struct UICommandParam {
    KVE_MouseButton button = KVELeftMouseButton;  ///< the button to bind or release

    // For UICommand::PickPixel only.
    bool show = true;
    std::optional<KVE_CursorValue> value = {};  ///< what to show; empty keeps the current choice
};

}  // namespace KELOLUMAREX
