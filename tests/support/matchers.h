/*
 * Lets GoogleTest compare a Vec3 field by field and print it readably when a match fails.
 */
#pragma once

#include <gmock/gmock.h>

#include "keelbase/vec3.h"

namespace KELOLUMAREX {

// Stands in the namespace of Vec3, where argument-dependent lookup finds it.
inline void PrintTo(Vec3 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace KELOLUMAREX

namespace support {

inline auto IsNear(KELOLUMAREX::Vec3 expected, double tolerance = 1e-3) {
    return testing::FieldsAre(testing::DoubleNear(expected.x, tolerance),
                              testing::DoubleNear(expected.y, tolerance),
                              testing::DoubleNear(expected.z, tolerance));
}

}  // namespace support
