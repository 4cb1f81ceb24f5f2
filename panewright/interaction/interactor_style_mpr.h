/// What joins the planes of an MPR view and its volume pane.
#pragma once

#include "interaction/interactor_style_composite.h"

namespace KELOLUMAREX {

class CKeloViewMPR;

/// Passes window changes between the planes and the volume pane, and reports double clicks.
class CInteractorStyleMPR : public CInteractorStyleComposite {
public:
    explicit CInteractorStyleMPR(CKeloViewMPR& view);

    void OnMessage(const ViewMessage& message) override;
    void OnUICommand(UICommand command, const UICommandParam& param) override { TrackTool(command, param); }

protected:
    // The styles of the planes and of the volume pane report these two.
    void OnEnter() override {}
    void OnLeave() override {}
    void OnRightButtonUp() override { ReportDoubleClick(); }
};

}  // namespace KELOLUMAREX
