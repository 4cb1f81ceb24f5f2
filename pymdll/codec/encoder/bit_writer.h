/// Writes NAL units bit by bit, and frames them as an Annex B byte stream.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "codec/common/code_word.h"
#include "codec/common/headers.h"

namespace PYM::Codec {

/// The lengths of the Exp-Golomb codes of H.264 clause 9.1.
constexpr uint32_t signed_code_number(int value) {
    return value > 0 ? 2 * value - 1 : -2 * value;
}
constexpr int ue_length(uint32_t value) {
    return 2 * static_cast<int>(std::bit_width(value + 1)) - 1;
}
constexpr int se_length(int value) {
    return ue_length(signed_code_number(value));
}

class BitWriter {
public:
    /// Starts a unit with its start code and header. The one before it must end on a byte boundary.
    void begin_nal(NalUnitType type, bool is_reference = true);

    /// The low `count` bits of `value`, 0 to 32 of them, most significant first.
    void put_bits(uint32_t value, int count) {
        pending_ = pending_ << count | (value & ((uint64_t{1} << count) - 1));
        for (pending_count_ += count; pending_count_ >= 8; pending_count_ -= 8) {
            bytes_.push_back(static_cast<uint8_t>(pending_ >> (pending_count_ - 8)));
        }
    }
    void put_bit(bool bit) { put_bits(bit, 1); }
    void put_code(CodeWord code) { put_bits(code.bits, code.length); }
    void put_ue(uint32_t value);
    void put_se(int value) { put_ue(signed_code_number(value)); }

    /// Fills the current byte with copies of `bit`.
    void align(bool bit) { put_bits(bit ? 0xff : 0, -pending_count_ & 7); }
    void rbsp_trailing_bits();

    /// Of all units so far, before escaping, a partly filled byte included.
    size_t bytes_written() const { return bytes_.size() + (pending_count_ > 0); }

    /// Appends the units to a stream, with emulation prevention bytes wherever their contents could be taken
    /// for a start code. None is put after a unit's last byte.
    void escape_nal_units(std::vector<uint8_t>& stream) const;

private:
    void write_nal_header(NalUnitType type, bool is_reference);

    std::vector<uint8_t> bytes_;
    std::vector<size_t> unit_starts_;
    uint64_t pending_ = 0;
    int pending_count_ = 0;
};

}  // namespace PYM::Codec
