/*
 * The Qt widget behind a `Window`. Input goes through `event` to `Deliver`, and `Tell` calls the
 * owner's handler under a `Dispatching` guard that postpones disposal. `Detach` parts the widget
 * from its owner, and the widget may outlive that until the current event is over, hence the
 * checks of `m_owner` and the `QPointer` guards around handlers. A surface is a child of a Qt
 * widget or is embedded through X11 in a window that Qt does not own. `Present` stores a frame and
 * `paintEvent` draws it.
 */
#include "src/surface.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTouchEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "src/lifetime.h"
#include "src/qt_input.h"
#include "src/x11.h"

namespace windowing {
namespace {

// Shared by all surfaces. Mouse events change only shift and control, so Caps Lock stays as the
// last key event left it.
Modifiers currentModifiers;

std::vector<Surface*>& Surfaces() {
    static auto& surfaces = *new std::vector<Surface*>;  // Windows die in others' static destructors.
    return surfaces;
}

void Fill(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        QAction* action = menu.addAction(QString::fromStdU16String(item.text));
        action->setData(item.id);
        action->setSeparator(item.text.empty());
        if (item.children.empty()) continue;
        // Owned by the menu above it, so deleting the top menu deletes the whole tree.
        auto* submenu = new QMenu(&menu);
        Fill(*submenu, item.children);
        action->setMenu(submenu);
    }
}

}  // namespace

Modifiers CurrentModifiers() {
    return currentModifiers;
}

// Cuts a request to what a window can have: a width of 10000 becomes 8192, one of -5 becomes 0.
QRect Confined(int x, int y, int width, int height) {
    const auto place = [](int value) { return std::clamp<int>(value, INT16_MIN, INT16_MAX); };  // As in X11.
    const auto extent = [](int value) { return std::clamp(value, 0, kMaxWindowExtent); };
    return {place(x), place(y), extent(width), extent(height)};
}

// The guard keeps this object alive when the handler closes it. Once detached, a surface has no
// owner and its late calls, such as queued messages, go nowhere.
template <class Handler, class... Arguments>
void Surface::Tell(Handler handler, const Arguments&... arguments) {
    const Dispatching dispatching;
    if (m_owner) (m_owner->*handler)(arguments...);
}

Surface* Surface::Of(const Window& window) {
    return QtIsUsable() ? window.m_surface : nullptr;
}

const std::vector<Surface*>& Surface::All() {
    return Surfaces();
}

Surface::Surface(Window& owner, QWidget* parent, HWND parentHandle)
    : QWidget(parent, parent ? Qt::Widget : Qt::FramelessWindowHint),
      m_owner(&owner),
      m_parentHandle(parentHandle) {
    owner.m_surface = this;
    Surfaces().push_back(this);
    for (const auto attribute :
         {Qt::WA_OpaquePaintEvent, Qt::WA_AcceptTouchEvents, Qt::WA_NoMousePropagation}) {
        // The opaque attribute means that Qt clears nothing beforehand, so `paintEvent` has to
        // cover the whole area.
        setAttribute(attribute);
    }
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    if (!parent) Embed();
    // Bypasses `Place`, so no handler is called during creation.
    setGeometry(0, 0, 1, 1);
    hide();
}

Surface::~Surface() {
    // Does nothing after `Close`. When Qt deletes the widget along with its parent, this is what
    // tells the owner.
    Detach();
    if (!m_foreignParent) return;
    // Has to precede `destroy`, which takes the window id away.
    x11::StopWatching(internalWinId());
    destroy();  // Ours first: the stand-in for the host's window would delete it as its child.
    delete m_foreignParent;
}

void Surface::Embed() {
    m_foreignParent = QWindow::fromWinId(reinterpret_cast<WId>(m_parentHandle));
    setAttribute(Qt::WA_QuitOnClose, false);
    // `winId()` also makes Qt create the native window, without which `windowHandle()` below would
    // be null. X11 destroys child windows with their parent, so the end of the host's window ends
    // this one too.
    x11::WatchForDestruction(winId(), [this] {
        const Dispatching dispatching;
        if (m_owner) Close();
    });
    windowHandle()->setParent(m_foreignParent);
}

void Surface::Detach() {
    if (!m_owner) return;
    std::erase(Surfaces(), this);
    m_owner->m_surface = nullptr;
    if (QtIsUsable()) {
        CloseMenu();
        for (QObject* child : children()) {
            // Overlays lose their owners before this surface does; their widgets are deleted later
            // as its children.
            if (auto* overlay = dynamic_cast<Surface*>(child)) overlay->Detach();
        }
    }
    // Comes last, with both links already cut, because the handler may delete the owner.
    std::exchange(m_owner, nullptr)->OnDestroy();
}

void Surface::Close() {
    if (QtIsUsable()) hide();
    // `OnDestroy` may cause this widget to be deleted; the pointer is then null and `Dispose`
    // ignores it.
    const QPointer<Surface> self(this);
    Detach();
    Dispose(self);
}

void Surface::Show() {
    if (m_showing || !isHidden()) return;
    const QPointer<Surface> self(this);
    m_showing = true;
    Tell(&Window::OnShow);
    // The handler may have closed the window or deleted the widget, and then there is nothing to
    // show.
    if (!self || !m_owner) return;
    m_showing = false;
    m_frameIsStale = true;
    show();
}

void Surface::Place(const QRect& place) {
    setGeometry(place);
    const Size size{place.width(), place.height()};
    // The new size is stored before the handler runs, so a `Move` to the same size from inside
    // `OnSize` ends here. A change of position alone calls nothing.
    if (std::exchange(m_size, size) == size) return;
    m_frameIsStale = true;
    Tell(&Window::OnSize, size);
}

void Surface::Focus(QWidget& widget) {
    if (widget.hasFocus()) return;
    widget.setFocus();
    // Another toolkit knows nothing of our window and so never passes the keys on.
    if (m_foreignParent && (QApplication::mouseButtons() || x11::FocusIsNear(winId())))
        x11::TakeFocus(winId());
}

void Surface::ShowCursor(const Cursor& cursor) {
    m_cursor = cursor;
    if (cursor.IsArrow()) return setCursor(Qt::ArrowCursor);
    const auto [width, height] = cursor.size;
    const QImage image(reinterpret_cast<const uchar*>(cursor.pixels.data()), width, height,
                       QImage::Format_ARGB32);
    // The image only borrows the cursor's pixels, so it is copied. The hot spot is kept inside the
    // picture: x = 40 in one 32 wide becomes 31.
    setCursor(QCursor(QPixmap::fromImage(image.copy()), std::clamp(cursor.hotSpot.x, 0, width - 1),
                      std::clamp(cursor.hotSpot.y, 0, height - 1)));
}

void Surface::Present(std::span<const uint32_t> pixels, Size size) {
    const QSize wanted(size.width, size.height);
    if (m_frame.size() != wanted) m_frame = QImage(wanted, QImage::Format_RGB32);
    // Rows of 32-bit pixels have no padding, so the frame is one run. The smaller count wins: a 4
    // x 2 frame takes 8 pixels from a span of 10.
    const size_t count = std::min<size_t>(pixels.size(), m_frame.sizeInBytes() / sizeof(uint32_t));
    std::copy_n(pixels.begin(), count, reinterpret_cast<uint32_t*>(m_frame.bits()));
    // A frame presented from `OnPaint` is drawn by the paint under way and needs no further one.
    if (!testAttribute(Qt::WA_WState_InPaintEvent)) update();
}

void Surface::paintEvent(QPaintEvent*) {
    // Runs before the painter starts, so that a frame presented by the handler is drawn in this
    // pass.
    if (std::exchange(m_frameIsStale, false)) Tell(&Window::OnPaint);
    QPainter painter(this);
    // A 100 x 50 frame in a 200 x 100 window leaves the rest black.
    if (m_frame.size() != size()) painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, m_frame);
}

void Surface::Post(int message) {
    // Bound to this object: Qt drops the call if the widget is deleted first.
    QMetaObject::invokeMethod(
        this, [this, message] { Tell(&Window::OnMessage, message); }, Qt::QueuedConnection);
}

void Surface::Popup(const std::vector<MenuItem>& items, Point screenPosition) {
    CloseMenu();
    if (items.empty()) return;
    // Qt wants a popup's parent to be a top-level window, which an embedded one is not.
    m_menu = new QMenu(m_foreignParent ? nullptr : this);
    m_menuItems = items;
    Fill(*m_menu, items);
    connect(m_menu, &QMenu::triggered, this, [this](QAction* action) { Choose(action->data().toInt()); });
    // Lets `eventFilter` see the second right click, which goes to the menu.
    m_menu->installEventFilter(this);
    m_menu->popup({screenPosition.x, screenPosition.y});
}

/// The first click of a right double click opens the menu, which would swallow the second.
bool Surface::eventFilter(QObject*, QEvent* event) {
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!m_rightPress || !(press || event->type() == QEvent::MouseButtonRelease)) return false;
    const auto& mouse = static_cast<QMouseEvent&>(*event);
    if (mouse.button() != Qt::RightButton) return false;
    if (press) {
        // Measured on the screen, since the menu and the window have different origins.
        const QPointF slip = mouse.globalPosition() - m_rightPress->screenPosition;
        // With an interval of 400 ms and a drag distance of 10, a press 250 ms later, 3 right and
        // 4 down, is 7 away and counts.
        m_rightPress->repeated =
            mouse.timestamp() - m_rightPress->ms <= uint64_t(QApplication::doubleClickInterval()) &&
            slip.manhattanLength() < QApplication::startDragDistance();
        return m_rightPress->repeated;
    }
    if (!m_rightPress->repeated) return false;

    m_menu->hide();
    // Clearing the record keeps a further click from pairing with the same press.
    const MouseEvent first = std::exchange(m_rightPress, std::nullopt)->event;
    const auto secondClick = [this, first] {
        Deliver(MouseEvent{MouseEvent::Kind::DoubleClick, first.button, first.position, first.flags});
        // The button is no longer held at its release: flags 6, right and shift, become 4.
        Deliver(
            MouseEvent{MouseEvent::Kind::Up, first.button, first.position, first.flags & ~kRightButtonFlag});
    };
    // Queued so that the handlers, which may open another menu, run after this menu's event is
    // over.
    QMetaObject::invokeMethod(this, secondClick, Qt::QueuedConnection);
    return true;
}

std::vector<MenuItem> Surface::OpenMenu() const {
    return m_menu && m_menu->isVisible() ? m_menuItems : std::vector<MenuItem>();
}

void Surface::PostCommand(int menuItemId) {
    QMetaObject::invokeMethod(
        this, [this, menuItemId] { Tell(&Window::OnCommand, menuItemId); }, Qt::QueuedConnection);
}

void Surface::Choose(int menuItemId) {
    if (m_menu) m_menu->hide();
    PostCommand(menuItemId);
}

void Surface::CloseMenu() {
    if (m_menu) m_menu->hide();
    // The menu may be in the middle of an event, so `Dispose` decides when it goes.
    Dispose(std::exchange(m_menu, nullptr));
}

void Surface::Deliver(const MouseEvent& event) {
    // A Leave event carries no flags and would wrongly clear the modifiers.
    if (event.kind != MouseEvent::Kind::Leave) {
        currentModifiers.shift = event.flags & kShiftFlag;
        currentModifiers.control = event.flags & kControlFlag;
    }
    Tell(&Window::OnMouse, event);
}

void Surface::Deliver(const KeyEvent& event) {
    currentModifiers = event.modifiers;
    Tell(&Window::OnKey, event);
}

void Surface::Deliver(const GestureEvent& event) {
    Tell(&Window::OnGesture, event);
}

bool Surface::event(QEvent* event) {
    using Kind = MouseEvent::Kind;
    const auto mouse = [&](Kind kind) {
        const auto& theirs = static_cast<QMouseEvent&>(*event);
        const MouseEvent ours = ToMouseEvent(kind, theirs);
        if (kind == Kind::DoubleClick) m_rightPress.reset();
        // Recorded before delivery, because the handler may open the menu whose filter relies on
        // it.
        if (kind == Kind::Down && ours.button == MouseButton::Right)
            m_rightPress = Press{ours, theirs.globalPosition(), theirs.timestamp()};
        // A move has no button of its own; a click without one came from a button we do not
        // report.
        if (kind == Kind::Move || ours.button != MouseButton::None) Deliver(ours);
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: mouse(Kind::Down); break;
    case QEvent::MouseButtonRelease: mouse(Kind::Up); break;
    case QEvent::MouseButtonDblClick: mouse(Kind::DoubleClick); break;
    case QEvent::MouseMove: mouse(Kind::Move); break;
    case QEvent::Leave: Deliver(MouseEvent{Kind::Leave}); break;
    case QEvent::Wheel: OnWheel(static_cast<QWheelEvent&>(*event)); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (const auto key = ToKeyEvent(static_cast<QKeyEvent&>(*event))) Deliver(*key);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: OnTouch(static_cast<QTouchEvent&>(*event)); break;
    default: return QWidget::event(event);
    }
    // Qt sends the later steps of a touch only to a widget that accepted its beginning.
    event->accept();
    return true;
}

/// A touchpad sends many small steps; they add up to notches.
void Surface::OnWheel(const QWheelEvent& event) {
    const QPointer<Surface> self(this);
    MouseEvent notch = ToMouseEvent(MouseEvent::Kind::Wheel, event);
    m_wheelRemainder += event.angleDelta().y();
    // Steps of 50, 50 and 50 give one notch and leave 30; a single -250 gives two notches and
    // leaves -10. The pointer is checked each time, as a handler may delete the widget.
    while (self && std::abs(m_wheelRemainder) >= kWheelStep) {
        notch.wheelDelta = m_wheelRemainder > 0 ? kWheelStep : -kWheelStep;
        m_wheelRemainder -= notch.wheelDelta;
        Deliver(notch);
    }
}

void Surface::OnTouch(const QTouchEvent& event) {
    std::vector<Point> fingers;
    for (const QEventPoint& finger : event.points()) {
        const QPoint at = finger.position().toPoint();
        // Only fingers still down are passed on; a cancelled touch passes none, as if all had been
        // lifted.
        if (event.type() != QEvent::TouchCancel && finger.state() != QEventPoint::Released) {
            fingers.push_back({at.x(), at.y()});
        }
    }
    const QPointer<Surface> self(this);
    for (const auto& input : m_touch.Update(fingers, event.timestamp())) {
        // Picks the `Deliver` overload for the input's type. Inputs left over after the widget's
        // deletion are dropped.
        if (self) std::visit([this](const auto& ours) { Deliver(ours); }, input);
    }
}

}  // namespace windowing
