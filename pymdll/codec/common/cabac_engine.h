/// The probability models of CABAC (H.264 clause 9.3), which its encoder and decoder adapt alike.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "codec/common/headers.h"

namespace PYM::Codec {

/// The contexts that frame pictures of the Main profile use.
inline constexpr int kContextCount = 276;
inline constexpr int kCabacInitTables = 3;

/// A context's starting state before clipping: 63 and less expect a 0, ever more strongly; 64 and more a 1.
int pre_context_state(SliceType slice_type, int cabac_init_idc, int context, int qp);

/// codIRangeLPS by pStateIdx and the quarter that the range lies in.
extern const std::array<std::array<uint8_t, 4>, 64> kRangeTabLps;
/// The next pStateIdx after the more and after the less probable symbol.
extern const std::array<std::array<uint8_t, 64>, 2> kNextState;

class CabacEngine {
protected:
    struct Context {
        uint16_t state;  ///< pStateIdx: 0 is an even chance, 62 near certainty.
        uint16_t mps;    ///< The more probable symbol.

        uint32_t lps_range(uint32_t range) const { return kRangeTabLps[state][range >> 6 & 3]; }
        void adapt(bool saw_lps) {
            mps ^= saw_lps & (state == 0);
            state = kNextState[saw_lps][state];
        }
    };

    static constexpr uint32_t kTerminateRange = 2;

    void init_contexts(const SliceHeader& slice);

    /// Doubles the range until it has nine bits again, and returns how often.
    int renormalize_range() {
        const int shift = std::countl_zero(range_) - 23;
        range_ <<= shift;
        return shift;
    }

    std::array<Context, kContextCount> contexts_;
    uint32_t range_ = 510;
};

}  // namespace PYM::Codec
