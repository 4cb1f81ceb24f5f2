/// From samples to levels: the forward transforms and the quantisers.
#pragma once

#include "codec/common/transform.h"

namespace PYM::Codec {

/// A magnitude is rounded up from two thirds of a step, or, to code fewer levels, only from five sixths.
enum class Rounding { Intra, Inter };

/// Source minus prediction, of a 4x4 block.
Coefficients subtract_block(ConstSamples source, ConstSamples prediction);

Coefficients forward_dct_4x4(const Coefficients& residual);

/// From transform coefficients to levels.
Coefficients quantize_4x4(const Coefficients& coefficients, int qp, Rounding rounding);

/// Whether a residual whose magnitudes add up to `sad` is sure to have no level at all, chroma DC included.
bool quantizes_to_nothing(int sad, int qp, Rounding rounding);

/// From the DC coefficient of each 4x4 block to the levels of the DC block, the Hadamard transform included.
Coefficients quantize_luma_dc(const Coefficients& dc, int qp);
Coefficients quantize_chroma_dc(const Coefficients& dc, int qp, Rounding rounding);

}  // namespace PYM::Codec
