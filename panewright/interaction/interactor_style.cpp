/*
 * Routes an input event to the handler of its kind and keeps, for each mouse button, the action
 * that is bound to it. OnEvent stores the event first; the handlers, HeldAction and the
 * notification helpers then read that copy. The helpers for agency, view and rendering go through
 * the interactor pointer, which must be set before they are called. Notifications use a separate
 * pointer that may be null.
 */
#include "interaction/interactor_style.h"

#include <algorithm>
#include <cmath>

#include "control/status_notifier.h"
#include "control/view_agency.h"
#include "interaction/window_interactor.h"
#include "keelbase/clamp.h"

namespace KELOLUMAREX {

void CInteractorStyle::OnEvent(EventId id, const InteractorEvent& newEvent) {
    // The copy comes before the dispatch because the handlers take no arguments; between events
    // the member still holds the last one.
    event = newEvent;
    switch (id) {
    case EventId::LeftButtonDown: return OnLeftButtonDown();
    case EventId::LeftButtonUp: return OnLeftButtonUp();
    case EventId::MiddleButtonDown: return OnMiddleButtonDown();
    case EventId::MiddleButtonUp: return OnMiddleButtonUp();
    case EventId::RightButtonDown: return OnRightButtonDown();
    case EventId::RightButtonUp: return OnRightButtonUp();
    case EventId::Enter: return OnEnter();
    case EventId::Leave: return OnLeave();
    case EventId::KeyDown: return OnKeyDown();
    case EventId::KeyUp: return OnKeyUp();
    case EventId::Timer: return OnTimer();
    case EventId::MouseMove: return OnMouseMove();
    case EventId::WheelForward: return OnMouseWheelForward();
    case EventId::WheelBackward: return OnMouseWheelBackward();
    }
}

std::vector<KVS_Menu>& CInteractorStyle::GetContextMenu(int x, int y) {
    // Nothing clears the list here, so an override that appends items has to empty it first, or a
    // second call would offer them twice.
    BuildContextMenu(x, y);
    return menu;
}

void CInteractorStyle::SetEnabled(bool enable) {
    enabled = enable;
    // A style that is enabled again starts without bindings; the old ones are not restored.
    leftAction = middleAction = rightAction = MouseActionCode::None;
}

void CInteractorStyle::SetMouseAction(KVE_MouseButton button, MouseActionCode action) {
    if (enabled) Bind(button, action);
}

void CInteractorStyle::ResetMouseAction(KVE_MouseButton button) {
    // Goes straight to Bind, so a button can be released even while the style is disabled.
    Bind(button, MouseActionCode::None);
}

void CInteractorStyle::Bind(KVE_MouseButton button, MouseActionCode action) {
    if (button == KVELeftMouseButton) leftAction = action;
    if (button == KVERightMouseButton) rightAction = action;
    if (button == KVEMouseWheelButton) middleAction = action;
}

MouseActionCode CInteractorStyle::ActionOf(KVE_MouseButton button) const {
    switch (button) {
    case KVELeftMouseButton: return leftAction;
    case KVERightMouseButton: return rightAction;
    case KVEMouseWheelButton: return middleAction;
    }
    return MouseActionCode::None;
}

MouseActionCode CInteractorStyle::HeldAction() const {
    // The order of these tests does not matter, since at most one button is down at a time.
    if (event.leftButton.down) return leftAction;
    if (event.rightButton.down) return rightAction;
    return event.middleButton.down ? middleAction : MouseActionCode::None;
}

bool CInteractorStyle::IsBound(MouseActionCode action) const {
    return leftAction == action || rightAction == action || middleAction == action;
}

CViewAgency& CInteractorStyle::Agency() const {
    return interactor->GetAgency();
}

CKeloViewObject& CInteractorStyle::View() const {
    return interactor->GetView();
}

void CInteractorStyle::RequestRender() const {
    interactor->RequestRender();
}

void CInteractorStyle::ApplyStillUpdateRate() {
    Agency().SetUpdateRate(interactor->GetStillUpdateRate());
}

void CInteractorStyle::Notify(KVE_StatusNotify kind, const void* a, const void* b) const {
    if (statusNotifier) statusNotifier->Notify(kind, a, b);
}

void CInteractorStyle::NotifyMouseWheel() const {
    const KVS_Status_MouseWheel status{event.wheelDelta};
    Notify(KVE_Status_MouseWheel, &status);
}

void CInteractorStyle::NotifyIfDoubleClick() const {
    const KVS_Status_MouseDBClick status{static_cast<uint16_t>(event.x), static_cast<uint16_t>(event.y)};
    if (event.doubleClick) Notify(KVE_Status_MouseDBClick, &status);
}

int SlicesPerDragStep(const InteractorEvent& event, int sliceCount) {
    // At this many pixels a second, one move pages through the whole series.
    constexpr int kFullRangeSpeed = 25000;
    // Integer division: 100 slices give 250 pixels a second per slice. More than 25000 slices give
    // 0, which must not reach the division below.
    const int speedPerSlice = sliceCount > 0 ? kFullRangeSpeed / sliceCount : 0;
    if (speedPerSlice == 0) return 1;
    // The sign is dropped, so the caller has to choose the direction. With 100 slices, a speed of
    // -1000 gives 4 slices, and a speed of 100 gives 0.4, which is raised to 1.
    return std::max(1, ClampedCast(std::abs(double{event.speedY}) / speedPerSlice));
}

}  // namespace KELOLUMAREX
