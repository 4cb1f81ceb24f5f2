#pragma once

#include <cstdint>
#include <span>

#include "windowing/window.h"

namespace KELOLUMAREX {

/// The small window that follows the pointer and shows an enlarged patch. One serves the whole library. It
/// does no zooming of its own: the image style computes the patch.
class CMagnifier {
public:
    static CMagnifier& GetInstance();

    /// Reads the size and the factor from the settings.
    void LoadConfig();

    windowing::Size GetSize() const { return size_; }
    int GetMagnificationTimes() const { return magnification_; }
    void SetMagnificationTimes(int factor) { magnification_ = factor; }

    /// Shows the window inside `parent`, taking it from the view window that had it.
    void ShowInWindow(windowing::Window& parent);
    /// False before the first `ShowInWindow`, and once that parent is gone.
    bool IsCreated() const { return window_.IsCreated(); }
    void SetVisible(bool visible);
    void DestroyWindow() { window_.Destroy(); }

    /// Centres the window on the pointer and draws `patch` (RGB bytes of `GetSize`, top row first). The
    /// window shows only while the pointer is strictly inside the view. `x` and `y` count from the bottom
    /// left of `viewRect`, the view's rectangle in the parent.
    void Update(int x, int y, const windowing::Rect& viewRect, std::span<const uint8_t> patch);

private:
    static constexpr int kDefaultExtent = 80;
    static constexpr int kDefaultMagnification = 2;

    CMagnifier() = default;

    void DrawImage(std::span<const uint8_t> patch);

    windowing::Size size_{kDefaultExtent, kDefaultExtent};
    int magnification_ = kDefaultMagnification;
    windowing::Window window_;
    const windowing::Window* parent_ = nullptr;  ///< Meaningful while the window exists.
};

}  // namespace KELOLUMAREX
