/// Reads the bits of one NAL unit.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>

namespace PYM::Codec {

/// The stream is damaged, or uses something that the decoder does not support.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const char* fault);

inline void require(bool condition, const char* fault) {
    if (!condition) fail(fault);
}

/// Looking past the end shows zeros; consuming bits there throws `StreamError`.
class BitReader {
public:
    explicit BitReader(std::span<const uint8_t> bytes) : bytes_(bytes), end_(8 * bytes.size()) {}

    /// The 32 bits from a bit position.
    uint32_t word_at(size_t position) const {
        static_assert(std::endian::native == std::endian::little);
        const size_t byte = position / 8;
        uint64_t window = 0;
        if (byte + 8 <= bytes_.size()) {
            std::memcpy(&window, bytes_.data() + byte, 8);
        } else if (byte < bytes_.size()) {
            std::memcpy(&window, bytes_.data() + byte, bytes_.size() - byte);
        }
        return static_cast<uint32_t>(__builtin_bswap64(window) << position % 8 >> 32);
    }

    size_t position() const { return position_; }

    /// `count` is 0 to 32.
    uint32_t peek_bits(int count) const {
        return static_cast<uint32_t>(uint64_t{word_at(position_)} << count >> 32);
    }
    int leading_zeros() const { return std::countl_zero(word_at(position_)); }

    void skip(size_t count) {
        position_ += count;
        require(position_ <= end_, "truncated unit");
    }
    void align() { skip(-position_ % 8); }

    uint32_t get_bits(int count) {
        const uint32_t value = peek_bits(count);
        skip(count);
        return value;
    }
    bool get_flag() { return get_bits(1) != 0; }

    /// The Exp-Golomb codes of H.264 clause 9.1.
    uint32_t get_ue();
    int get_se();
    /// `range` is the largest value the element should have, 1 or more.
    uint32_t get_te(int range) { return range == 1 ? !get_flag() : get_ue(); }

    /// Throws `fault` for a value outside the limits.
    int get_ue(int most, const char* fault);
    int get_se(int least, int most, const char* fault);

    /// Ends the readable bits before the unit's last 1, its rbsp_stop_one_bit.
    void exclude_trailing_bits();

private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    size_t end_;
};

}  // namespace PYM::Codec
