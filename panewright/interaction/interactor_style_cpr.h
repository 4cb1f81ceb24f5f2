#pragma once

#include "interaction/interactor_style.h"

namespace KELOLUMAREX {

class CKeloViewCPR;

/// The toolkit tells only `CPR_Stretched` from the others, which all give the straightened picture.
enum ReconstructionMode : int32_t { CPR_Maximum, CPR_Mean, CPR_Minimum, CPR_Stretched, CPR_Straightened };

/// Reconstructs whenever the path grows or the mode changes, and has the results follow the window.
class CInteractorStyleCPR final : public CInteractorStyle {
public:
    explicit CInteractorStyleCPR(CKeloViewCPR& owner)
        : CInteractorStyle(InteractorStyleType::CPR), view(owner) {}

    void OnMessage(const ViewMessage& message) override;
    void OnUICommand(UICommand command, const UICommandParam& param) override;

    /// Hands the view the path that is drawn on its planes.
    void UpdateCPRPath();
    ReconstructionMode GetReconstructionMode() const { return mode; }

private:
    CKeloViewCPR& view;
    ReconstructionMode mode = CPR_Maximum;
};

}  // namespace KELOLUMAREX
