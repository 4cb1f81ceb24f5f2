/*
 * Lays out a set of attributes as the bytes of a DICOM file. The setters fill a map whose keys
 * sort by group and then element, the order in which a file must hold them. Encode walks that map
 * and calls itself for the items of sequences, and ToFile puts the preamble, the magic word and a
 * meta header in front.
 */
#include "support/dicom_writer.h"

#include "keelbase/number_text.h"

namespace support {
namespace {

constexpr Tag kItem{0xFFFE, 0xE000, ""};
constexpr Tag kSequenceEnd{0xFFFE, 0xE0DD, ""};
constexpr uint32_t kUndefinedLength = 0xFFFFFFFF;

// Copies the value as it lies in memory, so the host must be little endian and T must have exactly
// the width the file needs.
template <class T>
std::string Bytes(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

uint32_t Key(Tag tag) {
    return uint32_t{tag.group} << 16 | tag.element;
}

// In explicit form these have two reserved bytes and a 32-bit length; the others have a 16-bit
// length, which ends at 65,535 bytes.
bool IsBulk(std::string_view vr) {
    return vr == "OB" || vr == "OW" || vr == "UN" || vr == "SQ";
}

std::string Head(Tag tag, std::size_t length, bool explicitVr) {
    const std::string head = Bytes(tag.group) + Bytes(tag.element);
    if (!explicitVr) return head + Bytes<uint32_t>(length);
    return head + std::string(tag.vr) +
           (IsBulk(tag.vr) ? Bytes<uint16_t>(0) + Bytes<uint32_t>(length) : Bytes<uint16_t>(length));
}

std::string AsItem(std::string bytes) {
    bytes.resize(bytes.size() + bytes.size() % 2);
    return Head(kItem, bytes.size(), false) + bytes;
}

std::string NumberBytes(std::string_view vr, double number, bool isFirst) {
    if (vr == "US") return Bytes(static_cast<uint16_t>(number));
    if (vr == "SS") return Bytes(static_cast<int16_t>(number));
    if (vr == "UL") return Bytes(static_cast<uint32_t>(number));
    if (vr == "SL") return Bytes(static_cast<int32_t>(number));
    if (vr == "FL") return Bytes(static_cast<float>(number));
    if (vr == "FD") return Bytes(number);
    return (isFirst ? "" : "\\") + KELOLUMAREX::FormatGeneral(number, 10);
}

}  // namespace

// Replaces the whole element, items included. Values must have an even length, so "PH001" gains a
// space, while UIDs and bulk data gain a zero byte. `tag.vr` is only a view and must outlive the
// set.
DataSet& DataSet::Set(Tag tag, std::string_view bytes) {
    Element& element = m_elements[Key(tag)] = {tag, std::string(bytes)};
    if (bytes.size() % 2) element.bytes += tag.vr == "UI" || IsBulk(tag.vr) ? '\0' : ' ';
    return *this;
}

DataSet& DataSet::Set(Tag tag, std::initializer_list<double> numbers) {
    std::string bytes;
    for (const double number : numbers) bytes += NumberBytes(tag.vr, number, bytes.empty());
    return Set(tag, bytes);
}

// The VR is OB here, not the OW of `tags::PixelData`. The length is written as undefined, so the
// closing delimiter marks the end.
DataSet& DataSet::SetFragments(const std::vector<std::string>& items) {
    std::string bytes;
    for (const std::string& item : items) bytes += AsItem(item);
    const Tag tag{tags::PixelData.group, tags::PixelData.element, "OB"};
    m_elements[Key(tag)] = {
        .tag = tag, .bytes = bytes + Head(kSequenceEnd, 0, false), .isEncapsulated = true};
    return *this;
}

DataSet& DataSet::Erase(Tag tag) {
    m_elements.erase(Key(tag));
    return *this;
}

// A later call returns the same item with its contents. Calls chained after this one act on the
// item, not on the outer set.
DataSet& DataSet::Item(Tag sequence) {
    Element& element = m_elements[Key(sequence)];
    element.tag = sequence;
    element.items.resize(1);
    return element.items[0];
}

// A sequence is replaced as a whole; its items are not merged.
DataSet& DataSet::Merge(const DataSet& other) {
    for (const auto& [key, element] : other.m_elements) m_elements[key] = element;
    return *this;
}

std::string DataSet::Encode(bool explicitVr) const {
    std::string bytes;
    for (const auto& [key, element] : m_elements) {
        std::string value = element.bytes;
        for (const DataSet& item : element.items) value += AsItem(item.Encode(explicitVr));
        bytes += Head(element.tag, element.isEncapsulated ? kUndefinedLength : value.size(), explicitVr);
        bytes += value;
    }
    return bytes;
}

std::string DataSet::ToFile(std::string_view transferSyntax) const {
    const auto valueOf = [&](Tag tag) {
        const auto found = m_elements.find(Key(tag));
        return found == m_elements.end() ? "" : found->second.bytes;
    };
    DataSet meta;
    meta.Set({0x0002, 0x0001, "OB"}, Bytes<uint16_t>(0x0100))
        .Set({0x0002, 0x0002, "UI"}, valueOf(tags::SOPClassUID))
        .Set({0x0002, 0x0003, "UI"}, valueOf(tags::SOPInstanceUID))
        .Set({0x0002, 0x0010, "UI"}, transferSyntax)
        .Set({0x0002, 0x0012, "UI"}, "2.25.1");
    // Set last, since it counts the bytes of the other meta elements and not its own; its key
    // still sorts it first.
    meta.Set({0x0002, 0x0000, "UL"}, meta.Encode(true).size());
    return std::string(128, '\0') + "DICM" + meta.Encode(true) +
           Encode(transferSyntax != kImplicitLittleEndian);
}

}  // namespace support
