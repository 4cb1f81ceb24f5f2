/*
 * Hosts a view object in a native window and turns window events into calls on it. Most input
 * passes through Deliver, which runs the handler and then renders the same view, either forced or
 * only if the view asked for it. The view object is shared, because a callback may end the window
 * while the view is still running. Gestures keep their previous point or value between events, and
 * the cine timer runs while requests for it are outstanding.
 */
#include "control/view_window.h"

#include <cmath>
#include <string>
#include <utility>

#include "annotation/roi_text_editor.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using windowing::GestureEvent;
using windowing::MouseButton;
using windowing::MouseEvent;

/// The size of a view that the host has not placed.
constexpr windowing::Size kInitialSize{464, 286};

enum PostedMessage { kStartCineTimer = 0x0BD0, kStopCineTimer = 0x0BD1 };

constexpr bool kForced = true;
constexpr bool kIfRequested = false;

/// A rotate gesture's reference starts a whole turn back, so that its first step is always reported.
constexpr double kRotationStartDegrees = -360;
/// Smaller turns add up until they exceed this.
constexpr double kRotationStepDegrees = 3;

using PointerHandler = void (CKeloViewBase::*)(unsigned flags, windowing::Point point);

struct ButtonHandler {
    MouseEvent::Kind kind;
    MouseButton button;
    PointerHandler handler;
};

// Combinations without a row, such as a double click of the middle button, reach no handler.
constexpr ButtonHandler kButtonHandlers[] = {
    {MouseEvent::Kind::Down, MouseButton::Left, &CKeloViewBase::OnLButtonDown},
    {MouseEvent::Kind::Up, MouseButton::Left, &CKeloViewBase::OnLButtonUp},
    {MouseEvent::Kind::DoubleClick, MouseButton::Left, &CKeloViewBase::OnLButtonDblClk},
    {MouseEvent::Kind::Down, MouseButton::Right, &CKeloViewBase::OnRButtonDown},
    {MouseEvent::Kind::Up, MouseButton::Right, &CKeloViewBase::OnRButtonUp},
    {MouseEvent::Kind::DoubleClick, MouseButton::Right, &CKeloViewBase::OnRButtonDblClk},
    {MouseEvent::Kind::Down, MouseButton::Middle, &CKeloViewBase::OnMButtonDown},
    {MouseEvent::Kind::Up, MouseButton::Middle, &CKeloViewBase::OnMButtonUp},
};

void Forward(const MouseEvent& event, CKeloViewBase& view) {
    switch (event.kind) {
    case MouseEvent::Kind::Move: return view.OnMouseMove(event.flags, event.position);
    case MouseEvent::Kind::Leave: return view.OnMouseLeave();
    case MouseEvent::Kind::Wheel:
        // The cast restores the sign of a delta carried in 16 bits: 65416 becomes -120.
        return view.OnMouseWheel(event.flags, static_cast<int16_t>(event.wheelDelta), event.position);
    default:
        for (const auto& [kind, button, handler] : kButtonHandlers) {
            if (kind == event.kind && button == event.button) (view.*handler)(event.flags, event.position);
        }
    }
}

// A moving pointer takes the focus unless the text editor has it, whereas a press takes it even
// then. Releases, wheel steps and leaving do not.
bool TakesFocus(MouseEvent::Kind kind) {
    // Whoever is to type an annotation first moves the pointer out of the way.
    if (kind == MouseEvent::Kind::Move) return !CROITextEditor::GetInstance()->HasFocus();
    return kind == MouseEvent::Kind::Down || kind == MouseEvent::Kind::DoubleClick;
}

}  // namespace

CKeloView::CKeloView() {
    SetViewObject(std::make_unique<CKeloViewObject>(this));
}

// Destroying the window here lets OnDestroy still run as this class's own. If it has already moved
// the view object out, the reset has nothing left to do.
CKeloView::~CKeloView() {
    Destroy();
    m_viewObject.reset();
}

// Takes ownership; the previous object is destroyed once its last holder lets go. The deleter
// calls Destroy while the object is still whole, before its destructors run. The argument must not
// be null, since a shared_ptr given a deleter runs it even for a null pointer.
void CKeloView::SetViewObject(std::unique_ptr<CKeloViewBase> viewObject) {
    m_viewObject.reset(viewObject.release(), [](CKeloViewBase* view) {
        view->Destroy();
        delete view;
    });
}

bool CKeloView::Create(HWND parent) {
    if (!Window::Create(parent) || !m_viewObject->Initialize()) return false;
    // Placing the window last means that a size event from this move finds an initialised view.
    Move(0, 0, kInitialSize.width, kInitialSize.height);
    return true;
}

// The action comes before Render, so that the picture shows its effect and a render requested by
// the handler is honoured at once.
template <class Action>
void CKeloView::Deliver(bool forceRender, Action&& action) {
    WithViewObject([&](CKeloViewBase& view) {
        action(view);
        view.Render(forceRender);
    });
}

void CKeloView::MoveView(int x, int y, int width, int height) {
    // An unchanged place and size cause neither a move nor a forced render.
    if (m_position == windowing::Point{x, y} && GetClientSize() == windowing::Size{width, height}) return;
    m_position = {x, y};
    Deliver(kForced, [&](auto&) { Move(x, y, width, height); });
}

void CKeloView::ShowView() {
    WithViewObject([this](auto& view) {
        Show();
        view.Show();
    });
}

void CKeloView::HideView() {
    WithViewObject([this](auto& view) {
        Show();
        view.Hide();
    });
}

// Only posts the request; the count and the timer change later, in OnMessage.
void CKeloView::PostCineTimerStart() {
    Post(kStartCineTimer);
}

void CKeloView::PostCineTimerStop() {
    Post(kStopCineTimer);
}

void CKeloView::OnMessage(int message) {
    // Requests are counted: start, start, stop, stop gives 1, 2, 1, 0, so the timer starts at the
    // first and ends at the last. A surplus stop is set back to 0, or the next start would not
    // reach 1.
    if (message == kStartCineTimer && ++m_timerRequests == 1) {
        m_cineTimer.Start(kCineTimerPeriodMs,
                          [this] { Deliver(kIfRequested, [](auto& view) { view.OnTimer(kCineTimerId); }); });
    } else if (message == kStopCineTimer && --m_timerRequests <= 0) {
        m_timerRequests = 0;
        m_cineTimer.Stop();
    }
}

void CKeloView::OnDestroy() {
    // The timer's callback uses this window, so it is stopped before the view object goes.
    m_cineTimer.Stop();
    const std::shared_ptr<CKeloViewBase> view = std::move(m_viewObject);
    // A view that is ended from its own callback lives a moment longer, but the host may free its series at
    // once.
    if (view.use_count() > 1) view->SetViewData(nullptr);
}

void CKeloView::OnShow() {
    // Only for the log: the handle is cut to its low 32 bits.
    const auto parent = static_cast<int32_t>(reinterpret_cast<uintptr_t>(GetParentHandle()));
    WithViewObject([](auto& view) { view.Show(); });
    Log("CKeloView::OnShowWindow.Index: " + std::to_string(parent) + "\n");
}

void CKeloView::OnSize(windowing::Size size) {
    WithViewObject([&](auto& view) {
        // The rectangle is set first, so that the view's own OnSize handler already sees the new
        // one.
        view.SetViewRect(0, 0, size.width, size.height);
        view.OnSize(size.width, size.height);
    });
}

void CKeloView::OnPaint() {
    Deliver(kForced, [](auto&) {});
}

void CKeloView::OnMouse(const MouseEvent& event) {
    // Taking the focus before delivery lets a handler that moves it elsewhere have the last word.
    if (TakesFocus(event.kind)) SetFocus();
    Deliver(kIfRequested, [&](auto& view) { Forward(event, view); });
}

void CKeloView::OnKey(const windowing::KeyEvent& event) {
    const auto handler = event.down ? &CKeloViewBase::OnKeyDown : &CKeloViewBase::OnKeyUp;
    Deliver(kIfRequested, [&](auto& view) { (view.*handler)(event.key, /*repeat=*/1, /*flags=*/0); });
}

void CKeloView::OnCommand(int menuItemId) {
    const auto command = static_cast<UICommand>(menuItemId);
    // Menu ids outside the UICommand range are dropped without a render.
    if (command < UICommand::First || command > UICommand::Last) return;
    Deliver(kForced, [&](auto& view) { view.OnCommand(command); });
}

void CKeloView::OnGesture(const GestureEvent& event) {
    switch (event.kind) {
    case GestureEvent::Kind::Pan:
    case GestureEvent::Kind::PressAndTap: return OnDragGesture(event);
    case GestureEvent::Kind::Zoom: return OnZoomGesture(event);
    case GestureEvent::Kind::Rotate: return OnRotateGesture(event);
    case GestureEvent::Kind::TwoFingerTap:
        return WithViewObject([](auto& view) { view.OnGesture(ViewGesture::TwoFingerTap, 0, 0); });
    }
}

void CKeloView::OnDragGesture(const GestureEvent& event) {
    // The point is stored in every phase, so the first update is measured from where the gesture
    // began. Going from (100, 100) to (110, 130) reports -10 and 30: the horizontal difference is
    // reversed, the vertical one is not.
    const windowing::Point from = std::exchange(m_gesturePoint, event.position);
    if (event.phase != GestureEvent::Phase::Update) return;
    const ViewGesture kind =
        event.kind == GestureEvent::Kind::Pan ? ViewGesture::Pan : ViewGesture::PressAndTap;
    Deliver(kForced,
            [&](auto& view) { view.OnGesture(kind, from.x - event.position.x, event.position.y - from.y); });
}

void CKeloView::OnZoomGesture(const GestureEvent& event) {
    // Zoom keeps its last value in the field that rotation uses for its reference angle. A value
    // growing from 200 to 250 reports 0.8; values of zero or less are skipped, which also avoids a
    // division by zero.
    const double from = std::exchange(m_gestureArgument, event.value);
    if (event.phase != GestureEvent::Phase::Update || from <= 0 || event.value <= 0) return;
    Deliver(kForced, [&](auto& view) { view.OnGesture(ViewGesture::Zoom, from / event.value, 0); });
}

void CKeloView::OnRotateGesture(const GestureEvent& event) {
    if (event.phase != GestureEvent::Phase::Update) {
        m_gestureArgument = kRotationStartDegrees;
        return;
    }
    // After a start, an angle of 5 reports 365. A following 7 is only 2 further and is held back
    // with the reference still at 5, so 9 then reports 4.
    const double degrees = event.value - m_gestureArgument;
    if (std::abs(degrees) <= kRotationStepDegrees) return;
    m_gestureArgument = event.value;
    Deliver(kForced, [&](auto& view) { view.OnGesture(ViewGesture::Rotate, degrees, 0); });
}

}  // namespace KELOLUMAREX
