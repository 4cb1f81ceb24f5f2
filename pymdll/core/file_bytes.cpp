/*
 * Moves whole files between disk and memory in binary mode, and tells of file errors through the
 * result.
 */
#include "core/file_bytes.h"

#include <bit>
#include <filesystem>
#include <fstream>

static_assert(std::endian::native == std::endian::little, "the files' numbers are copied as they lie");

namespace PYM {

std::optional<std::string> ReadFileBytes(const char* path) {
    if (!path) return {};
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    // A file that shrank after its size was taken ends the read early, which counts as failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

bool WriteFileBytes(const char* path, std::string_view bytes) {
    if (!path) return false;
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Buffered bytes may be written only here, so the check must follow the close.
    file.close();
    return !file.fail();
}

}  // namespace PYM
