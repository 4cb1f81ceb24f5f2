#pragma once

#include <memory>
#include <string>

#include "core/font_runs.h"
#include "core/picture.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace PYM {

/// Draws lines of "Arial" over a copy of a picture, without a display. Characters that it lacks come from
/// other installed fonts.
class TextCanvas {
public:
    /// A size that FreeType refuses would spoil Cairo's cached font for the rest of the process.
    static constexpr int kTallestCell = 2048;

    /// `cellHeight` is the font's ascent plus descent in pixels.
    TextCanvas(const PymRGB8Image& picture, int cellHeight);

    /// In pixels. Texts are valid UTF-8.
    int Width(const std::string& text) const;

    /// Fills the text's cell, whose top left corner is (left, top), with `paper` and writes on it in `ink`.
    void Draw(const std::string& text, int64_t left, int64_t top, Colour ink, Colour paper);

    /// Writes what was drawn back into the picture that the canvas was made from.
    void CopyTo(PymRGB8Image& picture) const;

private:
    using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

    /// Each run of a text gets a context of its own, because one that has met an error draws nothing more.
    Context NewContext(const std::string& family, double fontSize, bool wholePixelMetrics) const;

    int Width(const FontRun& run) const;

    std::vector<uint32_t> pixels_;  ///< 0x00RRGGBB.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    int cellHeight_;
    double fontSize_ = 0;
    double ascent_ = 0;
};

}  // namespace PYM
