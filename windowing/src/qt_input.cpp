/*
 * Translates Qt key and mouse events into the library's own values, without keeping anything
 * between calls. A key is sought among the named keys, then in the function key range, then by the
 * character that Qt names it by; one found nowhere yields no event. Mouse events take their
 * button, position and flags straight from the Qt event.
 */
#include "src/qt_input.h"

#include <xcb/xproto.h>

#include <QKeyEvent>
#include <string_view>
#include <utility>

namespace windowing {
namespace {

constexpr std::pair<int, Key> kNamedKeys[] = {
    {Qt::Key_Backspace, kKeyBackspace}, {Qt::Key_Tab, kKeyTab},       {Qt::Key_Backtab, kKeyTab},
    {Qt::Key_Return, kKeyEnter},        {Qt::Key_Enter, kKeyEnter},   {Qt::Key_Shift, kKeyShift},
    {Qt::Key_Control, kKeyControl},     {Qt::Key_Alt, kKeyAlt},       {Qt::Key_CapsLock, kKeyCapsLock},
    {Qt::Key_Escape, kKeyEscape},       {Qt::Key_Space, kKeySpace},   {Qt::Key_PageUp, kKeyPageUp},
    {Qt::Key_PageDown, kKeyPageDown},   {Qt::Key_End, kKeyEnd},       {Qt::Key_Home, kKeyHome},
    {Qt::Key_Left, kKeyLeft},           {Qt::Key_Up, kKeyUp},         {Qt::Key_Right, kKeyRight},
    {Qt::Key_Down, kKeyDown},           {Qt::Key_Insert, kKeyInsert}, {Qt::Key_Delete, kKeyDelete},
};

/// Qt names a key by the character it types. These are runs of consecutive codes on a US keyboard.
constexpr std::pair<std::string_view, uint32_t> kCharacterRuns[] = {
    {"0123456789", '0'},        {")!@#$%^&*(", '0'},        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 'A'},
    {";=,-./`", kKeySemicolon}, {":+<_>?~", kKeySemicolon}, {"[\\]'", kKeyLeftBracket},
    {"{|}\"", kKeyLeftBracket},
};

std::optional<uint32_t> VirtualKey(int qtKey) {
    for (const auto& [name, key] : kNamedKeys) {
        if (name == qtKey) return key;
    }
    // Both ranges are consecutive, so F24 becomes 112 + 23 = 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kKeyF1 + (qtKey - Qt::Key_F1);
    // Larger codes would be cut by the cast to `char` below and could match an unrelated
    // character.
    if (qtKey > Qt::Key_AsciiTilde) return std::nullopt;
    for (const auto& [characters, first] : kCharacterRuns) {
        const size_t index = characters.find(static_cast<char>(qtKey));
        // The shifted and plain runs share a start: '%' is at index 5 of its run and gives '5', as
        // the digit itself does.
        if (index != std::string_view::npos) return first + index;
    }
    return std::nullopt;
}

MouseButton ToButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    // Other buttons have no value of ours; `Surface::event` drops their clicks.
    default: return MouseButton::None;
    }
}

uint32_t Flags(const QSinglePointEvent& event) {
    uint32_t flags = 0;
    // `buttons()` is the state after the event: a press includes its own button, a release no
    // longer does.
    if (event.buttons() & Qt::LeftButton) flags |= kLeftButtonFlag;
    if (event.buttons() & Qt::RightButton) flags |= kRightButtonFlag;
    if (event.buttons() & Qt::MiddleButton) flags |= kMiddleButtonFlag;
    if (event.modifiers() & Qt::ShiftModifier) flags |= kShiftFlag;
    if (event.modifiers() & Qt::ControlModifier) flags |= kControlFlag;
    return flags;
}

}  // namespace

std::optional<KeyEvent> ToKeyEvent(const QKeyEvent& event) {
    const bool down = event.type() == QEvent::KeyPress;
    const auto key = VirtualKey(event.key());
    // Qt can report a held key as pairs of release and press; without these releases it goes down
    // repeatedly and up once.
    if (!key || (!down && event.isAutoRepeat())) return std::nullopt;
    // Qt's modifier flags have none for Caps Lock, so it is read from the X11 mask.
    return KeyEvent{down,
                    *key,
                    {.shift = event.modifiers().testFlag(Qt::ShiftModifier),
                     .control = event.modifiers().testFlag(Qt::ControlModifier),
                     .capsLock = (event.nativeModifiers() & XCB_MOD_MASK_LOCK) != 0}};
}

MouseEvent ToMouseEvent(MouseEvent::Kind kind, const QSinglePointEvent& event) {
    const MouseButton button = ToButton(event.button());
    if (kind == MouseEvent::Kind::DoubleClick && button == MouseButton::Middle) kind = MouseEvent::Kind::Down;
    const QPoint position = event.position().toPoint();
    return {kind, button, {position.x(), position.y()}, Flags(event)};
}

}  // namespace windowing
