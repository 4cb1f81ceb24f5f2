/// The arithmetic encoder of CABAC (H.264 clause 9.3.4).
#pragma once

#include <vector>

#include "codec/common/cabac_engine.h"

namespace PYM::Codec {

/// It emits whole bytes and carries into them later, which gives the same bits as holding outstanding ones
/// back.
class CabacEncoder : CabacEngine {
public:
    explicit CabacEncoder(const SliceHeader& slice) { init_contexts(slice); }

    void encode_decision(int context_index, bool bin) {
        Context& context = contexts_[context_index];
        const uint32_t lps_range = context.lps_range(range_);
        range_ -= lps_range;
        // Masks in place of a branch, which the processor could not predict.
        const bool is_lps = bin != context.mps;
        low_ += range_ & -uint32_t{is_lps};
        range_ ^= (range_ ^ lps_range) & -uint32_t{is_lps};
        context.adapt(is_lps);
        ++uses_[context_index];
        ++bin_count_;
        renorm_e();
    }

    void encode_bypass(bool bin) {
        ++bin_count_;
        low_ = 2 * low_ + (bin ? range_ : 0);
        if (++settled_ >= 8) emit_byte();
    }

    /// A 1 ends the slice: the bytes are then complete, rbsp_stop_one_bit included.
    void encode_terminate(bool bin);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    int64_t bin_count() const { return bin_count_; }

    /// The cabac_init_idc whose starting states would have suited the P or B slice just coded best.
    int choose_init_idc(const SliceHeader& slice) const;

private:
    void renorm_e() { shift_low(renormalize_range()); }

    /// `count` is at most 8.
    void shift_low(int count) {
        low_ <<= count;
        settled_ += count;
        if (settled_ >= 8) emit_byte();
    }
    void emit_byte();
    void flush();

    /// A carry, then `settled_` bits that wait to fill a byte, then nine bits of codILow.
    uint32_t low_ = 0;
    int settled_ = 0;
    std::vector<uint8_t> bytes_;
    int64_t bin_count_ = 0;
    std::array<uint32_t, kContextCount> uses_{};
};

}  // namespace PYM::Codec
