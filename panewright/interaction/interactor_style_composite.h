/// What the styles of the composite views have in common.
#pragma once

#include <vector>

#include "interaction/interactor_style.h"

namespace KELOLUMAREX {

class CKeloViewMulti;

/// Reports enter and leave, and offers its kinds the steps by which they keep panes alike and tell the host.
/// The caller of a `Share` step suspends the view's messages, or the panes' answers would come back to it.
class CInteractorStyleComposite : public CInteractorStyle {
protected:
    CInteractorStyleComposite(InteractorStyleType type, CKeloViewMulti& view)
        : CInteractorStyle(type), composite(view) {}

    void OnEnter() override;
    void OnLeave() override;

    /// The view's valid panes, but for the one that sent the message.
    std::vector<CKeloViewObject*> OtherPanes(const ViewMessage& message) const;

    // Each gives the other panes what one kind of message announces.
    void ShareWindow(const ViewMessage& message) const;
    void ShareFusionWindow(const ViewMessage& message) const;
    void ShareCamera(const ViewMessage& message) const;
    /// A 3-D ROI that was created, changed or removed: their 3-D ROI styles hear the message.
    void ShareSolid(const ViewMessage& message) const;

    /// Tells the host of either kind of window message, with the sending pane's dose range.
    void ReportWindow(const ViewMessage& message) const;
    void ReportCamera(const ViewMessage& message, const KVS_Status_SubView* subView = nullptr) const;
    /// Unless an ROI is being edited or the wheel sets the magnification.
    void ReportWheel() const;

    /// Follows the commands far enough to know whether an ROI tool or the magnifier has a button.
    void TrackTool(UICommand command, const UICommandParam& param);
    /// Unless `TrackTool` last saw an ROI tool, or an ROI is being edited.
    void ReportDoubleClick() const;

    /// Page up and down, home and end, and the up and down arrows; not while an ROI is being edited.
    void PageByKey() const;

    CKeloViewMulti& composite;

private:
    bool roiToolArmed = false;
};

}  // namespace KELOLUMAREX
