#include "imaging/slice_sampler.h"

#include <optional>
#include <utility>

#include "imaging/interpolator.h"
#include "imaging/parallel.h"
#include "keelbase/clamp.h"

namespace glasspane {
namespace {

using windowing::Rect;

/// Small enough that the voxels under a tile of a thick slab stay in the first cache.
constexpr windowing::Size kTile = {64, 16};
/// Higher, because each tile of an enlarged picture samples a line or two that its neighbour also does.
constexpr windowing::Size kEnlargedTile = {64, 64};

/// Bounds the work for a volume with absurd spacings; no real slab has as many planes on one side.
constexpr int kMaxSlabPlanes = 4096;

/// Rounding leaves a grid that lies on the voxels this far off them, in voxels. Put back, it gives the
/// stored values exactly.
constexpr double kVoxelTolerance = 1e-6;

Vec3 Snapped(Vec3 voxels) {
    for (int axis = 0; axis < 3; ++axis) {
        const double whole = std::round(voxels[axis]);
        if (std::abs(voxels[axis] - whole) < kVoxelTolerance) voxels[axis] = whole;
    }
    return voxels;
}

/// A grid and its slab in voxels.
struct Sweep {
    Sweep(const Volume& volume, const Grid& grid, const Slab& slab)
        : origin(Snapped(volume.PointInVoxels(grid.origin))),
          across(Snapped(volume.StepInVoxels(grid.across))),
          down(Snapped(volume.StepInVoxels(grid.down))),
          deeper(Snapped(volume.StepInVoxels(grid.Normal() * slab.step))),
          mode(slab.mode) {
        using KELOLUMAREX::ClampedFloor;
        const Vec3 normal = grid.Normal();
        const double centre = Dot(volume.Centre() - grid.origin, normal), reach = volume.Reach(normal);
        const int side =
            std::min(ClampedFloor(slab.thickness / 2 / slab.step + kVoxelTolerance), kMaxSlabPlanes);
        firstPlane = std::max(-side, ClampedFloor((centre - reach) / slab.step));
        lastPlane = std::min(side, KELOLUMAREX::ClampedCeil((centre + reach) / slab.step));
    }

    bool IsOnePlane() const { return firstPlane == 0 && lastPlane == 0; }

    /// The axis of the volume, if any, that alone changes down a plane's columns, by less than a voxel a row.
    std::optional<int> EnlargedAxis() const {
        const int axis = DominantAxis(down);
        const bool alone = down[(axis + 1) % 3] == 0 && down[(axis + 2) % 3] == 0 && across[axis] == 0;
        return IsOnePlane() && alone && std::abs(down[axis]) < 1 ? std::optional(axis) : std::nullopt;
    }

    Vec3 origin, across, down, deeper;
    SlabMode mode;
    int firstPlane, lastPlane;
};

template <class Voxel>
[[gnu::always_inline]] inline Float4 SamplePlane(const Interpolator<Voxel>& volume, const Points4& points) {
    const Int4 inside = volume.Contains(points);
    if (!Any(inside)) return Splat(kOutside);
    return inside ? volume.At(points) : Splat(kOutside);
}

template <SlabMode mode, class Voxel>
Float4 SampleSlab(const Interpolator<Voxel>& volume, const Points4& points, const Points4& deeper, int first,
                  int last) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Float4 total = Splat(mode == SlabMode::Mean ? 0 : mode == SlabMode::Maximum ? -kInfinity : kInfinity);
    Int4 count{};
    for (int plane = first; plane <= last; ++plane) {
        const Float4 sample = SamplePlane(volume, points.Moved(deeper, Splat(plane)));
        const Int4 counts = sample == sample;
        count -= counts;
        if constexpr (mode == SlabMode::Maximum) total = Greatest(sample, total);
        if constexpr (mode == SlabMode::Minimum) total = Least(sample, total);
        if constexpr (mode == SlabMode::Mean) total += counts ? sample : Float4{};
    }
    if constexpr (mode == SlabMode::Mean) total /= ToFloat(count);
    return count > 0 ? total : Splat(kOutside);
}

/// `out` is the first pixel of the area, in rows of `stride` samples.
template <class Kernel>
void SampleRows(const Sweep& sweep, const Rect& area, float* out, int stride, const Kernel& kernel) {
    const Points4 across = Points4::All(sweep.across);
    for (int y = area.top; y < area.bottom; ++y, out += stride) {
        const Points4 rowStart = Points4::All(sweep.origin + sweep.down * y);
        for (int x = area.left; x < area.right; x += kLanes) {
            Store(kernel(rowStart.Moved(across, kLaneNumbers + float(x))), out + (x - area.left),
                  area.right - x);
        }
    }
}

template <class Voxel>
void SamplePlanes(const Interpolator<Voxel> volume, const Sweep& sweep, const Rect& area, float* out,
                  int stride) {
    const Points4 deeper = Points4::All(sweep.deeper);
    const auto withSlab = [&]<SlabMode mode> {
        SampleRows(sweep, area, out, stride, [&](const Points4& points) {
            return SampleSlab<mode>(volume, points, deeper, sweep.firstPlane, sweep.lastPlane);
        });
    };
    if (sweep.IsOnePlane()) {
        return SampleRows(sweep, area, out, stride, [&](const Points4& p) { return SamplePlane(volume, p); });
    }
    switch (sweep.mode) {
    case SlabMode::Maximum: return withSlab.template operator()<SlabMode::Maximum>();
    case SlabMode::Mean: return withSlab.template operator()<SlabMode::Mean>();
    case SlabMode::Minimum: return withSlab.template operator()<SlabMode::Minimum>();
    }
}

/// An upright picture with several rows to a voxel, as most are. It is sampled only along the lines of voxels
/// that cross it, and each row is a mix of two such lines.
template <class Voxel>
void SampleEnlarged(const Interpolator<Voxel> volume, const Sweep& sweep, int axis, int lineCount,
                    const Rect& area, float* out, int stride) {
    struct Line {
        int index = -1;
        std::array<Float4, kEnlargedTile.width / kLanes> samples;
    };
    std::array<Line, 2> lines;
    const Points4 across = Points4::All(sweep.across);
    const auto lineAt = [&](int index) -> const Line& {
        Line& line = lines[index % 2];
        if (std::exchange(line.index, index) == index) return line;
        Vec3 first = sweep.origin;
        first[axis] = index;
        const Points4 start = Points4::All(first);
        for (int x = 0; x < area.Width(); x += kLanes) {
            line.samples[x / kLanes] =
                SamplePlane(volume, start.Moved(across, kLaneNumbers + float(area.left + x)));
        }
        return line;
    };

    for (int y = area.top; y < area.bottom; ++y, out += stride) {
        const double position = sweep.origin[axis] + sweep.down[axis] * y;
        if (position < -0.5 || position > lineCount - 0.5) {
            std::fill_n(out, area.Width(), kOutside);
            continue;
        }
        const double inside = std::clamp(position, 0.0, lineCount - 1.0);
        const int index = static_cast<int>(inside);
        const Line &low = lineAt(index), &high = lineAt(std::min(index + 1, lineCount - 1));
        const auto fraction = static_cast<float>(inside - index);
        for (int x = 0; x < area.Width(); x += kLanes) {
            const Float4 a = low.samples[x / kLanes], b = high.samples[x / kLanes];
            Store(a + (b - a) * fraction, out + x, area.Width() - x);
        }
    }
}

void SampleArea(const Volume& volume, const Sweep& sweep, const Rect& area, float* out, int stride) {
    const auto sample = [&](auto voxels) {
        const Interpolator interpolator(voxels, volume.size);
        if (const std::optional<int> axis = sweep.EnlargedAxis()) {
            SampleEnlarged(interpolator, sweep, *axis, volume.size[*axis], area, out, stride);
        } else {
            SamplePlanes(interpolator, sweep, area, out, stride);
        }
    };
    std::visit(sample, volume.voxels);
}

}  // namespace

void SampleSlice(const Volume& volume, const Grid& grid, const Slab& slab, float* samples) {
    const Sweep sweep(volume, grid, slab);
    ParallelTiles({grid.width, grid.height}, sweep.EnlargedAxis() ? kEnlargedTile : kTile,
                  [&](const Rect& tile) {
                      SampleArea(volume, sweep, tile, samples + ptrdiff_t{tile.top} * grid.width + tile.left,
                                 grid.width);
                  });
}

float SamplePixel(const Volume& volume, const Grid& grid, const Slab& slab, int column, int row) {
    float sample = kOutside;
    SampleArea(volume, Sweep(volume, grid, slab), {column, row, column + 1, row + 1}, &sample, 1);
    return sample;
}

}  // namespace glasspane
