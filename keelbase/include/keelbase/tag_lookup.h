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

/// Whether two images are of one patient: of the same Patient ID and Patient's Name. Padding does not count,
/// nor do empty components at the end of a name.
constexpr bool OfOnePatient(const Med_ImageHeader& a, const Med_ImageHeader& b) {
    const auto name = [](const Med_ImageHeader& header) {
        const std::string_view text = Trimmed(TagText(header, MED_TAG_PatientName));
        return Trimmed(text.substr(0, text.find_last_not_of('^') + 1));
    };
    return Trimmed(TagText(a, MED_TAG_PatientID)) == Trimmed(TagText(b, MED_TAG_PatientID)) &&
           name(a) == name(b);
}

}  // namespace KELOLUMAREX
