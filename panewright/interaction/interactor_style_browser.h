/// The styles of the 2-D browser and the slice browser.
#pragma once

#include "interaction/interactor_style_composite.h"

namespace KELOLUMAREX {

class CKeloSliceBrowser;

/// Keeps the panes' window, camera and 3-D ROIs alike, and pages when a pane or a key asks for it.
class CInteractorStyleBrowser final : public CInteractorStyleComposite {
public:
    explicit CInteractorStyleBrowser(CKeloViewMulti& browser)
        : CInteractorStyleComposite(InteractorStyleType::Browser, browser) {}

    void OnMessage(const ViewMessage& message) override;
    void OnUICommand(UICommand command, const UICommandParam& param) override { TrackTool(command, param); }

private:
    void OnRightButtonUp() override { ReportDoubleClick(); }
    void OnMouseWheelForward() override { ReportWheel(); }
    void OnMouseWheelBackward() override { ReportWheel(); }
    void OnKeyDown() override { PageByKey(); }

    void FollowWindow(const ViewMessage& message);
    void FollowDraggedSlice(const ViewMessage& message);
};

/// Keeps the panes' window and camera alike without telling the host, and pages by the wheel.
class CInteractorStyleSliceBrowser final : public CInteractorStyleComposite {
public:
    explicit CInteractorStyleSliceBrowser(CKeloSliceBrowser& browser);

    void OnMessage(const ViewMessage& message) override;
    void OnUICommand(UICommand command, const UICommandParam& param) override;

private:
    void OnRightButtonUp() override { NotifyIfDoubleClick(); }
    void OnMouseWheelForward() override { OnWheel(true); }
    void OnMouseWheelBackward() override { OnWheel(false); }
    void OnWheel(bool forward);

    CKeloSliceBrowser& view;
};

}  // namespace KELOLUMAREX
