/*
 * Turns the texts and pixels of the reader's current file into numbers, lists and 16-bit samples,
 * so that callers need not parse; text that yields no number becomes the fallback or 0.
 */
#include "src/dicom_file.h"

#include "keelbase/number_text.h"

namespace KELOLUMAREX {

std::vector<double> GetDSVM(std::string_view text) {
    std::vector<double> values;
    // Each pass cuts off one value and its backslash, so "1\2" gives 1 and 2; an empty value ends
    // the splitting.
    for (std::size_t end; (end = text.find('\\')) != text.npos && end > 0; text.remove_prefix(end + 1)) {
        values.push_back(ToDouble(text));
    }
    values.push_back(ToDouble(text));
    return values;
}

int DicomFile::Integer(DicomTag tag, int fallback) {
    return ParseInt(Text(tag)).value_or(fallback);
}

float DicomFile::Number(DicomTag tag) {
    std::string_view text = m_reader.readDicomTagString(tag.group, tag.element);
    return TakeNumber<float>(text).value_or(0.0f);
}

std::span<const uint16_t> DicomFile::GreySamples() {
    dcmSDK::DcmPixelType kind{};
    int count = 0;
    const uint8_t* samples = m_reader.readDicomPixelPointer(kind, count);
    if (!samples || kind != dcmSDK::DcmPixelType_16Bit || Integer(dicom::SamplesPerPixel) > 1) return {};
    return {reinterpret_cast<const uint16_t*>(samples), static_cast<std::size_t>(count)};
}

}  // namespace KELOLUMAREX
