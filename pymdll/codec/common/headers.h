/// The parameter sets and the slice header, as far as the codec lets their elements vary.
#pragma once

#include <array>
#include <cstdint>

namespace PYM::Codec {

inline constexpr int kMaxQp = 51;
inline constexpr int kMaxReferenceFrames = 15;
/// The picture size of the standard's largest level.
inline constexpr int kMaxMacroblocks = 139264;

/// What follows two zero bytes: the end of a start code, or the byte put there to keep a unit from holding
/// one.
inline constexpr uint8_t kStartCodeByte = 1;
inline constexpr uint8_t kEmulationPreventionByte = 3;

enum class NalUnitType : uint8_t {
    Slice = 1,
    DataPartitionA = 2,
    DataPartitionB = 3,
    DataPartitionC = 4,
    IdrSlice = 5,
    SequenceParameterSet = 7,
    PictureParameterSet = 8,
    Private = 26,  ///< Two 32-bit words and no trailing bits: a version and the switches below.
};
inline constexpr uint32_t kPrivateUnitVersion = 14;
inline constexpr uint32_t kPrivateUnitFastInterpolate = 0x2;

enum class SliceType : uint8_t { P, B, I };

enum Profile { kBaselineProfile = 66, kMainProfile = 77 };
enum PicOrderCntType { kPocFromSliceHeader = 0, kPocFromDecodingOrder = 2 };

struct SequenceParameterSet {
    int profile_idc = kBaselineProfile;
    int log2_max_frame_num = 16;
    int pic_order_cnt_type = kPocFromSliceHeader;
    int log2_max_pic_order_cnt_lsb = 16;
    int num_ref_frames = 1;
    int mb_width = 0;
    int mb_height = 0;
    bool direct_8x8_inference = false;  ///< Direct prediction reads co-located motion by 8x8 block.
    int aspect_ratio_idc = 0;
    int video_format = 0;

    int width() const { return 16 * mb_width; }
    int height() const { return 16 * mb_height; }
    int mb_count() const { return mb_width * mb_height; }
};

struct PictureParameterSet {
    bool entropy_coding_mode_flag = false;  ///< CABAC
    int num_ref_idx_l0_active = 1;
    int num_ref_idx_l1_active = 1;
    bool weighted_pred_flag = false;
    int weighted_bipred_idc = 0;
    int pic_init_qp = 26;
    int chroma_qp_index_offset = 0;
    bool deblocking_filter_control_present_flag = false;
};

/// A slice is always a whole picture with one quantiser. I and P pictures are references, B pictures are not.
struct SliceHeader {
    SliceType slice_type = SliceType::I;
    bool idr = false;
    int frame_num = 0;
    int idr_pic_id = 0;
    int pic_order_cnt_lsb = 0;
    std::array<int, 2> num_ref_idx_active{};
    int cabac_init_idc = 0;
    int qp = 0;
    int disable_deblocking_filter_idc = 0;
    bool deblock = true;

    bool is_reference() const { return slice_type != SliceType::B; }
    /// The reference lists that its macroblocks can use.
    int list_count() const { return slice_type == SliceType::B ? 2 : slice_type == SliceType::P ? 1 : 0; }
};

}  // namespace PYM::Codec
