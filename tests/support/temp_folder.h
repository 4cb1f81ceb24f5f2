#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A new empty folder that is removed, with all it holds, when the object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_path; }
    const char* c_str() const { return m_path.c_str(); }

    /// The path of `name` inside the folder.
    std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }

    /// Writes a file into the folder and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string m_path;
};

/// Makes the folders that lead to `path` too. Throws when the file cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Empty when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace support
