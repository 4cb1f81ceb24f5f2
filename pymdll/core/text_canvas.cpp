/*
 * Draws text with Cairo on a private 32-bit copy of an RGB picture. The constructor packs the
 * pixels, wraps them in a surface and derives the font size from the wanted cell height. Draw then
 * paints each font run on that copy, and the picture itself changes only when CopyTo unpacks the
 * result.
 */
#include "core/text_canvas.h"

#include <cairo.h>

#include <cmath>

#include "core/samples.h"

namespace PYM {
namespace {

std::vector<uint32_t> PackPixels(const PymRGB8Image& picture) {
    std::vector<uint32_t> pixels(SampleCount(picture.width, picture.height, 1));
    const uint8_t* in = picture.data;
    for (uint32_t& pixel : pixels) {
        // Bytes 1, 2, 3 become 0x010203. Cairo reads RGB24 as native 32-bit integers, so shifts
        // suit either byte order.
        pixel = in[0] << 16 | in[1] << 8 | in[2];
        in += 3;
    }
    return pixels;
}

void SetColour(cairo_t* context, Colour colour) {
    cairo_set_source_rgb(context, colour[0] / 255.0, colour[1] / 255.0, colour[2] / 255.0);
}

}  // namespace

// The surface borrows the storage of `pixels_`, which must therefore be initialised first,
// destroyed last and never resized. At four bytes a pixel, Cairo's stride adds no padding to the
// rows.
TextCanvas::TextCanvas(const PymRGB8Image& picture, int cellHeight)
    : pixels_(PackPixels(picture)),
      surface_(cairo_image_surface_create_for_data(
                   reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_RGB24, picture.width,
                   picture.height, cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, picture.width)),
               cairo_surface_destroy),
      cellHeight_(cellHeight) {
    // Cairo sizes a font by its em, so the cell is measured at a known size and scaled.
    constexpr double kProbeSize = 100;
    cairo_font_extents_t probe{};
    cairo_font_extents(NewContext(kFontFamily, kProbeSize, false).get(), &probe);
    // Without usable metrics the division below would fail; the font size then stays 0.
    if (probe.ascent + probe.descent <= 0) return;
    // If the probe gives ascent 90 and descent 22, a cell of 28 has scale 0.25, font size 25 and
    // ascent 22.5, rounded to 23.
    const double scale = cellHeight / (probe.ascent + probe.descent);
    fontSize_ = kProbeSize * scale;
    ascent_ = std::round(probe.ascent * scale);
}

TextCanvas::Context TextCanvas::NewContext(const std::string& family, double fontSize,
                                           bool wholePixelMetrics) const {
    Context context(cairo_create(surface_.get()), cairo_destroy);
    cairo_select_font_face(context.get(), family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), fontSize);

    // Grey edges: a capture is not tied to the colour stripes of one screen.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Text is measured and drawn with whole-pixel advances, but the probe needs unrounded metrics,
    // because rounding errors would be scaled too.
    cairo_font_options_set_hint_metrics(options,
                                        wholePixelMetrics ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context.get(), options);
    // The context keeps its own copy of the options.
    cairo_font_options_destroy(options);
    return context;
}

int TextCanvas::Width(const std::string& text) const {
    int width = 0;
    for (const FontRun& run : SplitByFont(text)) width += Width(run);
    return width;
}

int TextCanvas::Width(const FontRun& run) const {
    cairo_text_extents_t extents{};
    cairo_text_extents(NewContext(run.family, fontSize_, true).get(), run.text.c_str(), &extents);
    // The advance, unlike the inked extent, counts leading and trailing spaces.
    return KELOLUMAREX::ClampedRound(extents.x_advance);
}

void TextCanvas::Draw(const std::string& text, int64_t left, int64_t top, Colour ink, Colour paper) {
    auto x = static_cast<double>(left);
    const auto y = static_cast<double>(top);
    for (const FontRun& run : SplitByFont(text)) {
        const Context context = NewContext(run.family, fontSize_, true);
        // The same rounded width as in Width(text), so the cells fill exactly the width reported
        // there.
        const int width = Width(run);
        SetColour(context.get(), paper);
        cairo_rectangle(context.get(), x, y, width, cellHeight_);
        cairo_fill(context.get());
        SetColour(context.get(), ink);
        // Cairo places text by its baseline, not by its top.
        cairo_move_to(context.get(), x, y + ascent_);
        cairo_show_text(context.get(), run.text.c_str());
        x += width;
    }
}

void TextCanvas::CopyTo(PymRGB8Image& picture) const {
    // Cairo must finish pending drawing before its pixel memory is read directly.
    cairo_surface_flush(surface_.get());
    uint8_t* out = picture.data;
    // Writes three bytes for each pixel of the canvas, so `picture` must have the size given to
    // the constructor.
    for (const uint32_t pixel : pixels_)
        for (const int shift : {16, 8, 0}) *out++ = static_cast<uint8_t>(pixel >> shift);
}

}  // namespace PYM
