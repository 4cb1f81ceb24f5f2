/*
 * Checks the caller's settings, folds the switches into flag words and derives the stream's
 * parameter sets. `accept_parameters` validates before it writes, so a refused record stays as it
 * was. `sps_for` and `pps_for` expect an accepted record, because both take `ref_count` with the
 * reference for B pictures already added.
 */
#include "codec/encoder/parameters.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace PYM::Codec {
namespace {

/// From pairs of a switch and the flags that it sets.
uint32_t fold(std::initializer_list<std::pair<uint32_t, uint32_t>> switches) {
    uint32_t word = 0;
    for (const auto& [value, flags] : switches) word |= value != 0 ? flags : 0;
    return word;
}

// Some switches imply others. Quarter positions are searched round the best half position, so that
// switch sets both flags; chosen partitions also turn on the 8x8 analysis, through which the P
// quadrant shapes are reached.
void fold_options(EncoderParams& params, const EncoderOptions& options, const PartitionOptions& partitions) {
    params.flags = fold({
        {options.intra_16x16, kIntra16x16Analysis},
        {options.intra_4x4, kIntra4x4Analysis},
        {options.inter_8x8, kInter8x8Analysis},
        {options.half_sample, kHalfSample},
        {options.quarter_sample, kQuarterSample | kHalfSample},
        {options.spiral_search, kSpiralSearch},
        {options.predictor_search, kPredictorSearch},
        {options.chosen_partitions, kChosenPartitions | kInter8x8Analysis},
        {options.fast_interpolate, kFastInterpolate},
        {options.compare_by_sad, kCompareBySad},
        {options.intra_in_inter, kIntraInInter},
        {options.eight_quarter_samples, kEightQuarterSamples},
        {options.adaptive_picture_type, kAdaptivePictureType},
    });
    params.flags2 = fold({
        {partitions.p_16x16, kTryP16x16},
        {partitions.p_16x8, kTryP16x8},
        {partitions.p_8x16, kTryP8x16},
        {partitions.p_8x8, kTryP8x8},
        {partitions.p_8x4, kTryP8x4},
        {partitions.p_4x8, kTryP4x8},
        {partitions.p_4x4, kTryP4x4},
        {partitions.b_16x16, kTryB16x16},
        {partitions.b_16x8, kTryB16x8},
        {partitions.b_8x16, kTryB8x16},
        {partitions.b_8x8, kTryB8x8},
    });
}

bool within(int value, int least, int most) {
    return least <= value && value <= most;
}

bool is_valid(const EncoderParams& params, const EncoderOptions& options) {
    // Size counts in whole macroblocks, and the product is taken in 64 bits so that huge sides
    // cannot overflow it.
    const bool size = params.width >= 16 && params.height >= 16 &&
                      int64_t{params.width / 16} * (params.height / 16) <= kMaxMacroblocks &&
                      params.frame_count >= 1;
    // With B pictures the limit on `ref_count` is one lower, which leaves room for the reference
    // that `accept_parameters` adds.
    const bool structure = params.i_period >= 1 && params.idr_period >= 1 &&
                           within(params.b_count, 0, kMaxBCount) &&
                           within(params.ref_count, 1, kMaxReferenceFrames - (params.b_count != 0));
    // Bit rate and frame rate are checked only under rate control. NaN fails the comparison with
    // 0, and `isfinite` refuses infinity.
    const bool rate = !params.rate_control ||
                      (params.bitrate > 0 && params.frame_rate > 0 && std::isfinite(params.frame_rate));
    return size && structure && rate && within(params.qp, 0, kMaxQp) &&
           (options.intra_16x16 || options.intra_4x4);
}

}  // namespace

bool accept_parameters(EncoderParams& params, const EncoderOptions& options,
                       const PartitionOptions& partitions) {
    if (!is_valid(params, options)) return false;
    fold_options(params, options, partitions);
    params.direct_spatial = 1;
    // Not repeatable: a second call on the same record would add another reference. With B
    // pictures, 1 becomes 2 and then 3.
    params.ref_count += params.b_count != 0;
    return true;
}

SequenceParameterSet sps_for(const EncoderParams& params) {
    constexpr int kExtendedAspectRatio = 255;  // It would need two sizes that the record does not have.
    const int aspect_ratio_idc = params.aspect_ratio_idc & 0xff;
    // Baseline allows neither CABAC nor B slices, so either one calls for Main. The size rounds
    // down to whole macroblocks: a height of 1080 gives 67 rows, or 1072 samples.
    return {.profile_idc = params.cabac || params.b_count > 0 ? kMainProfile : kBaselineProfile,
            .num_ref_frames = params.ref_count,
            .mb_width = params.width / 16,
            .mb_height = params.height / 16,
            .aspect_ratio_idc = aspect_ratio_idc == kExtendedAspectRatio ? 0 : aspect_ratio_idc,
            .video_format = params.video_format};
}

PictureParameterSet pps_for(const EncoderParams& params) {
    // The deblocking control flag is set only to switch the filter off, since slice headers carry
    // that choice only when it is set.
    return {.entropy_coding_mode_flag = params.cabac != 0,
            .num_ref_idx_l0_active = params.ref_count,
            .pic_init_qp = params.qp,
            .deblocking_filter_control_present_flag = params.disable_deblocking != 0};
}

}  // namespace PYM::Codec
