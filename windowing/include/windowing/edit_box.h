#pragma once

#include <memory>
#include <string>

#include "keelbase/api.h"
#include "windowing/window.h"

namespace windowing {

/// A box for typing several lines of text, floating over a window. It moves from window to window, outlives
/// them with its text, and keeps the keys and the mouse to itself while it has them.
class KIT_API EditBox {
public:
    EditBox();
    ~EditBox();

    /// Moves the box into that window, on top of what is there; it is hidden when the window is a new one.
    void SetParent(Window& parent);
    void Move(int x, int y, int width, int height);
    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetFocus();
    bool HasFocus() const;

    /// UTF-8, with "\n" between lines.
    std::string GetText() const;
    /// Selects the text, so that typing replaces it.
    void SetText(const std::string& text);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace windowing
