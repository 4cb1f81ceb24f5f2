#pragma once

#include <span>

#include "mosslib/roi_statistic.h"

namespace KELOLUMAREX {

/// Sets the minimum, maximum, mean, standard deviation and sum. One value is its own minimum, maximum, mean
/// and sum, without spread; no value gives NaN for all five, for there are no statistics.
void Summarize(std::span<const float> values, ROIInfo& info);

}  // namespace KELOLUMAREX
