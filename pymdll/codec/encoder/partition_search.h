/// The search for the motion of one partition of the current macroblock in one reference list.
#pragma once

#include <optional>

#include "codec/encoder/encoder_instance.h"

namespace PYM::Codec {

class PartitionSearch {
public:
    /// Where a search starts besides the predictor.
    enum class Starts { PredictorOnly, Neighbours };

    PartitionSearch() = default;

    /// Searches whole samples. The blocks before the partition must hold their motion in the macroblock's
    /// record.
    PartitionSearch(EncoderInstance& codec, int list, Partition part, int ref,
                    Starts starts = Starts::Neighbours, std::optional<MotionVector> last_start = {});

    /// Goes on to half and quarter samples, as far as the flags say.
    void refine();

    /// Writes the motion into the macroblock's record.
    void store() const { codec_->mb.fill_motion_entries(list_, part_, motion()); }

    MotionCandidate motion() const { return {result_.mv, ref_}; }
    const SearchRequest& request() const { return request_; }
    Cost cost() const { return result_.cost + reference_cost(); }
    /// The share of the cost that pays for bits.
    Cost bit_cost() const { return request_.vector_cost(result_.mv) + reference_cost(); }

    ConstSamples prediction(Samples room) const;

private:
    Cost reference_cost() const { return ref_ > 0 ? 2 * request_.lambda : 0; }

    EncoderInstance* codec_ = nullptr;
    int list_ = 0;
    Partition part_;
    int8_t ref_ = 0;
    SearchRequest request_;
    SearchResult result_;
};

/// The best refined motion of the whole macroblock over all references of list 0.
PartitionSearch search_all_references(EncoderInstance& codec);

}  // namespace PYM::Codec
