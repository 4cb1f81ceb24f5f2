#pragma once

#include <vector>

#include "keelbase/records.h"

namespace KELOLUMAREX {

/// Puts slices into the order of their volume. Parallel slices at all-different positions ascend along their
/// normal. Others are sorted by instance number, keeping the given order where numbers are equal, and
/// reversed when the last then lies below the first; so images that share one position keep the order of
/// acquisition.
void Refine(std::vector<const MED_STRUCT_IMAGE*>& slices);

}  // namespace KELOLUMAREX
