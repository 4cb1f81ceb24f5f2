/// Turns a smoothed path into one point for each column of the reformation, and sets the context's
/// directions.
///
/// `orientation` is that of pymCpr. `step` is the distance between columns; it grows when `maxCount`
/// requires.
#pragma once

#include "core/reformat_context.h"

namespace PYM {

/// The path's direction is that of its first straight stretch, and steps are measured along the path.
Polyline CprPrepareStraight(PymReformatContext& context, const double orientation[9], float& step,
                            int maxCount, const Polyline& smoothed);

/// The path's direction is its chord, about which `angle` turns the sampling direction. Steps are measured
/// across the sampling direction, so that the columns lie at their true distances.
Polyline CprPrepareStretched(PymReformatContext& context, const double orientation[9], float& step,
                             int maxCount, const Polyline& smoothed, float angle);

}  // namespace PYM
