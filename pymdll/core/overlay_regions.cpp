/*
 * Fits a picture into the result, then pastes eight regions of an overlay around its border at the
 * same scale. LinkPixels works out one axis at a time, pairing result pixels with overlay pixels,
 * and CopyRegion combines a list of columns with a list of rows. Overlay pixels of the background
 * colour count as transparent.
 */
#include <algorithm>

#include "core/picture.h"
#include "core/samples.h"
#include "pymdll/viewer_services.h"

using namespace PYM;
using KELOLUMAREX::ClampedCast;

namespace {

// The values index `edges` in LinkPixels, so both must keep the same order.
enum Side { Start, Middle, End };

struct Place {
    Side horizontal;
    Side vertical;
};

// Entry i places regions[i]. The centre of the picture has no entry.
constexpr Place kRegionPlaces[] = {{Start, Start}, {Middle, Start}, {End, Start},  {Start, Middle},
                                   {End, Middle},  {Start, End},    {Middle, End}, {End, End}};

/// A column (or row) of the result and the one of the overlay that it shows.
struct Link {
    int target;
    int64_t source;
    bool beyondRegion;  ///< A fractional region ends inside this pixel, which is then black.
};

/// Scales the overlay's pixels from `start` on for `size`, and places them on one side of `resultSize`.
/// What lies outside either picture is left out.
std::vector<Link> LinkPixels(float start, float size, int overlaySize, float scale, Side side,
                             int resultSize) {
    const float scaled = scale * size;
    // For a result of 400 pixels and a region scaled to 50, End starts at 400 - 50 - 1 = 349 and
    // covers 349 to 398, leaving one pixel free at the edge.
    const float edges[] = {0, static_cast<float>(resultSize / 2) - scaled * 0.5f - 0.5f,
                           static_cast<float>(resultSize) - scaled - 1};
    const int64_t first = ClampedCast(edges[side]);
    const int64_t end = std::min<int64_t>(first + ClampedCast(scaled), resultSize);

    std::vector<Link> links;
    // Starts inside the picture, while offsets still count from `first`, so a region that sticks
    // out is cropped rather than shifted.
    for (int64_t target = std::max<int64_t>(first, 0); target < end; ++target) {
        // At scale 0.5, the target 10 pixels past `first` shows the overlay pixel 20 past `start`.
        const int offset = ClampedCast(static_cast<float>(target - first) * (1 / scale));
        const int64_t source = int64_t{ClampedCast(start)} + offset;
        if (source >= 0 && source < overlaySize)
            links.push_back({static_cast<int>(target), source, offset >= ClampedCast(size)});
    }
    return links;
}

void CopyRegion(const PymRGB8Image& overlay, const PymRect& region, Place place, float scale,
                Colour transparent, PymRGB8Image& result) {
    // The columns are the same for each row, so they are linked once.
    const auto columns =
        LinkPixels(region.x, region.width, overlay.width, scale, place.horizontal, result.width);
    for (const Link& row :
         LinkPixels(region.y, region.height, overlay.height, scale, place.vertical, result.height)) {
        for (const Link& column : columns) {
            const Colour colour = row.beyondRegion || column.beyondRegion
                                      ? Colour{}
                                      : ColourAt(PixelAt(overlay, column.source, row.source));
            // Black from beyond the region passes this test too, so on a black background it
            // leaves the picture visible.
            if (colour != transparent) std::ranges::copy(colour, PixelAt(result, column.target, row.target));
        }
    }
}

}  // namespace

void pymZoom2DIntegration(const PymRGB8Image* overlay, const PymRGB8Image* image, const PymRect regions[8],
                          int width, int height, PymRGB8Image* result, const uint8_t background[3]) {
    const std::optional<float> scale = FitPicture(image, width, height, background, result);
    // Without a usable overlay or regions, the result keeps the fitted picture alone.
    if (!scale || !HasSlice(overlay) || !regions) return;
    for (size_t i = 0; i < std::size(kRegionPlaces); ++i)
        CopyRegion(*overlay, regions[i], kRegionPlaces[i], *scale, ColourAt(background), *result);
}
