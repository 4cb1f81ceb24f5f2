/*
 * Supplies the building blocks from which the styles of composite views are put together. The
 * Share steps read a message and apply it to the panes other than its sender; the Report steps
 * turn the same message, or the stored event, into a status for the host. TrackTool keeps a flag
 * and the magnifier binding that ReportDoubleClick and ReportWheel consult later. Paging, wheel
 * and double-click reports wait while an ROI is being edited.
 */
#include "interaction/interactor_style_composite.h"

#include "control/view_message.h"
#include "interaction/window_interactor.h"
#include "keelbase/clamp.h"
#include "views/view_multi.h"
#include "views/view_object.h"
#include "windowing/input.h"

namespace KELOLUMAREX {
namespace {

// May be null, so both callers test the pointer before they use it.
const KVS_Status_CameraProperty* CameraOf(const ViewMessage& message) {
    return std::get<0>(message.Read<const KVS_Status_CameraProperty*>());
}

}  // namespace

void CInteractorStyleComposite::OnEnter() {
    // The suspension also spans the host's callback, so messages that the host causes in this view
    // meanwhile are held back.
    const MessageSuspension quiet(composite);
    Notify(KVE_Status_MouseEnter);
}

void CInteractorStyleComposite::OnLeave() {
    const MessageSuspension quiet(composite);
    Notify(KVE_Status_MouseLeave);
}

std::vector<CKeloViewObject*> CInteractorStyleComposite::OtherPanes(const ViewMessage& message) const {
    std::vector<CKeloViewObject*> panes = composite.Panes();
    // Compares addresses: if the sender is not among the panes, nothing is erased and all of them
    // get the change.
    std::erase(panes, message.source);
    return panes;
}

void CInteractorStyleComposite::ShareWindow(const ViewMessage& message) const {
    const auto [width, level] = message.Read<double, double>();
    for (CKeloViewObject* pane : OtherPanes(message)) pane->SetWWWL(width, level);
}

void CInteractorStyleComposite::ShareFusionWindow(const ViewMessage& message) const {
    const auto [width, level] = message.Read<double, double>();
    for (CKeloViewObject* pane : OtherPanes(message)) pane->SetFusionWWWL(width, level);
}

void CInteractorStyleComposite::ShareCamera(const ViewMessage& message) const {
    const KVS_Status_CameraProperty* camera = CameraOf(message);
    if (!camera) return;
    for (CKeloViewObject* pane : OtherPanes(message)) pane->SetCamera(*camera);
}

void CInteractorStyleComposite::ShareSolid(const ViewMessage& message) const {
    for (CKeloViewObject* pane : OtherPanes(message)) {
        const CWindowInteractor* chain = pane->GetInteractor();
        // Calls the style directly; a pane without an interactor or without a 3-D ROI style is
        // skipped.
        if (CInteractorStyle* style = chain ? chain->GetStyle(StyleRole::ROI3D) : nullptr)
            style->OnMessage(message);
    }
}

void CInteractorStyleComposite::ReportWindow(const ViewMessage& message) const {
    const auto [width, level] = message.Read<double, double>();
    // This plain rounded status stands when the sender is not a CKeloViewObject; otherwise the
    // pane's own status replaces it.
    KVS_Status_WWWL status{.windowWidth = ClampedRound(width), .windowLevel = ClampedRound(level)};
    if (const auto* pane = dynamic_cast<const CKeloViewObject*>(message.source)) {
        status = message.kind == VM_FusionWWWLChanged ? pane->FusionWindowStatus(width, level)
                                                      : pane->WindowStatus(width, level);
    }
    Notify(KVE_Status_WWWL, &status);
}

void CInteractorStyleComposite::ReportCamera(const ViewMessage& message,
                                             const KVS_Status_SubView* subView) const {
    if (const KVS_Status_CameraProperty* camera = CameraOf(message)) {
        const KVS_Status_CameraProperty status = *camera;  // the host could write to what it is given
        Notify(KVE_Status_CameraProperty, &status, subView);
    }
}

void CInteractorStyleComposite::ReportWheel() const {
    // HeldAction looks at the button that is down, so a magnifier that is bound but not held does
    // not silence the wheel.
    if (composite.IsROIIdle() && HeldAction() != MouseActionCode::Magnifier) NotifyMouseWheel();
}

void CInteractorStyleComposite::TrackTool(UICommand command, const UICommandParam& param) {
    // Set anew by each command, whichever button it names, so the last command alone decides
    // whether double clicks are reported.
    roiToolArmed = IsROITool(command);
    if (command == UICommand::Magnifier) {
        SetMouseAction(param.button, MouseActionCode::Magnifier);
    } else {
        // A command other than Magnifier frees its button, or the magnifier would stay bound
        // beside the new tool.
        ResetMouseAction(param.button);
    }
}

void CInteractorStyleComposite::ReportDoubleClick() const {
    if (!roiToolArmed && composite.IsROIIdle()) NotifyIfDoubleClick();
}

void CInteractorStyleComposite::PageByKey() const {
    if (!composite.IsROIIdle()) return;
    int index = 0;
    // Needed for the arrow keys: from index 5, up asks for 4 and down for 6. End asks for 119 in a
    // series of 120, because indices start at 0.
    composite.GetImageIndex(index);
    switch (event.keyCode) {
    case windowing::kKeyPageUp: return composite.MoveToPriorSlice();
    case windowing::kKeyPageDown: return composite.MoveToNextSlice();
    case windowing::kKeyEnd: return composite.SetImageIndex(composite.GetSliceNumber() - 1);
    case windowing::kKeyHome: return composite.SetImageIndex(0);
    case windowing::kKeyUp: return composite.SetImageIndex(index - 1);
    case windowing::kKeyDown: return composite.SetImageIndex(index + 1);
    }
}

}  // namespace KELOLUMAREX
