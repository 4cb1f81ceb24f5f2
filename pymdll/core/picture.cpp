/*
 * Scales an RGB picture to fit inside a result of a given size, and paints plain boxes. The fit
 * picks one scale for both sides, copies the three colours into separate planes, covers the result
 * with the background and then interpolates each plane into its own byte of the pixels. The
 * result's buffer comes from the caller and must hold 3 * width * height bytes.
 */
#include "core/picture.h"

#include "core/sampler.h"

namespace PYM {
namespace {

using KELOLUMAREX::ClampedCast;

/// The pixels that the fitted image takes up along one side of the result.
struct Extent {
    // A full side gives -1 before the clamp and so starts at 0. A size of 50 in 100 starts at 50 -
    // 25 - 1 = 24 and leaves 26 pixels after it.
    Extent(int fitted, int available)
        : size(std::min(fitted, available)), start(std::max(available / 2 - size / 2 - 1, 0)) {}

    int size;
    int start;
};

std::vector<uint8_t> Channel(const PymRGB8Image& image, int channel) {
    std::vector<uint8_t> plane(SampleCount(image.width, image.height, 1));
    for (size_t i = 0; i < plane.size(); ++i) plane[i] = image.data[3 * i + channel];
    return plane;
}

void ScaleChannel(const PymImage& plane, int channel, float scale, Extent columns, Extent rows,
                  PymRGB8Image& result) {
    const PymSampler2D<uint8_t> grid(plane, 0);
    const float step = 1 / scale;
    for (int row = 0; row < rows.size; ++row) {
        // Positions past the last sample are held on it, since the sampler would answer them with
        // its fill, 0.
        const float y = std::min(static_cast<float>(row) * step, grid.y.maximum);
        uint8_t* out = PixelAt(result, columns.start, rows.start + row);
        for (int column = 0; column < columns.size; ++column, out += 3)
            out[channel] =
                pymSampleLinear2D(grid, std::min(static_cast<float>(column) * step, grid.x.maximum), y);
    }
}

}  // namespace

void FillBox(PymRGB8Image& picture, int64_t left, int64_t top, int64_t right, int64_t bottom, Colour colour) {
    for (int64_t row = std::max<int64_t>(top, 0); row <= bottom && row < picture.height; ++row)
        for (int64_t column = std::max<int64_t>(left, 0); column <= right && column < picture.width; ++column)
            std::ranges::copy(colour, PixelAt(picture, column, row));
}

std::optional<float> FitPicture(const PymRGB8Image* image, int width, int height, const uint8_t background[3],
                                PymRGB8Image* result) {
    if (!HasSlice(image) || width < 1 || height < 1 || !background || !result || !result->data) return {};
    const auto imageWidth = static_cast<float>(image->width), imageHeight = static_cast<float>(image->height);
    const float scaleX = static_cast<float>(width) / imageWidth,
                scaleY = static_cast<float>(height) / imageHeight;
    const bool fullHeight = scaleX >= scaleY;
    // The smaller scale fits both sides: 200 x 100 into 100 x 100 takes 0.5, which gives 100
    // columns and 50 rows.
    const float scale = fullHeight ? scaleY : scaleX;
    const Extent columns(fullHeight ? ClampedCast(imageWidth * scale) : width, width);
    const Extent rows(fullHeight ? height : ClampedCast(imageHeight * scale), height);

    // Copied before the result is written, so that the two may share their bytes.
    std::array channels = {Channel(*image, 0), Channel(*image, 1), Channel(*image, 2)};
    PymImage plane{.width = image->width, .height = image->height};
    result->width = width;
    result->height = height;
    FillBox(*result, 0, 0, width - 1, height - 1, ColourAt(background));
    for (int channel = 0; channel < 3; ++channel) {
        plane.data = channels[channel].data();
        ScaleChannel(plane, channel, scale, columns, rows, *result);
    }
    return scale;
}

}  // namespace PYM
