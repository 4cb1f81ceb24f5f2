/*
 * Keeps one frame per window and has the panes draw into it in the order they were added. Paint
 * and Capture both begin with Update, which compares the panes' places with the last layout,
 * refreshes the visible panes and redraws only what is needed. The m_presented flag carries the
 * result to Paint, which hands the window a frame only when something was drawn or rearranged
 * since the last time.
 */
#include "scene/surface.h"

#include "keelbase/clamp.h"
#include "scene/pane.h"
#include "windowing/window.h"

namespace glasspane {

using windowing::kMaxWindowExtent;
using windowing::Rect;
using windowing::Size;

Rect Fractions::In(Size size) const {
    // An edge that two panes share may reach them rounded differently; at half a pixel that must not part
    // them.
    constexpr double kTieBreak = 1e-6;
    const auto pixel = [](double fraction, int extent) {
        // Half of 101 pixels is 50.5 and becomes 51, and a fraction a hair below one half still
        // becomes 51 thanks to the tie break.
        return std::clamp(KELOLUMAREX::ClampedFloor(fraction * extent + 0.5 + kTieBreak), -kMaxWindowExtent,
                          kMaxWindowExtent);
    };
    return {pixel(left, size.width), size.height - pixel(top, size.height), pixel(right, size.width),
            size.height - pixel(bottom, size.height)};
}

std::shared_ptr<Surface> Surface::Of(windowing::Window* window) {
    if (!window) return std::make_shared<Surface>(nullptr);
    static std::map<windowing::Window*, std::weak_ptr<Surface>> surfaces;
    // The map holds weak pointers, so it keeps no surface alive; entries whose surface is gone are
    // dropped here.
    std::erase_if(surfaces, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<Surface> surface = surfaces[window].lock();
    if (!surface) surfaces[window] = surface = std::make_shared<Surface>(window);
    return surface;
}

void Surface::Remove(Pane& pane) {
    std::erase(m_panes, &pane);
    // If panes remain, the emptied layout makes the next Update count as rearranged, so the
    // removed pane's pixels are blacked out and the others drawn again.
    m_layout.clear();
}

Size Surface::GetSize() const {
    return m_window && m_window->IsCreated() ? m_window->GetClientSize() : m_givenSize;
}

void Surface::SetSize(Size size) {
    m_givenSize = {std::clamp(size.width, 0, kMaxWindowExtent), std::clamp(size.height, 0, kMaxWindowExtent)};
}

void Surface::Update(Quality quality) {
    const Size size = GetSize();
    std::vector<Rect> layout;
    for (const Pane* pane : m_panes) layout.push_back(pane->CoveredArea());
    const bool rearranged = size != m_frameSize || layout != m_layout;
    if (rearranged) {
        m_frameSize = size;
        m_layout = layout;
        m_frame.assign(size_t(size.width) * size.height, MakePixel(0, 0, 0));
        m_presented = false;
    }

    std::vector<Rect> drawn;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (IsEmpty(Overlap(layout[i], {0, 0, size.width, size.height}))) continue;
        const bool changed = m_panes[i]->Update(quality);
        // A pane over a redrawn one must be drawn again to stay on top, and this carries upwards:
        // if B overlaps A and C overlaps B, a change in A redraws all three, a change in C only C.
        const auto liesUnder = [&](const Rect& area) { return !IsEmpty(Overlap(area, layout[i])); };
        if (changed || rearranged || std::ranges::any_of(drawn, liesUnder)) {
            m_panes[i]->Draw(m_frame.data(), size);
            drawn.push_back(layout[i]);
            m_presented = false;
        }
    }
}

void Surface::Paint(Quality quality) {
    Update(quality);
    if (m_window && !std::exchange(m_presented, true)) m_window->Present(m_frame, m_frameSize);
}

bool Surface::Capture(CaptureRequest& request) {
    const Rect area = Fractions{request.x0, request.y0, request.x1, request.y1}.In(GetSize());
    if (IsEmpty(area)) return false;
    // Drawing here leaves m_presented false, so the next Paint still shows the window what
    // changed.
    Update(Quality::Full);

    request.width = area.Width();
    request.height = area.Height();
    // Zeroed, so parts of the area beyond the frame come out black.
    request.pixel = new uint8_t[size_t(request.width) * request.height * 3]();
    const Rect inside = Overlap(area, {0, 0, m_frameSize.width, m_frameSize.height});
    if (IsEmpty(inside)) return true;
    for (int y = inside.top; y < inside.bottom; ++y) {
        // With an area 10 wide whose left edge is at -2 and top at 0, row 1 starts at byte (10 +
        // 2) * 3 = 36.
        uint8_t* out = request.pixel + (size_t(y - area.top) * request.width + (inside.left - area.left)) * 3;
        for (const uint32_t pixel :
             std::span(&m_frame[size_t(y) * m_frameSize.width + inside.left], inside.Width())) {
            for (const int shift : {16, 8, 0}) *out++ = static_cast<uint8_t>(pixel >> shift);
        }
    }
    return true;
}

}  // namespace glasspane
