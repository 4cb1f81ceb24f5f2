/*
 * Builds H.264 streams with no source pictures: every macroblock's prediction, motion and levels
 * are drawn at random and handed to the encoder's own writers. A group goes from add_group to
 * add_picture, which for each macroblock loads its context, draws it, finishes it and writes it.
 * The drawing methods pass their choices on through codec_.mb, and codec_.slice and the reference
 * lists tell them what is allowed. All the draws come from one generator, so adding, dropping or
 * reordering a draw changes everything after it for the same seed.
 */
#include "codec/tests/random_stream.h"

#include "codec/common/intra_prediction.h"
#include "codec/common/motion_prediction.h"
#include "codec/encoder/header_writer.h"
#include "codec/encoder/macroblock_writer.h"
#include "codec/encoder/residual_coding.h"

namespace PYM::Codec::Testing {

// Four reference frames are enough to hold pictures 0, 2, 4 and 8 of a group, all of which precede
// its B picture.
RandomStream::RandomStream(bool cabac, int mb_width, int mb_height, unsigned seed) : random_(seed) {
    codec_.sps = {
        .profile_idc = kMainProfile, .num_ref_frames = 4, .mb_width = mb_width, .mb_height = mb_height};
    codec_.pps = {.entropy_coding_mode_flag = cabac};
    codec_.interpolation = Interpolation::None;
}

void RandomStream::add_group(int qp, int cabac_init_idc) {
    BitWriter bits;
    write_sps(bits, codec_.sps);
    write_pps(bits, codec_.pps);
    // Flipping between 0 and 1 gives successive IDR pictures different ids, as the standard
    // demands of neighbours. The old id is read before the assignment, which also puts the fields
    // not named here, frame_num among them, back to their defaults.
    codec_.slice = {.idr_pic_id = 1 - codec_.slice.idr_pic_id,
                    .cabac_init_idc = cabac_init_idc,
                    .qp = qp,
                    .deblock = false};
    add_picture(bits, SliceType::I, 0);
    // Picture 8 is coded before picture 6, so that the B picture has references on both sides of
    // it in display order.
    for (int poc : {2, 4, 8}) add_picture(bits, SliceType::P, poc);
    add_picture(bits, SliceType::B, 6);
    bits.escape_nal_units(stream_);
}

void RandomStream::add_picture(BitWriter& bits, SliceType type, int poc) {
    SliceHeader& slice = codec_.slice;
    slice.slice_type = type;
    slice.idr = poc == 0;
    slice.pic_order_cnt_lsb = poc;
    codec_.begin_picture(poc);
    // The list sizes are read after begin_picture and before the header that carries them is
    // written.
    slice.num_ref_idx_active = {codec_.ref_lists[0].size(), codec_.ref_lists[1].size()};
    write_slice_header(bits, codec_.sps, codec_.pps, slice);
    const auto writer = make_macroblock_writer(codec_, bits);
    for (int index = 0; index < codec_.sps.mb_count(); ++index) {
        codec_.mb.load_context(codec_.recon(), index);
        draw_macroblock();
        finish_macroblock(codec_.mb);
        writer->write_macroblock();
    }
    writer->finish_slice();
    // frame_num counts reference pictures, so a picture that is not one leaves it and the
    // references alone.
    if (!slice.is_reference()) return;
    codec_.finish_reference();
    ++slice.frame_num;
}

void RandomStream::draw_macroblock() {
    // The macroblock context is reused, and draw_residual may skip any block or not run at all, so
    // old levels must be cleared first.
    codec_.mb.levels = {};
    if (codec_.slice.slice_type == SliceType::I || one_in(4)) {
        draw_intra();
    } else {
        draw_inter();
    }
    if (!one_in(3)) draw_residual();
}

void RandomStream::draw_intra() {
    MacroblockContext& mb = codec_.mb;
    const auto draw_mode = [this](const auto& modes, const IntraEdges& edges) {
        // Draws again until a mode suits the edges at hand. The loop ends only if each table has
        // at least one mode that is possible for any edges.
        for (;;) {
            const int mode = pick(0, static_cast<int>(modes.size()) - 1);
            if (modes[mode].is_possible(edges)) return static_cast<uint8_t>(mode);
        }
    };
    mb.info->kind = one_in(2) ? MacroblockKind::Intra4x4 : MacroblockKind::Intra16x16;
    // Both the 16x16 mode and the sixteen 4x4 modes are drawn, whichever kind was picked.
    mb.info->intra16x16_mode = draw_mode(predict_16x16, IntraEdges(mb, kLuma));
    mb.info->chroma_mode = draw_mode(predict_chroma, IntraEdges(mb, kCb));
    for (int block = 0; block < 16; ++block)
        mb.info->intra4x4_modes[block] = draw_mode(predict_4x4, IntraEdges(mb, block));
}

void RandomStream::draw_inter() {
    MacroblockInfo& info = *codec_.mb.info;
    const bool is_b = codec_.slice.slice_type == SliceType::B;
    info.kind = is_b ? MacroblockKind::B : MacroblockKind::P;
    // A quarter of the inter macroblocks take the motion that the standard infers, direct for B
    // and skip for P, so that some can be coded without any vectors of their own.
    if (one_in(4)) {
        if (is_b) return predict_direct_spatial(codec_);
        info.partition = k16x16;
        return codec_.mb.fill_motion_entries(0, kWholeMacroblock, predict_skip_vector(codec_.mb));
    }
    // Our CAVLC form of B_8x8 is not the standard's.
    info.partition =
        static_cast<Shape>(pick(k16x16, is_b && !codec_.pps.entropy_coding_mode_flag ? k8x16 : k8x8));
    // Only the four quadrants of a k8x8 macroblock may be split further.
    for (Partition part : info.partitions()) draw_motion(part, info.partition == k8x8);
}

void RandomStream::draw_motion(Partition part, bool may_split) {
    MacroblockContext& mb = codec_.mb;
    // The sub-shape has to be set before sub_partitions reads it below.
    if (may_split) mb.info->sub_shapes[part.quadrant()] = static_cast<Shape>(pick(k8x8, k4x4));
    const auto lists =
        codec_.slice.slice_type == SliceType::B ? static_cast<ListUse>(pick(kList0, kBothLists)) : kList0;
    for (int list = 0; list < 2; ++list) {
        if (!uses_list(lists, list)) continue;
        // One reference serves all the sub-partitions of a part, as the syntax has one index for
        // each quadrant and list, while each sub-partition gets its own vector.
        const auto ref = static_cast<int8_t>(pick(0, codec_.ref_lists[list].size() - 1));
        for (Partition sub : mb.info->sub_partitions(part)) {
            // Two draws in six stay within 1, two within 5, one within 30 and one within 600, so
            // short vectors are common and far ones still turn up.
            const int reach = std::array{1, 1, 5, 5, 30, 600}[pick(0, 5)];
            const MotionVector mv{static_cast<int16_t>(pick(-reach, reach)),
                                  static_cast<int16_t>(pick(-reach, reach))};
            mb.fill_motion_entries(list, sub, {mv, ref});
        }
    }
}

void RandomStream::draw_residual() {
    // The shift comes last, so the step doubles every 6 qp: at qp 26 it is 29 << 4 = 464.
    const auto largest_step = [](int qp) { return 29 << qp / 6; };
    const int luma_step = largest_step(codec_.slice.qp);
    const int chroma_step = largest_step(codec_.qp_chroma);
    const bool intra16x16 = codec_.mb.info->kind == MacroblockKind::Intra16x16;
    if (intra16x16) draw_levels(kLumaDcBlock, 0, 16, (luma_step + 5) / 6);
    const int quadrants = pick(0, 15);
    for (int i = 0; i < 16; ++i) {
        // Bit i / 4 of the mask switches four blocks together, so a mask of 5 draws blocks 0 to 3
        // and 8 to 11 of the order. For Intra16x16, first becomes 1, because position 0 belongs to
        // the DC block.
        if (quadrants >> i / 4 & 1) draw_levels(kBlockOrder[i], intra16x16, 16, luma_step);
    }
    const int chroma = pick(kNoChroma, kChromaDcAndAc);
    for (Component component : kChromaComponents) {
        if (chroma != kNoChroma) draw_levels(dc_block(component), 0, 4, chroma_step / 3);
        for (int i = 0; i < 4 && chroma == kChromaDcAndAc; ++i)
            draw_levels(first_ac_block(component) + i, 1, 16, chroma_step);
    }
}

/// `step` is the most that a level of 1 adds to a coefficient. No sum may leave 16 bits, even with a DC
/// block's share.
void RandomStream::draw_levels(int block, int first, int end, int step) {
    // The magnitudes in a block add up to at most this. A luma step of 464 allows 34, and the 7424
    // of qp 51 only 2.
    int budget = 16000 / step;
    const int largest = std::array{1, 1, 2, 3, 20, 2000}[pick(0, 5)];
    // Half the blocks may reach their end, and the rest stop at a random position. If stop equals
    // first, the block stays empty.
    const int stop = one_in(2) ? end : pick(first, end);
    // The chance in sixteenths that a position gets a level: 0 leaves the block empty, and 16 or
    // more fills every position until the budget runs out.
    const int density = one_in(2) ? pick(0, 3) : pick(0, 18);
    Coefficients levels{};
    // Runs from the highest position down, so when the budget is spent it is the low positions
    // that stay zero.
    for (int position = stop - 1; position >= first && budget > 0; --position) {
        if (pick(1, 16) > density) continue;
        const int magnitude = std::min(one_in(2) ? 1 : pick(1, largest), budget);
        budget -= magnitude;
        levels[position] = static_cast<int16_t>(one_in(2) ? magnitude : -magnitude);
    }
    store_levels(codec_.mb, block, levels);
}

}  // namespace PYM::Codec::Testing
