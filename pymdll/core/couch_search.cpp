#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>

#include "core/couch.h"
#include "core/grey_window.h"
#include "keelbase/voxel_runs.h"
#include "pymdll/image.h"

using namespace PYM;

namespace {

enum Axis { X, Y, Z };

/// Column, row and slice.
using Voxel = std::array<int32_t, 3>;

/// The couch has more voxels than this share of one slice.
constexpr double kLeastShareOfSlice = 0.1;

/// Columns, rows and slices.
struct Grid {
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

/// The voxels that the window does not show black.
KELOLUMAREX::VoxelRuns Shown(const PymImage& volume, GreyWindow window) {
    // The window grows with the sample, so those that it shows lie above one value.
    int floor = INT16_MIN - 1;
    while (floor < INT16_MAX && window(floor + 1) == 0) ++floor;
    KELOLUMAREX::VoxelRuns shown(volume.height, volume.depth);
    // Every voxel, unless the window leaves some black.
    std::vector<uint64_t> words((volume.width + 63) / 64, ~uint64_t(0));
    if (volume.width % 64) words.back() >>= 64 - volume.width % 64;
    const int16_t* row = static_cast<const int16_t*>(volume.data);
    for (size_t rows = size_t(volume.height) * volume.depth; rows > 0; --rows, row += volume.width) {
        if (floor >= INT16_MIN)
            KELOLUMAREX::SampleBits<false>(row, volume.width, int16_t(floor), words.data());
        shown.AddRow(words.data(), volume.width);
    }
    return shown;
}

/// The first piece met on an upright plane through the middle of the volume, from the floor upward, that
/// is larger than `least`.
std::optional<uint32_t> FindCouch(const Grid& grid, const KELOLUMAREX::VoxelRuns& shown,
                                  const KELOLUMAREX::VoxelPieces& pieces, Vertical vertical, double least) {
    const Axis across = vertical.axis == X ? Y : X;
    const int levels = grid.size[vertical.axis];
    Voxel voxel = {0, grid.size[Y] / 2, grid.size[Z] / 2};
    for (int level = 0; level < levels; ++level) {
        voxel[vertical.axis] = vertical.rises ? level : levels - 1 - level;
        for (voxel[across] = 0; voxel[across] < grid.size[across]; ++voxel[across]) {
            const size_t run = shown.Find(voxel[Y] + size_t(grid.size[Y]) * voxel[Z], voxel[X]);
            if (run == shown.Runs()) continue;
            // A search that grows each piece from the first voxel met lists that voxel twice when it has a
            // neighbour; the size that it was always tested with.
            const uint64_t size = pieces.voxels[pieces.ofRun[run]];
            if (static_cast<double>(size > 1 ? size + 1 : size) > least) return pieces.ofRun[run];
        }
    }
    return {};
}

/// Blanks each line along `along` (X or Y) from the piece's first voxel on it to its last.
void BlankSolid(const Grid& grid, const KELOLUMAREX::VoxelRuns& shown, const KELOLUMAREX::VoxelPieces& pieces,
                uint32_t piece, Axis along, int16_t* voxels) {
    const auto runsOf = [&](size_t row, auto&& visit) {
        for (size_t run = shown.First(row); run < shown.First(row + 1); ++run)
            if (pieces.ofRun[run] == piece) visit(shown[run]);
    };
    const size_t width = grid.size[X], height = grid.size[Y];
    if (along == X) {
        for (size_t row = 0; row < shown.Rows(); ++row) {
            int first = INT_MAX, last = -1;
            runsOf(row, [&](KELOLUMAREX::VoxelRun run) {
                first = std::min(first, int(run.begin));
                last = run.end - 1;
            });
            if (last >= 0) std::fill(voxels + row * width + first, voxels + row * width + last + 1, kAir);
        }
        return;
    }
    std::vector<int> first(width), last(width);
    for (size_t z = 0; z < size_t(grid.size[Z]); ++z) {
        std::fill(first.begin(), first.end(), INT_MAX);
        std::fill(last.begin(), last.end(), -1);
        int top = INT_MAX, bottom = -1;
        for (int y = 0; y < grid.size[Y]; ++y)
            runsOf(y + height * z, [&](KELOLUMAREX::VoxelRun run) {
                for (int x = run.begin; x < run.end; ++x) {
                    first[x] = std::min(first[x], y);
                    last[x] = y;
                }
                top = std::min(top, y);
                bottom = y;
            });
        for (int y = top; y <= bottom; ++y) {
            int16_t* line = voxels + width * (y + height * z);
            for (size_t x = 0; x < width; ++x)
                if (first[x] <= y && y <= last[x]) line[x] = kAir;
        }
    }
}

}  // namespace

bool EliminateBedplateA(const PymImage* volume, PymImage* result, const double matrix[16],
                        int16_t windowWidth, int16_t windowLevel) {
    if (!CanRemoveCouch(volume, result, matrix)) return false;
    const std::optional<Vertical> vertical = FindVertical(matrix);
    if (!vertical) return false;

    const Grid grid{{volume->width, volume->height, volume->depth}};
    const KELOLUMAREX::VoxelRuns shown = Shown(*volume, {windowWidth, windowLevel});
    const KELOLUMAREX::VoxelPieces pieces(shown);
    const std::optional<uint32_t> couch =
        FindCouch(grid, shown, pieces, *vertical, kLeastShareOfSlice * volume->width * volume->height);
    if (couch)
        BlankSolid(grid, shown, pieces, *couch, vertical->axis == Y ? Y : X,
                   static_cast<int16_t*>(result->data));
    return true;
}
