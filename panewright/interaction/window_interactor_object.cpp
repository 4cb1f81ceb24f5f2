/*
 * Keeps the event record of one view and hands events, commands and sizes to its styles in the
 * order in which they were added. Each new position also yields the drag sums and speeds that
 * stepping by drag relies on, and a button press starts them afresh. Render requests are counted
 * down by `EndRender`, separately from the events.
 */
#include <utility>

#include "control/view_agency.h"
#include "interaction/window_interactor.h"
#include "views/view_object.h"
#include "windowing/timer.h"

namespace KELOLUMAREX {
namespace {

constexpr int kRenderPasses = 2;

// Cut to 32 bits, which does no harm to intervals: unsigned subtraction stays right across the
// wrap.
uint32_t EventTick() {
    return static_cast<uint32_t>(windowing::TickCount());
}

bool IsSameDirection(int sum, int delta) {
    return sum == 0 || delta == 0 || (sum > 0) == (delta > 0);
}

// A step against the drag resets the sum and is itself not counted: 5 and then 3 give 8, a step of
// -2 gives 0, and another -2 gives -2.
int ContinueDrag(int sum, int delta) {
    return IsSameDirection(sum, delta) ? sum + delta : 0;
}

// 10 pixels in 20 ms are 500 per second. Two positions within the same tick give 0 instead of a
// division by zero.
float PixelsPerSecond(int delta, uint32_t milliseconds) {
    return milliseconds == 0 ? 0.0f : static_cast<float>(1000.0 * delta / milliseconds);
}

}  // namespace

void CWindowInteractorObject::SendViewMessage(ViewMessage& message) const {
    GetAgency().SendViewMessage(message);
}

void CWindowInteractorObject::AddInteractorStyle(StyleRole role, std::unique_ptr<CInteractorStyle> style) {
    style->SetInteractor(this);
    styles.push_back({role, std::move(style)});
}

CInteractorStyle* CWindowInteractorObject::GetStyle(StyleRole role) const {
    for (const Link& link : styles) {
        if (link.role == role) return link.style.get();
    }
    return nullptr;
}

void CWindowInteractorObject::SetStatusNotifier(CStatusNotifier* notifier) {
    for (const Link& link : styles) link.style->SetStatusNotifier(notifier);
}

void CWindowInteractorObject::InvokeEvent(EventId id) {
    // The view tree gets a copy, so nothing done to it there reaches the record that the styles
    // see next.
    GetView().DispatchEvent(id, InteractorEvent(event));
    for (const Link& link : styles) link.style->OnEvent(id, event);
}

void CWindowInteractorObject::InvokeUICommand(UICommand command, const UICommandParam& param) {
    for (const Link& link : styles) {
        if (link.style->IsEnabled()) link.style->OnUICommand(command, param);
    }
}

void CWindowInteractorObject::OnWindowSize(int width, int height) {
    for (const Link& link : styles) link.style->OnWindowSize(width, height);
}

std::vector<KVS_Menu>* CWindowInteractorObject::GetContextMenu(int x, int y) {
    for (const StyleRole role : {StyleRole::Overlay, StyleRole::ROI}) {
        CInteractorStyle* style = GetStyle(role);
        if (!style) continue;
        if (std::vector<KVS_Menu>& items = style->GetContextMenu(x, y); !items.empty()) return &items;
    }
    // The image style's list is returned even when it is empty; null means that there is no image
    // style.
    CInteractorStyle* image = GetStyle(StyleRole::Image);
    return image ? &image->GetContextMenu(x, y) : nullptr;
}

void CWindowInteractorObject::SetEventPosition(int x, int y, bool ctrl, bool shift) {
    if (x == event.x && y == event.y) return;
    // The old values are saved first, since the drag sums and speeds below are worked out from the
    // differences.
    event.lastX = std::exchange(event.x, x);
    event.lastY = std::exchange(event.y, y);
    event.lastTick = std::exchange(event.tick, EventTick());
    event.ctrl = ctrl;
    event.shift = shift;
    event.dragX = ContinueDrag(event.dragX, event.DeltaX());
    event.dragY = ContinueDrag(event.dragY, event.DeltaY());
    event.speedX = PixelsPerSecond(event.DeltaX(), event.tick - event.lastTick);
    event.speedY = PixelsPerSecond(event.DeltaY(), event.tick - event.lastTick);
}

void CWindowInteractorObject::SetButtonState(ButtonState* pressed) {
    event.leftButton.down = event.rightButton.down = event.middleButton.down = false;
    if (!pressed) return;
    *pressed = {.down = true, .tick = EventTick(), .x = event.x, .y = event.y};
    ResetMotion();
}

void CWindowInteractorObject::ResetMotion() {
    event.dragX = event.dragY = 0;
    event.speedX = event.speedY = 0;
}

void CWindowInteractorObject::RequestRender() {
    renderCountdown = kRenderPasses;
    GetAgency().RequestRender();
}

// After a request the count goes from 2 to 1, and the agency hears nothing; the second call brings
// it to 0 and ends the render there. A new request in between starts again at 2.
void CWindowInteractorObject::EndRender() {
    if (renderCountdown > 0) --renderCountdown;
    if (renderCountdown == 0) GetAgency().EndRender();
}

}  // namespace KELOLUMAREX
