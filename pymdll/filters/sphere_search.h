/// What the two sphere finders share: the cross-sections through a seed, and the centre that three circles
/// give. Positions are in volume millimetres.
#pragma once

#include <functional>
#include <optional>

#include "filters/owned_image.h"
#include "keelbase/vec3.h"

namespace PYM {

using KELOLUMAREX::Vec3;

/// The axes of the volume that run along a cross-section's x and y, and through it.
struct CrossSection {
    /// A point of the volume in the cross-section's own axes.
    Vec3 FromVolume(Vec3 point) const { return {point[x], point[y], point[fixed]}; }

    Vec3 ToVolume(Vec3 point) const {
        Vec3 result;
        result[x] = point.x;
        result[y] = point.y;
        result[fixed] = point.z;
        return result;
    }

    int x;
    int y;
    int fixed;
};

constexpr CrossSection kTransverse = {0, 1, 2};

/// What a projection shows where it has nothing to show.
constexpr int16_t kEmptyProjection = -2000;

struct Sphere {
    Vec3 seed;
    double radius;
};

/// Whether this is a float volume that has a voxel at `point`.
bool HasVoxelAt(const PymImage& volume, Vec3 point);

/// The index along `axis` of the voxel at a point for which HasVoxelAt holds.
int VoxelIndex(const PymImage& volume, Vec3 point, int axis);

/// The 16-bit maximum of the volume's slices from `first` to `last` through `section`, as far as it has them.
OwnedImage SlabMaximum(const PymImage& volume, CrossSection section, int first, int last);

/// The same for the slices that the sphere may reach into.
OwnedImage SlabMaximum(const PymImage& volume, CrossSection section, const Sphere& sphere);

/// The centre of the sphere's circle in the cross-section's own axes, if it can be found.
using CircleFinder = std::function<std::optional<Vec3>(CrossSection, const Sphere&)>;

/// The body of an exported finder, for `count` spheres.
bool FindSphereCentres(const PymImage& volume, int count, const double radii[], const double seeds[][3],
                       double centres[][3], double quality[], const CircleFinder& findCircle);

}  // namespace PYM
