/*
 * Keeps the panes of a dynamic PET browser alike and ties their ROIs together in groups. Messages
 * from a pane share its window or camera, or lead from its selected ROIs to group updates and
 * reports for the host. The timer drives the cine run, whose state also decides whether the wheel
 * is reported.
 */
#include "interaction/interactor_style_dynamic_pet.h"

#include "annotation/interactor_style_roi.h"
#include "views/dynamic_pet_browser.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

// A null view, or one that is not a CKeloViewObject, counts as having no selection.
std::vector<ROIIDPair> SelectionIn(const CKeloViewBase* view) {
    const auto* pane = dynamic_cast<const CKeloViewObject*>(view);
    return pane ? pane->GetROIStyle()->GetSelectedROIList() : std::vector<ROIIDPair>{};
}

}  // namespace

CInteractorStyleDynamicPET::CInteractorStyleDynamicPET(CKeloDynamicPETBrowser& view)
    : CInteractorStyleComposite(InteractorStyleType::DynamicPET, view), browser(view) {}

void CInteractorStyleDynamicPET::OnMessage(const ViewMessage& message) {
    const MessageSuspension quiet(browser);
    switch (message.kind) {
    case VM_WWWLChanged: return ShareWindow(message);
    case VM_CameraChanged: return ShareCamera(message);
    case VM_ROIModified: return OnROIsModified(SelectionIn(message.source));
    case VM_ROIEditStarted: return OnROIsPicked(SelectionIn(message.source));
    case VM_DynamicPETSubViewSelected: return OnSubViewSelected(std::get<0>(message.Read<int>()));
    case VM_ROIRemoved:
        // The message may carry a null pointer; then no group is dissolved, but the browser is
        // still drawn again.
        if (const auto [roi] = message.Read<const ROIIDPair*>(); roi) DissolveGroupOf(*roi);
        return browser.RequestRender();
    default: return;
    }
}

void CInteractorStyleDynamicPET::OnROIsModified(const ROIList& rois) {
    // During a cine run two panes can show the same image.
    for (CKeloViewObject* pane : browser.Panes()) {
        if (!pane->IsVisible()) continue;
        pane->UpdateROIStatistics();
        pane->GetROIStyle()->RedrawROIs();
    }
    for (const ROIIDPair roi : rois) {
        // The group is brought into line before it is reported, so the host hears of the changed
        // state.
        SyncROIGroup(roi);
        ReportGroup(KVE_Status_DynamicPETROIProperty, GetROIGroupKey(roi));
    }
    browser.RequestRender();
}

void CInteractorStyleDynamicPET::OnROIsPicked(const ROIList& rois) const {
    // An empty selection is reported too, with the identity of a default pair, so the host gets
    // word even when no ROI is picked.
    if (rois.empty()) ReportIdentity(IdentityOf({}));
    for (const ROIIDPair roi : rois) ReportIdentity(IdentityOf(roi));
}

void CInteractorStyleDynamicPET::OnSubViewSelected(int index) const {
    // Covers a change to a pane without a selection; a pane that has one sends no report from
    // here, nor does the matrix layout.
    if (browser.GetPlotType() != KVEDynamicPETMatrix && SelectionIn(browser.GetSubView(index)).empty())
        ReportIdentity(IdentityOf({}));
}

void CInteractorStyleDynamicPET::OnMouseWheelForward() {
    if (cine.finished) NotifyMouseWheel();
}

void CInteractorStyleDynamicPET::OnTimer() {
    // The timer id goes along because other timers can arrive here; a tick that does not advance
    // the run ends the method.
    if (!cine.AdvanceStudy(event.timerId)) return;
    // Shown before the end is announced, so the last step of the run is displayed as well.
    browser.ShowCineFrame();
    if (cine.finished) Notify(KVE_Status_CineFinished);
    // Asked again: the host may have answered by starting another run.
    if (cine.finished) browser.CineStop();
}

}  // namespace KELOLUMAREX
