#pragma once

#include <string>

#include "keelbase/api.h"

namespace KELOLUMAREX {

/// Reads colour tables: property lists whose dictionary holds three arrays of integers.
class KIT_API CLookupTableReader {
public:
    static constexpr int kMaxColors = 256;

    /// Writes `count` colours, as many as the shortest array has and at most `kMaxColors`. The first array
    /// gives bits 16-23, the second bits 8-15, the third bits 0-7; an absent array gives zeros.
    /// Returns 1, or 0 with `count` 0 when the file cannot be parsed or its root element is empty.
    int ReadXMLFile(std::string path, uint32_t* colors, int& count) const;
};

}  // namespace KELOLUMAREX
