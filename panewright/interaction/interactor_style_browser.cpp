/*
 * Turns what one pane announces into a change of the whole browser, for two kinds of browser. The
 * first style pages, shares window, camera and 3-D ROIs, and reports window and camera to the
 * host. The second shares window and camera silently and pages by the wheel when Slicing is bound
 * to the middle button. Messages are suspended while the panes are changed, so their answers start
 * no new round.
 */
#include "interaction/interactor_style_browser.h"

#include "control/view_message.h"
#include "views/view_object.h"
#include "views/view_slice_browser.h"

namespace KELOLUMAREX {

void CInteractorStyleBrowser::OnMessage(const ViewMessage& message) {
    const MessageSuspension quiet(composite);
    switch (message.kind) {
    case VM_NextSlice: return composite.MoveToNextSlice();
    case VM_PriorSlice: return composite.MoveToPriorSlice();
    case VM_SliceDragged: return FollowDraggedSlice(message);
    case VM_WWWLChanged: return FollowWindow(message);
    case VM_FusionWWWLChanged: ShareFusionWindow(message); return ReportWindow(message);
    case VM_CameraChanged: ShareCamera(message); return ReportCamera(message);
    case VM_ROI3DCreated:
    case VM_ROI3DChanged:
    case VM_ROI3DRemoved: return ShareSolid(message);
    default: return;
    }
}

void CInteractorStyleBrowser::FollowWindow(const ViewMessage& message) {
    // The third value tells whose window it is: (400, 40, 1) comes from the image itself and
    // changes nothing here, while (400, 40, 0) is shared and reported.
    const bool isImagesOwn = std::get<2>(message.Read<double, double, int>()) == 1;
    if (isImagesOwn) return;
    // The user chose this window for all panes, so paging is to keep it in all.
    for (CKeloViewObject* pane : OtherPanes(message)) pane->SetPerImageWindow(false);
    ShareWindow(message);
    ReportWindow(message);
}

void CInteractorStyleBrowser::FollowDraggedSlice(const ViewMessage& message) {
    int index = 0;
    // The sending pane has already moved, so its index is read back and the whole browser is taken
    // there.
    message.source->GetImageIndex(index);
    composite.SetImageIndex(index);
}

CInteractorStyleSliceBrowser::CInteractorStyleSliceBrowser(CKeloSliceBrowser& browser)
    : CInteractorStyleComposite(InteractorStyleType::SliceBrowser, browser), view(browser) {}

void CInteractorStyleSliceBrowser::OnMessage(const ViewMessage& message) {
    const MessageSuspension quiet(view);
    if (message.kind == VM_WWWLChanged) ShareWindow(message);
    if (message.kind == VM_CameraChanged) ShareCamera(message);
}

void CInteractorStyleSliceBrowser::OnUICommand(UICommand command, const UICommandParam& param) {
    if (command == UICommand::Slicing) {
        SetMouseAction(param.button, MouseActionCode::Slicing);
    } else {
        ResetMouseAction(param.button);
    }
}

void CInteractorStyleSliceBrowser::OnWheel(bool forward) {
    const MessageSuspension quiet(view);
    // The wheel shares the middle button's action, so Slicing bound to the left or right button
    // does not page here.
    if (middleAction == MouseActionCode::Slicing) {
        forward ? view.MoveToPriorSlice() : view.MoveToNextSlice();
        // Read after the move, so the host learns the index that the browser has now.
        const KVS_Status_ImageIndex status{view.GetCurrentIndex()};
        Notify(KVE_Status_ImageIndex, &status);
    }
    NotifyMouseWheel();
}

}  // namespace KELOLUMAREX
