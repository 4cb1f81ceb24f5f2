/*
 * Decodes Exp-Golomb codes on top of the peeking and skipping in the header, offers range-checked
 * forms to the parsers, and can pull the readable end back so that later reads beyond it throw.
 */
#include "codec/decoder/bit_reader.h"

namespace PYM::Codec {

void fail(const char* fault) {
    throw StreamError(fault);
}

uint32_t BitReader::get_ue() {
    const int zeros = leading_zeros();
    require(zeros < 32, "endless Exp-Golomb code");
    skip(zeros);
    // The bits 00101 have two zeros; the next three, 101, are 5, which gives 4.
    return get_bits(zeros + 1) - 1;
}

int BitReader::get_se() {
    const uint32_t code = get_ue();
    const int magnitude = static_cast<int>((code + 1) / 2);
    // Codes 1, 2, 3, 4 become 1, -1, 2, -2.
    return code % 2 != 0 ? magnitude : -magnitude;
}

int BitReader::get_ue(int most, const char* fault) {
    const uint32_t value = get_ue();
    require(value <= static_cast<uint32_t>(most), fault);
    return static_cast<int>(value);
}

int BitReader::get_se(int least, int most, const char* fault) {
    const int value = get_se();
    require(least <= value && value <= most, fault);
    return value;
}

void BitReader::exclude_trailing_bits() {
    size_t size = bytes_.size();
    while (size > 0 && bytes_[size - 1] == 0) --size;
    // Two bytes ending in 0x80 leave 16 - 7 - 1 = 8 bits.
    end_ = size == 0 ? 0 : 8 * size - std::countr_zero(bytes_[size - 1]) - 1;
}

}  // namespace PYM::Codec
