#pragma once

#include "interaction/interactor_style_composite.h"

namespace KELOLUMAREX {

class CKeloViewAlignment;

/// Gives the alignment view's two panes one window and the same 3-D ROIs, and takes each through a point that
/// is picked in the other.
class CInteractorStyleAlignment : public CInteractorStyleComposite {
public:
    explicit CInteractorStyleAlignment(CKeloViewAlignment& view);

    void OnUICommand(UICommand command, const UICommandParam& param) override;
    void OnMessage(const ViewMessage& message) override;

protected:
    void OnMouseWheelForward() override { ReportWheel(); }
    void OnMouseWheelBackward() override { ReportWheel(); }

private:
    void OnWindowChanged(const ViewMessage& message) const;
    void OnPointPicked(const ViewMessage& message) const;
};

}  // namespace KELOLUMAREX
