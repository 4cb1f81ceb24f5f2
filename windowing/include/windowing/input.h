/// Mouse, keyboard and touch input, in the values that Windows hosts know.
#pragma once

#include <cstdint>

#include "keelbase/api.h"
#include "windowing/pixels.h"

namespace windowing {

/// The bits of `MouseEvent::flags`: what is held once the event has happened.
enum MouseFlag : uint32_t {
    kLeftButtonFlag = 1,
    kRightButtonFlag = 2,
    kShiftFlag = 4,
    kControlFlag = 8,
    kMiddleButtonFlag = 16,
};

/// One notch of the wheel; forward is positive.
inline constexpr int kWheelStep = 120;

enum class MouseButton { None, Left, Right, Middle };

/// A double click arrives as Down, Up, DoubleClick, Up; the middle button has none and goes Down twice.
/// Moves come with or without a button. From Down to Up the window keeps the mouse, also outside itself.
struct MouseEvent {
    enum class Kind { Down, Up, DoubleClick, Move, Wheel, Leave };

    Kind kind = Kind::Move;
    MouseButton button = MouseButton::None;  ///< For Down, Up and DoubleClick.
    Point position;                          ///< In the window, also for Wheel.
    uint32_t flags = 0;                      ///< `MouseFlag` bits.
    int wheelDelta = 0;                      ///< For Wheel: `kWheelStep` or its negative.
};

/// Virtual key codes. Digits are '0' to '9' and letters 'A' to 'Z', whatever the shift state.
enum Key : uint32_t {
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyShift = 16,
    kKeyControl = 17,
    kKeyAlt = 18,
    kKeyCapsLock = 20,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKeyF1 = 112,
    kKeySemicolon = 186,
    kKeyEquals = 187,
    kKeyComma = 188,
    kKeyMinus = 189,
    kKeyPeriod = 190,
    kKeySlash = 191,
    kKeyGrave = 192,
    kKeyLeftBracket = 219,
    kKeyBackslash = 220,
    kKeyRightBracket = 221,
    kKeyApostrophe = 222,
    kKeyInputMethod = 229,
};

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool capsLock = false;
};

/// A held key goes down repeatedly and up once.
struct KeyEvent {
    bool down = true;
    uint32_t key = 0;  ///< A `Key`, a digit or a capital letter.
    Modifiers modifiers;
};

/// The modifier keys as of the input event being handled, or the last one.
KIT_API Modifiers CurrentModifiers();

/// A step of a two-finger gesture. One gesture runs at a time: Begin, any number of Updates, End.
/// A two-finger tap is a single Update. Press-and-tap begins when a second finger has tapped beside a resting
/// one, and then follows that one. One finger alone acts as the left mouse button.
struct GestureEvent {
    enum class Kind { Pan, Zoom, Rotate, TwoFingerTap, PressAndTap };
    enum class Phase { Begin, Update, End };

    Kind kind = Kind::Pan;
    Phase phase = Phase::Update;
    Point position;    ///< Midway between the fingers.
    double value = 0;  ///< Zoom: pixels between the fingers. Rotate: degrees counter-clockwise since Begin.
};

}  // namespace windowing
