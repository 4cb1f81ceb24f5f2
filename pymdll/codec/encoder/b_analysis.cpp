#include "codec/common/inter_prediction.h"
#include "codec/common/motion_prediction.h"
#include "codec/encoder/analysis.h"
#include "codec/encoder/partition_search.h"

namespace PYM::Codec {
namespace {

/// What each quadrant of B_8x8 costs beyond its motion, not weighted by lambda.
constexpr Cost kQuadrantCost = 13;
/// One for each component.
constexpr Cost kLeastVectorBits = 2;

constexpr std::array<std::pair<PartitionFlag, Shape>, 3> kSplits{
    {{kTryB16x8, k16x8}, {kTryB8x16, k8x16}, {kTryB8x8, k8x8}}};

Cost bi_prediction_cost(const EncoderInstance& codec, Partition part, const PartitionSearch& past,
                        const PartitionSearch& future) {
    BlockBuffer first, second;
    average(past.prediction(first.samples()), future.prediction(second.samples()), first.samples(),
            part.width(), part.height());
    return codec.compare(part.shape, past.request().source, first.samples()) + past.bit_cost() +
           future.bit_cost();
}

/// Searches list 1 too, then stores the cheapest of list 0, both lists and list 1.
Cost choose_lists(EncoderInstance& codec, Partition part, const PartitionSearch& past) {
    PartitionSearch future(codec, 1, part, 0);
    future.refine();
    const Cost both = bi_prediction_cost(codec, part, past, future);
    const bool future_alone = future.cost() < std::min(past.cost(), both);
    const bool past_alone = !future_alone && past.cost() <= both;
    codec.mb.fill_motion_entries(0, part, future_alone ? MotionCandidate{} : past.motion());
    codec.mb.fill_motion_entries(1, part, past_alone ? MotionCandidate{} : future.motion());
    return std::min({past.cost(), both, future.cost()});
}

/// Gives up once the cost has reached `to_beat`.
Cost search_split(EncoderInstance& codec, Shape shape, int past_ref, Cost to_beat) {
    Cost cost = shape == k8x8 ? 4 * kQuadrantCost : 0;
    for (Partition part : kWholeMacroblock.split(shape)) {
        if (cost >= to_beat) break;
        PartitionSearch past(codec, 0, part, past_ref);
        past.refine();
        cost += choose_lists(codec, part, past);
    }
    codec.mb.info->partition = shape;
    codec.mb.info->sub_shapes.fill(k8x8);
    return cost;
}

Cost direct_cost(EncoderInstance& codec) {
    predict_direct_spatial(codec);
    inter_luma(codec);
    return codec.compare(k16x16, codec.mb_source[kLuma], codec.mb.recon[kLuma]);
}

}  // namespace

// Direct prediction goes first, so that the searches can stop when they cannot win. It loses a tie with any
// of them.
Cost analyse_b_macroblock(EncoderInstance& codec) {
    MacroblockInfo& info = *codec.mb.info;
    info.kind = MacroblockKind::B;
    const Cost direct = direct_cost(codec);
    if (direct < kLeastVectorBits * codec.lambda) return direct;

    MacroblockInfo best = info;
    Cost to_beat = direct + 1;
    const auto keep_if_cheaper = [&](Cost cost) {
        if (cost >= to_beat) return;
        to_beat = cost;
        best = info;
    };
    info.direct = false;
    info.partition = k16x16;
    const PartitionSearch past = search_all_references(codec);
    keep_if_cheaper(choose_lists(codec, kWholeMacroblock, past));
    for (const auto& [flag, shape] : kSplits) {
        if (codec.has(flag)) keep_if_cheaper(search_split(codec, shape, past.motion().ref, to_beat));
    }
    info = best;
    return std::min(to_beat, direct);
}

}  // namespace PYM::Codec
