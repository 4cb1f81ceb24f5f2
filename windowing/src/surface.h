#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "src/touch_tracker.h"
#include "windowing/window.h"

class QMenu;
class QTouchEvent;

namespace windowing {

/// The nearest rectangle that a window can have.
QRect Confined(int x, int y, int width, int height);

/// The widget behind a `Window`. It can outlive its window, deaf and hidden, until deleting it is safe.
class Surface : public QWidget {
public:
    /// Null when the window does not exist or Qt can no longer be used.
    static Surface* Of(const Window& window);
    /// The surfaces that still have their window, oldest first.
    static const std::vector<Surface*>& All();

    /// `parent` is null for a window of another toolkit, which `parentHandle` then names.
    Surface(Window& owner, QWidget* parent, HWND parentHandle);
    ~Surface() override;

    Window* Owner() const { return m_owner; }
    HWND ParentHandle() const { return m_parentHandle; }
    Size ClientSize() const { return m_size; }
    const Cursor& ShownCursor() const { return m_cursor; }
    std::vector<MenuItem> OpenMenu() const;

    /// Parts from the window, tells it so, and disposes of this widget.
    void Close();
    void Show();
    void Place(const QRect& place);
    /// Gives the keyboard to this widget or to one inside it.
    void Focus(QWidget& widget);
    void ShowCursor(const Cursor& cursor);
    void Present(std::span<const uint32_t> pixels, Size size);
    void Post(int message);
    void PostCommand(int menuItemId);
    void Popup(const std::vector<MenuItem>& items, Point screenPosition);
    void Choose(int menuItemId);

    void Deliver(const MouseEvent& event);
    void Deliver(const KeyEvent& event);
    void Deliver(const GestureEvent& event);

private:
    struct Press {
        MouseEvent event;
        QPointF screenPosition;
        uint64_t ms;
        bool repeated = false;  ///< A second press has landed on the menu that this one opened.
    };

    bool event(QEvent* event) override;
    bool eventFilter(QObject* menu, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    /// Tab belongs to the viewer like any other key.
    bool focusNextPrevChild(bool) override { return false; }

    void Embed();
    void Detach();
    void CloseMenu();
    void OnWheel(const QWheelEvent& event);
    void OnTouch(const QTouchEvent& event);
    /// Calls a handler of the window, if there still is one. Afterwards only `m_owner` says whether it lives.
    template <class Handler, class... Arguments>
    void Tell(Handler handler, const Arguments&... arguments);

    Window* m_owner;
    HWND m_parentHandle;
    QWindow* m_foreignParent = nullptr;
    Size m_size{1, 1};
    QImage m_frame;
    bool m_frameIsStale = true;
    bool m_showing = false;
    int m_wheelRemainder = 0;
    Cursor m_cursor;
    TouchTracker m_touch;
    std::optional<Press> m_rightPress;
    QPointer<QMenu> m_menu;
    std::vector<MenuItem> m_menuItems;
};

}  // namespace windowing
