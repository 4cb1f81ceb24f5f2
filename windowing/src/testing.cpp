/*
 * Lets a test play the user and see the result. Input goes straight to the window's surface, and
 * what comes back is read from that same surface. A window without one swallows input and answers
 * with something empty, default or false.
 */
#include "windowing/testing.h"

#include <QPlainTextEdit>
#include <algorithm>

#include "src/surface.h"
#include "windowing/application.h"

namespace windowing::testing {
namespace {

// Searches submenus at any depth. An item with children counts as a heading, so its own id is not
// compared.
bool Offers(const std::vector<MenuItem>& items, int id) {
    return std::any_of(items.begin(), items.end(), [id](const MenuItem& item) {
        return item.children.empty() ? item.id == id : Offers(item.children, id);
    });
}

}  // namespace

std::vector<Window*> ChildrenOf(HWND parent) {
    std::vector<Window*> children;
    for (const Surface* surface : Surface::All()) {
        if (surface->ParentHandle() == parent) children.push_back(surface->Owner());
    }
    return children;
}

void Send(Window& window, const MouseEvent& event) {
    if (auto* surface = Surface::Of(window)) surface->Deliver(event);
}

void Send(Window& window, const KeyEvent& event) {
    if (auto* surface = Surface::Of(window)) surface->Deliver(event);
}

void Send(Window& window, const GestureEvent& event) {
    if (auto* surface = Surface::Of(window)) surface->Deliver(event);
}

std::vector<MenuItem> OpenMenu(Window& window) {
    const auto* surface = Surface::Of(window);
    return surface ? surface->OpenMenu() : std::vector<MenuItem>();
}

bool ChooseMenuItem(Window& window, int id) {
    if (!Offers(OpenMenu(window), id)) return false;
    // Not null here: without a surface the menu is empty, and `Offers` has already said no.
    Surface::Of(window)->Choose(id);
    ProcessEvents();
    return true;
}

bool TypeIntoEditBox(Window& window, const std::string& text) {
    const auto* surface = Surface::Of(window);
    if (!surface) return false;
    for (auto* editor : surface->findChildren<QPlainTextEdit*>()) {
        if (editor->isHidden()) continue;
        editor->insertPlainText(QString::fromStdString(text));
        return true;
    }
    return false;
}

Cursor CursorOf(Window& window) {
    const auto* surface = Surface::Of(window);
    return surface ? surface->ShownCursor() : Cursor();
}

std::vector<uint32_t> Screenshot(Window& window) {
    auto* surface = Surface::Of(window);
    if (!surface) return {};
    // Four bytes a pixel leave no padding at the end of a row, so the image can be copied as one
    // run. A widget without area gives a null image and an empty result.
    QImage image(surface->size(), QImage::Format_RGB32);
    if (!image.isNull()) surface->render(&image);
    const auto* pixels = reinterpret_cast<const uint32_t*>(image.constBits());
    return {pixels, pixels + image.width() * image.height()};
}

}  // namespace windowing::testing
