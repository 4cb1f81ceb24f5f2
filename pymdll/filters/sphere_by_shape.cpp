/// Finds spheres by fitting circles to their outlines, once the rods that hold them are masked.
#include "core/fitting.h"
#include "core/lines.h"
#include "filters/iso_contour.h"
#include "filters/sphere_search.h"
#include "pymdll/analysis.h"
#include "pymdll/filters.h"

using namespace PYM;

namespace {

constexpr int kSpheres = 6;

// The phantom, in millimetres.
constexpr double kCentreAbovePlate = 70;
constexpr double kWallProbeY = 100;
constexpr double kInsideWall = 10;

// The window that tells its solid parts from its filling, and its plate's least value.
constexpr int kWindowLow = 66;
constexpr int kWindowHigh = 128;
constexpr float kPlateValue = 140;

// Levels in the windowed images, which run from 0 to 255.
constexpr double kWallLevel = 100;
constexpr float kTransverseSphereLevel = 100;
constexpr float kUprightSphereLevel = 70;
constexpr double kMaskLevel = 120;

/// The plate's surface; its normal points away from the spheres, toward lower z.
struct ReferencePlane {
    Vec3 point;
    Vec3 normal;
};

void ApplyWindow(PymImage& image) {
    for (int16_t& sample : SamplesAs<int16_t>(image))
        sample =
            KELOLUMAREX::ClampedCast<uint8_t>((sample - kWindowLow) * 255.0 / (kWindowHigh - kWindowLow));
}

/// The outline that is nearest to `near`, at that point's z. Empty when there is none.
std::vector<Vec3> Outline(const PymImage& image, Vec3 near, double level) {
    std::vector<ContourPoint> contour;
    ExtractIsoContourPoints(image, {near.x, near.y, 0}, level, contour);
    std::vector<Vec3> outline;
    for (const ContourPoint& point : contour) outline.push_back({point.x, point.y, near.z});
    return outline;
}

/// The first voxel of the plate on the way down from `start`. The lowest slice does not count.
std::optional<Vec3> PlateBelow(const PymImage& volume, Vec3 start) {
    if (!HasVoxelAt(volume, start)) return {};
    const size_t i = VoxelIndex(volume, start, 0), j = VoxelIndex(volume, start, 1);
    const auto samples = SamplesAs<const float>(volume);
    for (size_t k = VoxelIndex(volume, start, 2); k > 0; --k) {
        if (samples[(k * volume.height + j) * volume.width + i] > kPlateValue)
            return Scaled(Vec3{double(i), double(j), double(k)}, Vec3::From(volume.spacing));
    }
    return {};
}

std::optional<ReferencePlane> FindReferencePlane(const PymImage& volume, Vec3 seed) {
    const int sliceIndex = VoxelIndex(volume, seed, 2);
    OwnedImage slice = SlabMaximum(volume, kTransverse, sliceIndex, sliceIndex);
    ApplyWindow(slice);
    const std::vector<Vec3> wall = Outline(slice, {seed.x, kWallProbeY, seed.z}, kWallLevel);
    Vec3 sum;
    for (const Vec3& point : wall) sum += point;

    std::vector<Vec3> plate;
    int hits = 0;
    for (const Vec3& point : wall) {
        const Vec3 toMiddle = sum / double(wall.size()) - point;
        const auto hit =
            PlateBelow(volume, point + kInsideWall * Normalized(Vec3{toMiddle.x, toMiddle.y, 0}));
        if (hit) ++hits;
        if (hits > 0) plate.push_back(hit ? *hit : plate.back());
    }
    if (hits < 3) return {};

    const PlaneFit fit = FitPlane(plate);
    return ReferencePlane{ProjectPointToPlane({}, fit.normal, fit.offset),
                          fit.normal.z > 0 ? -fit.normal : fit.normal};
}

/// Blanks what is nearer to the plate than the sphere's underside.
void MaskRods(PymImage& image, CrossSection section, double depth, const ReferencePlane& plane,
              double radius) {
    const Vec3 underside = plane.point - (kCentreAbovePlate - radius) * plane.normal;
    auto sample = SamplesAs<int16_t>(image).begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, ++sample) {
            const Vec3 position =
                section.ToVolume({float(x) * image.spacing[0], float(y) * image.spacing[1], depth});
            if (Dot(position - underside, plane.normal) > 0) *sample = kEmptyProjection;
        }
    }
}

std::optional<Vec3> FitCrossSectionCircle(const PymImage& volume, const ReferencePlane& plane,
                                          CrossSection section, const Sphere& sphere) {
    OwnedImage image = SlabMaximum(volume, section, sphere);
    ApplyWindow(image);
    const float depth = float(VoxelIndex(volume, sphere.seed, section.fixed)) * volume.spacing[section.fixed];
    MaskRods(image, section, depth, plane, sphere.radius);

    const float level = section.fixed == kTransverse.fixed ? kTransverseSphereLevel : kUprightSphereLevel;
    const PymBinaryThreshold aboveLevel{.lower = -3000, .upper = level, .inside = 0, .outside = 255};
    pymGaussian(&image, &image, 1);
    pymBinary(&image, &image, &aboveLevel);

    std::vector<Vec3> outline = Outline(image, section.FromVolume(sphere.seed), kMaskLevel);
    if (outline.empty()) return {};
    return FitCircle3D(outline).centre;
}

}  // namespace

bool pymFindSphereCenterByShape(const PymImage* volume, const double radii[6], const double seeds[6][3],
                                double centres[6][3], double quality[6]) {
    if (!volume || !radii || !seeds || !centres || !quality) return false;
    // A stray first seed must not cost the other spheres their plane.
    const auto* seed = std::find_if(
        seeds, seeds + kSpheres, [&](const double* point) { return HasVoxelAt(*volume, Vec3::From(point)); });
    const auto plane =
        seed == seeds + kSpheres ? std::nullopt : FindReferencePlane(*volume, Vec3::From(*seed));
    return FindSphereCentres(
        *volume, kSpheres, radii, seeds, centres, quality, [&](CrossSection section, const Sphere& sphere) {
            return plane ? FitCrossSectionCircle(*volume, *plane, section, sphere) : std::nullopt;
        });
}
