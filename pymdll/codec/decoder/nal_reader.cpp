#include "codec/decoder/nal_reader.h"

#include <algorithm>

#include "codec/common/headers.h"

namespace PYM::Codec {
namespace {

/// Takes the bytes up to the first `marker` that follows two zeros off the front of `bytes`, and the marker
/// too.
std::span<const uint8_t> take_until(std::span<const uint8_t>& bytes, uint8_t marker) {
    size_t end = 2;
    while (end < bytes.size() && (bytes[end] != marker || bytes[end - 1] != 0 || bytes[end - 2] != 0)) {
        end += bytes[end] == 0 ? 1 : 3;
    }
    const auto taken = bytes.first(std::min(end, bytes.size()));
    bytes = bytes.subspan(std::min(end + 1, bytes.size()));
    return taken;
}

}  // namespace

NalReader::NalReader(std::span<const uint8_t> stream) : rest_(stream) {
    take_until(rest_, kStartCodeByte);
}

std::span<const uint8_t> NalReader::next_unit() {
    unit_.clear();
    while (unit_.empty() && !rest_.empty()) {
        std::span<const uint8_t> escaped = take_until(rest_, kStartCodeByte);
        while (!escaped.empty() && escaped.back() == 0) escaped = escaped.first(escaped.size() - 1);
        while (!escaped.empty()) {
            const auto piece = take_until(escaped, kEmulationPreventionByte);
            unit_.insert(unit_.end(), piece.begin(), piece.end());
        }
    }
    return unit_;
}

}  // namespace PYM::Codec
