/*
 * Transforms complex samples, held as two arrays of floats, in place. pymFFT gathers them into
 * doubles, splits the length into prime factors from 2 upwards, and has JoinTransforms merge short
 * transforms into longer ones, one factor each pass, between two buffers that swap roles. A pass
 * costs the length times its factor, so lengths with a large prime factor are slow.
 */
#include <complex>
#include <numbers>
#include <vector>

#include "core/samples.h"
#include "pymdll/image.h"

namespace {

using Complex = std::complex<double>;

constexpr int kForward = 1;

/// One pass of Stockham's self-sorting transform: joins `radix` transforms of length `done` into each
/// transform of length radix * done. `turn` is the full circle, signed by the direction.
void JoinTransforms(const std::vector<Complex>& in, std::vector<Complex>& out, size_t done, size_t radix,
                    double turn) {
    const size_t length = done * radix;
    const size_t groups = in.size() / length;
    out.assign(in.size(), 0);
    for (size_t part = 0; part < radix; ++part) {
        const Complex step = std::polar(1.0, turn * static_cast<double>(part) / static_cast<double>(length));
        for (size_t group = 0; group < groups; ++group) {
            // With 6 values, `done` 1 and radix 2 there are 3 groups, and group 0 joins values 0
            // and 3.
            const Complex* source = &in[(part * groups + group) * done];
            Complex* target = &out[group * length];
            // The twiddle runs on through the repeats: the source starts again after `done`
            // outputs, but its phase does not.
            Complex twiddle = 1;
            for (size_t repeat = 0; repeat < radix; ++repeat)
                for (size_t k = 0; k < done; ++k, twiddle *= step) *target++ += source[k] * twiddle;
        }
    }
}

}  // namespace

void pymFFT(float* real, float* imaginary, int n, int direction) {
    if (!real || !imaginary || n < 1) return;
    const size_t size = PYM::SampleCount(n, 1, 1);
    const bool forward = direction == kForward;
    const double turn = (forward ? -2 : 2) * std::numbers::pi;
    // Only the inverse divides by n, so that a forward and then an inverse transform give back the
    // input.
    const double divisor = forward ? 1 : n;

    std::vector<Complex> values(size), next;
    for (size_t i = 0; i < size; ++i) values[i] = Complex(real[i], imaginary[i]) / divisor;
    // A length of 12 takes the radices 2, 2 and 3. The radix need never fall, as the smaller
    // factors are used up.
    for (size_t done = 1, radix = 2; done < size; done *= radix) {
        while (size / done % radix != 0) ++radix;
        JoinTransforms(values, next, done, radix, turn);
        values.swap(next);
    }
    for (size_t i = 0; i < size; ++i) {
        real[i] = static_cast<float>(values[i].real());
        imaginary[i] = static_cast<float>(values[i].imag());
    }
}
