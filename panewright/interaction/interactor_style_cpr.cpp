/*
 * Keeps the reconstructed pictures in step with the path on the orthogonal planes, the chosen mode
 * and the window. A selected plane or a mode command leads to UpdateCPRPath, which reads axes and
 * path points from the ortho view and hands them to the CPR view.
 */
#include "interaction/interactor_style_cpr.h"

#include "control/view_message.h"
#include "keelbase/lookup.h"
#include "views/view_cpr.h"
#include "views/view_ortho_mpr.h"

namespace KELOLUMAREX {
namespace {

constexpr std::pair<UICommand, ReconstructionMode> kModes[] = {
    {UICommand::ProjectMax, CPR_Maximum},        {UICommand::ProjectMean, CPR_Mean},
    {UICommand::ProjectMin, CPR_Minimum},        {UICommand::Stretched, CPR_Stretched},
    {UICommand::Straightened, CPR_Straightened},
};

}  // namespace

void CInteractorStyleCPR::OnMessage(const ViewMessage& message) {
    const MessageSuspension quiet(view);
    if (message.kind == VM_OrthoPlaneSelected) UpdateCPRPath();
    if (message.kind == VM_WWWLChanged) {
        const auto [width, level] = message.Read<double, double>();
        view.ApplyWWWL(width, level);
    }
}

void CInteractorStyleCPR::OnUICommand(UICommand command, const UICommandParam&) {
    // ClearCurve has no entry in kModes, so clearing does not start a reconstruction.
    if (command == UICommand::ClearCurve) view.ClearResultImage();
    if (const auto chosen = Lookup(kModes, command)) {
        // Stored first, so that GetReconstructionMode already answers the new mode during the
        // update.
        mode = *chosen;
        UpdateCPRPath();
    }
}

void CInteractorStyleCPR::UpdateCPRPath() {
    // The method is public and suspends for itself; when OnMessage calls it, the two suspensions
    // nest.
    const MessageSuspension quiet(view);
    double axes[3][3]{};
    view.GetOrthoView().GetPlaneAxes(axes);
    view.ReconstructCPR(axes, view.GetOrthoView().GetCPRPathPoints());
}

}  // namespace KELOLUMAREX
