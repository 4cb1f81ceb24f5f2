/*
 * Predicts the current macroblock from the picture and adds its residual, using the record and
 * levels that parsing left in `codec.mb`. Intra luma depends on the kind, inter prediction covers
 * luma and chroma, and both paths share the chroma residual at the end. Prediction must come
 * first, since the residual is added to the samples it writes.
 */
#include "codec/decoder/reconstruction.h"

#include "codec/common/inter_prediction.h"
#include "codec/common/intra_prediction.h"
#include "codec/common/residual.h"
#include "codec/decoder/bit_reader.h"

namespace PYM::Codec {
namespace {

void predict(const IntraMode& mode, const IntraEdges& edges, Samples destination) {
    require(mode.is_possible(edges), "intra mode needs an absent neighbour");
    mode.predict(edges, destination);
}

// Each block is finished, residual included, before the next one, whose edges may lie in it.
void intra_4x4_luma(MacroblockContext& mb, int qp) {
    for (int block = 0; block < 16; ++block) {
        predict(predict_4x4[mb.info->intra4x4_modes[block]], IntraEdges(mb, block), mb.block_samples(block));
        add_luma_block_residual(mb, block, qp);
    }
}

void intra_16x16_luma(MacroblockContext& mb, int qp) {
    predict(predict_16x16[mb.info->intra16x16_mode], IntraEdges(mb, kLuma), mb.recon[kLuma]);
    add_luma_residual(mb, qp);
}

void inter_residual_luma(MacroblockContext& mb, int qp) {
    // Unlike Intra_16x16, an inter macroblock with an empty luma pattern has no DC levels either.
    if (mb.info->luma_pattern != 0) add_luma_residual(mb, qp);
}

}  // namespace

void reconstruct_macroblock(CodecInstance& codec) {
    MacroblockContext& mb = codec.mb;
    if (mb.info->is_intra()) {
        (mb.info->kind == MacroblockKind::Intra4x4 ? intra_4x4_luma : intra_16x16_luma)(mb, codec.slice.qp);
        for (Component chroma : kChromaComponents) {
            predict(predict_chroma[mb.info->chroma_mode], IntraEdges(mb, chroma), mb.recon[chroma]);
        }
    } else {
        inter_luma(codec);
        inter_chroma(codec);
        inter_residual_luma(mb, codec.slice.qp);
    }
    if (mb.info->chroma_pattern != kNoChroma) add_chroma_residual(mb, codec.qp_chroma);
}

}  // namespace PYM::Codec
