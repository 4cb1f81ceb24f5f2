/// How unlike two blocks are. Every decision of the encoder takes the least distortion + lambda x bits, and
/// the earlier candidate on a tie.
#pragma once

#include <limits>

#include "codec/common/macroblock.h"
#include "codec/common/samples.h"

namespace PYM::Codec {

using Cost = uint32_t;
/// The cost of a candidate that is not there.
inline constexpr Cost kNoCost = std::numeric_limits<Cost>::max();

/// One routine for each `Shape`.
using CostRoutines = std::array<Cost (*)(ConstSamples a, ConstSamples b), kShapeCount>;

/// The sum of absolute differences.
extern const CostRoutines sad;
/// Half the sum of the magnitudes of each 4x4 block's Hadamard-transformed differences, which follows the
/// bits that a residual takes more closely.
extern const CostRoutines satd;

/// The distortion that one bit is worth.
int lambda_for_qp(int qp);

}  // namespace PYM::Codec
