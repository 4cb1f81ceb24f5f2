/// Writes the headers (H.264 clause 7.3). Each writer begins a NAL unit.
#pragma once

#include "codec/encoder/bit_writer.h"

namespace PYM::Codec {

void write_private_unit(BitWriter& bits, bool fast_interpolate);
void write_sps(BitWriter& bits, const SequenceParameterSet& sps);
void write_pps(BitWriter& bits, const PictureParameterSet& pps);

/// The slice data follows in the same unit.
void write_slice_header(BitWriter& bits, const SequenceParameterSet& sps, const PictureParameterSet& pps,
                        const SliceHeader& slice);

}  // namespace PYM::Codec
