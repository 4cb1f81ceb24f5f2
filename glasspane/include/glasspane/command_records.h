/// The records whose addresses travel with the commands of ENUM_VIEW_COMMAND; those of the drawing
/// primitives are in primitive_records.h. The render view keeps no address beyond the command.
///
/// World points are millimetres. Display points are pixels of the pane, origin bottom left.
#pragma once

#include <cstddef>
#include <cstdint>

/// How the samples across a slab become one value.
enum class SlabMode : int32_t { Maximum = 0, Mean = 1, Minimum = 2 };

/// What a pick answers where there is no image.
inline constexpr float kNoPixelValue = -32768.0f;

struct PixelPickParam {
    int32_t display[2]{};
    double world[3]{};      ///< Out.
    float value = 0;        ///< Out: the sample of the slice image at column and row, or kNoPixelValue.
    float fusionValue = 0;  ///< Out: the same for the fusion series.
    int32_t column = 0;     ///< Out: -1 outside the image.
    int32_t row = 0;        ///< Out: -1 outside the image.
};
static_assert(sizeof(PixelPickParam) == 48 && offsetof(PixelPickParam, value) == 32);

/// Out: one or two of the patient letters L R A P S I for each edge of the pane, zero-terminated.
struct OrientationLabels {
    enum Edge { Left, Right, Top, Bottom };
    char labels[4][3]{};
};
static_assert(sizeof(OrientationLabels) == 12);

struct PointPairParam {
    double first[3]{};
    double second[3]{};
};
static_assert(sizeof(PointPairParam) == 48);

/// The plane through the origin, seen along axisZ with axisY pointing down. axisX is not read.
struct MPRCoordinateParam {
    double origin[3]{};
    double axisX[3]{};
    double axisY[3]{};
    double axisZ[3]{};
};
static_assert(sizeof(MPRCoordinateParam) == 96);

struct SliceIndexAtPointParam {
    double point[3]{};
    int32_t axis = 0;   ///< The KVE_ViewOrientation whose slices are counted.
    int32_t index = 0;  ///< Out.
};
static_assert(sizeof(SliceIndexAtPointParam) == 32);

struct PrimitiveOutlineParam {
    int32_t mode = 0;          ///< Always 0.
    int32_t id = 0;            ///< Of an ellipse.
    double* points = nullptr;  ///< Out: x, y, z of each point; the render view's, until the next outline.
    int32_t count = 0;         ///< Out.
};
static_assert(sizeof(PrimitiveOutlineParam) == 24);

struct DisplayWorldPoint {
    double display[2]{};
    double world[3]{};
};
static_assert(sizeof(DisplayWorldPoint) == 40);

/// Out: the smallest and the largest sample of the series.
struct ValueRange {
    double lower = 0;
    double upper = 0;
};
static_assert(sizeof(ValueRange) == 16);

/// Out: the display point of the volume seed.
struct SeedDisplayPosition {
    double x = 0;
    double y = 0;
};
static_assert(sizeof(SeedDisplayPosition) == 16);

/// A rectangle of the whole window, as fractions of its client area with the origin bottom left.
struct CaptureRequest {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    uint8_t* pixel = nullptr;  ///< Out: RGB, top row first, unpadded; the caller's to delete[].
    int32_t width = 0;         ///< Out.
    int32_t height = 0;        ///< Out.
};
static_assert(sizeof(CaptureRequest) == 48);
