/*
 * Derives the encoder's state from its parameters and filters unreferenced pictures on demand.
 */
#include "codec/encoder/encoder_instance.h"

#include <utility>

namespace PYM::Codec {

EncoderInstance::EncoderInstance(const EncoderParams& accepted)
    : params(accepted), primitives(fill_primitive_table(accepted.flags)), qp(accepted.qp) {
    sps = sps_for(params);
    pps = pps_for(params);
    if (has(kFastInterpolate)) interpolation = Interpolation::Fast;
    // Tested last, so it overrides the fast choice.
    if (!has(kHalfSample)) interpolation = Interpolation::None;
}

const FrameBuffer& EncoderInstance::finished_picture() {
    if (slice.is_reference()) return latest_reference();
    // Clearing the flag here keeps a second request from filtering the picture again.
    if (std::exchange(awaits_filter, false)) filter_picture();
    return recon();
}

}  // namespace PYM::Codec
