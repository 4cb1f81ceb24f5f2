/// Prediction of a block from the samples above it and to its left (H.264 clause 8.3).
#pragma once

#include "codec/common/macroblock_context.h"

namespace PYM::Codec {

/// The samples round a block as one line: up its left side, through the corner and along its top.
class IntraEdges {
public:
    /// For a whole component of the current macroblock.
    IntraEdges(const MacroblockContext& mb, Component component);
    /// For a 4x4 luma block. The top goes on for four more samples, or repeats its last where those come
    /// later.
    IntraEdges(const MacroblockContext& mb, int block);

    /// 0 is the corner; positive positions run along the top, negative ones down the left side.
    int operator[](int position) const { return line_[kCorner + position]; }
    int top(int x) const { return (*this)[1 + x]; }
    int left(int y) const { return (*this)[-1 - y]; }

    const bool has_left;
    const bool has_top;

private:
    static constexpr int kCorner = 16;

    void gather(ConstSamples block, int size);

    std::array<uint8_t, 2 * kCorner + 1> line_;
};

struct IntraMode {
    void (*predict)(const IntraEdges& edges, Samples destination);
    bool needs_left;
    bool needs_top;

    bool is_possible(const IntraEdges& edges) const {
        return (edges.has_left || !needs_left) && (edges.has_top || !needs_top);
    }
};

/// The modes by their numbers in the stream. DC makes do with the edges there are, or predicts 128.
extern const std::array<IntraMode, 9> predict_4x4;
extern const std::array<IntraMode, 4> predict_16x16;
extern const std::array<IntraMode, 4> predict_chroma;

}  // namespace PYM::Codec
