/*
 * Reads one macroblock's syntax elements in stream order and leaves its record, motion entries and
 * levels filled for reconstruction. The virtual functions supply the elements, so the order of the
 * calls is the stream's order and cannot be changed. A skipped macroblock has its motion inferred;
 * another passes through type, prediction data, coded block pattern and residual. Later steps
 * depend on what earlier ones stored in `mb_.info` and the motion entries: shapes decide which
 * references are read, references decide which vectors, and the patterns decide which residual
 * blocks.
 */
#include "codec/decoder/macroblock_parser.h"

#include <utility>

#include "codec/common/motion_prediction.h"

namespace PYM::Codec {
namespace {

// The sum is taken in 64 bits, so even a damaged difference near the limits of `int` cannot
// overflow before the check. 32767 + 1 gives 32768 and throws instead of wrapping to -32768.
int16_t add_difference(int16_t predicted, int difference) {
    const int64_t sum = int64_t{predicted} + difference;
    require(std::in_range<int16_t>(sum), "motion vector out of range");
    return static_cast<int16_t>(sum);
}

}  // namespace

void MacroblockParser::parse_macroblock() {
    if (codec_.slice.slice_type != SliceType::I && decode_mb_skip_flag()) {
        infer_skipped_macroblock();
    } else {
        parse_macroblock_layer();
    }
    end_macroblock();
}

void MacroblockParser::infer_skipped_macroblock() {
    if (codec_.slice.slice_type == SliceType::B) {
        mb_.info->kind = MacroblockKind::BSkip;
        predict_direct_spatial(codec_);
    } else {
        mb_.info->kind = MacroblockKind::PSkip;
        mb_.info->partition = k16x16;
        mb_.fill_motion_entries(0, kWholeMacroblock, predict_skip_vector(mb_));
    }
}

void MacroblockParser::parse_macroblock_layer() {
    const int type = decode_mb_type();
    // Intra types are numbered after the inter types of the slice, so the subtraction gives the
    // same intra numbers in every slice type.
    const int first_intra = first_intra_type(codec_.slice.slice_type);
    if (type >= first_intra) {
        parse_intra_macroblock(type - first_intra);
    } else {
        parse_inter_macroblock(type);
    }
    const bool intra16x16 = mb_.info->kind == MacroblockKind::Intra16x16;
    // The type of an Intra_16x16 macroblock already holds its patterns. Its residual is parsed
    // even if both are zero, because the quantiser delta and the luma DC levels are still in the
    // stream.
    if (!intra16x16) decode_cbp();
    if (intra16x16 || mb_.info->has_residual()) parse_residual();
}

void MacroblockParser::parse_intra_macroblock(int type) {
    require(type != kIntraPcmType, "I_PCM");
    MacroblockInfo& info = *mb_.info;
    if (type == kIntra4x4Type) {
        info.kind = MacroblockKind::Intra4x4;
        for (int block : kBlockOrder) {
            const int predicted = mb_.predicted_intra4x4_mode(block);
            const int coded = decode_intra4x4_pred_mode();
            // The coded value skips the predicted mode, which has its own signal. With 2
            // predicted, a coded 1 stays 1 and a coded 2 becomes 3. The mode is stored at once
            // because later blocks predict theirs from it.
            info.intra4x4_modes[block] =
                static_cast<int8_t>(coded == kPredictedMode ? predicted : coded + (coded >= predicted));
        }
    } else {
        const auto [mode, chroma_pattern, has_luma_ac] = Intra16x16Type::from_type(type);
        info.kind = MacroblockKind::Intra16x16;
        info.intra16x16_mode = static_cast<uint8_t>(mode);
        info.chroma_pattern = static_cast<uint8_t>(chroma_pattern);
        info.luma_pattern = has_luma_ac ? kAllLumaQuadrants : 0;
    }
    info.chroma_mode = static_cast<uint8_t>(decode_intra_chroma_pred_mode());
}

void MacroblockParser::parse_inter_macroblock(int type) {
    const bool is_b = codec_.slice.slice_type == SliceType::B;
    mb_.info->kind = is_b ? MacroblockKind::B : MacroblockKind::P;
    // Direct prediction supplies references and vectors itself, so nothing about motion is read.
    if (is_b && type == kBDirect16x16) return predict_direct_spatial(codec_);

    const InterType& inter = is_b ? kBTypes[type] : kPTypes[type];
    mb_.info->partition = inter.shape;
    const PartitionLists lists =
        inter.shape == k8x8 ? parse_sub_types() : PartitionLists{inter.lists[0], inter.lists[1]};
    // The references of both lists precede the first vector in the stream.
    for (int list = 0; list < codec_.slice.list_count(); ++list) {
        // An index is absent where it can only be 0: with one active entry, or with the P type
        // that implies it.
        parse_references(list, lists,
                         codec_.slice.num_ref_idx_active[list] > 1 && (is_b || type != kP8x8Ref0));
    }
    for (int list = 0; list < codec_.slice.list_count(); ++list) parse_vectors(list);
}

MacroblockParser::PartitionLists MacroblockParser::parse_sub_types() {
    PartitionLists lists;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const int type = decode_sub_mb_type();
        const SubType& sub = codec_.slice.slice_type == SliceType::B ? kBSubTypes[type] : kPSubTypes[type];
        require(sub.lists != kDirect, "B_Direct_8x8");
        mb_.info->sub_shapes[quadrant] = sub.shape;
        lists[quadrant] = sub.lists;
    }
    return lists;
}

void MacroblockParser::parse_references(int list, const PartitionLists& lists, bool coded) {
    // A list can hold fewer pictures than the slice declares active. With one stored and two
    // active, index 1 can be coded but throws below.
    const uint32_t stored = std::min(codec_.ref_lists[list].size(), codec_.slice.num_ref_idx_active[list]);
    const auto partitions = mb_.info->partitions();
    for (int i = 0; i < partitions.size(); ++i) {
        if (uses_list(lists[i], list)) {
            const uint32_t ref = coded ? decode_ref_idx(list, partitions[i]) : 0;
            require(ref < stored, "reference index names no picture");
            // The zero vector is a placeholder until `parse_vectors`, which finds the reference
            // here.
            mb_.fill_motion_entries(list, partitions[i], {{}, static_cast<int8_t>(ref)});
        } else if (coded && codes_unused_references(codec_.pps, *mb_.info)) {
            require(!codec_.foreign_stream, "CAVLC B_8x8 with a list that a block does not use");
            // The value is dropped, but its bits must be consumed to keep the reader in step.
            decode_ref_idx(list, partitions[i]);
        }
    }
}

void MacroblockParser::parse_vectors(int list) {
    for (Partition part : mb_.info->partitions()) {
        const int8_t ref = mb_.motion_of(list, part).ref;
        // A negative reference marks a list that the partition does not use, so it has no vector.
        if (ref < 0) continue;
        for (Partition sub : mb_.info->sub_partitions(part)) decode_partition_vector(list, sub, ref);
    }
}

void MacroblockParser::decode_partition_vector(int list, Partition part, int8_t ref) {
    const MotionVector predicted = predict_motion_vector(mb_, list, part, ref);
    const auto [dx, dy] = decode_mvd(list, part);
    const MotionVector mv{add_difference(predicted.x, dx), add_difference(predicted.y, dy)};
    // Stored before the next partition is parsed, whose vector may be predicted from this one.
    mb_.fill_motion_entries(list, part, {mv, ref});
}

void MacroblockParser::parse_residual() {
    require(!decode_mb_qp_delta(), "quantiser changes within a picture");
    for_each_coded_block(*mb_.info, [this](ResidualBlock residual) {
        Coefficients& levels = mb_.levels[residual.block];
        // Only non-zero levels are stored below, so those of an earlier macroblock would otherwise
        // remain.
        levels = {};
        mb_.info->counts[residual.block] =
            static_cast<uint8_t>(read_residual_block(residual, &levels[residual.first()]));
    });
}

}  // namespace PYM::Codec
