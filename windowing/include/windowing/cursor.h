#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "keelbase/api.h"
#include "windowing/pixels.h"

namespace windowing {

/// A mouse cursor's picture. Without pixels it is the system's arrow.
struct Cursor {
    Size size;
    std::vector<uint32_t> pixels;  ///< 0xAARRGGBB, top row first.
    Point hotSpot;

    bool IsArrow() const { return pixels.empty(); }
    bool operator==(const Cursor&) const = default;
};

/// The first picture of a ".cur" file, with the file's hot spot. The arrow when it cannot be read.
KIT_API Cursor LoadCursorFile(const std::filesystem::path& file);

}  // namespace windowing
