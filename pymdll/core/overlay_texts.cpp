/*
 * Fits a picture into the result and draws annotation texts and a ruler over it. DrawTexts puts
 * the texts on a canvas made from the picture and copies it back once at the end; DrawRuler then
 * paints straight into the picture, so it lies on top. Both take their ink from the background
 * colour. The entry point returns 0 on each path, also when no picture could be fitted.
 */
#include <span>

#include "core/picture.h"
#include "core/text_canvas.h"
#include "keelbase/clamp.h"
#include "keelbase/text.h"
#include "pymdll/viewer_services.h"

using namespace PYM;
using KELOLUMAREX::ClampedCast;

namespace {

constexpr int kAnchorCount = 8;
// The bottom corners reserve a fixed number of lines, counted down from the top of that block.
constexpr int kBottomRightLines = 4;
constexpr int kBottomLeftLines = 6;
constexpr int kRulerDivisions = 10;
constexpr Colour kBlack = {0, 0, 0};
constexpr Colour kWhite = {255, 255, 255};

bool IsBlank(const PymOverlayText& item) {
    // Even positions have one more form of blank: a text that begins with two NUL characters. The
    // explicit length 2 is needed because a plain literal would end at the first NUL.
    const bool corner = item.position % 2 == 0;
    return item.text.empty() || item.text == " " ||
           (corner && item.text.starts_with(std::string_view("\0\0", 2)));
}

int64_t TextLeft(uint8_t anchor, int64_t textWidth, int64_t pictureWidth, int64_t fontHeight) {
    switch (anchor) {
    case PymAnchor_TopLeft:
    case PymAnchor_MiddleLeft:
    case PymAnchor_BottomLeft: return fontHeight / 2;
    case PymAnchor_TopCentre:
    case PymAnchor_BottomCentre: return (pictureWidth - textWidth) / 2;
    // Right-aligned with the same margin of half a font height as on the left. A text 100 wide in
    // a picture of 512 at font height 20 starts at (824 - 20) / 2 = 402 and ends 10 pixels before
    // the edge.
    default: return (2 * (pictureWidth - textWidth) - fontHeight) / 2;
    }
}

/// `line` counts only the lines that are not blank.
int64_t TextTop(uint8_t anchor, int64_t line, int64_t pictureHeight, int64_t fontHeight) {
    // The middle anchors and the bottom centre ignore `line`, so texts sharing one of them land at
    // the same height.
    switch (anchor) {
    case PymAnchor_MiddleLeft:
    case PymAnchor_MiddleRight: return (pictureHeight - fontHeight) / 2;
    case PymAnchor_BottomRight: return pictureHeight + (line - kBottomRightLines) * fontHeight;
    case PymAnchor_BottomCentre: return pictureHeight - fontHeight;
    case PymAnchor_BottomLeft: return pictureHeight + (line - kBottomLeftLines) * fontHeight;
    default: return line * fontHeight;
    }
}

void DrawTexts(std::span<const PymOverlayText> items, int fontHeight, Colour background,
               PymRGB8Image& picture) {
    TextCanvas canvas(picture, fontHeight);
    std::array<int, kAnchorCount> blanks{};
    for (const PymOverlayText& item : items) {
        const uint8_t anchor = item.position;
        // Must come before `blanks` is indexed.
        if (anchor >= kAnchorCount) continue;
        if (IsBlank(item)) {
            ++blanks[anchor];
            continue;
        }
        const std::string text = KELOLUMAREX::ToUtf8(item.text);
        canvas.Draw(text, TextLeft(anchor, canvas.Width(text), picture.width, fontHeight),
                    TextTop(anchor, item.line - blanks[anchor], picture.height, fontHeight),
                    background == kBlack ? kWhite : kBlack, background);
    }
    canvas.CopyTo(picture);
}

/// `division` is in pixels of the picture.
void DrawRuler(float division, int fontHeight, Colour background, PymRGB8Image& picture) {
    Colour ink = background;
    // Inverts each channel, so a black background gives a white ruler.
    for (uint8_t& channel : ink) channel = 255 - channel;
    const int64_t base = picture.height - int64_t{2} * fontHeight;
    const int64_t tickTop = ClampedCast(static_cast<double>(base) - 1.5);
    const auto column = [&](int mark) {
        // Marks run from -5 to 5 about the middle, giving 11 ticks for 10 divisions. At width 512
        // and 20 pixels a division, they span columns 156 to 356.
        return ClampedCast(static_cast<float>(picture.width / 2) + static_cast<float>(mark) * division);
    };

    constexpr int kLastMark = kRulerDivisions / 2;
    FillBox(picture, column(-kLastMark), base, column(kLastMark), base, ink);
    for (int mark = -kLastMark; mark <= kLastMark; ++mark)
        FillBox(picture, column(mark), tickTop, column(mark), base, ink);
}

}  // namespace

int pymoverlay2DIntegration(const PymOverlayText* texts, const PymRGB8Image* image, int width, int height,
                            float rulerStep, int textCount, int fontHeight, PymRGB8Image* result,
                            const uint8_t background[3]) {
    const std::optional<float> scale = FitPicture(image, width, height, background, result);
    if (!scale) return 0;
    if (texts && textCount > 0 && fontHeight > 0 && fontHeight <= TextCanvas::kTallestCell)
        DrawTexts(std::span(texts, textCount), fontHeight, ColourAt(background), *result);
    // The product is one division in result pixels: scale 2 and step 10 give 20. Zero, negative
    // and NaN products draw no ruler.
    if (*scale * rulerStep > 0) DrawRuler(*scale * rulerStep, fontHeight, ColourAt(background), *result);
    return 0;
}
