/*
 * Finds sphere centres by reducing each one to three flat problems. FindSphereCentres takes the
 * seeds in turn, and for each the given finder looks for a circle in three perpendicular
 * cross-sections. Each circle centre fixes a line through the volume along the section's remaining
 * axis, and the approaches of the three pairs of lines are averaged into a centre and a quality. A
 * finder can use SlabMaximum to flatten the slices near the seed into one image.
 */
#include "filters/sphere_search.h"

#include <array>

#include "core/lines.h"

namespace PYM {
namespace {

using KELOLUMAREX::ClampedCast;

// Each section holds a different axis fixed (2, then 0, then 1), so the three lines are mutually
// perpendicular.
constexpr CrossSection kCrossSections[] = {kTransverse, {2, 1, 0}, {0, 2, 1}};

struct SphereCentre {
    Vec3 centre = {NAN, NAN, NAN};
    double quality = NAN;
};

std::array<int, 3> SizeOf(const PymImage& volume) {
    return {volume.width, volume.height, volume.depth};
}

SphereCentre FindSphereCentre(const PymImage& volume, const Sphere& sphere, const CircleFinder& findCircle) {
    // Written as a negated comparison so that a NaN radius is refused too.
    if (!HasVoxelAt(volume, sphere.seed) || !(sphere.radius > 0) || std::isinf(sphere.radius)) return {};
    std::vector<Line3D> axes;
    for (const CrossSection& section : kCrossSections) {
        const std::optional<Vec3> centre = findCircle(section, sphere);
        if (!centre || !IsFinite(*centre)) continue;
        Line3D& axis = axes.emplace_back();
        // The circle's z only slides the point along its own line, so a finder may leave it at 0.
        section.ToVolume(*centre).CopyTo(axis.point);
        axis.direction[section.fixed] = 1;
    }
    if (axes.size() < std::size(kCrossSections)) return {};

    const LineApproach a = IntersectLines(axes[0], axes[1]);
    const LineApproach b = IntersectLines(axes[0], axes[2]);
    const LineApproach c = IntersectLines(axes[1], axes[2]);
    return {(a.point + b.point + c.point) / 3, (a.distance + b.distance + c.distance) / 3};
}

}  // namespace

bool HasVoxelAt(const PymImage& volume, Vec3 point) {
    if (!HasSamples(&volume) || !HasSpacing(volume) || volume.kind != ImageType_Float) return false;
    // A negative or NaN coordinate fails the first test and never reaches the index.
    for (int axis = 0; axis < 3; ++axis)
        if (!(point[axis] >= 0 && VoxelIndex(volume, point, axis) < SizeOf(volume)[axis])) return false;
    return true;
}

int VoxelIndex(const PymImage& volume, Vec3 point, int axis) {
    return ClampedCast(point[axis] / volume.spacing[axis]);
}

OwnedImage SlabMaximum(const PymImage& volume, CrossSection section, int first, int last) {
    const auto size = SizeOf(volume);
    PymImage grid{.width = size[section.x], .height = size[section.y]};
    section.FromVolume(Vec3::From(volume.spacing)).CopyTo(grid.spacing);
    OwnedImage projection(grid, ImageType_Int16);

    // Widened before multiplying, as the samples in a slice may outnumber an int.
    const ptrdiff_t strides[] = {1, volume.width, ptrdiff_t{volume.width} * volume.height};
    first = std::max(first, 0);
    last = std::min(last, size[section.fixed] - 1);
    auto out = SamplesAs<int16_t>(projection).begin();
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const float* line =
                static_cast<const float*>(volume.data) + x * strides[section.x] + y * strides[section.y];
            // Also a floor: lower voxels, NaN voxels and an empty range all give -2000.
            float maximum = kEmptyProjection;
            for (int s = first; s <= last; ++s) maximum = std::max(maximum, line[s * strides[section.fixed]]);
            *out++ = ToSample<int16_t>(maximum);
        }
    }
    return projection;
}

OwnedImage SlabMaximum(const PymImage& volume, CrossSection section, const Sphere& sphere) {
    const double middle = VoxelIndex(volume, sphere.seed, section.fixed);
    // A radius of 5 over slices 2 apart gives trunc(3.5), so 3 slices on either side.
    const double reach = std::trunc(sphere.radius / volume.spacing[section.fixed] + 1);
    return SlabMaximum(volume, section, ClampedCast(middle - reach), ClampedCast(middle + reach));
}

bool FindSphereCentres(const PymImage& volume, int count, const double radii[], const double seeds[][3],
                       double centres[][3], double quality[], const CircleFinder& findCircle) {
    bool foundAll = true;
    for (int i = 0; i < count; ++i) {
        // Later spheres are still tried after a failure; a failed one gets NaN for its centre and
        // quality.
        const SphereCentre found = FindSphereCentre(volume, {Vec3::From(seeds[i]), radii[i]}, findCircle);
        found.centre.CopyTo(centres[i]);
        quality[i] = found.quality;
        foundAll = foundAll && IsFinite(found.centre);
    }
    return foundAll;
}

}  // namespace PYM
