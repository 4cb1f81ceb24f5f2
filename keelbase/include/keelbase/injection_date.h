/// The date of a PET's injection. The tag table has room for its time of day only, in Radiopharmaceutical
/// Start Time; the loader keeps the injection's date in the same entry, just after the end of that text,
/// where readers of the text do not see it. In a scan without dates it counts from the reference's day,
/// 1970-01-01, so that "19691231" is the day before. A kept date also says that the table's Series Date and
/// Time are the reference that the loader worked out. Writing the entry's text with `SetField` clears it.
/// Header-only.
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "keelbase/dicom_time.h"
#include "keelbase/records.h"

namespace KELOLUMAREX {
namespace injection_date {

constexpr std::size_t kLength = 8;  ///< "YYYYMMDD"

/// Where the date starts in the entry's value: just after the terminator of its text, if there is room for
/// the date and a terminator of its own.
inline std::optional<std::size_t> Start(const Med_DICOMTag& entry) {
    const std::size_t text = strnlen(entry.value, sizeof entry.value);
    if (text + 1 + kLength >= sizeof entry.value) return std::nullopt;
    return text + 1;
}

inline Med_DICOMTag& Entry(Med_ImageHeader& header) {
    return header.tags.entries[MED_TAG_RadiopharmaceuticalStartTime];
}

inline const Med_DICOMTag& Entry(const Med_ImageHeader& header) {
    return header.tags.entries[MED_TAG_RadiopharmaceuticalStartTime];
}

}  // namespace injection_date

/// Keeps `date`, "YYYYMMDD", as that of the injection; call it after the injection's time of day is written.
/// A text that is not a date, or no room, keeps nothing.
inline void SetInjectionDate(Med_ImageHeader& header, std::string_view date) {
    Med_DICOMTag& entry = injection_date::Entry(header);
    const auto start = injection_date::Start(entry);
    if (!start || date.size() != injection_date::kLength || !DaysOfDate(date)) return;
    std::ranges::copy(date, entry.value + *start);
    entry.value[*start + injection_date::kLength] = '\0';
}

/// The day of the injection, counted as `DaysOfDate` counts it, when the header keeps one.
inline std::optional<int> InjectionDay(const Med_ImageHeader& header) {
    const Med_DICOMTag& entry = injection_date::Entry(header);
    const auto start = injection_date::Start(entry);
    if (!start || entry.value[*start + injection_date::kLength] != '\0') return std::nullopt;
    const std::string_view date(entry.value + *start, injection_date::kLength);
    if (!std::ranges::all_of(date, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return DaysOfDate(date);
}

}  // namespace KELOLUMAREX
