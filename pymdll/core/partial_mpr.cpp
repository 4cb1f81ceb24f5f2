/*
 * Cuts three planes across a path through a volume, one at each given position, and adds markers
 * that show where each cut lies. Positions become path points, the path's tangent there becomes
 * the plane's normal, and CutPlane samples the volume and records the plane's frame. One context
 * carries the status through the loop, which ends at the first failure; planes and markers
 * finished before it stay filled.
 */
#include <array>

#include "core/column.h"
#include "core/line_sampling.h"
#include "core/samples.h"

using namespace PYM;

namespace {

constexpr int kPlaneCount = 3;

/// Samples the plane through `centre` whose columns run along the unit vector `down`.
void CutPlane(const PymImage& volume, Vec3 centre, Vec3 normal, Vec3 down, float length,
              PymPlaneImage& plane) {
    PymImage& image = plane.image;
    const double pixel = image.spacing[0];
    const Vec3 right = Cross(down, normal);
    // Steps back half the height and half the width, so that `centre` falls in the middle. At 100
    // columns of 0.5 the corner lies 25 to the left.
    const Vec3 corner = centre - down * (length / 2) - right * (image.width * pixel / 2);

    // Each line is one image column, sampled downwards in steps of one pixel.
    std::vector<SampleLine> lines(image.width);
    for (int column = 0; column < image.width; ++column)
        lines[column] = {.start = corner + right * (column * pixel), .step = down * pixel};
    GiveSamples(image, SampleLines(volume, lines, image.height));
    WriteFrame(right, down, normal, corner, plane.matrix);
}

/// Whether the planes are of one size, with at least one pixel of a usable spacing.
bool HaveOneGrid(const std::array<PymPlaneImage*, kPlaneCount>& planes) {
    // Checking the first spacing is enough: the caller derives each spacing from the same length
    // and the plane's height, so equal heights mean equal spacings.
    const PymImage& first = planes[0]->image;
    const auto likeFirst = [&](const PymPlaneImage* plane) {
        return plane->image.width == first.width && plane->image.height == first.height;
    };
    return first.width > 0 && first.height > 0 && first.spacing[0] > 0 && std::isfinite(first.spacing[0]) &&
           std::ranges::all_of(planes, likeFirst);
}

/// The index of the path's point at each position, or nothing when one lies outside the path.
std::optional<std::array<size_t, kPlaneCount>> PathIndices(const double positions[], float step,
                                                           size_t count) {
    std::array<size_t, kPlaneCount> indices{};
    for (int k = 0; k < kPlaneCount; ++k) {
        // Rounds towards zero: position 7.9 at step 2 gives 3.95 and so point 3. A position less
        // than one step below zero still gives point 0.
        const double index = std::trunc(positions[k] / step);
        // The negated form also rejects NaN, which a zero step can produce in the division above.
        if (!(step > 0 && index >= 0 && index < static_cast<double>(count))) return {};
        indices[k] = static_cast<size_t>(index);
    }
    return indices;
}

}  // namespace

int pymPartialMPR(const double positions[3], float angle, const PymImage* volume, const PymPath* path,
                  const float frame[16], float length, int kind, PymPlaneImage* plane1, PymPlaneImage* plane2,
                  PymPlaneImage* plane3, std::vector<PymPoint2F>* markers1, std::vector<PymPoint2F>* markers2,
                  std::vector<PymPoint2F>* markers3) {
    if (!plane1 || !plane2 || !plane3 || !markers1 || !markers2 || !markers3) return PymStatus_BadInput;
    const std::array planes = {plane1, plane2, plane3};
    const std::array markers = {markers1, markers2, markers3};
    // On entry this field holds the step between path points. It must be read before the loop
    // below replaces it with the pixel size.
    const float step = plane1->image.spacing[0];
    // Makes `length` span the full height with square pixels: 100 over 200 rows gives 0.5. The
    // spacings change even if a later check returns BadInput, and HaveOneGrid tests these new
    // values, so it has to run afterwards.
    for (PymPlaneImage* plane : planes)
        plane->image.spacing[0] = plane->image.spacing[1] = length / static_cast<float>(plane->image.height);

    if (!IsVolume(volume) || !frame || !positions || !path || !std::isfinite(angle) || !HaveOneGrid(planes))
        return PymStatus_BadInput;
    const Polyline points = PointsOf(*path);
    const auto indices = PathIndices(positions, step, points.size());
    // PathTangent takes differences between neighbouring points and so needs at least two.
    if (!indices || points.size() < 2) return PymStatus_BadInput;

    const bool stretched = kind == PymCprKind_Stretched;
    const Vec3 reference = Column<4>(frame, 0);
    PymReformatContext context;
    for (int k = 0; k < kPlaneCount; ++k) {
        const Vec3 centre = points[(*indices)[k]];
        const Vec3 tangent = context.Unit(PathTangent(points, (*indices)[k]));
        const Vec3 down = context.InPlaneDirection(reference, tangent);
        // Leaves before CutPlane can use a direction that could not be determined.
        if (context.Failed()) break;
        // `angle` turns the plane about the tangent, except for the stretched kind, which ignores
        // it.
        CutPlane(*volume, centre, tangent, stretched ? down : Rotated(down, tangent, angle), length,
                 *planes[k]);

        const auto x = static_cast<float>(positions[k]);
        const auto pathRow = static_cast<float>(Dot(centre - Column<4>(frame, 3), Normalized(reference)));
        // The stretched kind gets one point, at the centre's distance along the reference
        // direction from the frame's column 3. Other kinds get the two ends of an upright line at
        // x, from 0 to `length`. Both append, so markers already in the list remain.
        if (stretched)
            markers[k]->push_back({x, pathRow});
        else
            markers[k]->insert(markers[k]->end(), {{x, 0}, {x, length}});
    }
    return context.status;
}
