/// Whole files as bytes.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace PYM {

/// Nothing when `path` is null or not a regular file that can be read.
std::optional<std::string> ReadFileBytes(const char* path);

/// Creates or replaces a file. False when `path` is null or any byte could not be written.
bool WriteFileBytes(const char* path, std::string_view bytes);

/// The little-endian number at `offset`, which lies within `bytes`.
template <class Number>
Number NumberAt(std::string_view bytes, size_t offset) {
    Number number;
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

}  // namespace PYM
