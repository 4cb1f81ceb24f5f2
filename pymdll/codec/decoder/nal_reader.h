/// Splits an Annex B byte stream into its NAL units.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace PYM::Codec {

class NalReader {
public:
    explicit NalReader(std::span<const uint8_t> stream);

    /// The next unit from its header byte on, without emulation prevention bytes and without the zeros before
    /// the next start code. Empty at the end of the stream; valid until the next call.
    std::span<const uint8_t> next_unit();

private:
    std::span<const uint8_t> rest_;
    std::vector<uint8_t> unit_;
};

}  // namespace PYM::Codec
