#pragma once

#include <optional>

#include "keelbase/records.h"

namespace KELOLUMAREX {

/// The factor from a PET slice's samples to the `ENUM_UNIT_RATIO` `ratio`; nothing when the header lacks
/// what it takes, or its samples' meaning is unknown.
std::optional<double> PetRatio(const Med_ImageHeader& header, int ratio);

}  // namespace KELOLUMAREX
