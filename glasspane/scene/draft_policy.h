#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace glasspane {

/// How coarsely a changing volume must be drawn to keep up with the 33 ms tick of a turn.
class DraftPolicy {
public:
    /// A draft is refined when nothing has changed for this long: a few ticks.
    static constexpr int kRefineAfterMs = 150;

    void FullFrameTook(uint64_t milliseconds) { m_fullFrameMs = milliseconds; }

    /// The factor on the distance between rays; 1 while full frames are fast enough.
    int Coarseness() const {
        if (m_fullFrameMs <= kBudgetMs) return 1;
        const double needed = std::ceil(std::sqrt(static_cast<double>(m_fullFrameMs) / kBudgetMs));
        // Sparse rays share fewer voxels and skip less, so a finer draft would save too little.
        return static_cast<int>(std::clamp(needed, 4.0, 8.0));
    }

private:
    /// The rest of a tick is for the other panes, the window and the host.
    static constexpr uint64_t kBudgetMs = 12;

    uint64_t m_fullFrameMs = 0;
};

}  // namespace glasspane
