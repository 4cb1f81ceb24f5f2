/*
 * Forwards the calls on a window to its surface, the widget that does the work. Methods that need
 * Qt ask `Surface::Of` first and do nothing, or give a fallback, when it returns null. Closing and
 * reading the two values that the surface stores test `m_surface` alone, so they still work when
 * Qt can no longer be used.
 */
#include "windowing/window.h"

#include "src/lifetime.h"
#include "src/surface.h"
#include "src/x11.h"

namespace windowing {

Window::~Window() {
    Destroy();
}

bool Window::Create(HWND parent) {
    if (IsCreated() || !parent || !HasWidgets()) return false;
    const auto id = reinterpret_cast<WId>(parent);
    // A parent made by Qt in this process is found as a widget and becomes the Qt parent. Any
    // other id must name an existing X window.
    QWidget* widget = QWidget::find(id);
    if (!widget && !x11::WindowExists(id)) return false;
    // The pointer is not kept here, since the surface disposes of itself when closed.
    new Surface(*this, widget, parent);
    return true;
}

bool Window::CreateOverlay(Window& parent) {
    // An overlay needs a living parent window. It gets a null parent handle, which
    // `GetParentHandle` then returns.
    if (IsCreated() || !Surface::Of(parent)) return false;
    (new Surface(*this, parent.m_surface, nullptr))->setAttribute(Qt::WA_TransparentForMouseEvents);
    return true;
}

void Window::Destroy() {
    if (m_surface) m_surface->Close();
}

HWND Window::GetHandle() const {
    return Surface::Of(*this) ? reinterpret_cast<HWND>(m_surface->winId()) : nullptr;
}

HWND Window::GetParentHandle() const {
    return m_surface ? m_surface->ParentHandle() : nullptr;
}

void Window::Show() {
    if (Surface::Of(*this)) m_surface->Show();
}

void Window::Hide() {
    if (Surface::Of(*this)) m_surface->hide();
}

bool Window::IsVisible() const {
    // Stays true while a Qt parent is hidden, since `isHidden` tells of this widget alone.
    return Surface::Of(*this) && !m_surface->isHidden();
}

void Window::Move(int x, int y, int width, int height) {
    if (Surface::Of(*this)) m_surface->Place(Confined(x, y, width, height));
}

Size Window::GetClientSize() const {
    return m_surface ? m_surface->ClientSize() : Size{};
}

Point Window::ClientToScreen(Point point) const {
    if (!Surface::Of(*this)) return point;
    const QPoint onScreen = m_surface->mapToGlobal(QPoint(point.x, point.y));
    return {onScreen.x(), onScreen.y()};
}

void Window::SetFocus() {
    if (Surface::Of(*this)) m_surface->Focus(*m_surface);
}

void Window::SetCursor(const Cursor& cursor) {
    if (Surface::Of(*this)) m_surface->ShowCursor(cursor);
}

void Window::Present(std::span<const uint32_t> pixels, Size size) {
    if (Surface::Of(*this)) m_surface->Present(pixels, size);
}

void Window::Post(int message) {
    if (Surface::Of(*this)) m_surface->Post(message);
}

void Window::PostCommand(int menuItemId) {
    if (Surface::Of(*this)) m_surface->PostCommand(menuItemId);
}

void Window::ShowPopupMenu(const std::vector<MenuItem>& items, Point screenPosition) {
    if (Surface::Of(*this)) m_surface->Popup(items, screenPosition);
}

}  // namespace windowing
