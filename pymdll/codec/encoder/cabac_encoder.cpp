#include "codec/encoder/cabac_encoder.h"

#include <algorithm>
#include <cmath>

namespace PYM::Codec {
namespace {

/// States on the scale of `pre_context_state`.
constexpr int kLastState = 127;

/// For each state, in 256ths: the probability of a 0, and the bits that a 0 costs. Those of a 1 are the
/// mirror.
struct StateTables {
    std::array<int, kLastState + 1> p0;
    std::array<int, kLastState + 1> bits0;

    StateTables() {
        const double ratio = std::pow(0.01875 / 0.5, 1.0 / 63);
        for (int state = 0; state <= kLastState; ++state) {
            const double p =
                state < 64 ? 1 - 0.5 * std::pow(ratio, 63 - state) : 0.5 * std::pow(ratio, state - 64);
            p0[state] = static_cast<int>(256 * p);
            bits0[state] = static_cast<int>(256 * -std::log2(p));
        }
    }

    /// 256ths of a bit for a bin coded in state `start` whose true odds are those of state `adapted`.
    int expected_cost(int start, int adapted) const {
        return (bits0[kLastState - start] * p0[kLastState - adapted] + bits0[start] * p0[adapted]) >> 8;
    }
};

}  // namespace

void CabacEncoder::encode_terminate(bool bin) {
    ++bin_count_;
    range_ -= kTerminateRange;
    if (bin) {
        low_ += range_;
        range_ = kTerminateRange;
    }
    renorm_e();
    if (bin) flush();
}

void CabacEncoder::flush() {
    constexpr uint32_t kStopBit = 1 << 7;
    low_ = (low_ | kStopBit) & -kStopBit;
    shift_low(2);
    if (settled_ > 0) shift_low(8 - settled_);
}

void CabacEncoder::emit_byte() {
    settled_ -= 8;
    const int kept = settled_ + 9;
    const uint32_t byte_and_carry = low_ >> kept;
    low_ &= (1u << kept) - 1;
    // The coded number stays below 1, so a carry always ends within the bytes so far.
    if (byte_and_carry > 0xff) {
        for (auto byte = bytes_.rbegin(); ++*byte == 0;) ++byte;
    }
    bytes_.push_back(static_cast<uint8_t>(byte_and_carry));
}

int CabacEncoder::choose_init_idc(const SliceHeader& slice) const {
    static const StateTables tables;
    std::array<int, kCabacInitTables> costs{};
    for (int i = 0; i < kContextCount; ++i) {
        const int weight = 8 * static_cast<int>(std::min(uses_[i], 32u));
        const int adapted = contexts_[i].mps ? 64 + contexts_[i].state : 63 - contexts_[i].state;
        for (int idc = 0; idc < kCabacInitTables; ++idc) {
            const int start =
                std::clamp(pre_context_state(slice.slice_type, idc, i, slice.qp), 0, kLastState);
            costs[idc] += weight * tables.expected_cost(start, adapted) >> 8;
        }
    }
    return static_cast<int>(std::ranges::min_element(costs) - costs.begin());
}

}  // namespace PYM::Codec
