/*
 * Runs the motion search for one partition and picks the reference for a whole macroblock.
 * Constructing a `PartitionSearch` predicts the vector from the macroblock's record, gathers the
 * starting places and searches whole samples at once. `refine` then replaces that result with a
 * finer one, and `store` and `prediction` use whichever is current.
 */
#include "codec/encoder/partition_search.h"

#include "codec/common/inter_prediction.h"
#include "codec/common/motion_prediction.h"

namespace PYM::Codec {
namespace {

/// The vectors to the left, above, above right and above left, whatever their references, and no motion at
/// all.
void gather_mv_candidates(const MacroblockContext& mb, int list, Partition part, SearchRequest& request) {
    // Columns and rows count blocks of 4 samples, so a part 16 wide at column 0 has its
    // above-right neighbour at column 4. With the predictor and a `last_start`, these five fill
    // the list's seven places.
    request.candidates.push_back(mb.motion_at(list, part.column - 1, part.row).mv);
    for (int column : {+part.column, part.column + part.width() / 4, part.column - 1}) {
        request.candidates.push_back(mb.motion_at(list, column, part.row - 1).mv);
    }
    request.candidates.push_back({});
}

}  // namespace

PartitionSearch::PartitionSearch(EncoderInstance& codec, int list, Partition part, int ref, Starts starts,
                                 std::optional<MotionVector> last_start)
    : codec_(&codec),
      list_(list),
      part_(part),
      ref_(static_cast<int8_t>(ref)),
      request_{.source = codec.mb_source[kLuma].at(part.x(), part.y()),
               .reference = codec.ref_lists[list][ref],
               .x = codec.mb.x + part.x(),
               .y = codec.mb.y + part.y(),
               .shape = part.shape,
               .candidates = {predict_motion_vector(codec.mb, list, part, ref)},
               .range_x = static_cast<int8_t>(codec.params.search_range_x),
               .range_y = static_cast<int8_t>(codec.params.search_range_y),
               .lambda = codec.lambda,
               .compare = codec.primitives.compare} {
    // The predictor must stay first in the list, because vector costs are measured against it;
    // further starts go behind it.
    if (starts == Starts::Neighbours) gather_mv_candidates(codec.mb, list, part, request_);
    if (last_start) request_.candidates.push_back(*last_start);
    result_ = codec.primitives.motion_search(request_);
}

void PartitionSearch::refine() {
    const int quarter_count = !codec_->has(kQuarterSample) ? 0 : codec_->has(kEightQuarterSamples) ? 8 : 4;
    result_ = refine_subpel(request_, result_, codec_->has(kHalfSample) ? 8 : 0, quarter_count);
}

ConstSamples PartitionSearch::prediction(Samples room) const {
    return luma_prediction(*request_.reference, request_.x, request_.y, result_.mv, part_.shape, room);
}

// List 0 must not be empty. Candidates are compared after refinement, and a later reference also
// pays 2 x lambda, so it must beat reference 0 by more than that.
PartitionSearch search_all_references(EncoderInstance& codec) {
    PartitionSearch best(codec, 0, kWholeMacroblock, 0);
    best.refine();
    for (int ref = 1; ref < codec.ref_lists[0].size(); ++ref) {
        PartitionSearch search(codec, 0, kWholeMacroblock, ref, PartitionSearch::Starts::PredictorOnly);
        search.refine();
        if (search.cost() < best.cost()) best = search;
    }
    return best;
}

}  // namespace PYM::Codec
