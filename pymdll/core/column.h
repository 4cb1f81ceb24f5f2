#pragma once

#include "keelbase/vec3.h"

namespace PYM {

/// The first three elements of a column of a `Size` x `Size` matrix that is stored row after row.
template <int Size, class Number>
KELOLUMAREX::Vec3 Column(const Number* matrix, int column) {
    return {matrix[column], matrix[Size + column], matrix[2 * Size + column]};
}

}  // namespace PYM
