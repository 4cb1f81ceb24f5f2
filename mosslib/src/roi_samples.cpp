#include "src/roi_samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace KELOLUMAREX {

bool Summarize(std::span<const float> values, ROIInfo& info) {
    if (values.size() < 2) return false;
    const auto [low, high] = std::ranges::minmax(values);
    info.minValue = low;
    info.maxValue = high;
    info.sum = std::accumulate(values.begin(), values.end(), 0.0);
    info.meanValue = info.sum / values.size();
    double squares = 0;
    for (const float value : values) squares += (value - info.meanValue) * (value - info.meanValue);
    info.stdDev = std::sqrt(squares / (values.size() - 1));
    return true;
}

}  // namespace KELOLUMAREX
