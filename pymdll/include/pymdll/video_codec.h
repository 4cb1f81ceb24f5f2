/// The toolkit's H.264 encoder and decoder: raw 4:2:0 frames to and from an Annex B byte stream.
///
/// A frame of W x H is W x H luma samples, then the Cb plane, then the Cr plane, each (W / 2) x (H / 2), rows
/// packed. It takes F = W x H + (W x H) / 2 samples, and frames follow each other without gaps. The coding is
/// lossy and carries 8 bits a sample. Every call stands alone, so calls on different threads do not meet.
///
/// **No function takes the capacity of its output.** A stream can be larger than the frames it was made from.
/// A stream dictates the size and the number of its frames, and a dozen bytes yield a whole frame: the caller
/// of a decoder has to know both, and a stream from an untrusted source is unsafe to decode.
///
/// **The 16-bit functions must not be used for 16-bit medical samples.** They only space 8-bit frames twice
/// as far apart. Of a true 16-bit frame they would lose the bottom quarter and all chroma, and code the rest
/// as unrelated low and high bytes.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_C

/// The encoder's settings. An accepted call writes to the record; a refused one does not.
typedef struct EncoderParams {
    int32_t width;        ///< 16 or more. Only the top-left area that is a multiple of 16 each way is coded.
    int32_t height;       ///< 16 or more; at most 139,264 macroblocks of 16 x 16 in all.
    int32_t frame_count;  ///< 1 or more.
    int32_t qp;       ///< 0 (finest) to 51. With rate control the start value, which 0 leaves to the control.
    int32_t bitrate;  ///< Bits a second; positive with rate control.
    float frame_rate;  ///< Frames a second; positive and finite with rate control.
    int32_t i_period;  ///< Distance between I pictures, 1 or more.
    /// 1 or more, counted from the last I picture: above `i_period` only one IDR picture is made.
    int32_t idr_period;
    int32_t ref_count;  ///< 1 to 15 reference pictures, after the 1 that each call with B pictures adds here.
    int32_t b_count;    ///< B pictures between two reference pictures, 0 to 5.
    uint32_t flags;     ///< Written by the encoder from `EncoderOptions`.
    uint32_t reserved0;
    int32_t search_range_x;  ///< Whole samples. Only the low byte counts, as a signed number.
    int32_t search_range_y;
    uint32_t flags2;             ///< Written by the encoder from `PartitionOptions`.
    int32_t disable_deblocking;  ///< Not 0: the loop filter is off.
    int32_t aspect_ratio_idc;    ///< 8 bits for the stream's header; 255 is written as 0, unspecified.
    int32_t video_format;        ///< 3 bits for the stream's header.
    /// An 8x8 inter block whose few small coefficients score at most this is dropped.
    int32_t decimate_threshold;
    int32_t min_qp;  ///< The limits of the rate control's choice.
    int32_t max_qp;
    int32_t rate_control;    ///< Not 0: each picture's quantiser is chosen to approach `bitrate`.
    int32_t statistics;      ///< Not 0: prints the average PSNR; with bit 0 also a line for each picture.
    int32_t direct_spatial;  ///< Set to 1 by the encoder.
    int32_t cabac;           ///< 0 CAVLC, otherwise CABAC.
    uint32_t reserved1;
    uint64_t reserved2;
} EncoderParams;

/// Switches, each on when not 0. At least one of the two intra switches must be on.
typedef struct EncoderOptions {
    uint32_t intra_16x16;
    uint32_t intra_4x4;
    uint32_t inter_8x8;  ///< Tries 8x8 and smaller blocks in P pictures.
    uint32_t half_sample;
    uint32_t quarter_sample;    ///< Implies `half_sample`.
    uint32_t spiral_search;     ///< 33 x 33 positions, whatever the ranges. Wins over `predictor_search`.
    uint32_t predictor_search;  ///< The fast search. With neither search switch the search is exhaustive.
    /// P shapes come from `PartitionOptions`, not from the neighbours. Implies `inter_8x8`.
    uint32_t chosen_partitions;
    uint32_t fast_interpolate;  ///< A shortcut that only this decoder follows; others drift.
    uint32_t compare_by_sad;    ///< Compares blocks by absolute differences, without a Hadamard transform.
    uint32_t unused;
    uint32_t intra_in_inter;         ///< Tries intra macroblocks in P and B pictures.
    uint32_t eight_quarter_samples;  ///< Refines over 8 quarter-sample positions, not 4.
    uint32_t adaptive_picture_type;  ///< Codes a change of scene as an I picture.
} EncoderOptions;

/// The block shapes to try, each on when not 0. 16x16 is always tried; the P shapes need `chosen_partitions`.
typedef struct PartitionOptions {
    uint32_t p_16x16;
    uint32_t p_16x8;
    uint32_t p_8x16;
    uint32_t p_8x8;
    uint32_t p_8x4;
    uint32_t p_4x8;
    uint32_t p_4x4;
    uint32_t b_16x16;
    uint32_t b_16x8;
    uint32_t b_8x16;
    uint32_t b_8x8;
} PartitionOptions;

KIT_ASSERT_SIZE(EncoderParams, 112);
KIT_ASSERT_OFFSET(EncoderParams, flags, 40);
KIT_ASSERT_OFFSET(EncoderParams, flags2, 56);
KIT_ASSERT_OFFSET(EncoderParams, cabac, 96);
KIT_ASSERT_SIZE(EncoderOptions, 56);
KIT_ASSERT_SIZE(PartitionOptions, 44);

/// Encodes `params->frame_count` frames into `out` and returns the number of bytes written. Returns 0 for a
/// null pointer or a setting outside its range, with `out` untouched, and when memory runs out or the stream
/// would pass 2 GiB.
///
/// Any standard decoder gives the same frames as ours, except with `fast_interpolate`, with a picture at
/// quantiser 1 or 2, and with CAVLC and `b_8x8` when `ref_count` is 2 or more.
KIT_API int32_t pymEncodeVideo8(EncoderParams* params, const EncoderOptions* options,
                                const PartitionOptions* partitions, const uint8_t* frames, uint8_t* out);

/// As `pymEncodeVideo8`, for 8-bit frames that each lie in the first F bytes of a slot of 2 x F bytes.
KIT_API int32_t pymEncodeVideo16(EncoderParams* params, const EncoderOptions* options,
                                 const PartitionOptions* partitions, const uint16_t* frames, uint8_t* out);

/// Decodes a whole stream into `frames_out`, in display order, and returns 0. For a stream that is damaged,
/// unsupported or without a picture it returns -1, after writing the pictures completed before the fault.
/// Prints the stream's size, reference count and interpolation on standard output.
///
/// Besides the encoder's streams it reads progressive Baseline and Main streams of one uncropped size, with
/// one slice and one quantiser a picture, no weighting, reordering or I_PCM, and B pictures only between two
/// references, with spatial direct prediction of whole macroblocks. Of those it refuses the pictures whose
/// chroma quantiser is 1 or 2, and CAVLC B_8x8 macroblocks with a reference list that a block does not use:
/// there the encoder departs from the standard, and this decoder follows the encoder.
KIT_API int64_t pymDecodeVideo8(const uint8_t* stream, int32_t length, uint8_t* frames_out);

/// As `pymDecodeVideo8`, but writes each 8-bit frame into the first F bytes of a slot of 2 x F bytes, leaves
/// the rest of the slot untouched, and returns the number of frames on success.
KIT_API int32_t pymDecodeVideo16(const uint8_t* stream, int32_t length, uint16_t* frames_out);

KIT_END_C
