/*
 * Computes the statistics of a region's samples, with the spread in a last pass because it needs
 * the mean.
 */
#include "src/roi_samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace KELOLUMAREX {

void Summarize(std::span<const float> values, ROIInfo& info) {
    if (values.empty()) {
        info.minValue = info.maxValue = info.meanValue = info.stdDev = info.sum = NAN;
        return;
    }
    const auto [low, high] = std::ranges::minmax(values);
    info.minValue = low;
    info.maxValue = high;
    info.sum = std::accumulate(values.begin(), values.end(), 0.0);
    info.meanValue = info.sum / values.size();
    double squares = 0;
    for (const float value : values) squares += (value - info.meanValue) * (value - info.meanValue);
    // Divides by one less than the count: 1, 2 and 3 have squares summing to 2, so the deviation
    // is 1.
    info.stdDev = values.size() > 1 ? std::sqrt(squares / (values.size() - 1)) : 0;
}

}  // namespace KELOLUMAREX
