#pragma once

#include <array>
#include <cstdint>

#include "panewright/display.h"

namespace KELOLUMAREX {

/// 0x00BBGGRR.
constexpr uint32_t PackColor(KVS_RGB color) {
    return color.r | color.g << 8 | color.b << 16;
}

constexpr KVS_RGB UnpackColor(uint32_t color) {
    return {static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color >> 16)};
}

/// A colour table in the form that the render view takes.
struct ColorTable {
    static constexpr int kSize = 256;

    /// From black to white.
    ColorTable();
    explicit ColorTable(const KVS_LookupTable& table);
    explicit ColorTable(const uint32_t (&colors)[kSize]) : entries(std::to_array(colors)) {}

    /// Becomes a built-in table, or grey for an unknown value. The tables' files are looked for beside the
    /// host's executable and then beside the library; when neither can be read this table stays as it is.
    void LoadLookupTable(KVE_LookupTable table);

    KVS_LookupTable ToRGB() const;

    std::array<uint32_t, kSize> entries;  ///< 0x00BBGGRR.
    int count = kSize;                    ///< Fewer after a short file.
};

}  // namespace KELOLUMAREX
