/*
 * Writes the parameter sets, the slice header and a private unit, field by field in the order that
 * H.264 fixes. A decoder has no markers to find a field by, so a moved, missing or extra one
 * shifts all that follows. The slice header takes its field widths and conditions from the
 * parameter sets, and has to be given the same ones that were written to the stream. Parameter
 * sets end with trailing bits, while the slice header leaves its unit open for the macroblocks.
 */
#include "codec/encoder/header_writer.h"

namespace PYM::Codec {
namespace {

/// Whatever the picture size: decoders do not hold a stream to it.
constexpr int kLevelIdc = 30;

void write_vui(BitWriter& bits, const SequenceParameterSet& sps) {
    bits.put_bit(true);  // aspect_ratio_info_present_flag
    bits.put_bits(sps.aspect_ratio_idc, 8);
    bits.put_bit(false);  // overscan_info_present_flag
    bits.put_bit(true);   // video_signal_type_present_flag
    bits.put_bits(sps.video_format, 3);
    bits.put_bits(0, 2);  // limited range, no colour description
    // Six flags of one bit each; as all are 0, none of their optional fields follow.
    bits.put_bits(0, 6);  // no chroma location, timing, HRD of either kind, pic_struct or restrictions
}

void write_reference_lists(BitWriter& bits, const PictureParameterSet& pps, const SliceHeader& slice) {
    const bool is_b = slice.slice_type == SliceType::B;
    if (is_b) bits.put_bit(true);  // direct_spatial_mv_pred_flag
    // The picture parameter set gives a default count for each list. P slices override it only
    // when theirs differs: with a default of 3 and one reference available, the flag is followed
    // by a 0. B slices state both counts each time.
    const bool overrides = is_b || slice.num_ref_idx_active[0] != pps.num_ref_idx_l0_active;
    bits.put_bit(overrides);
    for (int list = 0; overrides && list < slice.list_count(); ++list)
        bits.put_ue(slice.num_ref_idx_active[list] - 1);
    // One clear flag for each list.
    bits.put_bits(0, slice.list_count());  // no reordering
}

}  // namespace

void write_private_unit(BitWriter& bits, bool fast_interpolate) {
    bits.begin_nal(NalUnitType::Private);
    // Two 32-bit words: the version, then the flags.
    bits.put_bits(kPrivateUnitVersion, 32);
    bits.put_bits(fast_interpolate ? kPrivateUnitFastInterpolate : 0, 32);
}

void write_sps(BitWriter& bits, const SequenceParameterSet& sps) {
    bits.begin_nal(NalUnitType::SequenceParameterSet);
    bits.put_bits(sps.profile_idc, 8);
    bits.put_bits(0, 8);  // the constraint flags
    bits.put_bits(kLevelIdc, 8);
    bits.put_ue(0);  // seq_parameter_set_id
    // H.264 allows no fewer than 4 bits for the counter, so 4 is written as 0. The same holds for
    // the picture order count below.
    bits.put_ue(sps.log2_max_frame_num - 4);
    bits.put_ue(kPocFromSliceHeader);
    bits.put_ue(sps.log2_max_pic_order_cnt_lsb - 4);
    bits.put_ue(sps.num_ref_frames);
    bits.put_bit(false);  // gaps_in_frame_num_value_allowed_flag
    // Sizes are in macroblocks, less one: a width of 1280 is 80 macroblocks and is written as 79.
    // Without cropping, the decoder shows whole macroblocks.
    bits.put_ue(sps.mb_width - 1);
    bits.put_ue(sps.mb_height - 1);
    bits.put_bit(true);  // frame_mbs_only_flag
    bits.put_bit(sps.direct_8x8_inference);
    bits.put_bit(false);  // frame_cropping_flag
    bits.put_bit(true);   // vui_parameters_present_flag
    write_vui(bits, sps);
    bits.rbsp_trailing_bits();
}

void write_pps(BitWriter& bits, const PictureParameterSet& pps) {
    bits.begin_nal(NalUnitType::PictureParameterSet);
    bits.put_ue(0);  // pic_parameter_set_id
    bits.put_ue(0);  // seq_parameter_set_id
    bits.put_bit(pps.entropy_coding_mode_flag);
    bits.put_bit(false);  // pic_order_present_flag
    bits.put_ue(0);       // num_slice_groups_minus1
    bits.put_ue(pps.num_ref_idx_l0_active - 1);
    bits.put_ue(0);  // num_ref_idx_l1_active_minus1
    bits.put_bit(pps.weighted_pred_flag);
    bits.put_bits(pps.weighted_bipred_idc, 2);
    // QPs are stored relative to 26, so 30 is written as 4.
    bits.put_se(pps.pic_init_qp - 26);
    bits.put_se(pps.pic_init_qp - 26);  // pic_init_qs_minus26
    bits.put_se(pps.chroma_qp_index_offset);
    bits.put_bit(pps.deblocking_filter_control_present_flag);
    bits.put_bit(false);  // constrained_intra_pred_flag
    bits.put_bit(false);  // redundant_pic_cnt_present_flag
    bits.rbsp_trailing_bits();
}

void write_slice_header(BitWriter& bits, const SequenceParameterSet& sps, const PictureParameterSet& pps,
                        const SliceHeader& slice) {
    bits.begin_nal(slice.idr ? NalUnitType::IdrSlice : NalUnitType::Slice, slice.is_reference());
    bits.put_ue(0);  // first_mb_in_slice
    // The enum's value goes straight into the stream, so its numbering has to stay that of H.264:
    // P 0, B 1, I 2.
    bits.put_ue(static_cast<uint32_t>(slice.slice_type));
    bits.put_ue(0);  // pic_parameter_set_id
    bits.put_bits(slice.frame_num, sps.log2_max_frame_num);
    if (slice.idr) bits.put_ue(slice.idr_pic_id);
    bits.put_bits(slice.pic_order_cnt_lsb, sps.log2_max_pic_order_cnt_lsb);
    if (slice.slice_type != SliceType::I) write_reference_lists(bits, pps, slice);
    // An IDR picture has two flags at this place, other references one, and a picture that isn't a
    // reference none.
    if (slice.is_reference()) bits.put_bits(0, slice.idr ? 2 : 1);  // references leave by the sliding window
    if (pps.entropy_coding_mode_flag && slice.slice_type != SliceType::I) bits.put_ue(slice.cabac_init_idc);
    // The decoder adds this to the initial QP: slice QP 30 with an initial 26 is written as 4.
    bits.put_se(slice.qp - pps.pic_init_qp);
    // The control is present only to turn the filter off.
    if (pps.deblocking_filter_control_present_flag) bits.put_ue(1);
}

}  // namespace PYM::Codec
