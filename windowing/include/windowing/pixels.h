/// Places on a window. One unit serves positions, sizes and frames; the origin is top left, y runs down.
#pragma once

#include <cstdint>

namespace windowing {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const Size&) const = default;
};

/// Holds its left and top edges but not its right and bottom ones.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    bool operator==(const Rect&) const = default;
};

/// No window is wider or higher than this; larger requests are cut to it.
inline constexpr int32_t kMaxWindowExtent = 8192;

}  // namespace windowing
