/*
 * Renders a 16-bit volume from evenly spaced angles over a full turn and writes the frames one
 * after another to a file. RotationRayCasting checks the arguments and fixes the settings, and Run
 * builds one renderer for all frames. For each angle PlaceFrame takes the frame's size, steps and
 * directions from AboutX, AboutY or AboutZ and then centres it. The finished header steers the
 * renderer and is written ahead of the pixels.
 */
#include <fstream>
#include <utility>

#include "core/colour_table.h"
#include "core/matrix.h"
#include "filters/ray_renderer.h"
#include "keelbase/vec3.h"
#include "pymdll/analysis.h"

using namespace PYM;
using KELOLUMAREX::ClampedCast;

namespace {

constexpr int kMostFrames = 360;

/// Opacity always rises with the index; only a table of the right length replaces the greys.
TransferFunction ReadTransferFunction(const char* lookupTablePath) {
    TransferFunction transfer = GreyRamp();
    const auto colours = pymReadXMLLookupTable(lookupTablePath);
    // An unreadable table also ends here, leaving a ramp whose opacity equals the index.
    if (!colours || colours->size() != transfer.size()) return transfer;
    for (int k = 0; k < kTransferEntries; ++k) {
        const auto [red, green, blue] = (*colours)[k];
        transfer[k] = Float4{float(red), float(green), float(blue), float(k)};
    }
    return transfer;
}

/// An angle about the axis of rotation, in radians.
struct Turn {
    // Extents have no sign, so 120 degrees must count with a cosine of 0.5, not -0.5. `angle` has
    // to stay declared before the other two members, which are initialised from it.
    explicit Turn(float radians)
        : angle(radians), cosine(std::abs(std::cos(angle))), sine(std::abs(std::sin(angle))) {}

    /// The extent, after the turn, in a direction that had the extent `own`; `other` lay across it.
    float Extent(float own, float other) const { return own * cosine + other * sine; }
    int Count(int own, int other) const { return ClampedCast(Extent(float(own), float(other))); }

    float angle;
    float cosine;
    float sine;
};

// The inverse leads from the frame's directions back to the volume's. Its fourth column is only
// provisional, since PlaceFrame overwrites it in the first three rows.
void Orient(RayFrameHeader& frame, const Matrix& turned) {
    const Matrix inverse = turned.Inverse();
    for (int row = 0; row < 4; ++row) std::copy_n(inverse[row], 4, frame.placement[row]);
}

// Columns run along the axis of rotation and keep the volume's width and spacing. Rows and rays
// mix y and z: for 512 rows and 100 slices, a turn of 90 degrees gives 100 rows and 512 samples,
// with the two spacings swapped as well.
RayFrameHeader AboutX(const PymImage& volume, const Turn& turn) {
    const auto [sx, sy, sz] = volume.spacing;
    RayFrameHeader frame{.width = volume.width,
                         .height = turn.Count(volume.height, volume.depth),
                         .du = sx,
                         .dv = turn.Extent(sy, sz),
                         .samples = turn.Count(volume.depth, volume.height),
                         .dw = turn.Extent(sz, sy)};
    Orient(frame, Matrix(4, 4, volume.matrix).RotateX(turn.angle));
    return frame;
}

// Here the rows keep the volume's height and spacing, while columns and rays mix x and z.
RayFrameHeader AboutY(const PymImage& volume, const Turn& turn) {
    const auto [sx, sy, sz] = volume.spacing;
    RayFrameHeader frame{.width = turn.Count(volume.width, volume.depth),
                         .height = volume.height,
                         .du = turn.Extent(sx, sz),
                         .dv = sy,
                         .samples = turn.Count(volume.depth, volume.width),
                         .dw = turn.Extent(sz, sx)};
    Orient(frame, Matrix(4, 4, volume.matrix).RotateY(turn.angle));
    return frame;
}

/// All frames have one size and square pixels. They look along y, with z upward.
RayFrameHeader AboutZ(const PymImage& volume, const Turn& turn) {
    const auto [sx, sy, sz] = volume.spacing;
    const float finest = std::min({sx, sy, sz});
    const float lengthX = float(volume.width) * sx, lengthY = float(volume.height) * sy;
    // The diagonal of a square slice, and less than that of any other.
    const int across = ClampedCast(2 * lengthX * lengthY / std::hypot(lengthX, lengthY) / finest);
    RayFrameHeader frame{.width = across,
                         .height = ClampedCast(float(volume.depth) * sz / finest),
                         .du = finest,
                         .dv = finest,
                         .samples = across,
                         .dw = turn.Extent(sy, sx)};
    Orient(frame, Matrix(4, 4, volume.matrix).RotateZ(turn.angle));
    // Rows now run along the negated third direction, and rays along the former second one. This
    // must happen before PlaceFrame centres the box, because that step reads these columns.
    for (auto& row : std::span(frame.placement, 3)) row[2] = std::exchange(row[1], -row[2]);
    return frame;
}

/// The frame's box of samples has its middle on the volume's.
RayFrameHeader PlaceFrame(const PymImage& volume, int mode, const Turn& turn) {
    // Any mode other than the first two turns about z.
    const auto about = mode == PymRotationMode_AboutX   ? AboutX
                       : mode == PymRotationMode_AboutY ? AboutY
                                                        : AboutZ;
    RayFrameHeader frame = about(volume, turn);
    const int counts[] = {volume.width, volume.height, volume.depth};
    const float box[] = {float(frame.width) * frame.du, float(frame.height) * frame.dv,
                         float(frame.samples) * frame.dw};
    for (int axis = 0; axis < 3; ++axis) {
        float* row = frame.placement[axis];
        const float length = float(counts[axis]) * volume.spacing[axis];
        // Half the box along its three directions, added to this origin, must reach half the
        // volume's length. If the volume is 200 mm long and the box spans 280 mm on this axis, the
        // origin is -40 and the rays start outside the volume.
        row[3] = (length - row[0] * box[0] - row[1] * box[1] - row[2] * box[2]) / 2;
    }
    return frame;
}

// The settings of one run. They are initialised by position, so the order of the fields matters,
// and the path is borrowed from the caller.
struct RotationRayCaster {
    /// False when the file cannot be written.
    bool Run(const PymImage& volume, int mode, const char* outputPath) const;

    float windowWidth;
    float windowLevel;
    // At least 1, because Run divides the full turn by it.
    int frameCount;
    const char* lookupTablePath;
};

bool RotationRayCaster::Run(const PymImage& volume, int mode, const char* outputPath) const {
    // Opening comes first, so a path that cannot be written costs no rendering; an existing file
    // is emptied at this point.
    std::ofstream file(outputPath, std::ios::binary);
    if (!file) return false;
    const float width = std::trunc(windowWidth);
    // The renderer divides by the width, and truncation turns a width such as 0.5 into 0, so 1
    // takes its place.
    const RayRenderer renderer(width == 0 ? 1 : width, std::trunc(windowLevel),
                               ReadTransferFunction(lookupTablePath));
    // The closing angle of 360 degrees is left out because it would repeat the first frame: four
    // frames lie at 0, 90, 180 and 270.
    const double degreesPerFrame = 360.f / float(frameCount);
    // A failed write ends the loop instead of rendering frames that cannot be stored.
    for (int i = 0; i < frameCount && file; ++i) {
        const Turn turn(static_cast<float>(KELOLUMAREX::Radians(i * degreesPerFrame)));
        const RayFrameHeader frame = PlaceFrame(volume, mode, turn);
        const std::vector<uint8_t> pixels = renderer.RenderFrame(volume, frame);
        // The header goes out as it lies in memory, without its last byte. The pixels follow
        // directly, and their length is width * height * 3 from that header.
        file.write(reinterpret_cast<const char*>(&frame), kStoredHeaderBytes);
        file.write(reinterpret_cast<const char*>(pixels.data()), std::ssize(pixels));
    }
    // Flushing brings out errors in data that was still buffered.
    return file.flush().good();
}

}  // namespace

void RotationRayCasting(const PymImage* volume, int mode, float windowWidth, float windowLevel,
                        int frameCount, const char* lookupTablePath, const char* outputPath) {
    // The checks precede the opening of the file, so refused arguments leave an earlier output
    // untouched. The sampler reads 16-bit samples, hence the test of the kind.
    if (!volume || !outputPath || volume->kind != ImageType_Int16) return;
    if (!HasSpacing(*volume) || std::min({volume->width, volume->height, volume->depth}) < 0) return;
    // A count of 0 or less gives one frame, and 1000 gives 360, one per degree.
    const RotationRayCaster caster{windowWidth, windowLevel, std::clamp(frameCount, 1, kMostFrames),
                                   lookupTablePath};
    caster.Run(*volume, mode, outputPath);
}
