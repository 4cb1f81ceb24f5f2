/*
 * Reads overlay texts from an XML file and hands them out, beside those set at run time. Load
 * walks the OverlayItemSetting groups, and ReadItem fills an item by way of a table that pairs an
 * XML attribute with the function that stores it. Items from the file are kept in `configured_`
 * under view type and ID, those set at run time in `custom_` by ID alone, so the two are queried
 * separately. An item with a negative ID enters neither.
 */
#include "annotation/overlay_config.h"

#include <tinyxml.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <span>

#include "keelbase/number_text.h"
#include "keelbase/text.h"

namespace KELOLUMAREX {
namespace {

/// In the order of KVE_OverlayTextSource.
constexpr std::string_view kSourceKeywords[] = {"DicomTag", "UserDefined"};

/// In the order of KVE_OverlayTextInterMode.
constexpr std::string_view kModeKeywords[] = {
    "WW",
    "WL",
    "ViewerMode",
    "SliceNumber",
    "SlicePosition",
    "OrientationCharTop",
    "OrientationCharRight",
    "OrientationCharBottom",
    "OrientationCharLeft",
    "Thickness",
    "SliceThickness",
    "CursorValue",
    "DynamicPETImageTime",
    "PETPixelValue",
    "PETPixelBodyPos",
    "SeriesIndex",
    "MA",
    "KVP",
    "Age",
    "ZoomRatio",
    "SUVType",
    "Dose",
};
// A mode added to the enum without a keyword stops the build here. The order is not checked: a
// keyword out of place would silently select another mode.
static_assert(std::size(kModeKeywords) == KVEOverlayModeNone);

/// Leaves `field` alone for an unknown keyword.
template <class Enum>
void ReadKeyword(Enum& field, std::span<const std::string_view> keywords, std::string_view keyword) {
    // The position in the table is the enum value: "SliceNumber" stands at index 3 and becomes
    // mode 3. Letter case has to match.
    const auto found = std::ranges::find(keywords, keyword);
    if (found != keywords.end()) field = static_cast<Enum>(found - keywords.begin());
}

using Item = KVS_OverlayText;

// The field is a template argument, so each instance is a plain function that the attribute table
// can point to.
template <auto Field>
void ReadNumber(Item& item, std::string_view value) {
    item.*Field = ToInt(value);
}

template <auto Field>
void ReadHex(Item& item, std::string_view value) {
    item.*Field = COverlayConfig::ParseHex(value);
}

template <auto Field>
void ReadText(Item& item, std::string_view value) {
    SetField(item.*Field, value);
}

// One attribute that is understood: the child element that carries it, its name, and the function
// that stores its value.
struct Attribute {
    std::string_view element;
    const char* name;
    void (*read)(Item& item, std::string_view value);
};

// A new setting needs a row here and no change to ReadItem. The lambdas capture nothing, which is
// what lets them convert to function pointers.
constexpr Attribute kAttributes[] = {
    {"Overlay", "ID", ReadNumber<&Item::ID>},
    {"Overlay", "Alignment", ReadNumber<&Item::Alignment>},
    {"Overlay", "Row", ReadNumber<&Item::Row>},
    {"Overlay", "Column", ReadNumber<&Item::Column>},
    {"Text", "TextSource",
     [](Item& item, std::string_view value) { ReadKeyword(item.TextSource, kSourceKeywords, value); }},
    {"Text", "Prefix", ReadText<&Item::Prefix>},
    {"Text", "Suffix", ReadText<&Item::Suffix>},
    {"Text", "Middle", ReadText<&Item::Middle>},
    {"DicomTag", "Group", ReadHex<&Item::Group>},
    {"DicomTag", "Element", ReadHex<&Item::Element>},
    {"Font", "Size", ReadNumber<&Item::Size>},
    {"Font", "Red", ReadNumber<&Item::Red>},
    {"Font", "Green", ReadNumber<&Item::Green>},
    {"Font", "Blue", ReadNumber<&Item::Blue>},
    {"Interaction", "bInteractive",
     [](Item& item, std::string_view value) { item.bInteractive = ToInt(value) == 1; }},
    {"Interaction", "Mode",
     [](Item& item, std::string_view value) { ReadKeyword(item.Mode, kModeKeywords, value); }},
    {"Interaction", "Region", ReadNumber<&Item::Region>},
};

Item ReadItem(const TiXmlElement& group) {
    Item item;
    // Children may come in any order, and a repeated one overwrites the values it names. Absent
    // attributes leave the item's initial values, and unknown elements match no row.
    for (const TiXmlElement* child = group.FirstChildElement(); child; child = child->NextSiblingElement()) {
        // There is no early exit after a match, since later rows may read other attributes of the
        // same element.
        for (const Attribute& attribute : kAttributes) {
            if (attribute.element != child->Value()) continue;
            if (const char* value = child->Attribute(attribute.name)) attribute.read(item, value);
        }
    }
    return item;
}

}  // namespace

COverlayConfig& COverlayConfig::GetInstance() {
    // Never destroyed: it must outlive the views that are closed while the library unloads.
    static COverlayConfig& config = *new COverlayConfig;
    return config;
}

void COverlayConfig::Load(const std::string& path) {
    // TinyXML would take a folder for a file of the largest possible size.
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return;
    TiXmlDocument document(path.c_str());
    // A file that cannot be parsed leaves the earlier configuration untouched. A good one adds to
    // it, as nothing is cleared first.
    if (!document.LoadFile() || !document.RootElement()) return;

    const TiXmlElement* group = document.RootElement()->FirstChildElement("OverlayItemSetting");
    for (; group; group = group->NextSiblingElement()) {
        const char* viewType = group->Attribute("viewType");
        const Item item = ReadItem(*group);
        // A missing attribute comes back as null, from which no string may be built. A later group
        // with the same view type and ID replaces the earlier one.
        if (item.ID >= 0) configured_[{viewType ? viewType : "", item.ID}] = item;
    }
}

uint32_t COverlayConfig::ParseHex(std::string_view text) {
    uint32_t value = 0;
    // Each character moves the value up by one hex digit: "0028" gives 2 * 16 + 8 = 40. One that
    // is not a hex digit leaves `digit` at 0 and counts as a zero, so "0x28" gives 40 too. Past
    // eight digits the leading ones drop out of the 32 bits.
    for (const char& character : text) {
        uint32_t digit = 0;
        std::from_chars(&character, &character + 1, digit, 16);
        value = value * 16 + digit;
    }
    return value;
}

void COverlayConfig::GetOverlays(const std::string& viewType, std::vector<KVS_OverlayText>& out) const {
    // Appends to `out` without clearing it, so a caller can gather several sources in one list.
    for (const auto& [key, item] : configured_) {
        if (key.first == viewType) out.push_back(item);
    }
}

void COverlayConfig::GetCustomOverlays(std::vector<KVS_OverlayText>& out) const {
    out.insert(out.end(), custom_.begin(), custom_.end());
}

void COverlayConfig::SetOverlay(const KVS_OverlayText& item) {
    if (item.ID < 0) return;
    const auto earlier = std::ranges::find(custom_, item.ID, &Item::ID);
    // There is one custom item per ID: a known ID is overwritten in place and keeps its position,
    // a new one goes to the end.
    Item& stored = earlier == custom_.end() ? custom_.emplace_back() : *earlier;
    stored = item;
    SetField(stored.Prefix, FieldText(item.Prefix));
    SetField(stored.Suffix, FieldText(item.Suffix));
    SetField(stored.Middle, FieldText(item.Middle));

    const auto replaced =
        std::ranges::find(configured_, item.ID, [](const auto& entry) { return entry.second.ID; });
    if (replaced != configured_.end()) configured_.erase(replaced);
}

void COverlayConfig::RemoveOverlays(const std::string& viewType) {
    // Custom items are not filed by view type, so they stay.
    std::erase_if(configured_, [&](const auto& entry) { return entry.first.first == viewType; });
}

}  // namespace KELOLUMAREX
