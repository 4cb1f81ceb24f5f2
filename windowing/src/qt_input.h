/// Qt's input in our values.
#pragma once

#include <optional>

#include "windowing/input.h"

class QKeyEvent;
class QSinglePointEvent;

namespace windowing {

/// Nothing for a key without a virtual code, and for the releases in between a held key's repeats.
std::optional<KeyEvent> ToKeyEvent(const QKeyEvent& event);

MouseEvent ToMouseEvent(MouseEvent::Kind kind, const QSinglePointEvent& event);

}  // namespace windowing
