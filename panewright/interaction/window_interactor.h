/// Turns the window input of one view into events for its interaction styles.
#pragma once

#include <memory>
#include <vector>

#include "interaction/interactor_style.h"
#include "windowing/pixels.h"

namespace KELOLUMAREX {

/// The places of the default chain, in the order in which their styles see an event.
enum class StyleRole { Image, Overlay, ROI, ROI3D, Locator, Volume };

/// The event record, the chain of styles and the render request of one view.
class CWindowInteractorObject : public CKeloObject {
public:
    virtual ~CWindowInteractorObject() = default;

    CKeloViewObject& GetView() const { return *event.view; }
    virtual CViewAgency& GetAgency() const = 0;
    virtual double GetStillUpdateRate() const = 0;
    /// Sends the message up the view tree, with this interactor's view as its source.
    void SendViewMessage(ViewMessage& message) const;

    /// Appends the style to the chain and makes this its interactor.
    void AddInteractorStyle(StyleRole role, std::unique_ptr<CInteractorStyle> style);
    /// Null when the chain has no style in that role.
    CInteractorStyle* GetStyle(StyleRole role) const;
    void SetStatusNotifier(CStatusNotifier* notifier);

    /// Gives the command to every enabled style.
    void InvokeUICommand(UICommand command, const UICommandParam& param);
    /// The overlay or 2-D ROI style's items if they have any, else the image style's.
    std::vector<KVS_Menu>* GetContextMenu(int x, int y);
    /// Forgets the drag distances and speeds, so that the next step depends on new movement only.
    void ResetMotion();

    /// A request stays open across the render pass that follows it and closes on the second `EndRender`.
    void RequestRender();
    void EndRender();
    bool IsRenderRequested() const { return renderCountdown > 0; }

protected:
    explicit CWindowInteractorObject(CKeloViewObject& view) { event.view = &view; }

    /// Passes the event up the view tree, then to every style, enabled or not.
    void InvokeEvent(EventId id);
    void OnWindowSize(int width, int height);
    /// `y` counts upwards. Nothing changes, not even the modifiers, when the position is the current one.
    void SetEventPosition(int x, int y, bool ctrl, bool shift);
    /// Marks only `pressed`, one of `event`'s buttons, as down at the current position; null marks all as up.
    void SetButtonState(ButtonState* pressed);
    void DeleteStyles() { styles.clear(); }

    InteractorEvent event;

private:
    struct Link {
        StyleRole role;
        std::unique_ptr<CInteractorStyle> style;
    };
    std::vector<Link> styles;
    int renderCountdown = 0;
};

/// The window's side: the move throttle, enter and leave, and the context menu. Handlers take window flags
/// and positions relative to the view's top left corner, and do nothing while the interactor is disabled.
class CWindowInteractor final : public CWindowInteractorObject {
public:
    CWindowInteractor(CKeloViewObject& view, std::unique_ptr<CViewAgency> viewAgency);
    ~CWindowInteractor() override;

    CViewAgency& GetAgency() const override { return *agency; }
    double GetStillUpdateRate() const override { return 0.0001; }

    void Enable() { enabled = true; }
    void Disable() { enabled = false; }
    /// With a callback the host shows the menu; without, a popup opens.
    void SetContextMenuCallback(ContextMenuCallback callback) { contextMenuCallback = callback; }
    void SetSize(int newWidth, int newHeight);
    void OnUICommand(UICommand command, const UICommandParam& param) { InvokeUICommand(command, param); }

    /// At most one move in 33 ms is accepted; the others are dropped.
    void OnMouseMove(unsigned flags, windowing::Point point);
    void OnMouseLeave();
    void OnLeftButtonDown(unsigned flags, windowing::Point point, bool doubleClick);
    void OnLeftButtonUp(unsigned flags, windowing::Point point);
    void OnMiddleButtonDown(unsigned flags, windowing::Point point, bool doubleClick);
    void OnMiddleButtonUp(unsigned flags, windowing::Point point);
    void OnRightButtonDown(unsigned flags, windowing::Point point, bool doubleClick);
    /// Opens the context menu when the button comes up where it went down.
    void OnRightButtonUp(unsigned flags, windowing::Point point);
    /// Forward for a positive delta, backward for a negative one.
    void OnMouseWheel(unsigned flags, int16_t delta, windowing::Point point);
    void OnKeyDown(unsigned key, unsigned repeat);
    void OnKeyUp(unsigned key, unsigned repeat);
    void OnTimer(int timerId);

private:
    int FlipY(int windowY) const { return height - 1 - windowY; }
    void MoveTo(unsigned flags, windowing::Point point);
    void Press(EventId id, ButtonState& button, unsigned flags, windowing::Point point, bool doubleClick);
    void Release(EventId id, unsigned flags, windowing::Point point);
    void OnKey(EventId id, unsigned key, unsigned repeat);
    void ShowContextMenu(windowing::Point point);

    std::unique_ptr<CViewAgency> agency;
    bool enabled = false;
    bool inside = false;
    int width = 0;
    int height = 0;
    std::optional<uint64_t> lastMoveTime;  ///< milliseconds
    bool menuShown = false;                ///< the last right click opened a menu
    ContextMenuCallback contextMenuCallback = nullptr;
};

}  // namespace KELOLUMAREX
