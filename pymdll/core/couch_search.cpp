#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "core/couch.h"
#include "core/grey_window.h"
#include "pymdll/image.h"

using namespace PYM;

namespace {

enum Axis { X, Y, Z };

/// Column, row and slice.
using Voxel = std::array<int32_t, 3>;

/// The couch has more voxels than this share of one slice.
constexpr double kLeastShareOfSlice = 0.1;

struct Grid {
    bool Holds(Voxel voxel) const {
        return voxel[X] >= 0 && voxel[X] < size[X] && voxel[Y] >= 0 && voxel[Y] < size[Y] && voxel[Z] >= 0 &&
               voxel[Z] < size[Z];
    }

    size_t Index(Voxel voxel) const {
        return voxel[X] + static_cast<size_t>(size[X]) * (voxel[Y] + static_cast<size_t>(size[Y]) * voxel[Z]);
    }

    Voxel size;
};

/// The volume's axis that is nearest to the scanner's vertical.
struct Vertical {
    Axis axis;
    bool rises;  ///< Whether higher indices lie higher.
};

std::optional<Vertical> FindVertical(const double matrix[16]) {
    const KELOLUMAREX::Vec3 up = ScannerToVolume(matrix).Direction({0, 0, 1});
    // Single precision hides the inversion's rounding from the comparisons.
    const auto magnitude = [&](Axis axis) { return std::abs(static_cast<float>(up[axis])); };
    if (!IsFinite(up) || (magnitude(X) == magnitude(Y) && magnitude(Y) == magnitude(Z))) return {};
    const Axis axis = std::max({X, Y, Z}, [&](Axis a, Axis b) { return magnitude(a) < magnitude(b); });
    return Vertical{axis, up[axis] > 0};
}

/// Which voxels the window does not show black.
std::vector<uint8_t> Mask(const PymImage& volume, GreyWindow window) {
    std::vector<uint8_t> mask(SampleCount(volume));
    std::transform(static_cast<const int16_t*>(volume.data),
                   static_cast<const int16_t*>(volume.data) + mask.size(), mask.begin(), window);
    return mask;
}

/// The mask's voxels on an upright plane through the middle of the volume, from the floor upward.
std::vector<Voxel> Seeds(const Grid& grid, const std::vector<uint8_t>& mask, Vertical vertical) {
    const Axis across = vertical.axis == X ? Y : X;
    const int levels = grid.size[vertical.axis];
    Voxel voxel = {0, grid.size[Y] / 2, grid.size[Z] / 2};
    std::vector<Voxel> seeds;
    for (int level = 0; level < levels; ++level) {
        voxel[vertical.axis] = vertical.rises ? level : levels - 1 - level;
        for (voxel[across] = 0; voxel[across] < grid.size[across]; ++voxel[across])
            if (mask[grid.Index(voxel)]) seeds.push_back(voxel);
    }
    return seeds;
}

/// The seed and all that is 26-connected to it, which is taken out of the mask. A seed with a neighbour is
/// found again from there, and so listed twice.
std::vector<Voxel> TakeRegion(const Grid& grid, std::vector<uint8_t>& mask, Voxel seed) {
    std::vector<Voxel> region = {seed};
    for (size_t next = 0; next < region.size(); ++next) {
        const Voxel centre = region[next];
        for (int i = 0; i < 27; ++i) {
            const Voxel voxel = {centre[X] + i / 9 - 1, centre[Y] + i / 3 % 3 - 1, centre[Z] + i % 3 - 1};
            if (voxel != centre && grid.Holds(voxel) && std::exchange(mask[grid.Index(voxel)], 0))
                region.push_back(voxel);
        }
    }
    return region;
}

/// Blanks each line along `along` (X or Y) from the region's first voxel on it to its last.
void BlankSolid(const Grid& grid, const std::vector<Voxel>& region, Axis along, int16_t* voxels) {
    struct Range {
        int first = INT_MAX;
        int last = -1;
    };
    const Axis across = along == X ? Y : X;
    std::vector ranges(grid.size[Z], std::vector<Range>(grid.size[across]));
    for (const Voxel& voxel : region) {
        Range& range = ranges[voxel[Z]][voxel[across]];
        range = {std::min(range.first, voxel[along]), std::max(range.last, voxel[along])};
    }
    for (Voxel voxel : region) {
        const Range range = std::exchange(ranges[voxel[Z]][voxel[across]], {});
        for (voxel[along] = range.first; voxel[along] <= range.last; ++voxel[along])
            voxels[grid.Index(voxel)] = kAir;
    }
}

}  // namespace

bool EliminateBedplateA(const PymImage* volume, PymImage* result, const double matrix[16],
                        int16_t windowWidth, int16_t windowLevel) {
    if (!CanRemoveCouch(volume, result, matrix)) return false;
    const std::optional<Vertical> vertical = FindVertical(matrix);
    if (!vertical) return false;

    const Grid grid{{volume->width, volume->height, volume->depth}};
    std::vector<uint8_t> mask = Mask(*volume, {windowWidth, windowLevel});
    for (const Voxel& seed : Seeds(grid, mask, *vertical)) {
        const std::vector<Voxel> region = TakeRegion(grid, mask, seed);
        if (static_cast<double>(region.size()) > kLeastShareOfSlice * volume->width * volume->height) {
            BlankSolid(grid, region, vertical->axis == Y ? Y : X, static_cast<int16_t*>(result->data));
            break;
        }
    }
    return true;
}
