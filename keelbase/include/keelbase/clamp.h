/// Conversions from floating point that are defined for every input. Header-only.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace KELOLUMAREX {

/// `value` truncated toward zero and held within the range of `T`; NaN gives 0.
template <std::integral T = int>
constexpr T ClampedCast(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<T>(value);
    return value == value ? Limits::min() : T{0};
}

/// As `ClampedCast`, to the nearest whole number; halves go away from zero.
template <std::integral T = int>
T ClampedRound(double value) {
    return ClampedCast<T>(std::round(value));
}

/// As `ClampedCast`, downwards.
template <std::integral T = int>
T ClampedFloor(double value) {
    return ClampedCast<T>(std::floor(value));
}

/// As `ClampedCast`, upwards.
template <std::integral T = int>
T ClampedCeil(double value) {
    return ClampedCast<T>(std::ceil(value));
}

}  // namespace KELOLUMAREX
