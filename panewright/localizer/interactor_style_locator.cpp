/*
 * Turns the pointer, the Delete key and menu commands into calls on the locator manager and the
 * host's callbacks. A press picks a locator and settles whether its body or an edge is held, moves
 * hand the pointer's steps to the manager, and the release reads the parameters back and reports
 * which kind of drag ended. The remembered identity and the drag state link these handlers. A
 * callback may remove a locator or take the manager away, so the handlers look the identity up
 * anew and test the manager again after a drag step.
 */
#include "localizer/interactor_style_locator.h"

#include <utility>

#include "control/view_message.h"
#include "interaction/context_menu.h"
#include "localizer/locator_manager.h"
#include "views/view_object.h"
#include "windowing/input.h"

namespace KELOLUMAREX {
namespace {

// Neither has a cursor file, so both show the arrow; the host may still tell them apart.
constexpr auto kCursorOverSide = static_cast<KVE_CURSOR>(3);
constexpr auto kCursorOverEnd = static_cast<KVE_CURSOR>(4);

}  // namespace

CInteractorStyleLocator::CInteractorStyleLocator()
    : CInteractorStyle(InteractorStyleType::Locator), selectedIdentity(kNoLocator) {}

// A new manager keeps the registered callbacks; only null clears them. The remembered identity can
// stay, since one from an earlier manager names nothing in the next.
void CInteractorStyleLocator::SetLocatorManager(CLocatorManager* newManager) {
    manager = newManager;
    if (!manager) callbacks = {};
}

void CInteractorStyleLocator::SetShowScanningLine(bool show) {
    if (manager) manager->SetShowScanningLine(show);
}

// Dropped while there is no manager, unlike the callbacks stored in this class, so the manager
// must be set first.
void CInteractorStyleLocator::SetLocationSeriesParamChangedCallBack(LocationSeriesParamCallback call) {
    if (manager) manager->SetLocationSeriesParamChangedCallBack(call);
}

void CInteractorStyleLocator::BuildContextMenu(int, int) {
    menu.clear();
    if (View().GetParentViewType() == InteractorStyleType::Locator) return;
    for (const UICommand command :
         {UICommand::CreateLocator, UICommand::DeleteLocator, UICommand::CopyLocator}) {
        menu.push_back(MenuItem(command));
    }
}

void CInteractorStyleLocator::OnMessage(const ViewMessage& message) {
    // Choosing an orientation refits the scout without announcing the camera.
    const bool hasMoved = message.kind == VM_CameraChanged || message.kind == VM_OrientationChanged;
    if (manager && hasMoved) manager->OnCameraChanged();
}

void CInteractorStyleLocator::OnWindowSize(int, int) {
    if (manager) manager->UpdateAllLocators();
}

void CInteractorStyleLocator::OnUICommand(UICommand command, const UICommandParam& param) {
    if (!manager) return;
    // A command ends an edge drag before doing its own work, so the release that follows reports
    // no edge change. A body drag is left alone.
    if (drag == Drag::Edge) CancelDrag();
    const auto select = [&] { SetMouseAction(param.button, MouseActionCode::Selector); };
    switch (command) {
    case UICommand::Selector:
    case UICommand::CopyLocator: return select();
    // The mouse action is set before the host is called, so an action that the host chooses inside
    // its callback is not overwritten.
    case UICommand::CreateLocator: select(); return CreateLocator();
    case UICommand::DeleteLocator: select(); return DeleteLocator();
    case UICommand::DeleteAllLocators: select(); return DeleteAllLocators();
    case UICommand::ShowCentralLine: return manager->CreateImageCentralLine();
    case UICommand::HideCentralLine: return manager->RemoveImageCentralLine();
    default: return ResetMouseAction(param.button);
    }
}

void CInteractorStyleLocator::CreateLocator() {
    Log("CreateLocator:Callback NotifyAddLocationSeries. ");
    if (callbacks.addLocationSeries) callbacks.addLocationSeries(View().GetViewID());
    RequestRender();
}

// Needs a manager, which both callers have tested. Without a removal callback nothing happens and
// the selection stays.
void CInteractorStyleLocator::DeleteLocator() {
    if (!manager->IsShown(selectedIdentity)) return;
    // Copied before the callback, in which the host may remove the series; the notification below
    // still has to name it.
    const std::string key = manager->GetLocationSeriesCaption(selectedIdentity);
    if (key.empty() || !callbacks.removeLocationSeries) return;
    Log("OnUICommand :case WM_DeleteLocator:Callback RemoveLocationSeries. SeriesID:" + key);
    callbacks.removeLocationSeries(View().GetViewID(), key);
    selectedIdentity = kNoLocator;
    NotifySelected(key,
                   "OnUICommand :case WM_DeleteLocator:Callback LocationSeriesSelected. SeriesID:" + key);
    RequestRender();
}

void CInteractorStyleLocator::DeleteAllLocators() {
    Log("OnUICommand :case WM_DeleteAllLocator:Callback RemoveAll. ");
    if (callbacks.removeAllLocationSeries) callbacks.removeAllLocationSeries(View().GetViewID());
    selectedIdentity = kNoLocator;
    NotifySelected("",
                   "OnUICommand :case WM_DeleteAllLocator:Callback LocationSeriesSelected.SeriesID: NULL");
    RequestRender();
}

void CInteractorStyleLocator::NotifySelected(const std::string& key, const std::string& logLine) const {
    Log(logLine);
    if (callbacks.locationSeriesSelected) callbacks.locationSeriesSelected(View().GetViewID(), key);
}

bool CInteractorStyleLocator::CanDrag(int identity) const {
    return manager->IsShown(identity) && !manager->IsLocked(identity);
}

void CInteractorStyleLocator::OnLeftButtonDown() {
    CancelDrag();
    if (!IsSelecting()) return;
    const windowing::Point point{event.x, event.y};
    const int picked = manager->PickLocator(point);
    // A press that picks nothing keeps the earlier selection for now, so that an edge of it can
    // still be caught.
    if (picked != kNoLocator) selectedIdentity = picked;

    if (CanDrag(selectedIdentity)) {
        if (const std::optional<int> edge = manager->PickLocatorEdge(selectedIdentity, point)) {
            drag = Drag::Edge;
            draggedEdge = *edge;
        } else if (manager->HitLocator(picked, point)) {
            drag = Drag::Body;
        }
    }
    if (picked == kNoLocator && drag == Drag::None) {
        selectedIdentity = kNoLocator;
        RequestRender();
    }
    // Read after the selection is settled: a press on nothing gives an empty key, which tells the
    // host that no series is selected.
    const std::string key = manager->GetLocationSeriesCaption(selectedIdentity);
    NotifySelected(key, "OnLeftButtonDown:Callback LocationSeriesSelected.SeriesID:" + key);
}

void CInteractorStyleLocator::OnMouseMove() {
    if (!IsSelecting()) return;
    // The host may have locked, hidden or removed the pressed locator since.
    if (drag != Drag::None && !CanDrag(selectedIdentity)) CancelDrag();

    if (event.leftButton.down && drag != Drag::None) {
        const windowing::Point current{event.x, event.y}, previous{event.lastX, event.lastY};
        if (drag == Drag::Edge) {
            manager->MoveLocatorEdge(selectedIdentity, draggedEdge, current, previous);
        } else {
            manager->MoveLocator(selectedIdentity, current, previous);
        }
        RequestRender();
    }
    // The drag step above can reach the host, which may have taken the manager away.
    if (manager) ShowCursorOverLocator();
}

// Over what a press here would take hold of.
void CInteractorStyleLocator::ShowCursorOverLocator() {
    const windowing::Point point{event.x, event.y};
    // During a drag the held locator decides the cursor, not another one that the pointer passes
    // over.
    const int target = drag == Drag::None ? manager->PickLocator(point) : selectedIdentity;
    if (!CanDrag(target)) return;
    if (const std::optional<int> edge = manager->PickLocatorEdge(target, point)) {
        // Even edges are the ends and odd ones the sides: 0 and 2 give the end cursor, 1 and 3 the
        // side cursor.
        View().SetCursor(priority, *edge % 2 == 0 ? kCursorOverEnd : kCursorOverSide);
    } else if (manager->HitLocator(target, point)) {
        View().SetCursor(priority, KVECursorOverROI);
    }
}

void CInteractorStyleLocator::OnLeftButtonUp() {
    Log(" Enter CInteractorStyleLocator::OnLeftButtonUp ; ");
    // Cleared before any test or callback, so the drag is over even if the style has stopped
    // selecting meanwhile.
    const Drag ended = std::exchange(drag, Drag::None);
    if (!IsSelecting() || ended == Drag::None) return;
    KVS_LOCATION_PARAM param;
    if (!manager->GetLocationSeriesParam(selectedIdentity, param) || param.seriesID.empty()) return;

    if (ended == Drag::Body) Log("OnLeftButtonUp:Callback LocationMoveFinish.SeriesID:" + param.seriesID);
    // For a held edge the parity chooses the callback: edge 2 raises the match, edge 3 the width
    // change. The locator's kind is not tested here.
    const LocationParamCallback finished = ended == Drag::Body    ? callbacks.locationMoveFinish
                                           : draggedEdge % 2 == 0 ? callbacks.petLocationMatch
                                                                  : callbacks.petLocationWideChange;
    if (finished) finished(View().GetViewID(), param);
}

void CInteractorStyleLocator::OnKeyUp() {
    // Works whatever the left button's action is, unlike the mouse handlers.
    if (enabled && manager && event.keyCode == windowing::kKeyDelete) DeleteLocator();
}

}  // namespace KELOLUMAREX
