/*
 * Arms a button when the selector is chosen and releases it for any other command; entering the
 * view sends a status, and leaving it brings the arrow cursor back.
 */
#include "interaction/interactor_style_volume.h"

#include "views/view_object.h"

namespace KELOLUMAREX {

void CInteractorStyleVolume::OnUICommand(UICommand command, const UICommandParam& param) {
    if (command != UICommand::Selector) return ResetMouseAction(param.button);
    SetMouseAction(param.button, MouseActionCode::Selector);
    View().ShowVolumeSeed(false);
}

void CInteractorStyleVolume::OnEnter() {
    Notify(KVE_Status_MouseEnter);
}

void CInteractorStyleVolume::OnLeave() {
    View().SetCursor(priority, KVECursorArrow);
}

}  // namespace KELOLUMAREX
