/*
 * Answers the commands and messages of a composite view whose panes are to stay in step. A command
 * re-initialises all panes, binds the Selector action to a button, or goes to TrackTool; a message
 * is passed on to the panes that did not send it. Both entry points suspend the view's messages
 * before they touch a pane.
 */
#include "interaction/interactor_style_alignment.h"

#include "control/view_message.h"
#include "keelbase/clamp.h"
#include "views/view_alignment.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

CInteractorStyleAlignment::CInteractorStyleAlignment(CKeloViewAlignment& view)
    : CInteractorStyleComposite(InteractorStyleType::Alignment, view) {}

void CInteractorStyleAlignment::OnUICommand(UICommand command, const UICommandParam& param) {
    // Held until the method returns, so what the panes send while they are re-initialised does not
    // come back to OnMessage.
    const MessageSuspension quiet(composite);
    if (command == UICommand::SliceImage) {
        for (CKeloViewObject* pane : composite.Panes()) pane->InitGeneralView();
    } else if (command == UICommand::SlabImage) {
        for (CKeloViewObject* pane : composite.Panes()) pane->InitResliceView();
    } else if (command == UICommand::Selector) {
        // Bound here because TrackTool knows no Selector and would release the button instead.
        SetMouseAction(param.button, MouseActionCode::Selector);
    } else if (command < UICommand::IncreaseResampleInterval || command > UICommand::ClearCurve) {
        TrackTool(command, param);  // the commands of the MPR and CPR views leave the buttons as they are
    }
}

void CInteractorStyleAlignment::OnMessage(const ViewMessage& message) {
    const MessageSuspension quiet(composite);
    switch (message.kind) {
    case VM_WWWLChanged: return OnWindowChanged(message);
    case VM_PointPicked: return OnPointPicked(message);
    case VM_ROI3DCreated:
    case VM_ROI3DChanged:
    case VM_ROI3DRemoved: return ShareSolid(message);
    default: return;
    }
}

void CInteractorStyleAlignment::OnWindowChanged(const ViewMessage& message) const {
    ShareWindow(message);
    const auto [width, level] = message.Read<double, double>();
    // The host gets whole numbers, while the panes were given the unrounded values of the message.
    const KVS_Status_WWWL status{.windowWidth = ClampedRound(width),
                                 .windowLevel = ClampedRound(level)};  // no dose range, even for PET
    Notify(KVE_Status_WWWL, &status);
}

void CInteractorStyleAlignment::OnPointPicked(const ViewMessage& message) const {
    const auto [x, y, z] = message.Read<double, double, double>();
    for (CKeloViewObject* pane : OtherPanes(message)) pane->SetSliceByNearPoint({x, y, z});
}

}  // namespace KELOLUMAREX
