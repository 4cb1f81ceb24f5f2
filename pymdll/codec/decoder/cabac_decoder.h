/// The arithmetic decoder of CABAC (H.264 clause 9.3.3.2).
#pragma once

#include "codec/common/cabac_engine.h"
#include "codec/decoder/bit_reader.h"

namespace PYM::Codec {

class CabacDecoder : CabacEngine {
public:
    /// Starts at the next byte boundary of `bits`.
    CabacDecoder(BitReader& bits, const SliceHeader& slice) : bits_(bits) {
        init_contexts(slice);
        bits.align();
        fetched_to_ = bits.position();
        consume(9);
        require(offset_ < scaled_range(), "arithmetic code out of range");
    }

    bool decode_decision(int context_index) {
        Context& context = contexts_[context_index];
        const uint32_t lps_range = context.lps_range(range_);
        range_ -= lps_range;
        // Masks in place of a branch, which the processor could not predict.
        const bool is_lps = offset_ >= scaled_range();
        offset_ -= scaled_range() & -uint64_t{is_lps};
        range_ ^= (range_ ^ lps_range) & -uint32_t{is_lps};
        const bool bin = context.mps ^ is_lps;
        context.adapt(is_lps);
        consume(renormalize_range());
        return bin;
    }

    bool decode_bypass() {
        consume(1);
        const bool bin = offset_ >= scaled_range();
        offset_ -= bin ? scaled_range() : 0;
        return bin;
    }

    /// Also the point at which a truncated unit is noticed.
    bool decode_terminate() {
        bits_.skip(fetched_to_ - ahead_ - bits_.position());
        range_ -= kTerminateRange;
        if (offset_ >= scaled_range()) return true;
        consume(renormalize_range());
        return false;
    }

private:
    uint64_t scaled_range() const { return uint64_t{range_} << ahead_; }

    void consume(int count) {
        ahead_ -= count;
        if (ahead_ >= 0) return;
        offset_ = offset_ << 32 | bits_.word_at(fetched_to_);
        fetched_to_ += 32;
        ahead_ += 32;
    }

    BitReader& bits_;
    uint64_t offset_ = 0;  ///< codIOffset, followed by the next `ahead_` bits of the stream.
    int ahead_ = 0;
    size_t fetched_to_;
};

}  // namespace PYM::Codec
