/*
 * Holds the 256 packed colours that a render view takes, and fills them with a computed grey ramp,
 * a caller's colours or a built-in table read from a file. `LoadLookupTable` computes grey and
 * inverse itself and sends the coloured tables through `kFileStems` to `ReadTableFile`, which
 * replaces the table only after a successful read.
 */
#include "control/color_table.h"

#include <algorithm>
#include <string>

#include "mosslib/lookup_table_reader.h"
#include "windowing/application.h"

namespace KELOLUMAREX {
namespace {

/// In the order of KVE_LookupTable, from KVELUTRainbow on.
constexpr const char* kFileStems[] = {
    "rainbow",        "HotIron",     "HotMetal",  "NIH",
    "Perfusion",      "PET",         "Spectrum",  "Rainbow2",
    "Rainbow3",       "Cardiac",     "BlackBody", "Flow",
    "French",         "GrayRainbow", "HotGreen",  "Hue1",
    "Hue2",           "ired",        "Jet",       "Ratio",
    "Stern",          "UCLA",        "VR Bones",  "VR Muscles-Bones",
    "VR Red Vessels",
};
// Catches a stem added or lost, but not two in the wrong order.
static_assert(std::size(kFileStems) == KVELUTVRRedVessels - KVELUTRainbow + 1);
static_assert(ColorTable::kSize == CLookupTableReader::kMaxColors);

bool ReadTableFile(const std::filesystem::path& folder, const std::string& stem, ColorTable& table) {
    ColorTable read;
    CLookupTableReader().ReadXMLFile(folder / "Data" / "LookupTable" / (stem + ".plist"), read.entries.data(),
                                     read.count);
    if (read.count > 0) table = read;
    return read.count > 0;
}

}  // namespace

ColorTable::ColorTable() {
    // The factor copies the grey into all three colour bytes: 128 becomes 0x808080.
    for (uint32_t grey = 0; grey < kSize; ++grey) entries[grey] = grey * 0x010101;
}

ColorTable::ColorTable(const KVS_LookupTable& table) {
    std::ranges::transform(table.table, entries.begin(), PackColor);
}

void ColorTable::LoadLookupTable(KVE_LookupTable table) {
    if (table < KVELUTRainbow || table > KVELUTVRRedVessels) {
        *this = ColorTable();
        if (table == KVELUTBWInverse) std::ranges::reverse(entries);
        return;
    }
    for (const auto& folder : {windowing::ExecutableFolder(), windowing::LibraryFolder()}) {
        if (ReadTableFile(folder, kFileStems[table - KVELUTRainbow], *this)) return;
    }
}

KVS_LookupTable ColorTable::ToRGB() const {
    KVS_LookupTable result;
    // `count` does not travel along: all 256 entries are converted, even after a short file.
    std::ranges::transform(entries, result.table, UnpackColor);
    return result;
}

}  // namespace KELOLUMAREX
