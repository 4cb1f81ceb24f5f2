/// Parses the headers (H.264 clause 7.3). Each parser throws `StreamError` for what the decoder cannot
/// follow.
#pragma once

#include "codec/common/headers.h"
#include "codec/decoder/bit_reader.h"

namespace PYM::Codec {

SequenceParameterSet parse_sps(BitReader& bits);
PictureParameterSet parse_pps(BitReader& bits);

/// `bits` stands after the unit's header byte, which gave `idr` and `is_reference`.
SliceHeader parse_slice_header(BitReader& bits, const SequenceParameterSet& sps,
                               const PictureParameterSet& pps, bool idr, bool is_reference);

/// Whether the private unit asks for fast interpolation.
bool parse_private_unit(const BitReader& bits);

}  // namespace PYM::Codec
