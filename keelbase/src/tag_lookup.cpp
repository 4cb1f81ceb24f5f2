/*
 * Searches a slice's tag table from the front, so the first of duplicate tags wins.
 */
#include "keelbase/tag_lookup.h"

namespace KELOLUMAREX {

const Med_DICOMTag* FindDicomTag(const Med_DicomTagInfo& table, uint16_t group, uint16_t element) {
    for (const Med_DICOMTag& tag : table.entries) {
        if (tag.group == group && tag.element == element) return &tag;
    }
    return nullptr;
}

const char* FindDicomTagValue(const Med_DicomTagInfo* table, uint16_t group, uint16_t element) {
    const Med_DICOMTag* tag = table ? FindDicomTag(*table, group, element) : nullptr;
    // An absent table or tag gives empty text here, where FindDicomTag gives null.
    return tag ? tag->value : "";
}

}  // namespace KELOLUMAREX
