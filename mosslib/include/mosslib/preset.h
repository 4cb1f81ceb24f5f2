#pragma once

#include <array>
#include <string>

#include "keelbase/api.h"

namespace KELOLUMAREX {

/// A volume-rendering preset, read from a property list. Its dictionary's values are found by position.
class KIT_API C3DPreset {
public:
    static constexpr uint32_t kMaxPoints = 256;

    enum TableType : uint32_t { OtherTable = 0, LogarithmicTable = 1, LogarithmicInverseTable = 2 };

    /// False when the file cannot be parsed, lacks an element, has colour and curve lists of different
    /// lengths, or has more than `kMaxPoints` points. The fields read until then stay changed.
    bool Read(std::u16string path);

    /// Whether the last `Read` succeeded.
    bool IsValid() const { return m_valid; }

    uint32_t pointCount = 0;
    /// Each point: the curve's first number, the colour's three numbers last to first, the curve's second.
    std::array<std::array<double, 5>, kMaxPoints> points{};
    uint32_t color = 0;  ///< The file's three components in bits 16-23, 8-15 and 0-7.
    std::u16string firstName;
    std::u16string secondName;
    std::u16string thirdName;
    TableType tableType = OtherTable;
    uint32_t number = 0;
    std::array<double, 4> lighting{};
    bool flag = false;
    double firstValue = 0;
    double secondValue = 0;

private:
    bool m_valid = false;
};

}  // namespace KELOLUMAREX
