#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "keelbase/vec3.h"

namespace glasspane {

using KELOLUMAREX::Vec3;

/// A block of samples, columns fastest, and where it lies in the world. It owns nothing, and two equal
/// values stand for the same picture, so it can key a cache.
struct Volume {
    std::variant<const int16_t*, const float*> voxels;
    std::array<uint64_t, 2> edition{};  ///< Changes whenever the samples do.
    std::array<int, 3> size{};
    Vec3 spacing;
    std::array<Vec3, 3> axes;  ///< Orthonormal and right-handed.
    Vec3 origin;               ///< The centre of voxel (0, 0, 0).

    bool operator==(const Volume&) const = default;

    /// A world direction along the volume's axes, in millimetres; and the way back.
    Vec3 ToLocal(Vec3 direction) const {
        return {Dot(direction, axes[0]), Dot(direction, axes[1]), Dot(direction, axes[2])};
    }
    Vec3 FromLocal(Vec3 local) const { return axes[0] * local.x + axes[1] * local.y + axes[2] * local.z; }

    /// A world step, or a world point, in voxels.
    Vec3 StepInVoxels(Vec3 step) const;
    Vec3 PointInVoxels(Vec3 point) const { return StepInVoxels(point - origin); }

    Vec3 Centre() const;

    /// How far the outer voxel faces, or the outermost voxel centres, reach from the centre along a unit
    /// direction.
    double Reach(Vec3 direction) const;
    double ReachOfCentres(Vec3 direction) const;
    /// The radius of the ball around the outer voxel faces.
    double Radius() const;

    /// The millimetres along a unit direction that make one voxel: an axis' spacing along that axis, and
    /// never so long a step that a voxel is skipped.
    double SliceDistance(Vec3 direction) const { return 1 / Length(StepInVoxels(direction)); }

    int NearestAxis(Vec3 direction) const;
};

/// The index of the component that is largest in size; the first of equals.
int DominantAxis(Vec3 vector);

/// `vector` or its opposite, whichever points the way of `guide`.
inline Vec3 Along(Vec3 vector, Vec3 guide) {
    return Dot(vector, guide) < 0 ? -vector : vector;
}

/// The foot of `point` on the plane through `onPlane` with the unit `normal`.
inline Vec3 OntoPlane(Vec3 point, Vec3 onPlane, Vec3 normal) {
    return point - normal * Dot(point - onPlane, normal);
}

/// The pixel centres of a picture in the world, top row first.
struct Grid {
    Vec3 origin;  ///< Of pixel (0, 0).
    Vec3 across;  ///< From one column to the next.
    Vec3 down;    ///< From one row to the next.
    int width = 0;
    int height = 0;

    bool operator==(const Grid&) const = default;

    /// The direction in which a viewer of the picture looks.
    Vec3 Normal() const { return Normalized(Cross(across, down)); }
    size_t PixelCount() const { return static_cast<size_t>(width) * height; }
};

}  // namespace glasspane
