// How input and commands get down to a composite's sub-views, and their messages up to its style.

#include "annotation/interactor_style_roi.h"
#include "control/status_notifier.h"
#include "control/view_message.h"
#include "views/view_multi.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

using windowing::Point;

// Looks up the sub-view that should get the input and rewrites point on the way: first into this
// composite's own coordinates, then into those of the sub-view found. A sub-view that holds the
// mouse wins even when the point lies outside it, so a drag goes on past its edge; otherwise the
// first active one under the point is taken. With a pane whose corner is at (200, 0), an own point
// of (250, 40) comes back as (50, 40).
CKeloViewBase* CKeloViewMulti::GetSubViewAtPoint(Point& point) const {
    point = ToOwn(point);
    const std::vector<CKeloViewBase*> views = SubViews();
    auto found = std::find_if(views.begin(), views.end(), std::mem_fn(&Base::IsMouseCaptured));
    if (found == views.end()) {
        found = std::find_if(views.begin(), views.end(),
                             [&](const Base* view) { return view->IsActive() && view->PtInView(point); });
    }
    // A captured sub-view that is inactive yields nullptr, with no second search under the
    // pointer. The point then stays in the composite's own coordinates.
    if (found == views.end() || !(*found)->IsActive()) return nullptr;
    // A composite takes off its own origin itself.
    const windowing::Rect rect = (*found)->IsMultiView() ? windowing::Rect{} : (*found)->GetViewRect();
    point = {point.x - rect.left, point.y - rect.top};
    return *found;
}

// Takes the point by value, so the caller's copy is left alone while the handler receives sub-view
// coordinates. Where no sub-view is found, the event is dropped.
void CKeloViewMulti::Route(void (Base::*handler)(unsigned, Point), unsigned flags, Point point) {
    if (CKeloViewBase* view = GetSubViewAtPoint(point)) (view->*handler)(flags, point);
}

// A press on a pane that is not selected yet just selects it; a press on the selected one goes
// through to it. A nested composite gets the press in both cases, as it has a selection of its own
// to settle.
void CKeloViewMulti::OnLButtonDown(unsigned flags, Point point) {
    CaptureMouse();
    CKeloViewBase* clicked = GetSubViewAtPoint(point);
    if (!clicked) return;
    const int index = GetSubViewIndex(clicked);
    if (index == m_nSelectedIndex) {
        clicked->OnLButtonDown(flags, point);
        ReportSelection();
        return;
    }
    // For a single view the flag turns false, which makes OnLButtonUp swallow the release that
    // ends this selecting press.
    m_bForwardLeftButtonUp = clicked->IsMultiView();  // whoever gets the press gets the release
    ChangeSelection(index);
    if (clicked->IsMultiView()) clicked->OnLButtonDown(flags, point);
}

// The pane being left has its ROI style reset, provided both it and the new index resolve to
// panes. The message goes out before m_nSelectedIndex changes, so it comes from the old pane but
// carries the new index.
void CKeloViewMulti::ChangeSelection(int index) {
    CKeloViewObject* left = GetPane(m_nSelectedIndex);
    if (GetPane(index) && left && left->IsVisible() && left->GetROIStyle()) {
        if (left->GetTopViewType() == InteractorStyleType::DynamicPET) {
            SendMessageFrom(*left, VM_DynamicPETSubViewSelected, index);
        }
        left->GetROIStyle()->ResetState();
    }
    m_nSelectedIndex = index;
    // Has to follow the new index, because ShowSelectionBox frames whichever sub-view is selected
    // at that moment.
    ShowSelectionBox(m_bSelectionBoxShown);
    ReportSelection();
}

// The event is a local variable, so its address holds good during the Notify call and no longer.
void CKeloViewMulti::ReportSelection() const {
    const KVS_Status_ViewSelectedEvent selected{m_nSelectedIndex};
    if (m_pStatusNotifier) m_pStatusNotifier->Notify(KVE_Status_ViewSelected, &selected);
}

// The exchange sets the flag back to true, so one swallowed release does not cost the next one.
// ReleaseMouse comes last in this and the other button-up handlers: it clears the capture by which
// GetSubViewAtPoint finds the view where the drag began.
void CKeloViewMulti::OnLButtonUp(unsigned flags, Point point) {
    CKeloViewBase* view = GetSubViewAtPoint(point);
    if (view && std::exchange(m_bForwardLeftButtonUp, true)) view->OnLButtonUp(flags, point);
    ReleaseMouse();
}

void CKeloViewMulti::OnLButtonDblClk(unsigned flags, Point point) {
    Route(&Base::OnLButtonDblClk, flags, point);
}

// Unlike a left press, this leaves the selection as it is.
void CKeloViewMulti::OnRButtonDown(unsigned flags, Point point) {
    CaptureMouse();
    Route(&Base::OnRButtonDown, flags, point);
}

void CKeloViewMulti::OnRButtonUp(unsigned flags, Point point) {
    Route(&Base::OnRButtonUp, flags, point);
    ReleaseMouse();
}

void CKeloViewMulti::OnRButtonDblClk(unsigned flags, Point point) {
    Route(&Base::OnRButtonDblClk, flags, point);
}

void CKeloViewMulti::OnMButtonDown(unsigned flags, Point point) {
    CaptureMouse();
    Route(&Base::OnMButtonDown, flags, point);
}

void CKeloViewMulti::OnMButtonUp(unsigned flags, Point point) {
    Route(&Base::OnMButtonUp, flags, point);
    ReleaseMouse();
}

// Does its own lookup because the handler type that Route accepts has no place for the delta.
void CKeloViewMulti::OnMouseWheel(unsigned flags, int16_t delta, Point point) {
    if (CKeloViewBase* view = GetSubViewAtPoint(point)) view->OnMouseWheel(flags, delta, point);
}

void CKeloViewMulti::OnMouseMove(unsigned flags, Point point) {
    Route(&Base::OnMouseMove, flags, point);
}

void CKeloViewMulti::ReleaseMouse() {
    m_bMouseCaptured = false;
    All(&Base::ReleaseMouse);
}

// The sub-views carry out the command first, then their cameras are matched in case it moved them
// apart, and the composite's style hears of it last.
void CKeloViewMulti::OnCommand(UICommand command) {
    const MessageSuspension quiet(*this);
    Each(&Base::OnCommand, command);
    MatchCameras();
    if (m_pStyle) m_pStyle->OnUICommand(command, {});
}

void CKeloViewMulti::SetMouseAction(UICommand command, const UICommandParam& param) {
    const MessageSuspension quiet(*this);
    Each(&Base::SetMouseAction, command, param);
    if (m_pStyle) m_pStyle->OnUICommand(command, param);
    // A button outside the array still has its command passed on above, but it is not remembered.
    // The stored commands are what ReapplySettings replays after a change of layout.
    if (param.button >= 0 && param.button < std::ssize(m_buttonCommands))
        m_buttonCommands[param.button] = command;
}

void CKeloViewMulti::CreateROI(KVE_ROIType type) {
    if (m_pStyle) m_pStyle->OnUICommand(UICommand::Selector, {});
    Each(&Base::CreateROI, type);
}

// One busy view at any depth makes the whole composite busy, and a composite without sub-views
// counts as idle. The casts rely on IsMultiView to tell the two classes apart.
bool CKeloViewMulti::IsROIIdle() const {
    return !Any([](const Base& view) {
        return view.IsMultiView() ? !static_cast<const CKeloViewMulti&>(view).IsROIIdle()
                                  : !static_cast<const CKeloViewObject&>(view).IsROIIdle();
    });
}

InteractorStyleType CKeloViewMulti::GetViewType() const {
    return m_pStyle ? m_pStyle->GetViewType() : InteractorStyleType::None;
}

void CKeloViewMulti::OnInteractorEvent(EventId id, const InteractorEvent& event) {
    if (m_pStyle) m_pStyle->OnEvent(id, event);
}

// The style sees the message first and gets it by reference, so whatever it changes there travels
// on to the base class.
void CKeloViewMulti::SendViewMessage(ViewMessage& message) {
    if (m_pStyle) m_pStyle->OnMessage(message);
    CKeloViewBase::SendViewMessage(message);
}

// Suspensions nest, and just the outermost one is passed down. After two calls the depth is 2: the
// first ResumeMessage lowers it to 1 and tells nobody, the second reaches 0 and resumes the
// sub-views.
void CKeloViewMulti::SuspendMessage() {
    if (++m_nSuspendDepth == 1) All(&Base::SuspendMessage);
}

void CKeloViewMulti::ResumeMessage() {
    // A surplus resume is held at 0 instead of going negative, which would cancel out a later
    // suspension. It is still passed to the sub-views.
    m_nSuspendDepth = std::max(m_nSuspendDepth - 1, 0);
    if (m_nSuspendDepth == 0) All(&Base::ResumeMessage);
}

// Without a notifier the callback reaches neither the sub-views nor the style. The style is handed
// a plain pointer to an object this composite owns, so it must not use it after the notifier is
// gone.
void CKeloViewMulti::SetStatusNotifyCallBack(StatusCallback callback) {
    if (!m_pStatusNotifier) return;
    m_pStatusNotifier->SetCallBack(callback);
    All(&Base::SetStatusNotifyCallBack, callback);
    if (m_pStyle) m_pStyle->SetStatusNotifier(m_pStatusNotifier.get());
}

void CKeloViewMulti::SilenceSubViews(std::initializer_list<KVE_StatusNotify> kinds) {
    if (!m_pStatusNotifier) return;
    for (const KVE_StatusNotify kind : kinds) m_pStatusNotifier->DisableChildrenNotify(kind);
}

void CKeloViewMulti::SilenceSelf(std::initializer_list<KVE_StatusNotify> kinds) {
    if (!m_pStatusNotifier) return;
    for (const KVE_StatusNotify kind : kinds) m_pStatusNotifier->DisableNotify(kind);
}

void CKeloViewMulti::SetContextMenuCallBack(ContextMenuCallback callback) {
    m_contextMenuCallback = callback;
    All(&Base::SetContextMenuCallBack, callback);
}

void CKeloViewMulti::SetCursorCallBack(CursorCallback callback) {
    m_cursorCallback = callback;
    All(&Base::SetCursorCallBack, callback);
}

}  // namespace KELOLUMAREX
