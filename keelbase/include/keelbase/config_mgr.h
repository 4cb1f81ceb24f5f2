#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "keelbase/api.h"
#include "keelbase/vec3.h"

namespace KELOLUMAREX {

/// Reads settings from an INI file. Make one on the stack for a group of reads: it reads the file once, so a
/// later reader sees later changes.
///
/// Section and key names ignore case; the first of two equal keys holds. Lines that start with ';' or '#' are
/// comments. A missing file, section or key, and a value of the wrong form, give the default.
/// `file` null means the file of `SetINIFileName`.
class KIT_API CConfigMgr {
public:
    /// Sets the file of every later read in the process.
    static void SetINIFileName(const char* path);

    int Read(const char* section, const char* key, int fallback, const char* file = nullptr);
    double Read(const char* section, const char* key, double fallback, const char* file = nullptr);
    /// "true", "yes", "on" and numbers other than 0; "false", "no", "off" and 0.
    bool Read(const char* section, const char* key, bool fallback, const char* file = nullptr);
    /// The value without surrounding blanks and double quotes.
    std::string Read(const char* section, const char* key, const char* fallback, const char* file = nullptr);

    /// A colour as 0x00BBGGRR. The file gives "red,green,blue" (0 to 255 each), "#RRGGBB", or the number
    /// itself in decimal or with "0x".
    uint32_t ReadRGB(const char* section, const char* key, uint32_t fallback, const char* file = nullptr);

private:
    using Settings = std::map<std::pair<std::string, std::string>, std::string>;

    static Settings Parse(const std::string& path);
    const std::string* Find(const char* section, const char* key, const char* file);

    std::map<std::string, Settings> m_files;
};

/// Red, green and blue of a colour 0x00BBGGRR, each from 0 to 1.
constexpr Vec3 ColorFractions(uint32_t color) {
    return {(color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0};
}

}  // namespace KELOLUMAREX
