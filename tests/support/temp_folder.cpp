/*
 * Keeps test files in a folder that lives as long as one object, and moves whole files to and from
 * strings.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "lumarex-XXXXXX") {
    // mkdtemp writes the final name into m_path in place of the X's.
    if (!mkdtemp(m_path.data())) throw std::system_error(errno, std::generic_category(), m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing from the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    WriteFile(*this / name, bytes);
    return *this / name;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing brings a late write error to light before the check.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

}  // namespace support
