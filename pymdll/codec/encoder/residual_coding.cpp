/*
 * Turns the difference between source and prediction into quantised levels, and adds the decoded
 * residual back onto the prediction. The prediction already lies in the reconstructed picture, so
 * a block is transformed before its residual is added. store_levels and drop_block keep each
 * block's levels and count in step, and the counts later decide the coded pattern and whether the
 * macroblock can be skipped. Intra_4x4 luma goes block by block through encode_intra4x4_block;
 * encode_macroblock does the rest, and finish_macroblock must follow once the counts are final.
 */
#include "codec/encoder/residual_coding.h"

#include <cstdlib>
#include <functional>
#include <span>
#include <utility>

#include "codec/common/inter_prediction.h"
#include "codec/common/intra_prediction.h"
#include "codec/common/lanes.h"
#include "codec/common/motion_prediction.h"
#include "codec/common/residual.h"
#include "codec/encoder/analysis.h"
#include "codec/encoder/macroblock_writer.h"
#include "codec/encoder/quantization.h"

namespace PYM::Codec {
namespace {

// A few scattered levels of 1 cost more bits than they are worth. Their score says how many and how close.
constexpr int kAlwaysKept = 65536;
// Inclusive: a score of 5 is dropped, 6 is kept.
constexpr int kHighestDroppedLumaScore = 5;
constexpr int kHighestDroppedChromaScore = 3;

// Levels 0, 1, 0, 0, -1 score 2 for the 1 after one zero and 2 for the -1 after two, so 4. A 1
// after six or more zeros scores nothing, and a magnitude above 1 keeps the block outright.
int drop_score(const MacroblockContext& mb, int block, int first) {
    constexpr std::array<uint8_t, 16> kScoreAfterZeros{3, 2, 2, 1, 1, 1};
    if (mb.info->counts[block] == 0) return 0;
    int score = 0;
    int zeros = 0;
    for (int level : std::span(mb.levels[block]).subspan(first)) {
        if (std::abs(level) > 1) return kAlwaysKept;
        score += level == 0 ? 0 : kScoreAfterZeros[zeros];
        zeros = level == 0 ? zeros + 1 : 0;
    }
    return score;
}

void drop_block(MacroblockContext& mb, int block) {
    mb.levels[block] = {};
    mb.info->counts[block] = 0;
}

/// Intra_4x4 and chroma round like the slice that they are in.
Rounding slice_rounding(const EncoderInstance& codec) {
    return codec.slice.slice_type == SliceType::I ? Rounding::Intra : Rounding::Inter;
}

// Reads the prediction from the reconstructed samples, so it must run before this block's residual
// is added.
Coefficients transform_block(const EncoderInstance& codec, int block) {
    return forward_dct_4x4(
        subtract_block(MacroblockContext::block_in(codec.mb_source, block), codec.mb.block_samples(block)));
}

/// For the 8x8 samples from a block on. It spares still areas their transforms.
bool needs_no_levels(const EncoderInstance& codec, int block, int qp, Rounding rounding) {
    // Covers four 4x4 blocks at once, so `block` has to be the top left one of its four.
    const Cost difference =
        sad[k8x8](MacroblockContext::block_in(codec.mb_source, block), codec.mb.block_samples(block));
    return quantizes_to_nothing(static_cast<int>(difference), qp, rounding);
}

/// Stores a block's AC levels and returns its DC coefficient.
int16_t quantize_ac(EncoderInstance& codec, int block, int qp, Rounding rounding) {
    Coefficients coefficients = transform_block(codec, block);
    // The DC is taken out before quantising, so the block's count covers AC levels only and the DC
    // can go through the second transform.
    const int16_t dc = std::exchange(coefficients[0], 0);
    store_levels(codec.mb, block, quantize_4x4(coefficients, qp, rounding));
    return dc;
}

void store_dc_levels(EncoderInstance& codec, Component component, Coefficients levels) {
    // Limited before storing, so that the count matches the levels kept.
    if (!codec.pps.entropy_coding_mode_flag) limit_cavlc_levels(levels);
    store_levels(codec.mb, dc_block(component), levels);
}

void encode_intra16x16(EncoderInstance& codec) {
    MacroblockContext& mb = codec.mb;
    predict_16x16[mb.info->intra16x16_mode].predict(IntraEdges(mb, kLuma), mb.recon[kLuma]);
    Coefficients dc;
    for (int block = 0; block < 16; ++block)
        dc[block] = quantize_ac(codec, block, codec.slice.qp, Rounding::Intra);
    store_dc_levels(codec, kLuma, quantize_luma_dc(dc, codec.slice.qp));
    add_luma_residual(mb, codec.slice.qp);
}

/// Returns the score of what it keeps.
int quantize_inter_quadrant(EncoderInstance& codec, int quadrant) {
    const auto blocks = std::span(kBlockOrder).subspan(4 * quadrant, 4);
    if (!needs_no_levels(codec, blocks[0], codec.slice.qp, Rounding::Inter)) {
        int score = 0;
        for (int block : blocks) {
            store_levels(codec.mb, block,
                         quantize_4x4(transform_block(codec, block), codec.slice.qp, Rounding::Inter));
            // Once the running score passes 5 the rest need no scoring. Scores of 3 and 3 make 6,
            // and the next block turns that into kAlwaysKept.
            score = score > kHighestDroppedLumaScore ? kAlwaysKept : score + drop_score(codec.mb, block, 0);
        }
        if (score > codec.params.decimate_threshold) return score;
    }
    // Also reached when the blocks were never transformed, and then clears whatever they held
    // before.
    for (int block : blocks) drop_block(codec.mb, block);
    return 0;
}

void encode_inter_luma(EncoderInstance& codec) {
    int score = 0;
    for (int quadrant = 0; quadrant < 4; ++quadrant) score += quantize_inter_quadrant(codec, quadrant);
    // Quadrants that were each worth keeping can still add up to too little. When all is dropped,
    // the prediction itself stands as the reconstruction.
    if (score > kHighestDroppedLumaScore) return add_luma_residual(codec.mb, codec.slice.qp);
    for (int block = 0; block < 16; ++block) drop_block(codec.mb, block);
}

void quantize_chroma(EncoderInstance& codec, Component chroma) {
    const Rounding rounding = slice_rounding(codec);
    const int first = first_ac_block(chroma);
    const bool is_empty = needs_no_levels(codec, first, codec.qp_chroma, rounding);
    Coefficients dc{};
    int score = 0;
    for (int i = 0; i < 4 && !is_empty; ++i) {
        dc[i] = quantize_ac(codec, first + i, codec.qp_chroma, rounding);
        // Scoring starts at 1 because position 0 holds the removed DC; its zero would lengthen the
        // first run and lower the score.
        score += drop_score(codec.mb, first + i, 1);
    }
    // An empty plane arrives here with score 0, so its old AC levels are cleared too. The DC
    // values are already in `dc` and outlive the dropped AC blocks.
    for (int i = 0; i < 4 && score <= kHighestDroppedChromaScore; ++i) drop_block(codec.mb, first + i);
    store_dc_levels(codec, chroma, quantize_chroma_dc(dc, codec.qp_chroma, rounding));
}

/// Of a macroblock of any kind, whose chroma prediction lies in the picture.
void encode_chroma(EncoderInstance& codec) {
    for (Component chroma : kChromaComponents) quantize_chroma(codec, chroma);
    add_chroma_residual(codec.mb, codec.qp_chroma);
}

void derive_pattern(MacroblockInfo& info) {
    const auto any_levels = [&](int first, int end) {
        return std::any_of(info.counts.begin() + first, info.counts.begin() + end, std::identity());
    };
    // Bits are only ORed in, so the pattern has to be 0 on entry. A level in the sixth block of
    // the order, i = 5, sets bit 5 / 4 = 1.
    for (int i = 0; i < 16; ++i) info.luma_pattern |= (info.counts[kBlockOrder[i]] != 0) << i / 4;
    // Intra_16x16 codes its luma AC for all quadrants or for none.
    if (info.kind == MacroblockKind::Intra16x16 && info.luma_pattern != 0)
        info.luma_pattern = kAllLumaQuadrants;
    // One AC level in either chroma plane selects AC for both.
    info.chroma_pattern = any_levels(kFirstChromaBlock, kLumaDcBlock)    ? kChromaDcAndAc
                          : any_levels(kFirstChromaDcBlock, kBlockCount) ? kChromaDcOnly
                                                                         : kNoChroma;
}

}  // namespace

void store_levels(MacroblockContext& mb, int block, const Coefficients& levels) {
    mb.levels[block] = levels;
    // Not a loop that adds up `level != 0`: GCC 12 vectorises that wrongly, to the negative of the count.
    const auto [low, high] = std::bit_cast<std::array<Lanes, 2>>(levels);
    mb.info->counts[block] = static_cast<uint8_t>(sum_of(((low != 0) & 1) + ((high != 0) & 1)));
}

void encode_intra4x4_block(EncoderInstance& codec, int block) {
    store_levels(codec.mb, block,
                 quantize_4x4(transform_block(codec, block), codec.slice.qp, slice_rounding(codec)));
    // Added at once, because later blocks predict from these reconstructed samples.
    add_luma_block_residual(codec.mb, block, codec.slice.qp);
}

void encode_macroblock(EncoderInstance& codec) {
    if (codec.mb.info->is_intra()) {
        if (codec.mb.info->kind == MacroblockKind::Intra16x16) encode_intra16x16(codec);
        analyse_chroma_intra(codec);
    } else {
        inter_luma(codec);
        encode_inter_luma(codec);
        inter_chroma(codec);
    }
    encode_chroma(codec);
}

void finish_macroblock(MacroblockContext& mb) {
    MacroblockInfo& info = *mb.info;
    derive_pattern(info);
    // Neighbouring blocks that predict their mode from this macroblock then see DC.
    if (info.kind != MacroblockKind::Intra4x4) info.intra4x4_modes.fill(kIntra4x4Dc);
    if (info.is_intra()) {
        info.direct = false;
        info.partition = kNoShape;
        info.motion = {};
    }
    if (info.partition != k8x8) info.sub_shapes.fill(kNoShape);

    // A skipped macroblock carries no residual. Intra ones pass the tests below unchanged, since
    // `direct` was just cleared and their kind is not P.
    if (info.has_residual()) return;
    if (info.direct) info.kind = MacroblockKind::BSkip;
    if (info.kind == MacroblockKind::P && info.partition == k16x16 &&
        info.motion[0][0] == predict_skip_vector(mb)) {
        info.kind = MacroblockKind::PSkip;
    }
}

}  // namespace PYM::Codec
