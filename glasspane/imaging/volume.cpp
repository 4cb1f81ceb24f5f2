/*
 * Measures the volume's box along its own axes, after turning world directions into them, to
 * answer where its middle is and how far it extends.
 */
#include "imaging/volume.h"

namespace glasspane {
namespace {

/// The volume's edge lengths in millimetres, with `trim` voxels taken off each.
Vec3 Extent(const Volume& volume, double trim) {
    return Scaled(Vec3::From(volume.size.data()) - Vec3{trim, trim, trim}, volume.spacing);
}

Vec3 Abs(Vec3 vector) {
    return Max(vector, -vector);
}

}  // namespace

Vec3 Volume::StepInVoxels(Vec3 step) const {
    const Vec3 local = ToLocal(step);
    return {local.x / spacing.x, local.y / spacing.y, local.z / spacing.z};
}

Vec3 Volume::Centre() const {
    // The origin is a voxel centre, so the middle lies half of size - 1 steps away: 5 voxels of 2
    // mm put it 4 mm along that axis.
    return origin + FromLocal(Extent(*this, 1) / 2);
}

double Volume::Reach(Vec3 direction) const {
    // Absolute components pick the corner farthest along the direction, so opposite directions
    // reach equally far.
    return Dot(Abs(ToLocal(direction)), Extent(*this, 0)) / 2;
}

double Volume::ReachOfCentres(Vec3 direction) const {
    return Dot(Abs(ToLocal(direction)), Extent(*this, 1)) / 2;
}

double Volume::Radius() const {
    return Length(Extent(*this, 0)) / 2;
}

int Volume::NearestAxis(Vec3 direction) const {
    return DominantAxis(ToLocal(direction));
}

int DominantAxis(Vec3 vector) {
    const Vec3 size = Abs(vector);
    if (size.x >= size.y && size.x >= size.z) return 0;
    return size.y >= size.z ? 1 : 2;
}

}  // namespace glasspane
