/// The search for one block's vector in one reference picture.
#pragma once

#include "codec/common/frame_buffer.h"
#include "codec/encoder/block_cost.h"

namespace PYM::Codec {

struct SearchResult {
    MotionVector mv;
    Cost cost = kNoCost;  ///< Distortion + lambda x the bits of the vector's difference from the predictor.
};

struct SearchRequest {
    /// The cost, by `compare`, of the block that `mv` points at.
    Cost cost_at(MotionVector mv) const;
    /// Lambda x the bits that coding `mv` takes.
    Cost vector_cost(MotionVector mv) const;
    MotionVector predictor() const { return candidates[0]; }

    ConstSamples source;
    const FrameBuffer* reference = nullptr;
    int x = 0;  ///< Of the block's top-left sample in the picture.
    int y = 0;
    Shape shape = k16x16;
    SmallList<MotionVector, 7> candidates;  ///< The predictor, then further places to start from.
    int range_x = 0;                        ///< Whole samples.
    int range_y = 0;
    int lambda = 0;
    const CostRoutines* compare = nullptr;  ///< The finer measure; the searches below go by SAD.
};

/// Every whole position within the ranges of the predictor.
SearchResult search_exhaustive(const SearchRequest& request);
/// 33 x 33 whole positions, ring by ring round the predictor, whatever the ranges.
SearchResult search_spiral(const SearchRequest& request);
/// The best of the candidates, followed downhill unless it is good already. In that case the result keeps the
/// candidate's fraction and its cost by SAD.
SearchResult search_predictors(const SearchRequest& request);

/// Steps to the cheapest of the four next whole positions until none is cheaper, or the vector has left the
/// ranges.
SearchResult diamond_refine(const SearchRequest& request, SearchResult start);

/// From the whole part of a result to the best half position round it, and then to the best of
/// `quarter_count` quarter positions round that. Each count is 0, 4 or 8.
SearchResult refine_subpel(const SearchRequest& request, SearchResult start, int half_count,
                           int quarter_count);

/// The routines that the caller's flags choose.
struct PrimitiveTable {
    const CostRoutines* compare;
    SearchResult (*motion_search)(const SearchRequest&);
};
PrimitiveTable fill_primitive_table(uint32_t flags);

}  // namespace PYM::Codec
