/// The records that the toolkit's functions exchange with their callers.
///
/// Positions called "volume millimetres" are measured from the centre of a volume's first voxel along the
/// volume's own axes: voxel (i, j, k) lies at (i * spacing[0], j * spacing[1], k * spacing[2]).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "keelbase/image_type.h"

/// A grey image or volume. It has no destructor, so it can also describe borrowed memory: whoever discards a
/// record that the toolkit filled calls ReleaseSamples. A record handed over as a destination carries either
/// no samples or samples from the toolkit, which may release them.
struct PymImage {
    /// Row after row. Only the 2-D zoom and the ray caster read it, and nothing writes it.
    float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    /// Sample (x, y, z) is element x + width * (y + height * z).
    void* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 1;             ///< 1 for a 2-D image.
    float spacing[3] = {1, 1, 1};  ///< Millimetres between samples along x, y and z.
    PYM::ImageType kind = PYM::ImageType_UInt8;
};
static_assert(sizeof(PymImage) == 104 && offsetof(PymImage, data) == 64 && offsetof(PymImage, width) == 72 &&
              offsetof(PymImage, spacing) == 84 && offsetof(PymImage, kind) == 96);

/// Frees samples that the toolkit allocated, and leaves the record without any.
inline void ReleaseSamples(PymImage& image) {
    switch (image.kind) {
    case PYM::ImageType_Int16: delete[] static_cast<int16_t*>(image.data); break;
    case PYM::ImageType_Float: delete[] static_cast<float*>(image.data); break;
    default: delete[] static_cast<uint8_t*>(image.data); break;
    }
    image.data = nullptr;
}

/// A colour image or volume of float red, green, blue triples, ordered and owned as in PymImage.
struct PymRGBImage {
    float* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 1;
    float spacing[3] = {1, 1, 1};
};
static_assert(sizeof(PymRGBImage) == 32 && offsetof(PymRGBImage, spacing) == 20);
using PymImageRGB = PymRGBImage;

inline void ReleaseSamples(PymRGBImage& image) {
    delete[] image.data;
    image.data = nullptr;
}

/// A picture of red, green, blue bytes, top row first, without padding. The caller allocates the pixels.
struct PymRGB8Image {
    uint8_t* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};
static_assert(sizeof(PymRGB8Image) == 16);

struct PymPoint2F {
    float x = 0;
    float y = 0;
};
static_assert(sizeof(PymPoint2F) == 8);

struct PymPoint3F {
    float x = 0;
    float y = 0;
    float z = 0;
};
static_assert(sizeof(PymPoint3F) == 12);

struct PymRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
static_assert(sizeof(PymRect) == 16);

/// A polyline in volume millimetres.
struct PymPath {
    int32_t count = 0;  ///< The number of points; never more than `points` holds.
    std::vector<PymPoint3F> points;
    int32_t closed = 0;  ///< 1 when the last point joins the first.
};

/// A plane cut from a volume, and where it lies.
struct PymPlaneImage {
    PymImage image;
    /// Row after row; maps (column * spacing, row * spacing, 0, 1) to volume millimetres. Its columns are the
    /// image's x direction, its y direction, the plane's normal and the position of pixel (0, 0).
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
static_assert(sizeof(PymPlaneImage) == 232);

/// Where a burnt-in text goes, clockwise from the top left.
enum PymAnchor : uint8_t {
    PymAnchor_TopLeft = 0,
    PymAnchor_TopCentre = 1,
    PymAnchor_TopRight = 2,
    PymAnchor_MiddleRight = 3,
    PymAnchor_BottomRight = 4,
    PymAnchor_BottomCentre = 5,
    PymAnchor_BottomLeft = 6,
    PymAnchor_MiddleLeft = 7,
};

/// One line of text to burn into a picture.
struct PymOverlayText {
    uint8_t position = PymAnchor_TopLeft;  ///< A PymAnchor; a text with any other code is skipped.
    uint8_t line = 0;                      ///< Counted downward from 0 within its anchor.
    std::string text;                      ///< UTF-8.
};
