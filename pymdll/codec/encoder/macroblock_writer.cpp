/*
 * Turns the decisions stored for a macroblock into syntax elements in H.264 order, and leaves the
 * coding of each element to the subclass. write_macroblock drives it: skip, type and prediction,
 * coded pattern, QP difference, then residual blocks. Modes and motion vectors go out as
 * differences from predictions that the decoder can form too. The macroblock's info, motion and
 * levels therefore have to be final before the call.
 */
#include "codec/encoder/macroblock_writer.h"

#include "codec/common/motion_prediction.h"

namespace PYM::Codec {

void MacroblockWriter::write_macroblock() {
    const MacroblockInfo& info = *mb_.info;
    // Called for coded macroblocks too, since the subclass may have a run of skipped ones to write
    // first.
    write_skip(info.is_skipped());
    if (info.is_skipped()) return;

    if (info.is_intra()) {
        write_intra_prediction();
    } else {
        write_inter_prediction();
    }
    const bool intra16x16 = info.kind == MacroblockKind::Intra16x16;
    // An Intra16x16 type already contains the patterns. It also has a QP difference in every case,
    // even without residual.
    if (!intra16x16) write_cbp();
    if (intra16x16 || info.has_residual()) write_mb_qp_delta();
    for_each_coded_block(info, [this](ResidualBlock residual) {
        write_residual_block(residual, &mb_.levels[residual.block][residual.first()]);
    });
}

void MacroblockWriter::write_intra_prediction() {
    const MacroblockInfo& info = *mb_.info;
    // In P and B slices the intra types are numbered after the inter types.
    const int first_intra = first_intra_type(codec_.slice.slice_type);
    if (info.kind == MacroblockKind::Intra16x16) {
        write_mb_type(
            first_intra +
            Intra16x16Type{info.intra16x16_mode, info.chroma_pattern, info.luma_pattern != 0}.type());
    } else {
        write_mb_type(first_intra + kIntra4x4Type);
        for (int block : kBlockOrder) {
            const int predicted = mb_.predicted_intra4x4_mode(block);
            const int mode = info.intra4x4_modes[block];
            // The predicted mode is left out of the numbering so that eight remain. With 2
            // predicted, mode 5 is written as 4 and mode 1 stays 1.
            write_intra4x4_mode(mode == predicted ? kPredictedMode : mode - (mode > predicted));
        }
    }
    write_chroma_pred_mode();
}

void MacroblockWriter::write_inter_prediction() {
    if (mb_.info->direct) return write_mb_type(kBDirect16x16);

    const bool is_b = codec_.slice.slice_type == SliceType::B;
    const int type = inter_type();
    write_mb_type(type);
    if (mb_.info->partition == k8x8) {
        // The types of all four quadrants come before any reference or vector.
        for (Partition part : kQuadrants) {
            const SubType sub{mb_.info->sub_shapes[part.quadrant()], lists_of(part)};
            write_sub_mb_type(is_b ? index_of(kBSubTypes, sub) : index_of(kPSubTypes, sub));
        }
    }
    for (int list = 0; list < codec_.slice.list_count(); ++list) {
        // With a single active reference the index can only be 0, and kP8x8Ref0 already says that
        // all are 0.
        if (codec_.slice.num_ref_idx_active[list] > 1 && (is_b || type != kP8x8Ref0)) write_references(list);
    }
    // H.264 puts the references of both lists before the first vector, hence two loops.
    for (int list = 0; list < codec_.slice.list_count(); ++list) write_vectors(list);
}

int MacroblockWriter::inter_type() const {
    InterType inter{mb_.info->partition};
    // For 8x8 the lists stay unset, because each quadrant's own type names them.
    if (inter.shape != k8x8) {
        const auto partitions = mb_.info->partitions();
        for (int i = 0; i < partitions.size(); ++i) inter.lists[i] = lists_of(partitions[i]);
    }
    if (codec_.slice.slice_type == SliceType::B) return index_of(kBTypes, inter);

    const auto uses_first_reference = [this](Partition part) { return mb_.motion_of(0, part).ref == 0; };
    // Only CAVLC has this type, which saves the four reference indices.
    const bool omits_references = inter.shape == k8x8 && !codec_.pps.entropy_coding_mode_flag &&
                                  std::ranges::all_of(kQuadrants, uses_first_reference);
    return omits_references ? kP8x8Ref0 : index_of(kPTypes, inter);
}

ListUse MacroblockWriter::lists_of(Partition part) const {
    // A negative reference means that the list is unused: references 0 and -1 give kList0 alone.
    return static_cast<ListUse>((mb_.motion_of(0, part).ref >= 0 ? kList0 : 0) |
                                (mb_.motion_of(1, part).ref >= 0 ? kList1 : 0));
}

void MacroblockWriter::write_references(int list) {
    for (Partition part : mb_.info->partitions()) {
        const int ref = mb_.motion_of(list, part).ref;
        if (ref >= 0 || codes_unused_references(codec_.pps, *mb_.info))
            write_ref_idx(list, part, std::max(ref, 0));
    }
}

void MacroblockWriter::write_vectors(int list) {
    for (Partition part : mb_.info->partitions()) {
        if (!uses_list(lists_of(part), list)) continue;
        for (Partition sub : mb_.info->sub_partitions(part)) {
            const auto [mv, ref] = mb_.motion_of(list, sub);
            const MotionVector predicted = predict_motion_vector(mb_, list, sub, ref);
            // A vector of (5, -2) with (3, 1) predicted is written as (2, -3).
            write_mvd(list, sub, {mv.x - predicted.x, mv.y - predicted.y});
        }
    }
}

}  // namespace PYM::Codec
