#pragma once

#include <memory>
#include <vector>

#include "glasspane/command_records.h"
#include "windowing/pixels.h"

namespace windowing {
class Window;
}

namespace glasspane {

class Pane;

/// A rectangle as fractions of the client area, origin bottom left.
struct Fractions {
    double left = 0, bottom = 0, right = 1, top = 1;

    /// Each edge at its nearest pixel, so that neighbours meet exactly.
    windowing::Rect In(windowing::Size size) const;
};

enum class Quality { Interactive, Full };

/// The frame that all panes of a window draw into; black where none does.
class Surface {
public:
    /// The surface of a window, made on first use. Null gives one that is nobody else's.
    static std::shared_ptr<Surface> Of(windowing::Window* window);

    explicit Surface(windowing::Window* window) : m_window(window) {}

    /// Later panes lie over earlier ones.
    void Add(Pane& pane) { m_panes.push_back(&pane); }
    void Remove(Pane& pane);

    /// The window's client size, or without a window the size last set.
    windowing::Size GetSize() const;
    void SetSize(windowing::Size size);

    /// Brings the frame up to date and, if it changed, hands it to the window.
    void Paint(Quality quality);

    /// False for an empty rectangle.
    bool Capture(CaptureRequest& request);

private:
    void Update(Quality quality);

    windowing::Window* m_window;
    std::vector<Pane*> m_panes;
    windowing::Size m_givenSize;

    windowing::Size m_frameSize;
    std::vector<windowing::Rect> m_layout;  ///< Where each pane is in the frame.
    std::vector<uint32_t> m_frame;
    bool m_presented = false;
};

/// The pixels in both; it may have a negative width or height.
inline windowing::Rect Overlap(const windowing::Rect& a, const windowing::Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

inline bool IsEmpty(const windowing::Rect& rect) {
    return rect.Width() <= 0 || rect.Height() <= 0;
}

}  // namespace glasspane
