#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "keelbase/api.h"
#include "windowing/cursor.h"
#include "windowing/input.h"
#include "windowing/menu.h"
#include "windowing/pixels.h"

namespace windowing {

class Surface;

/// A child window inside any host's window. It shows the last frame it was given, on black, and hands its
/// input to the `On...` handlers. Before `Create` and after its destruction every operation does nothing.
///
/// A handler may destroy the window and delete this object. A derived class that wants `OnDestroy` when it
/// is deleted calls `Destroy` in its own destructor.
class KIT_API Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    /// Creates the window hidden, 1 x 1 at the parent's top left; no handler is called. False when `parent`
    /// names no window or this one exists already.
    bool Create(HWND parent);
    /// The same inside another of our windows, letting the mouse through to it.
    bool CreateOverlay(Window& parent);
    /// Calls `OnDestroy` and drops the posted messages. The parent's destruction does the same.
    void Destroy();
    bool IsCreated() const { return m_surface != nullptr; }

    HWND GetHandle() const;
    /// The handle given to `Create`.
    HWND GetParentHandle() const;

    /// Calls `OnShow` first when the window is hidden.
    void Show();
    void Hide();
    /// Whether the window itself is shown, whatever the state of its parent.
    bool IsVisible() const;

    /// Places the window in its parent and, shown or not, calls `OnSize` at once when the size changes.
    void Move(int x, int y, int width, int height);
    Size GetClientSize() const;
    Point ClientToScreen(Point point) const;

    /// Takes the keyboard, but never from another application unless a mouse button is held.
    void SetFocus();
    void SetCursor(const Cursor& cursor);

    /// Copies a frame of 0xFFRRGGBB pixels, top row first, to be shown at the window's top left.
    void Present(std::span<const uint32_t> pixels, Size size);

    /// Queues a call of `OnMessage`.
    void Post(int message);
    /// Opens a menu and returns at once; a choice is queued for `OnCommand`. An empty menu shows nothing.
    void ShowPopupMenu(const std::vector<MenuItem>& items, Point screenPosition);
    /// Queues a call of `OnCommand`, as a choice from this window's menu arrives.
    void PostCommand(int menuItemId);

protected:
    /// The window is gone already: `IsCreated` is false.
    virtual void OnDestroy() {}
    /// The window is about to become visible. `Show` from inside does not recurse.
    virtual void OnShow() {}
    /// `GetClientSize` is the new size already.
    virtual void OnSize(Size) {}
    /// The window was shown or resized and is about to be drawn: the moment to `Present` a fresh frame.
    virtual void OnPaint() {}
    virtual void OnMouse(const MouseEvent&) {}
    virtual void OnKey(const KeyEvent&) {}
    virtual void OnGesture(const GestureEvent&) {}
    virtual void OnMessage(int /*message*/) {}
    virtual void OnCommand(int /*menuItemId*/) {}

private:
    friend class Surface;

    Surface* m_surface = nullptr;
};

}  // namespace windowing
