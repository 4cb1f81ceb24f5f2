/// The base of everything that gives a view its behaviour under the mouse and the keyboard.
#pragma once

#include <vector>

#include "interaction/interactor_event.h"
#include "interaction/ui_command.h"
#include "keelbase/object.h"

namespace KELOLUMAREX {

class CStatusNotifier;
class CViewAgency;
class CWindowInteractorObject;
struct ViewMessage;

/// Two families derive from this class. The styles of the default chain hang on the interactor of one
/// `CKeloViewObject` and may use `Interactor`, `Agency` and `View`. A kind style belongs to a composite view,
/// has none of the three, and gets events, messages and commands from that view.
///
/// A disabled style still receives every event; only UI commands are held back from it.
class CInteractorStyle : public CKeloObject {
public:
    virtual ~CInteractorStyle() = default;

    /// Copies `newEvent` into `event` and calls the handler for `id`.
    void OnEvent(EventId id, const InteractorEvent& newEvent);
    virtual void OnMessage(const ViewMessage&) {}
    virtual void OnUICommand(UICommand, const UICommandParam&) {}
    virtual void OnWindowSize(int /*width*/, int /*height*/) {}

    /// The items to offer at that position. The list is the style's own and is rebuilt by the next call.
    std::vector<KVS_Menu>& GetContextMenu(int x, int y);

    /// Either value clears all three bindings.
    virtual void SetEnabled(bool enable);
    bool IsEnabled() const { return enabled; }

    /// Ignored while the style is disabled, and for a value that names no button.
    void SetMouseAction(KVE_MouseButton button, MouseActionCode action);
    void ResetMouseAction(KVE_MouseButton button);

    void SetInteractor(CWindowInteractorObject* owner) { interactor = owner; }
    void SetPriority(int value) { priority = value; }
    void SetStatusNotifier(CStatusNotifier* notifier) { statusNotifier = notifier; }
    InteractorStyleType GetViewType() const { return styleType; }
    void ApplyStillUpdateRate();

    /// While the pointer holds the MPR crosshair or the volume seed, the drag belongs to the kind style.
    void SetAxesGrab(bool held) { axesGrab = held; }
    void SetSeedGrab(bool held) { seedGrab = held; }

protected:
    explicit CInteractorStyle(InteractorStyleType type = InteractorStyleType::None) : styleType(type) {}

    /// Fills `menu`. Most styles have no items.
    virtual void BuildContextMenu(int /*x*/, int /*y*/) {}
    virtual void UpdateCursor() {}

    // The handlers read `event`.
    virtual void OnMouseMove() {}
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void OnLeftButtonDown() {}
    virtual void OnLeftButtonUp() {}
    virtual void OnMiddleButtonDown() {}
    virtual void OnMiddleButtonUp() {}
    virtual void OnRightButtonDown() {}
    virtual void OnRightButtonUp() {}
    virtual void OnMouseWheelForward() {}
    virtual void OnMouseWheelBackward() {}
    virtual void OnKeyDown() {}
    virtual void OnKeyUp() {}
    virtual void OnTimer() {}

    MouseActionCode ActionOf(KVE_MouseButton button) const;
    /// The action of the button that is down; `None` when no button is.
    MouseActionCode HeldAction() const;
    /// Whether any button, down or not, is bound to `action`.
    bool IsBound(MouseActionCode action) const;

    // For the default chain only.
    CWindowInteractorObject& Interactor() const { return *interactor; }
    CViewAgency& Agency() const;
    CKeloViewObject& View() const;
    void RequestRender() const;

    // Status notifications to the host; nothing happens without a notifier.
    void Notify(KVE_StatusNotify kind, const void* a = nullptr, const void* b = nullptr) const;
    void NotifyMouseWheel() const;
    /// Reports the pointer's position if the last press was the second of a double click.
    void NotifyIfDoubleClick() const;

    int priority = 1;  ///< also the layer at which the style asks for a cursor
    MouseActionCode leftAction = MouseActionCode::None;
    MouseActionCode rightAction = MouseActionCode::None;
    MouseActionCode middleAction = MouseActionCode::None;  ///< the wheel's too
    InteractorEvent event;
    std::vector<KVS_Menu> menu;
    bool enabled = true;
    CStatusNotifier* statusNotifier = nullptr;
    bool axesGrab = false;
    bool seedGrab = false;

private:
    void Bind(KVE_MouseButton button, MouseActionCode action);

    CWindowInteractorObject* interactor = nullptr;
    InteractorStyleType styleType;
};

/// How many slices one move of a slicing drag pages: at least 1, more for a faster drag and a longer series.
int SlicesPerDragStep(const InteractorEvent& event, int sliceCount);

}  // namespace KELOLUMAREX
