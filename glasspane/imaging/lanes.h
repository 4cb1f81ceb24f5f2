/// Four pixels at a time. Every 64-bit processor has vectors this wide, so there is one code path and one
/// result on all of them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "keelbase/vec3.h"

namespace glasspane {

inline constexpr int kLanes = 4;
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int32_t __attribute__((vector_size(16)));  ///< Also a comparison's answer: -1 true, 0 false.

inline constexpr Float4 kLaneNumbers = {0, 1, 2, 3};

/// The sample of a pixel that lies outside the volume.
inline constexpr float kOutside = std::numeric_limits<float>::quiet_NaN();

inline Float4 Splat(float value) {
    return Float4{value, value, value, value};
}

/// Both answer `b` where `a` is not a number.
inline Float4 Least(Float4 a, Float4 b) {
    return a < b ? a : b;
}
inline Float4 Greatest(Float4 a, Float4 b) {
    return a > b ? a : b;
}

/// `value` held within 0 and `limit`; 0 where it is not a number.
inline Float4 ClampTo(Float4 value, Float4 limit) {
    return Least(Greatest(value, Float4{}), limit);
}

inline Int4 Truncate(Float4 value) {
    return __builtin_convertvector(value, Int4);
}
inline Float4 ToFloat(Int4 value) {
    return __builtin_convertvector(value, Float4);
}

inline bool Any(Int4 mask) {
    const auto halves = std::bit_cast<std::array<uint64_t, 2>>(mask);
    return (halves[0] | halves[1]) != 0;
}

/// Stores the first `count` lanes, or all four.
template <class Lanes, class Value>
void Store(Lanes lanes, Value* out, int count) {
    if (count >= kLanes) {
        std::memcpy(out, &lanes, sizeof lanes);
    } else {
        for (int lane = 0; lane < count; ++lane) out[lane] = lanes[lane];
    }
}

/// Four points, or one step for all of them, in voxels.
struct Points4 {
    Float4 x, y, z;

    static Points4 All(KELOLUMAREX::Vec3 v) {
        return {Splat(static_cast<float>(v.x)), Splat(static_cast<float>(v.y)),
                Splat(static_cast<float>(v.z))};
    }

    Points4 Moved(const Points4& step, Float4 times) const {
        return {x + step.x * times, y + step.y * times, z + step.z * times};
    }
};

}  // namespace glasspane
