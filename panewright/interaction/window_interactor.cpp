/*
 * Takes window input for one view, brings the shared event record up to date and then sends the
 * event to the view tree and the styles. The order matters: position first, then button state,
 * which stamps the press with the current position, then the event. Window rows are flipped with
 * the height, so `SetSize` must have run before positions mean anything. A right click may end in
 * a context menu, and `menuShown` carries that fact to the next left or middle press.
 */
#include "interaction/window_interactor.h"

#include <utility>

#include "control/view_agency.h"
#include "control/view_window.h"
#include "views/view_object.h"
#include "windowing/timer.h"

namespace KELOLUMAREX {
namespace {

using windowing::Point;

constexpr uint64_t kMoveIntervalMs = 33;

windowing::MenuItem PlainItem(const KVS_Menu& item) {
    if (item.separator) return {};
    return {.id = item.id, .text = item.text, .children = {}};
}

/// A popup shows one level of sub-menus; deeper ones are left out.
std::vector<windowing::MenuItem> PopupItems(const std::vector<KVS_Menu>& items) {
    std::vector<windowing::MenuItem> popup;
    for (const KVS_Menu& item : items) {
        popup.push_back(PlainItem(item));
        for (const KVS_Menu& child : item.children) {
            if (!child.hasSubMenu) popup.back().children.push_back(PlainItem(child));
        }
    }
    return popup;
}

}  // namespace

CWindowInteractor::CWindowInteractor(CKeloViewObject& view, std::unique_ptr<CViewAgency> viewAgency)
    : CWindowInteractorObject(view), agency(std::move(viewAgency)) {}

// The styles belong to the base class and would outlive `agency`, as derived members are destroyed
// first.
CWindowInteractor::~CWindowInteractor() {
    DeleteStyles();  // while the bridge that they may still use exists
}

void CWindowInteractor::SetSize(int newWidth, int newHeight) {
    if (newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    agency->SetWindowSize(width, height);
    OnWindowSize(width, height);
}

// With a height of 400, window row 0 becomes 399 and row 399 becomes 0.
void CWindowInteractor::MoveTo(unsigned flags, Point point) {
    SetEventPosition(point.x, FlipY(point.y), flags & windowing::kControlFlag, flags & windowing::kShiftFlag);
}

void CWindowInteractor::OnMouseMove(unsigned flags, Point point) {
    const uint64_t now = windowing::TickCount();
    // Measured from the last accepted move, so dropped ones do not extend the wait: of moves at
    // 100, 120 and 140 ms, the second is dropped and the third passes.
    if (lastMoveTime && now - *lastMoveTime < kMoveIntervalMs) return;
    lastMoveTime = now;
    if (!enabled || (point.x == event.x && FlipY(point.y) == event.y)) return;

    MoveTo(flags, point);
    // The test uses the unflipped window point. A move outside the view does not count as
    // entering, yet it is still sent as a move.
    if (!inside && windowing::Rect{0, 0, width, height}.Contains(point)) {
        InvokeEvent(EventId::Enter);
        inside = true;
        // `MoveTo` has just counted the jump from the last known position; clearing the sums and
        // speeds keeps it from acting as a drag.
        ResetMotion();
    }
    InvokeEvent(EventId::MouseMove);
}

void CWindowInteractor::OnMouseLeave() {
    if (!enabled || !inside) return;
    InvokeEvent(EventId::Leave);
    inside = false;
}

void CWindowInteractor::Press(EventId id, ButtonState& button, unsigned flags, Point point,
                              bool doubleClick) {
    if (!enabled) return;
    MoveTo(flags, point);
    // The way that the pointer went while the menu had it is no drag.
    if (id != EventId::RightButtonDown && std::exchange(menuShown, false)) {
        event.lastX = event.x;
        event.lastY = event.y;
    }
    SetButtonState(&button);
    // A release does not touch this flag, so handlers of the button-up event can still see that
    // the press was a double click.
    event.doubleClick = doubleClick;
    InvokeEvent(id);
}

void CWindowInteractor::Release(EventId id, unsigned flags, Point point) {
    if (!enabled) return;
    MoveTo(flags, point);
    // All buttons are already up when the event goes out, but the place of the press stays in the
    // record.
    SetButtonState(nullptr);
    InvokeEvent(id);
}

void CWindowInteractor::OnLeftButtonDown(unsigned flags, Point point, bool doubleClick) {
    Press(EventId::LeftButtonDown, event.leftButton, flags, point, doubleClick);
}

void CWindowInteractor::OnMiddleButtonDown(unsigned flags, Point point, bool doubleClick) {
    Press(EventId::MiddleButtonDown, event.middleButton, flags, point, doubleClick);
}

void CWindowInteractor::OnRightButtonDown(unsigned flags, Point point, bool doubleClick) {
    Press(EventId::RightButtonDown, event.rightButton, flags, point, doubleClick);
}

void CWindowInteractor::OnLeftButtonUp(unsigned flags, Point point) {
    Release(EventId::LeftButtonUp, flags, point);
}

void CWindowInteractor::OnMiddleButtonUp(unsigned flags, Point point) {
    Release(EventId::MiddleButtonUp, flags, point);
}

void CWindowInteractor::OnRightButtonUp(unsigned flags, Point point) {
    // Decided first: a host that answers a double click by resizing the view shifts the rows.
    const bool isClick = point.x == event.rightButton.x && FlipY(point.y) == event.rightButton.y;
    Release(EventId::RightButtonUp, flags, point);
    // `enabled` is read after the release, because a handler may have disabled the interactor in
    // the meantime.
    if (enabled && isClick) ShowContextMenu(point);
}

void CWindowInteractor::ShowContextMenu(Point point) {
    // The styles are asked with the flipped event position, while the menu is placed by the window
    // point.
    std::vector<KVS_Menu>* items = GetContextMenu(event.x, event.y);
    CKeloView* window = GetView().GetWindow();
    if (!items || !window) return;

    const windowing::Rect rect = GetView().GetRectInWindow();
    // A point at (10, 20) in a view whose corner is at (300, 50) is (310, 70) in the window.
    const Point screen = window->ClientToScreen({point.x + rect.left, point.y + rect.top});
    // Set before the menu opens, so that a press handled before the call returns already finds it.
    menuShown = true;
    if (contextMenuCallback) {
        contextMenuCallback(screen.x, screen.y, *items);
    } else {
        window->ShowPopupMenu(PopupItems(*items), screen);
    }
}

void CWindowInteractor::OnMouseWheel(unsigned flags, int16_t delta, Point point) {
    if (!enabled || delta == 0) return;
    event.wheelDelta = delta;
    MoveTo(flags, point);
    InvokeEvent(delta > 0 ? EventId::WheelForward : EventId::WheelBackward);
}

void CWindowInteractor::OnKeyDown(unsigned key, unsigned repeat) {
    OnKey(EventId::KeyDown, key, repeat);
}

void CWindowInteractor::OnKeyUp(unsigned key, unsigned repeat) {
    OnKey(EventId::KeyUp, key, repeat);
}

void CWindowInteractor::OnKey(EventId id, unsigned key, unsigned repeat) {
    if (!enabled) return;
    // The key that counts as shift is the input method's; Shift itself is an ordinary key to the styles.
    if (key == windowing::kKeyControl || key == windowing::kKeyInputMethod) {
        // Either key writes both flags: pressing one clears the other, and releasing either clears
        // both. The styles get no key event for them.
        event.ctrl = id == EventId::KeyDown && key == windowing::kKeyControl;
        event.shift = id == EventId::KeyDown && key == windowing::kKeyInputMethod;
        return;
    }
    event.keyCode = static_cast<int>(key);
    event.repeatCount = static_cast<int>(repeat);
    InvokeEvent(id);
}

void CWindowInteractor::OnTimer(int timerId) {
    if (!enabled) return;
    event.timerId = timerId;
    InvokeEvent(EventId::Timer);
}

}  // namespace KELOLUMAREX
