/*
 * Keeps one overlay window for the process and fills it with pixels that the caller has already
 * enlarged. `ShowInWindow` creates the overlay in a parent, and each `Update` then moves it,
 * redraws it and shows or hides it. A size read by `LoadConfig` reaches an existing window at the
 * next `Update`.
 */
#include "control/magnifier.h"

#include <algorithm>
#include <vector>

#include "keelbase/config_mgr.h"

namespace KELOLUMAREX {

CMagnifier& CMagnifier::GetInstance() {
    // Never destroyed: its window goes with the view's, and none may be touched at process exit.
    static CMagnifier& magnifier = *new CMagnifier;
    return magnifier;
}

void CMagnifier::LoadConfig() {
    CConfigMgr config;
    const auto readExtent = [&](const char* key) {
        return std::clamp(config.Read("General", key, kDefaultExtent), 1, windowing::kMaxWindowExtent);
    };
    size_ = {readExtent("MagnifierWeight"), readExtent("MagnifierHeight")};
    magnification_ = config.Read("General", "MagnificationTimes", kDefaultMagnification);
}

void CMagnifier::ShowInWindow(windowing::Window& parent) {
    // The stored parent may be gone, so it is only compared by address and never dereferenced.
    if (!window_.IsCreated() || &parent != parent_) {
        window_.Destroy();
        window_.CreateOverlay(parent);
        window_.Move(0, 0, size_.width, size_.height);
        parent_ = &parent;
    }
    window_.Show();
}

void CMagnifier::SetVisible(bool visible) {
    if (visible) {
        window_.Show();
    } else {
        window_.Hide();
    }
}

void CMagnifier::Update(int x, int y, const windowing::Rect& viewRect, std::span<const uint8_t> patch) {
    // `y` grows upwards but window positions grow downwards: with bottom 400, `y` 30 and height
    // 80, the top edge is 330.
    window_.Move(viewRect.left + x - size_.width / 2, viewRect.bottom - y - size_.height / 2, size_.width,
                 size_.height);
    DrawImage(patch);
    SetVisible(x > 0 && x < viewRect.Width() && y > 0 && y < viewRect.Height());
}

void CMagnifier::DrawImage(std::span<const uint8_t> patch) {
    constexpr uint32_t kOpaqueBlack = 0xFF000000;
    std::vector<uint32_t> frame(size_.width * size_.height, kOpaqueBlack);
    // A patch that is too short leaves the remaining pixels black; surplus bytes are ignored.
    for (std::size_t i = 0; i < std::min(frame.size(), patch.size() / 3); ++i) {
        frame[i] |= patch[3 * i] << 16 | patch[3 * i + 1] << 8 | patch[3 * i + 2];
    }
    window_.Present(frame, size_);
}

}  // namespace KELOLUMAREX
