/*
 * Collects units unescaped in one buffer and notes where each begins, so that escaping can run
 * over finished units at the end.
 */
#include "codec/encoder/bit_writer.h"

#include <span>

namespace PYM::Codec {
namespace {

constexpr int kStartCodeBytes = 4;

void escape_nal_unit(std::span<const uint8_t> unit, std::vector<uint8_t>& stream) {
    // The start code is copied as it is, since escaping would break it.
    stream.insert(stream.end(), unit.begin(), unit.begin() + kStartCodeBytes);
    int zeros = 0;
    for (uint8_t byte : unit.subspan(kStartCodeBytes)) {
        // The bytes 0 0 1 become 0 0 3 1. The count then restarts, as the inserted byte ends the
        // run of zeros.
        if (zeros == 2 && byte <= kEmulationPreventionByte) {
            stream.push_back(kEmulationPreventionByte);
            zeros = 0;
        }
        stream.push_back(byte);
        zeros = byte == 0 ? zeros + 1 : 0;
    }
}

}  // namespace

void BitWriter::begin_nal(NalUnitType type, bool is_reference) {
    unit_starts_.push_back(bytes_.size());
    write_nal_header(type, is_reference);
}

void BitWriter::write_nal_header(NalUnitType type, bool is_reference) {
    put_bits(kStartCodeByte, 8 * kStartCodeBytes);
    put_bits(is_reference, 3);
    put_bits(static_cast<uint32_t>(type), 5);
}

void BitWriter::put_ue(uint32_t value) {
    // For 3, the code length is 5, so two zeros precede the three bits of 4: 00100.
    const int zeros = ue_length(value) / 2;
    put_bits(0, zeros);
    put_bits(value + 1, zeros + 1);
}

void BitWriter::rbsp_trailing_bits() {
    put_bit(true);
    align(false);
}

void BitWriter::escape_nal_units(std::vector<uint8_t>& stream) const {
    for (size_t i = 0; i < unit_starts_.size(); ++i) {
        const size_t end = i + 1 < unit_starts_.size() ? unit_starts_[i + 1] : bytes_.size();
        escape_nal_unit(std::span(bytes_).subspan(unit_starts_[i], end - unit_starts_[i]), stream);
    }
}

}  // namespace PYM::Codec
