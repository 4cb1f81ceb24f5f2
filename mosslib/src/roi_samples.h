#pragma once

#include <span>

#include "mosslib/roi_statistic.h"

namespace KELOLUMAREX {

/// Sets the minimum, maximum, mean, standard deviation and sum; false, and nothing set, below two values.
bool Summarize(std::span<const float> values, ROIInfo& info);

}  // namespace KELOLUMAREX
