/// The caller's three records: checking them, and folding the switches into two words of flags.
#pragma once

#include "codec/common/headers.h"
#include "pymdll/video_codec.h"

namespace PYM::Codec {

/// The bits of `EncoderParams::flags`.
enum EncoderFlag : uint32_t {
    kIntra16x16Analysis = 0x1,
    kIntra4x4Analysis = 0x2,
    kInter8x8Analysis = 0x4,
    kHalfSample = 0x8,
    kQuarterSample = 0x10,
    kSpiralSearch = 0x20,
    kPredictorSearch = 0x40,
    kChosenPartitions = 0x80,
    kFastInterpolate = 0x100,
    kCompareBySad = 0x10000,
    kIntraInInter = 0x40000,
    kEightQuarterSamples = 0x80000,
    kAdaptivePictureType = 0x100000,
};

/// The bits of `EncoderParams::flags2`.
enum PartitionFlag : uint32_t {
    kTryP16x16 = 0x1,
    kTryP16x8 = 0x2,
    kTryP8x16 = 0x4,
    kTryP8x8 = 0x8,
    kTryP8x4 = 0x10,
    kTryP4x8 = 0x20,
    kTryP4x4 = 0x40,
    kTryB16x16 = 0x10000,
    kTryB16x8 = 0x20000,
    kTryB8x16 = 0x40000,
    kTryB8x8 = 0x80000,
};

inline constexpr int kMaxBCount = 5;

/// Completes the caller's record for an encoder: both words of flags, `direct_spatial`, and the reference
/// that B pictures add. Returns false, with the record untouched, when a setting is outside its range.
bool accept_parameters(EncoderParams& params, const EncoderOptions& options,
                       const PartitionOptions& partitions);

/// The parameter sets of a stream made with an accepted record.
SequenceParameterSet sps_for(const EncoderParams& params);
PictureParameterSet pps_for(const EncoderParams& params);

}  // namespace PYM::Codec
