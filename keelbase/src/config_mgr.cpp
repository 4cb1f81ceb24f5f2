/*
 * Looks up settings in INI files and turns their text into numbers, switches, strings and colours.
 * The readers go through Find, which parses a file whole on its first lookup and keeps the result
 * in m_files, so later edits on disk are not seen while that entry stands. A lookup that names no
 * file uses the process-wide name, so SetINIFileName has to run before such lookups. A missing
 * entry gives the caller's fallback, and so does a number that does not parse.
 */
#include "keelbase/config_mgr.h"

#include <fstream>

#include "keelbase/number_text.h"
#include "keelbase/text.h"

namespace KELOLUMAREX {
namespace {

/// Never destroyed: the viewer's global objects may read settings while the process exits.
std::string& ProcessFileName() {
    static auto* const name = new std::string;
    return *name;
}

std::string_view Unquoted(std::string_view value) {
    // A lone quote both starts and ends its text, so the size test keeps it as it is.
    const bool isQuoted = value.size() > 1 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<uint32_t> ParseHex(std::string_view digits) {
    uint32_t value = 0;
    // Reading stops at the first character that is not a hex digit, so text after the number is
    // ignored; no digits, or more than 32 bits, give nothing.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return result.ec == std::errc{} ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> ParseChannels(std::string_view text) {
    uint32_t color = 0;
    // The first channel goes to the lowest byte: 255,128,0 becomes 0x0080FF.
    for (const int shift : {0, 8, 16}) {
        const auto channel = TakeNumber<uint8_t>(text);
        if (!channel) return std::nullopt;
        color |= uint32_t{*channel} << shift;
        text = Trimmed(text);
        if (text.starts_with(',')) text.remove_prefix(1);
    }
    return color;
}

std::optional<uint32_t> ParseColor(std::string_view text) {
    if (text.starts_with('#')) {
        const auto rgb = ParseHex(text.substr(1));
        // The swap brings the digits into the byte order of ParseChannels: #FF8000 is 0x00FF8000,
        // swapped 0x0080FF00, shifted 0x0080FF.
        return rgb ? std::optional(__builtin_bswap32(*rgb) >> 8) : std::nullopt;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) return ParseHex(text.substr(2));
    return text.find(',') != text.npos ? ParseChannels(text) : TakeNumber<uint32_t>(text);
}

}  // namespace

void CConfigMgr::SetINIFileName(const char* path) {
    ProcessFileName() = path ? path : "";
}

CConfigMgr::Settings CConfigMgr::Parse(const std::string& path) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    Settings settings;
    // A file that cannot be opened yields no lines, hence empty settings rather than an error.
    std::ifstream file(path);
    std::string section;
    for (std::string text; std::getline(file, text);) {
        if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
        const std::string_view line = Trimmed(text);
        if (line.starts_with(';') || line.starts_with('#')) continue;
        if (line.starts_with('[')) {
            // Without a closing bracket the count is huge, and substr takes the rest of the line.
            section = Lowered(Trimmed(line.substr(1, line.find(']') - 1)));
        } else if (const auto equals = line.find('='); equals != line.npos) {
            // The first of duplicate keys wins, and a value may itself contain an equals sign.
            settings.try_emplace({section, Lowered(Trimmed(line.substr(0, equals)))},
                                 Unquoted(Trimmed(line.substr(equals + 1))));
        }
    }
    return settings;
}

const std::string* CConfigMgr::Find(const char* section, const char* key, const char* file) {
    if (!section || !key) return nullptr;
    // The name is entered even when its file cannot be read, so a missing file is tried only once.
    const auto [entry, isNew] = m_files.try_emplace(file ? file : ProcessFileName());
    auto& [path, settings] = *entry;
    if (isNew) settings = Parse(path);
    const auto found = settings.find({Lowered(section), Lowered(key)});
    return found == settings.end() ? nullptr : &found->second;
}

int CConfigMgr::Read(const char* section, const char* key, int fallback, const char* file) {
    const std::string* value = Find(section, key, file);
    return value ? ParseInt(*value).value_or(fallback) : fallback;
}

double CConfigMgr::Read(const char* section, const char* key, double fallback, const char* file) {
    const std::string* value = Find(section, key, file);
    return value ? ParseDouble(*value).value_or(fallback) : fallback;
}

bool CConfigMgr::Read(const char* section, const char* key, bool fallback, const char* file) {
    const std::string value = Lowered(Read(section, key, "", file));
    // Cuts off a remark after the value: "yes ; default" reads as "yes".
    const std::string word = value.substr(0, value.find_first_of(" \t;"));
    if (word == "true" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "no" || word == "off") return false;
    return ParseInt(word).value_or(fallback) != 0;
}

std::string CConfigMgr::Read(const char* section, const char* key, const char* fallback, const char* file) {
    const std::string* value = Find(section, key, file);
    return value ? *value : fallback ? fallback : "";
}

uint32_t CConfigMgr::ReadRGB(const char* section, const char* key, uint32_t fallback, const char* file) {
    const auto color = ParseColor(Read(section, key, "", file));
    return color && *color <= 0xFFFFFF ? *color : fallback;
}

}  // namespace KELOLUMAREX
