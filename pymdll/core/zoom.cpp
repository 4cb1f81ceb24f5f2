/*
 * Renders a rotated and magnified view of a 2-D image as 8-bit greys, or as RGB made from those
 * greys. The grey entry point turns the two view directions into the source's axes, derives the
 * millimetre step and the first pixel's position, and samples row by row. The two colour entry
 * points have it fill a temporary grey image and then map that to three bytes per pixel. The
 * caller's direction arrays are overwritten on the way, so a further call needs them filled
 * afresh.
 */
#include "core/grey_window.h"
#include "core/matrix.h"
#include "core/picture.h"
#include "core/sampler.h"
#include "keelbase/vec3.h"
#include "pymdll/viewer_services.h"

using namespace PYM;
using KELOLUMAREX::ClampedCast;
using KELOLUMAREX::Vec3;

namespace {

constexpr int kZoomDone = 0;
constexpr int kZoomFailed = 1;

// NaN fails both comparisons. The upper limit is 2 to the 31st, as a float at or above it would
// not fit an int.
bool HasPixels(const PymRect* viewport) {
    const auto fits = [](float size) { return size >= 1 && size < 0x1p31f; };
    return viewport && fits(viewport->width) && fits(viewport->height);
}

/// Turns a world direction into a unit vector along the source's axes, in place.
Vec3 TurnIntoSource(double direction[3], const PymImage& source) {
    Matrix orientation(3, 3);
    // The matrix is stored in rows of four, of which the first three numbers are taken: 0 to 2, 4
    // to 6 and 8 to 10.
    for (int row = 0; row < 3; ++row) std::copy_n(source.matrix + 4 * row, 3, orientation[row]);
    const Vec3 turned = Vec3::From((Matrix(1, 3, direction) * orientation)[0]);
    const Vec3 unit = turned / Length(turned);
    unit.CopyTo(direction);
    return unit;
}

/// Fills `output` from the source's millimetres `origin`, `right` and `down` being the steps between pixels.
template <class T>
void Magnify(const PymImage& source, Vec3 origin, Vec3 right, Vec3 down, GreyWindow window,
             PymImage& output) {
    const PymSampler2D<T> grid(source, 0);
    auto* out = static_cast<uint8_t*>(output.data);
    for (int row = 0; row < output.height; ++row) {
        for (int column = 0; column < output.width; ++column) {
            const Vec3 at = origin + right * column + down * row;
            const T sample =
                pymSampleCubic2D(grid, kSmoothingKernel, static_cast<float>(at.x), static_cast<float>(at.y));
            // 8-bit samples are written as they are: the window has no effect on an 8-bit source.
            if constexpr (std::is_same_v<T, uint8_t>)
                *out++ = sample;
            else
                *out++ = window(sample);
        }
    }
}

/// Has `zoom` fill a grey image of the viewport's size, and colours each grey with `colourOf`.
template <class Zoom, class ColourOf>
int ZoomInColour(const PymRect* viewport, PymRGB8Image* result, Zoom zoom, ColourOf colourOf) {
    if (!HasPixels(viewport) || !result || !result->data) return kZoomFailed;
    PymImage grey{.width = ClampedCast(viewport->width), .height = ClampedCast(viewport->height)};
    std::vector<uint8_t> greys(SampleCount(grey));
    grey.data = greys.data();

    const int status = zoom(&grey);
    // The size is handed over even when the zoom failed; the pixels are then left alone.
    result->width = grey.width;
    result->height = grey.height;
    if (status != kZoomDone) return status;
    uint8_t* out = result->data;
    // The copy returns the position after the bytes it wrote, so the colours are packed without
    // gaps: 4 greys take 12 bytes.
    for (const uint8_t value : greys) out = std::ranges::copy(colourOf(value), out).out;
    return kZoomDone;
}

}  // namespace

int pymZoom2DGray(double dirX[3], double dirY[3], const PymImage* source, PymImage* output, PymPoint2F centre,
                  const PymRect* viewport, float zoom, int16_t windowWidth, int16_t windowLevel) {
    if (!dirX || !dirY || !HasSamples(source) || !output || !output->data || !HasPixels(viewport))
        return kZoomFailed;
    const Vec3 right = TurnIntoSource(dirX, *source);
    const Vec3 down = TurnIntoSource(dirY, *source);
    // Written so that NaN is refused as well. By this point the directions have already been
    // turned in place.
    if (!(zoom > 0)) return kZoomFailed;

    // The finer source spacing sets the scale for both axes: spacings of 0.5 and 0.8 with zoom 2
    // give steps of 0.25 mm.
    const float step = std::min(source->spacing[0], source->spacing[1]) / zoom;
    output->width = ClampedCast(viewport->width);
    output->height = ClampedCast(viewport->height);
    output->spacing[0] = output->spacing[1] = step;

    const Vec3 middle = Scaled(Vec3{centre.x, centre.y}, Vec3::From(source->spacing));
    const Vec3 origin =
        middle - (right * (viewport->width * 0.5 + 0.5) + down * (viewport->height * 0.5 + 0.5)) * step;
    VisitKind(source->kind, [&]<class T>(T) {
        Magnify<T>(*source, origin, right * step, down * step, {windowWidth, windowLevel}, *output);
    });
    return kZoomDone;
}

int pymZoom2DGrayRGB(double dirX[3], double dirY[3], const PymImage* source, PymPoint2F centre,
                     const PymRect* viewport, float zoom, int16_t windowWidth, int16_t windowLevel,
                     PymRGB8Image* result) {
    const auto zoomInto = [&](PymImage* grey) {
        return pymZoom2DGray(dirX, dirY, source, grey, centre, viewport, zoom, windowWidth, windowLevel);
    };
    return ZoomInColour(viewport, result, zoomInto, [](uint8_t grey) { return Colour{grey, grey, grey}; });
}

int pymZoom2DGrayLookUpTable(double dirX[3], double dirY[3], const PymImage* source,
                             const uint8_t table[256][3], PymPoint2F centre, const PymRect* viewport,
                             float zoom, int16_t windowWidth, int16_t windowLevel, PymRGB8Image* result) {
    // The lookup below indexes the table unchecked; a grey from 0 to 255 stays within its 256
    // rows.
    if (!table) return kZoomFailed;
    const auto zoomInto = [&](PymImage* grey) {
        return pymZoom2DGray(dirX, dirY, source, grey, centre, viewport, zoom, windowWidth, windowLevel);
    };
    return ZoomInColour(viewport, result, zoomInto, [&](uint8_t grey) { return std::to_array(table[grey]); });
}
