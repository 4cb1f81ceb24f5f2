#pragma once

#include <string_view>

#include "keelbase/records.h"
#include "keelbase/text.h"

namespace KELOLUMAREX {

/// The table's first entry with this label, or null.
KIT_API const Med_DICOMTag* FindDicomTag(const Med_DicomTagInfo& table, uint16_t group, uint16_t element);

/// The text of the table's first entry with this label, or an empty text.
KIT_API const char* FindDicomTagValue(const Med_DicomTagInfo* table, uint16_t group, uint16_t element);

/// The text of an entry by its name, as in `TagText(header, MED_TAG_SliceThickness)`.
constexpr std::string_view TagText(const Med_ImageHeader& header, MED_TAG entry) {
    return FieldText(header.tags.entries[entry].value);
}

}  // namespace KELOLUMAREX
