/*
 * Chooses a macroblock's intra modes by cost: the measured difference from the source plus lambda
 * times the estimated bits. analyse_intra tries 16x16 first, then lets 4x4 run only as far as the
 * best cost so far, and sets the kind if intra is not beaten. The 4x4 search codes each block as
 * it goes, since later blocks predict from the reconstruction of earlier ones. Chroma is chosen
 * separately, with one mode for both components.
 */
#include "codec/common/intra_prediction.h"
#include "codec/encoder/analysis.h"
#include "codec/encoder/bit_writer.h"
#include "codec/encoder/residual_coding.h"

namespace PYM::Codec {
namespace {

/// In bits: a 4x4 mode other than the predicted one, and what Intra_4x4 needs beyond its modes.
constexpr int kUnpredictedModeBits = 4;
constexpr int kIntra4x4Bits = 24;

/// DC, vertical, horizontal, plane.
constexpr std::array kChromaModeOrder{0, 2, 1, 3};

struct ModeChoice {
    void consider(int candidate, Cost candidate_cost) {
        // Strictly less, so the earlier candidate wins a tie.
        if (candidate_cost < cost) *this = {static_cast<uint8_t>(candidate), candidate_cost};
    }

    uint8_t mode = 0;
    Cost cost = kNoCost;
};

Cost analyse_intra16x16(EncoderInstance& codec) {
    const IntraEdges edges(codec.mb, kLuma);
    BlockBuffer prediction;
    ModeChoice best;
    for (int mode = 0; mode < std::ssize(predict_16x16); ++mode) {
        if (!predict_16x16[mode].is_possible(edges)) continue;
        predict_16x16[mode].predict(edges, prediction.samples());
        // Mode 0 takes 1 bit, modes 1 and 2 take 3, mode 3 takes 5; at lambda 4 that adds 4, 12 or
        // 20.
        best.consider(mode, satd[k16x16](codec.mb_source[kLuma], prediction.samples()) +
                                codec.lambda * ue_length(mode));
    }
    codec.mb.info->intra16x16_mode = best.mode;
    return best.cost;
}

Cost analyse_intra4x4_block(EncoderInstance& codec, int block) {
    MacroblockContext& mb = codec.mb;
    const IntraEdges edges(mb, block);
    const ConstSamples source = MacroblockContext::block_in(codec.mb_source, block);
    const int predicted = mb.predicted_intra4x4_mode(block);
    BlockBuffer prediction;
    ModeChoice best;
    for (int mode = 0; mode < std::ssize(predict_4x4); ++mode) {
        // At lambda 5 any mode but the predicted one starts at 20, so once the best cost is 20 or
        // less it is passed over without being predicted.
        const Cost bit_cost = mode == predicted ? 0 : kUnpredictedModeBits * codec.lambda;
        if (!predict_4x4[mode].is_possible(edges) || bit_cost >= best.cost) continue;
        predict_4x4[mode].predict(edges, prediction.samples());
        best.consider(mode, codec.compare(k4x4, source, prediction.samples()) + bit_cost);
    }
    // Stored before the next block, whose predicted mode can depend on it.
    mb.info->intra4x4_modes[block] = static_cast<int8_t>(best.mode);
    // The buffer holds the last mode tried, not the best, so the best is predicted again, this
    // time into the reconstruction.
    predict_4x4[best.mode].predict(edges, mb.block_samples(block));
    encode_intra4x4_block(codec, block);
    return best.cost;
}

/// Gives up once the cost has passed `limit`, since it can only grow.
Cost analyse_intra4x4(EncoderInstance& codec, Cost limit) {
    Cost cost = kIntra4x4Bits * codec.lambda;
    // A search cut short leaves later blocks without modes. That does no harm: its cost is above
    // the limit, so analyse_intra picks 16x16 or keeps to_beat.
    for (int block = 0; block < 16 && cost <= limit; ++block) cost += analyse_intra4x4_block(codec, block);
    return cost;
}

}  // namespace

Cost analyse_intra(EncoderInstance& codec, Cost to_beat) {
    if (to_beat < static_cast<Cost>(codec.lambda)) return to_beat;  // No intra mode takes less than a bit.
    const Cost cost16x16 = codec.has(kIntra16x16Analysis) ? analyse_intra16x16(codec) : kNoCost;
    const Cost cost4x4 =
        codec.has(kIntra4x4Analysis) ? analyse_intra4x4(codec, std::min(cost16x16, to_beat)) : kNoCost;
    const Cost cost = std::min(cost16x16, cost4x4);
    if (to_beat < cost) return to_beat;
    // Equal costs go to 4x4.
    codec.mb.info->kind = cost16x16 < cost4x4 ? MacroblockKind::Intra16x16 : MacroblockKind::Intra4x4;
    return cost;
}

void analyse_chroma_intra(EncoderInstance& codec) {
    MacroblockContext& mb = codec.mb;
    const IntraEdges cb(mb, kCb), cr(mb, kCr);
    const auto predict = [&](int mode) {
        predict_chroma[mode].predict(cb, mb.recon[kCb]);
        predict_chroma[mode].predict(cr, mb.recon[kCr]);
    };
    ModeChoice best;
    for (int mode : kChromaModeOrder) {
        if (!predict_chroma[mode].is_possible(cb)) continue;
        predict(mode);
        Cost cost = codec.lambda * ue_length(mode);
        for (Component chroma : kChromaComponents)
            cost += codec.compare(k8x8, codec.mb_source[chroma], mb.recon[chroma]);
        best.consider(mode, cost);
    }
    mb.info->chroma_mode = best.mode;
    // The trials overwrote each other in the reconstruction, so the chosen mode is predicted once
    // more.
    predict(best.mode);
}

}  // namespace PYM::Codec
