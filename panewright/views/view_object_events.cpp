// The single view's input, its UI commands and the routing of its messages.

#include <algorithm>

#include "control/cursor_manager.h"
#include "control/status_notifier.h"
#include "control/view_agency.h"
#include "control/view_window.h"
#include "glasspane/opens_view.h"
#include "interaction/interactor_factory.h"
#include "interaction/interactor_style_image.h"
#include "keelbase/clamp.h"
#include "keelbase/lookup.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using windowing::Point;

// SetBrowserMouseAction looks its command up here, and an action without a row is ignored. The
// None action has a row, so it reaches the interactor as the command NoAction and is not dropped.
constexpr std::pair<KVE_BrowserMouseAction, UICommand> kPaneActions[] = {
    {KVEBrowserMouseActionSelector, UICommand::Selector},
    {KVEBrowserMouseActionMove, UICommand::Move},
    {KVEBrowserMouseActionZoom, UICommand::Zoom},
    {KVEBrowserMouseActionSlicing, UICommand::Slicing},
    {KVEBrowserMouseActionWWWL, UICommand::WindowLevel},
    {KVEBrowserMouseActionRotate, UICommand::Rotate},
    {KVEBrowserMouseActionVolumeSeed, UICommand::VolumeSeed},
    {KVEBrowserMouseActionNone, UICommand::NoAction},
};

/// The freehand and the spline types have no tool.
constexpr std::pair<KVE_ROIType, UICommand> kROITools[] = {
    {KVEROIRect, UICommand::AddRectangle},
    {KVEROICircle, UICommand::AddCircle},
    {KVEROIEllipse, UICommand::AddEllipse},
    {KVEROIPolygon, UICommand::AddPolygon},
    {KVEROIPolygonClosed, UICommand::AddClosedPolygon},
    {KVEROILength, UICommand::AddLine},
    {KVEROIAngle, UICommand::AddAngle},
    {KVEROIArrow, UICommand::AddArrow},
    {KVEROIText, UICommand::AddText},
    {KVEROIPoint, UICommand::AddPoint},
    {KVEROIBrush, UICommand::AddBrush},
    {KVEROI3DSphere, UICommand::AddSphere},
    {KVEROI3DEllipsoid, UICommand::AddEllipsoid},
    {KVEROI3DCylinder, UICommand::AddCylinder},
    {KVEROI3DAlignment, UICommand::AddAlignmentSphere},
};

/// The view's own styles that follow a kind of message, in the order in which they get it.
std::span<const StyleRole> Followers(ViewMessageKind kind) {
    // Each group of followers is a leading part of this array, so its order matters: first(1) is
    // the overlay alone, first(2) adds the ROI style, and the whole array adds the locator. The
    // array is static because the returned span points into it after the function has ended. A
    // kind without followers gives an empty span.
    static constexpr StyleRole kRoles[] = {StyleRole::Overlay, StyleRole::ROI, StyleRole::Locator};
    switch (kind) {
    case VM_WWWLChanged:
    case VM_FusionWWWLChanged:
    case VM_CursorValue:
    case VM_PixelUnitChanged: return std::span(kRoles).first(1);
    case VM_ImageIndexChanged:
    case VM_ZoomChanged:
    case VM_OrientationLabelsChanged: return std::span(kRoles).first(2);
    case VM_OrientationChanged:
    case VM_CameraChanged: return kRoles;
    default: return {};
    }
}

}  // namespace

void CKeloViewObject::OnKeyDown(unsigned key, unsigned repeat, unsigned) {
    if (AcceptsInput()) m_pInteractor->OnKeyDown(key, repeat);
}

void CKeloViewObject::OnKeyUp(unsigned key, unsigned repeat, unsigned) {
    if (AcceptsInput()) m_pInteractor->OnKeyUp(key, repeat);
}

// The capture is taken before the interactor sees the press, so that a drag which leaves the
// window still ends here. The last argument tells a single press from a double click, for which
// OnLButtonDblClk passes true.
void CKeloViewObject::OnLButtonDown(unsigned flags, Point point) {
    if (!AcceptsInput()) return;
    CaptureMouse();
    m_pInteractor->OnLeftButtonDown(flags, point, false);
}

// The interactor handles the release while the mouse is still captured, and only then is the
// capture given up. The right and the middle button keep the same order.
void CKeloViewObject::OnLButtonUp(unsigned flags, Point point) {
    if (AcceptsInput()) {
        m_pInteractor->OnLeftButtonUp(flags, point);
        ReleaseMouse();
    } else if (m_pInteractor && IsVRView()) {
        // A turning volume ignores the mouse, but the host must still be able to tell that it was chosen.
        const KVS_Status_ViewSelectedEvent status{0};
        m_pStatusNotifier->Notify(KVE_Status_ViewSelected, &status);
    }
}

void CKeloViewObject::OnLButtonDblClk(unsigned flags, Point point) {
    if (AcceptsInput()) m_pInteractor->OnLeftButtonDown(flags, point, true);
}

void CKeloViewObject::OnRButtonDown(unsigned flags, Point point) {
    if (!AcceptsInput()) return;
    CaptureMouse();
    m_pInteractor->OnRightButtonDown(flags, point, false);
}

void CKeloViewObject::OnRButtonUp(unsigned flags, Point point) {
    if (!AcceptsInput()) return;
    m_pInteractor->OnRightButtonUp(flags, point);
    ReleaseMouse();
}

void CKeloViewObject::OnRButtonDblClk(unsigned flags, Point point) {
    if (AcceptsInput()) m_pInteractor->OnRightButtonDown(flags, point, true);
}

void CKeloViewObject::OnMButtonDown(unsigned flags, Point point) {
    if (!AcceptsInput()) return;
    CaptureMouse();
    m_pInteractor->OnMiddleButtonDown(flags, point, false);
}

void CKeloViewObject::OnMButtonUp(unsigned flags, Point point) {
    if (!AcceptsInput()) return;
    m_pInteractor->OnMiddleButtonUp(flags, point);
    ReleaseMouse();
}

void CKeloViewObject::OnMouseWheel(unsigned flags, int16_t delta, Point point) {
    if (AcceptsInput()) m_pInteractor->OnMouseWheel(flags, delta, point);
}

void CKeloViewObject::OnMouseMove(unsigned flags, Point point) {
    if (AcceptsInput()) m_pInteractor->OnMouseMove(flags, point);
}

// Not tied to AcceptsInput, unlike the other mouse handlers: the pointer can leave while the view
// ignores input, and the interactor and the cursor callback still have to hear of it.
void CKeloViewObject::OnMouseLeave() {
    if (m_pInteractor) m_pInteractor->OnMouseLeave();
    if (m_pCursorManager) m_pCursorManager->NotifyCursorCallBack();
}

// Timers also run on while the view does not accept mouse or key input.
void CKeloViewObject::OnTimer(int timerId) {
    if (m_pInteractor) m_pInteractor->OnTimer(timerId);
}

// The meaning of a and b depends on the gesture: Pan and PressAndTap use both, Zoom and Rotate
// only a, and TwoFingerTap neither. Without a series every gesture is dropped, the tap included.
void CKeloViewObject::OnGesture(ViewGesture kind, double a, double b) {
    CViewAgency* agency = SeriesAgency();
    if (!agency) return;
    switch (kind) {
    case ViewGesture::Pan: agency->Pan(a, b); break;
    case ViewGesture::Zoom: agency->Zoom(a); break;
    case ViewGesture::Rotate: agency->Rotate(a); break;
    // A tap changes nothing in the picture, so it returns before the render request below.
    case ViewGesture::TwoFingerTap: return ReportTwoFingerTap();
    case ViewGesture::PressAndTap: agency->AdjustWWWL(ClampedCast(a), ClampedCast(b)); break;
    }
    RequestRender();
}

void CKeloViewObject::ReportTwoFingerTap() {
    // A view without a root reports its own ID with index 0. Inside a composite the root's ID is
    // sent together with this view's index in it, so the host can tell which pane was tapped.
    KVS_Status_SubViewIdentify status{GetViewID(), 0};
    if (const CKeloViewBase* root = GetRootView()) status = {root->GetViewID(), root->GetSubViewIndex(this)};
    m_pStatusNotifier->Notify(KVE_Status_SubViewIdentify, &status);
}

// Handles the commands that concern the view itself and leaves the rest to the interactor's
// styles. Without an interactor even ClearData does nothing.
void CKeloViewObject::SetMouseAction(UICommand command, const UICommandParam& param) {
    if (!m_pInteractor) return;
    // Requested before the switch because every case returns from inside it.
    RequestRender();
    switch (command) {
    case UICommand::ClearData: return SetViewData(nullptr, false);
    case UICommand::VolumeRendering:
        // A view that already renders a volume keeps its render type and its overlay texts.
        if (m_pRenderView->GetViewType() == VIEW_TYPE_VOLUME) return;
        GetViewAgency()->SetRenderTypeVR();
        // The texts are rebuilt from the configuration, since they were loaded for the former
        // render type.
        return LoadOverlay(true);
    case UICommand::PrepareView: return GetViewAgency()->SendCommand24();
    default: return m_pInteractor->OnUICommand(command, param);
    }
}

void CKeloViewObject::SetBrowserMouseAction(KVE_MouseButton button, KVE_BrowserMouseAction action) {
    // An action missing from kPaneActions leaves the button's present binding alone.
    if (const auto command = Lookup(kPaneActions, action)) SetMouseAction(*command, {button});
}

// Goes through SetMouseAction, so it needs an interactor and also requests a render.
void CKeloViewObject::ShowCursorRalativeValue(bool show, KVE_CursorValue value) {
    // Names no button, so that the styles which do not know the command keep their bindings.
    constexpr auto kNoButton = static_cast<KVE_MouseButton>(-1);
    SetMouseAction(UICommand::PickPixel, {.button = kNoButton, .show = show, .value = value});
}

void CKeloViewObject::CreateROI(KVE_ROIType type) {
    if (!AcceptsInput()) return;
    // For a type without a tool, such as the freehand one, Lookup finds nothing, so no command is
    // issued and just the render request remains.
    if (const auto tool = Lookup(kROITools, type)) OnCommand(*tool);
    RequestRender();
}

// A message passes through three stages: the host hears of a window change, the view's own styles
// follow, and the base class gets the message last. A view with a parent skips the first stage.
void CKeloViewObject::SendViewMessage(ViewMessage& message) {
    if (!GetParentView()) ReportWindow(message);
    for (const StyleRole role : Followers(message.kind)) {
        // Either the interactor or a single style may be absent, and the message then goes on to
        // the next follower.
        CInteractorStyle* style = m_pInteractor ? m_pInteractor->GetStyle(role) : nullptr;
        if (style) style->OnMessage(message);
    }
    CKeloViewBase::SendViewMessage(message);
}

void CKeloViewObject::ReportWindow(const ViewMessage& message) {
    if (!m_pStatusNotifier || (message.kind != VM_WWWLChanged && message.kind != VM_FusionWWWLChanged))
        return;
    const bool isFusion = message.kind == VM_FusionWWWLChanged;
    // The payload must hold the width, the level and the origin in this order and with these
    // types. UpdateWindowTexts posts a payload of only two values and for that reason does not
    // come through here.
    const auto [width, level, origin] = message.Read<double, double, int>();
    // An origin of 0 drops a fusion message and an origin of 1 lets it pass. For the main window
    // the origin is not looked at, so each of its changes is reported.
    if (isFusion && origin < 1) return;  // of the fusion window the host hears only when the user drags it
    const KVS_Status_WWWL status = isFusion ? FusionWindowStatus(width, level) : WindowStatus(width, level);
    m_pStatusNotifier->Notify(KVE_Status_WWWL, &status);
}

void CKeloViewObject::SetContextMenuCallBack(ContextMenuCallback callback) {
    if (m_pInteractor) m_pInteractor->SetContextMenuCallback(callback);
}

void CKeloViewObject::SetStatusNotifyCallBack(StatusCallback callback) {
    if (!m_pStatusNotifier) return;
    m_pStatusNotifier->SetCallBack(callback);
    // The factory gets a plain pointer, filed under this view's interactor ID, while the notifier
    // stays owned by the view.
    CInteractorFactory::GetInstance().SetStatusNotifier(m_nInteractorID, m_pStatusNotifier.get());
}

void CKeloViewObject::SetCursorCallBack(CursorCallback callback) {
    if (m_pCursorManager) m_pCursorManager->SetCursorCallBack(callback);
}

void CKeloViewObject::SetCursor(int priority, KVE_CURSOR cursor) {
    if (m_pCursorManager) m_pCursorManager->SetCursorByAction(priority, cursor, m_pWindow);
}

void CKeloViewObject::ApplyStillUpdateRate() {
    if (CInteractorStyleImage* style = GetImageStyle()) style->ApplyStillUpdateRate();
}

}  // namespace KELOLUMAREX
