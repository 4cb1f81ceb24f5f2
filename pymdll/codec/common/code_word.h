/// An entry of a table of variable-length codes.
#pragma once

#include <cstdint>

namespace PYM::Codec {

/// Written as its bits, such as "0101". An empty one marks a symbol that has no code.
struct CodeWord {
    constexpr CodeWord() = default;
    constexpr CodeWord(const char* digits) {
        for (; *digits != '\0'; ++digits) append(*digits == '1');
    }

    constexpr void append(bool next) {
        bits = static_cast<uint16_t>(2 * bits + next);
        ++length;
    }

    /// Counted from the first one in the stream.
    constexpr bool bit(int index) const { return bits >> (length - 1 - index) & 1; }

    bool operator==(const CodeWord&) const = default;

    uint16_t bits = 0;
    uint16_t length = 0;
};

}  // namespace PYM::Codec
