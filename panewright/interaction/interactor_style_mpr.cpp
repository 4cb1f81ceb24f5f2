/*
 * Passes messages on to the composite: a new window width and level from whatever source, but
 * slice steps only when the source is not itself a multi-view.
 */
#include "interaction/interactor_style_mpr.h"

#include "control/view_message.h"
#include "views/view_mpr.h"

namespace KELOLUMAREX {

CInteractorStyleMPR::CInteractorStyleMPR(CKeloViewMPR& view)
    : CInteractorStyleComposite(InteractorStyleType::MPR, view) {}

void CInteractorStyleMPR::OnMessage(const ViewMessage& message) {
    const MessageSuspension quiet(composite);
    if (message.kind == VM_WWWLChanged) {
        const auto [width, level] = message.Read<double, double>();
        composite.SetWWWL(width, level);
    }
    if (message.source->IsMultiView()) return;  // the planes' own style has stepped them
    if (message.kind == VM_NextSlice) composite.MoveToNextSlice();
    if (message.kind == VM_PriorSlice) composite.MoveToPriorSlice();
}

}  // namespace KELOLUMAREX
