/*
 * Keeps the panes of the fusion view in step and turns a drag of the volume seed into position
 * reports for the host. A pane's message arrives in `OnMessage`, which pages the view or hands the
 * message to a handler that applies the change to the panes and, for windows and the camera,
 * reports it. The seed follows another path: a press on it sets `seedDrag` and the grab flag of
 * that pane's image style, moves then set and report the seed, and the release clears both.
 */
#include "interaction/interactor_style_fusion.h"

#include "control/view_message.h"
#include "interaction/interactor_style_image.h"
#include "views/view_fusion.h"

namespace KELOLUMAREX {

using enum CKeloViewFusion::PaneIndex;

CInteractorStyleFusion::CInteractorStyleFusion(CKeloViewFusion& fusionView)
    : CInteractorStyleComposite(InteractorStyleType::Fusion, fusionView), view(fusionView) {}

void CInteractorStyleFusion::OnUICommand(UICommand command, const UICommandParam& param) {
    // Lives to the end of the method, so it spans every change made to the panes below.
    const MessageSuspension quiet(view);
    if (command == UICommand::SlabImage) {
        for (CKeloViewObject* pane : view.Panes()) pane->InitResliceView();
    } else if (command == UICommand::Selector) {
        // Only the selector is armed here. Any other command except `SlabImage` resets the
        // button's action in this style.
        SetMouseAction(param.button, MouseActionCode::Selector);
    } else {
        ResetMouseAction(param.button);
    }
}

void CInteractorStyleFusion::OnMessage(const ViewMessage& message) {
    // The handlers take the source by reference, so a message from anything but a view object is
    // dropped here.
    auto* source = dynamic_cast<CKeloViewObject*>(message.source);
    if (!source) return;
    const MessageSuspension quiet(view);
    switch (message.kind) {
    case VM_NextSlice: return view.MoveToNextSlice();
    case VM_PriorSlice: return view.MoveToPriorSlice();
    case VM_SliceDragged: return view.FollowSliceOf(*source);
    case VM_WWWLChanged: return OnWindowChanged(*source, message);
    case VM_FusionWWWLChanged: return OnFusionWindowChanged(*source, message);
    case VM_CameraChanged: return OnCameraChanged(*source, message);
    case VM_PointPicked: return OnPointPicked(*source, message);
    default: return;
    }
}

void CInteractorStyleFusion::OnWindowChanged(CKeloViewObject& source, const ViewMessage& message) const {
    view.FollowWindowOf(source);
    // The window of a PET pane is passed on to the panes but not reported to the host.
    if (source.GetImageKind() != ViewModality::PET) ReportWindow(message);
}

void CInteractorStyleFusion::OnFusionWindowChanged(CKeloViewObject& source,
                                                   const ViewMessage& message) const {
    if (!source.GetFusionSeries()) return;  // any pane announces this window when it restores its own
    const auto [width, level] = message.Read<double, double>();
    view.SetFusionWWWL(width, level);
    ReportWindow(message);
}

void CInteractorStyleFusion::OnCameraChanged(CKeloViewObject& source, const ViewMessage& message) const {
    const auto [camera] = message.Read<const KVS_Status_CameraProperty*>();
    // The volume pane has a camera of its own: its changes don't reach the slice panes, and it
    // isn't among the panes set below.
    if (!camera || &source == view.GetPane(kVolumePane)) return;
    for (CKeloViewObject* pane : view.SlicePanes(&source)) pane->SetCamera(*camera);
    ReportCamera(message);
}

void CInteractorStyleFusion::OnPointPicked(CKeloViewObject& source, const ViewMessage& message) const {
    const auto [x, y, z] = message.Read<double, double, double>();
    for (CKeloViewObject* pane : view.SlicePanes(&source)) pane->SetSliceIndexByNearPoint({x, y, z});
    for (CKeloViewObject* pane : OtherPanes(message)) pane->SetCrossPosition({x, y, z});
}

// A press beside the seed passes false, which also clears a hold left over from before. The hit
// test runs only while the seed is shown.
void CInteractorStyleFusion::OnLeftButtonDown() {
    HoldSeed(event.view->IsVolumeSeedShown() && event.view->HitTestVolumeSeed(event.x, event.y));
}

void CInteractorStyleFusion::HoldSeed(bool held) {
    seedDrag = held;
    // After a double click no pane holds the mouse, so the release may come in another pane.
    for (CKeloViewObject* pane : view.Panes()) pane->GetImageStyle()->SetSeedGrab(held && pane == event.view);
}

void CInteractorStyleFusion::OnMouseMove() {
    // Both are needed: the button may be down for a press that missed the seed.
    if (!seedDrag || !event.leftButton.down) return;
    Vec3 seed;
    event.view->SetSeedAtDisplayPoint(event.x, event.y, seed);
    const KVS_Status_VolumeSeedPosition status{seed.x, seed.y, seed.z};
    Notify(KVE_Status_VolumeSeedPosition, &status);
}

}  // namespace KELOLUMAREX
