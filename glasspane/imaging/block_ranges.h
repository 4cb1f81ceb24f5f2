#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "imaging/volume.h"

namespace glasspane {

/// The smallest and the largest of some samples; `low` is above `high` when there are none.
struct SampleRange {
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();

    void Add(SampleRange other) {
        low = std::min(low, other.low);
        high = std::max(high, other.high);
    }
};

/// The range of each block of 8 x 8 x 8 voxels, by which rays skip what they could not see.
class BlockRanges {
public:
    explicit BlockRanges(const Volume& volume);

    SampleRange Whole() const { return m_whole; }

    /// Bounds every sample that can be interpolated in a box, given in voxels. Empty when the box misses
    /// the volume.
    SampleRange Within(Vec3 lowCorner, Vec3 highCorner) const;

private:
    std::array<int, 3> m_voxelCount;
    std::array<int, 3> m_blockCount;
    std::vector<SampleRange> m_blocks;
    SampleRange m_whole;
};

}  // namespace glasspane
