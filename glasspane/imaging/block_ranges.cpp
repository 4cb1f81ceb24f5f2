/*
 * Records the lowest and highest voxel of each block of a volume, and answers a box query by
 * merging the blocks that the box touches. The constructor fills the blocks in parallel, one row
 * along x per task, and merges them into the whole range only once all are done. Queries change
 * nothing.
 */
#include "imaging/block_ranges.h"

#include "imaging/parallel.h"

namespace glasspane {
namespace {

constexpr int kBlock = 8;

/// Fills one row of blocks. Going column by column first lets the compiler use vectors.
template <class Voxel>
void MeasureRow(const Voxel* voxels, const std::array<int, 3>& size, int blockY, int blockZ,
                SampleRange* blocks) {
    const size_t columns = size[0];
    std::vector<Voxel> low(columns, std::numeric_limits<Voxel>::max());
    std::vector<Voxel> high(columns, std::numeric_limits<Voxel>::lowest());
    for (int z = blockZ * kBlock; z < std::min((blockZ + 1) * kBlock, size[2]); ++z) {
        for (int y = blockY * kBlock; y < std::min((blockY + 1) * kBlock, size[1]); ++y) {
            const Voxel* row = voxels + (size_t(z) * size[1] + y) * columns;
            for (size_t x = 0; x < columns; ++x) {
                low[x] = row[x] < low[x] ? row[x] : low[x];
                high[x] = row[x] > high[x] ? row[x] : high[x];
            }
        }
    }
    for (size_t x = 0; x < columns; ++x) blocks[x / kBlock].Add({float(low[x]), float(high[x])});
}

}  // namespace

BlockRanges::BlockRanges(const Volume& volume) : m_voxelCount(volume.size) {
    // Rounds up: 20 voxels make 3 blocks, the last of them 4 voxels wide.
    for (int axis = 0; axis < 3; ++axis) m_blockCount[axis] = (volume.size[axis] + kBlock - 1) / kBlock;
    const int rows = m_blockCount[1] * m_blockCount[2];
    m_blocks.resize(size_t(rows) * m_blockCount[0]);
    ParallelFor(rows, [&](int row) {
        // Tasks write to separate slices of `m_blocks`, so they need no lock.
        SampleRange* blocks = &m_blocks[size_t(row) * m_blockCount[0]];
        const int y = row % m_blockCount[1], z = row / m_blockCount[1];
        std::visit([&](auto voxels) { MeasureRow(voxels, volume.size, y, z, blocks); }, volume.voxels);
    });
    for (const SampleRange& block : m_blocks) m_whole.Add(block);
}

SampleRange BlockRanges::Within(Vec3 lowCorner, Vec3 highCorner) const {
    std::array<int, 3> first, last;
    for (int axis = 0; axis < 3; ++axis) {
        const double end = m_voxelCount[axis] - 1;
        // Negated so that a NaN corner also gives the empty range.
        if (!(highCorner[axis] >= -1 && lowCorner[axis] <= end + 1)) return {};
        first[axis] = static_cast<int>(std::clamp(lowCorner[axis], 0.0, end)) / kBlock;
        // Interpolation also reads the next voxel: a corner at 7.5 uses voxel 8, which is in block
        // 1. The test above keeps the sum from falling below 0.
        last[axis] = static_cast<int>(std::min(highCorner[axis] + 1, end)) / kBlock;
    }
    SampleRange range;
    for (int z = first[2]; z <= last[2]; ++z) {
        for (int y = first[1]; y <= last[1]; ++y) {
            const SampleRange* row = &m_blocks[(size_t(z) * m_blockCount[1] + y) * m_blockCount[0]];
            for (int x = first[0]; x <= last[0]; ++x) range.Add(row[x]);
        }
    }
    return range;
}

}  // namespace glasspane
