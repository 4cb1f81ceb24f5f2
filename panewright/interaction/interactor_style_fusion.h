#pragma once

#include "interaction/interactor_style_composite.h"

namespace KELOLUMAREX {

class CKeloViewFusion;

/// Passes what the user does in one pane of the fusion view on to the others, and lets the user drag the
/// cross (the volume seed), whatever tool the left button has.
class CInteractorStyleFusion : public CInteractorStyleComposite {
public:
    explicit CInteractorStyleFusion(CKeloViewFusion& view);

    void OnUICommand(UICommand command, const UICommandParam& param) override;
    void OnMessage(const ViewMessage& message) override;

protected:
    void OnLeftButtonDown() override;
    void OnMouseMove() override;
    void OnLeftButtonUp() override { HoldSeed(false); }
    void OnKeyDown() override { PageByKey(); }

private:
    void OnWindowChanged(CKeloViewObject& source, const ViewMessage& message) const;
    void OnFusionWindowChanged(CKeloViewObject& source, const ViewMessage& message) const;
    void OnCameraChanged(CKeloViewObject& source, const ViewMessage& message) const;
    void OnPointPicked(CKeloViewObject& source, const ViewMessage& message) const;
    /// The event's pane leaves the drag to this style while the seed is held.
    void HoldSeed(bool held);

    CKeloViewFusion& view;
    bool seedDrag = false;
};

}  // namespace KELOLUMAREX
