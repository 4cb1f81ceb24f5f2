/// A set of voxels as runs along the rows of a volume, and the 26-connected pieces that it falls into.
/// Header-only.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace KELOLUMAREX {

/// Columns `begin` to `end` - 1 of one row.
struct VoxelRun {
    int32_t begin;
    int32_t end;
};

/// Sets bit x % 64 of word x / 64 of `words` when sample x lies above `floor` or, when `equal`, is `floor`;
/// the bits beyond `count` are cleared.
template <bool equal>
void SampleBits(const int16_t* samples, int count, int16_t floor, uint64_t* words) {
    int x = 0;
#ifdef __SSE2__
    const __m128i value = _mm_set1_epi16(floor);
    const auto test = [&](int at) {
        const __m128i sample = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + at));
        return equal ? _mm_cmpeq_epi16(sample, value) : _mm_cmpgt_epi16(sample, value);
    };
    for (; x + 64 <= count; x += 64) {
        uint64_t word = 0;
        for (int at = 0; at < 64; at += 16)
            word |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_packs_epi16(test(x + at), test(x + at + 8)))))
                    << at;
        words[x / 64] = word;
    }
#endif
    for (; x < count; x += 64) {
        uint64_t word = 0;
        for (int at = 0; at < 64 && x + at < count; ++at)
            word |= uint64_t(equal ? samples[x + at] == floor : samples[x + at] > floor) << at;
        words[x / 64] = word;
    }
}

/// The runs of each row, in order along it; row y of slice z is row y + height x z.
class VoxelRuns {
public:
    VoxelRuns(int height, int depth) : height_(height) {
        firsts_.reserve(size_t(height) * depth + 1);
        firsts_.push_back(0);
    }

    /// Appends the next row, whose voxel x belongs to the set when bit x % 64 of word x / 64 is set. No bit
    /// beyond `width` is.
    void AddRow(const uint64_t* words, int width) {
        bool open = false;
        int begin = 0;
        uint64_t carry = 0;
        for (int word = 0; word * 64 < width; ++word) {
            const uint64_t bits = words[word];
            for (uint64_t changes = bits ^ (bits << 1 | carry); changes; changes &= changes - 1) {
                const int x = word * 64 + std::countr_zero(changes);
                if (open) Add(begin, x);
                begin = x;
                open = !open;
            }
            carry = bits >> 63;
        }
        if (open) Add(begin, width);
        EndRow();
    }

    int Height() const { return height_; }
    size_t Rows() const { return firsts_.size() - 1; }
    size_t Runs() const { return runs_.size(); }
    uint64_t Voxels() const { return voxels_; }
    const VoxelRun& operator[](size_t run) const { return runs_[run]; }
    size_t First(size_t row) const { return firsts_[row]; }
    std::span<const VoxelRun> Row(size_t row) const {
        return {runs_.data() + firsts_[row], runs_.data() + firsts_[row + 1]};
    }

    /// The run of `row` that holds column `x`, or Runs() when there is none.
    size_t Find(size_t row, int x) const {
        size_t low = firsts_[row], high = firsts_[row + 1];
        while (low < high) {
            const size_t middle = (low + high) / 2;
            if (runs_[middle].end <= x)
                low = middle + 1;
            else
                high = middle;
        }
        return low < firsts_[row + 1] && runs_[low].begin <= x ? low : Runs();
    }

private:
    void Add(int begin, int end) {
        runs_.push_back({begin, end});
        voxels_ += end - begin;
    }

    void EndRow() {
        if (runs_.size() > UINT32_MAX) throw std::bad_alloc();
        firsts_.push_back(runs_.size());
    }

    int height_;
    std::vector<VoxelRun> runs_;
    std::vector<size_t> firsts_;  ///< Of each row's first run, and one past the last run.
    uint64_t voxels_ = 0;
};

/// Calls `touch(i, j)` for each run i of `a` and run j of `b` that have voxels side by side or corner to
/// corner, `a` and `b` being neighbouring rows.
template <class Touch>
void ForEachTouching(std::span<const VoxelRun> a, std::span<const VoxelRun> b, Touch&& touch) {
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i].begin <= b[j].end && b[j].begin <= a[i].end) touch(i, j);
        if (a[i].end <= b[j].end)
            ++i;
        else
            ++j;
    }
}

/// The rows that touch `row` and come before it: in the row before, and in the three rows around it in the
/// slice before.
template <class Visit>
void ForEachEarlierNeighbour(const VoxelRuns& runs, size_t row, Visit&& visit) {
    const int height = runs.Height(), y = int(row % height);
    if (y > 0) visit(row - 1);
    if (row < size_t(height)) return;
    const size_t below = row - height;
    if (y > 0) visit(below - 1);
    visit(below);
    if (y + 1 < height) visit(below + 1);
}

/// The 26-connected pieces of a set.
struct VoxelPieces {
    explicit VoxelPieces(const VoxelRuns& runs) : ofRun(runs.Runs()) {
        // Union-find over the runs. Each run points to an earlier one of its piece, or to itself when it is
        // the first.
        for (size_t run = 0; run < ofRun.size(); ++run) ofRun[run] = uint32_t(run);
        const auto lead = [&](uint32_t run) {
            while (ofRun[run] != run) run = ofRun[run] = ofRun[ofRun[run]];
            return run;
        };
        for (size_t row = 0; row < runs.Rows(); ++row)
            ForEachEarlierNeighbour(runs, row, [&](size_t other) {
                const size_t here = runs.First(row), there = runs.First(other);
                ForEachTouching(runs.Row(row), runs.Row(other), [&](size_t i, size_t j) {
                    const uint32_t a = lead(uint32_t(here + i)), b = lead(uint32_t(there + j));
                    if (a < b)
                        ofRun[b] = a;
                    else
                        ofRun[a] = b;
                });
            });
        for (size_t run = 0; run < ofRun.size(); ++run) {
            if (ofRun[run] == run) {
                ofRun[run] = uint32_t(voxels.size());
                voxels.push_back(0);
            } else {
                ofRun[run] = ofRun[ofRun[run]];  // Which, being earlier, holds its piece already.
            }
            voxels[ofRun[run]] += runs[run].end - runs[run].begin;
        }
    }

    /// The piece of each run, the pieces numbered in the order of their first runs.
    std::vector<uint32_t> ofRun;
    std::vector<uint64_t> voxels;  ///< Of each piece.
};

}  // namespace KELOLUMAREX
