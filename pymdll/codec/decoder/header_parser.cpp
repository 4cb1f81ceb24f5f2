/*
 * Parses the parameter sets and the slice header into plain structures and refuses features that
 * the decoder lacks. Many checks read the very bits they test, so moving or dropping one would
 * shift every field after it. The sets must be parsed before a slice header, which takes its field
 * widths, defaults and optional parts from them. Values are bounded as they are read, so later
 * code can use them as sizes and indexes.
 */
#include "codec/decoder/header_parser.h"

#include <algorithm>

namespace PYM::Codec {
namespace {

constexpr int kMaxListSize = 16;
// A picture parameter set may give defaults of up to 32 entries, but a slice may use no more than
// kMaxListSize of them.
constexpr int kMaxDefaultListSize = 32;

/// The High profiles and their descendants put more syntax into the sequence parameter set.
bool has_extended_syntax(int profile_idc) {
    return std::ranges::count(std::array{44, 83, 86, 100, 110, 118, 122, 128, 134, 135, 138, 139, 144, 244},
                              profile_idc);
}

int get_log2_field(BitReader& bits) {
    // The field holds 0 to 12, for counters of 4 to 16 bits.
    return 4 + bits.get_ue(12, "counter of more than 16 bits");
}

void parse_picture_size(BitReader& bits, SequenceParameterSet& sps) {
    sps.mb_width = 1 + bits.get_ue(kMaxMacroblocks - 1, "picture too large");
    // Dividing by the width bounds the product of both sides. If the limit were 100 and the width
    // 30, the height could be at most 3. The width never exceeds the limit, so a height of 1 is
    // always allowed.
    sps.mb_height = 1 + bits.get_ue(kMaxMacroblocks / sps.mb_width - 1, "picture too large");
    require(bits.get_flag(), "interlaced pictures");
    sps.direct_8x8_inference = bits.get_flag();
    require(!bits.get_flag(), "cropping");
}

/// Nothing depends on the VUI, and the rest of it stays unread.
void parse_vui(BitReader& bits, SequenceParameterSet& sps) {
    // This must stay the last thing parse_sps reads, because it stops partway and leaves `bits` at
    // no useful position.
    if (bits.get_flag()) sps.aspect_ratio_idc = static_cast<int>(bits.get_bits(8));
    bits.skip(1);  // overscan_info_present_flag
    if (bits.get_flag()) sps.video_format = static_cast<int>(bits.get_bits(3));
}

SliceType get_slice_type(BitReader& bits) {
    const int type = bits.get_ue(9, "slice_type out of range") % 5;
    require(type <= static_cast<int>(SliceType::I), "switching slices");
    return static_cast<SliceType>(type);
}

void parse_reference_lists(BitReader& bits, const PictureParameterSet& pps, SliceHeader& slice) {
    const bool is_b = slice.slice_type == SliceType::B;
    // P slices have no such flag, and the short circuit keeps them from reading one.
    require(!is_b || bits.get_flag(), "temporal direct prediction");
    slice.num_ref_idx_active = {pps.num_ref_idx_l0_active, is_b ? pps.num_ref_idx_l1_active : 0};
    // The flag announces counts that replace the defaults for this slice.
    if (bits.get_flag()) {
        for (int list = 0; list < slice.list_count(); ++list) {
            slice.num_ref_idx_active[list] = 1 + bits.get_ue(kMaxListSize - 1, "reference list too long");
        }
    }
    // Needed even after the limit above, since defaults that were not replaced may be as high as
    // 32.
    for (int list = 0; list < slice.list_count(); ++list)
        require(slice.num_ref_idx_active[list] <= kMaxListSize, "reference list too long");
    // There is one flag per list, read together; a single 1 among them is enough to refuse the
    // slice.
    require(bits.get_bits(slice.list_count()) == 0, "reference list reordering");
    require(is_b ? pps.weighted_bipred_idc == 0 : !pps.weighted_pred_flag, "weighted prediction");
}

/// Only 0 is followed by offsets here: stored streams have values above 1 without them.
void parse_deblocking_control(BitReader& bits, SliceHeader& slice) {
    slice.disable_deblocking_filter_idc = bits.get_ue();
    // Values above 1 are kept as they are, because Decoder looks at them again for foreign
    // streams.
    slice.deblock = slice.disable_deblocking_filter_idc == 0;
    if (slice.deblock) require(bits.get_se() == 0 && bits.get_se() == 0, "loop filter offsets");
}

}  // namespace

SequenceParameterSet parse_sps(BitReader& bits) {
    // Built apart from the set in use, so a damaged one throws without disturbing it.
    SequenceParameterSet sps;
    sps.profile_idc = static_cast<int>(bits.get_bits(8));
    require(!has_extended_syntax(sps.profile_idc), "unsupported profile");
    bits.skip(16);  // the constraint flags and level_idc
    bits.get_ue();  // seq_parameter_set_id
    sps.log2_max_frame_num = get_log2_field(bits);
    sps.pic_order_cnt_type = bits.get_ue(kPocFromDecodingOrder, "pic_order_cnt_type out of range");
    if (sps.pic_order_cnt_type != kPocFromDecodingOrder) {
        require(sps.pic_order_cnt_type == kPocFromSliceHeader, "pic_order_cnt_type 1");
        sps.log2_max_pic_order_cnt_lsb = get_log2_field(bits);
    }
    sps.num_ref_frames = std::max(1, bits.get_ue(kMaxReferenceFrames, "too many reference frames"));
    bits.skip(1);  // gaps_in_frame_num_value_allowed_flag
    parse_picture_size(bits, sps);
    if (bits.get_flag()) parse_vui(bits, sps);
    return sps;
}

PictureParameterSet parse_pps(BitReader& bits) {
    PictureParameterSet pps;
    bits.get_ue();  // pic_parameter_set_id
    bits.get_ue();  // seq_parameter_set_id
    pps.entropy_coding_mode_flag = bits.get_flag();
    require(!bits.get_flag(), "pic_order_present_flag");
    require(bits.get_ue() == 0, "slice groups");
    pps.num_ref_idx_l0_active = 1 + bits.get_ue(kMaxDefaultListSize - 1, "reference list too long");
    pps.num_ref_idx_l1_active = 1 + bits.get_ue(kMaxDefaultListSize - 1, "reference list too long");
    pps.weighted_pred_flag = bits.get_flag();
    pps.weighted_bipred_idc = static_cast<int>(bits.get_bits(2));
    // These limits keep the initial quantiser between 0 and kMaxQp.
    pps.pic_init_qp = 26 + bits.get_se(-26, kMaxQp - 26, "quantiser out of range");
    bits.get_se();  // pic_init_qs_minus26
    pps.chroma_qp_index_offset = bits.get_se(-12, 12, "chroma quantiser offset out of range");
    pps.deblocking_filter_control_present_flag = bits.get_flag();
    require(!bits.get_flag(), "constrained intra prediction");
    require(!bits.get_flag(), "redundant pictures");
    return pps;
}

SliceHeader parse_slice_header(BitReader& bits, const SequenceParameterSet& sps,
                               const PictureParameterSet& pps, bool idr, bool is_reference) {
    SliceHeader slice;
    // The field is the first macroblock of the slice; anything but 0 means that an earlier slice
    // covers the start of the picture.
    require(bits.get_ue() == 0, "more than one slice in a picture");
    slice.slice_type = get_slice_type(bits);
    slice.idr = idr;
    // Decoder orders its output by is_reference alone, which works because B pictures are the ones
    // that are not references.
    require(is_reference == slice.is_reference(), "B picture as a reference, or I or P picture as none");
    bits.get_ue();  // pic_parameter_set_id
    slice.frame_num = static_cast<int>(bits.get_bits(sps.log2_max_frame_num));
    if (idr) slice.idr_pic_id = bits.get_ue(UINT16_MAX, "idr_pic_id out of range");
    if (sps.pic_order_cnt_type == kPocFromSliceHeader) {
        slice.pic_order_cnt_lsb = static_cast<int>(bits.get_bits(sps.log2_max_pic_order_cnt_lsb));
    }
    if (slice.slice_type != SliceType::I) parse_reference_lists(bits, pps, slice);
    if (idr) bits.skip(1);  // no_output_of_prior_pics_flag
    // In an IDR picture this flag asks for a long-term reference, in others for adaptive marking.
    // Pictures that are not references have no such flag.
    require(!is_reference || !bits.get_flag(), "long-term or adaptive reference marking");
    if (pps.entropy_coding_mode_flag && slice.slice_type != SliceType::I) {
        slice.cabac_init_idc = bits.get_ue(2, "cabac_init_idc out of range");
    }
    // The limits follow from the initial quantiser: starting at 30, the delta may go down to -30,
    // and the sum stays between 0 and kMaxQp.
    slice.qp =
        pps.pic_init_qp + bits.get_se(-pps.pic_init_qp, kMaxQp - pps.pic_init_qp, "quantiser out of range");
    if (pps.deblocking_filter_control_present_flag) parse_deblocking_control(bits, slice);
    return slice;
}

// The unit has no trailing bits, so its last zero bytes went with the next start code. Looking ahead restores
// them.
bool parse_private_unit(const BitReader& bits) {
    // decode_unit has read the 8 header bits by now, so the flags are taken from bit 40, that is
    // from bytes 5 to 8 of the unit. Peeking leaves the position alone and does not throw for a
    // short unit, as skipping would.
    return (bits.word_at(bits.position() + 32) & kPrivateUnitFastInterpolate) != 0;
}

}  // namespace PYM::Codec
