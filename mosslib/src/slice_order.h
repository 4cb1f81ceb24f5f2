#pragma once

#include <vector>

#include "keelbase/records.h"

namespace KELOLUMAREX {

/// Puts slices into the order of their volume. Parallel slices at all-different positions ascend along their
/// normal. Others are sorted by instance number, and reversed unless the last then lies beyond the first.
void Refine(std::vector<const MED_STRUCT_IMAGE*>& slices);

}  // namespace KELOLUMAREX
