/// Predicts, from the latest P pictures, which quantiser gives the next one a wanted size.
#pragma once

#include <array>
#include <optional>

namespace PYM::Codec {

/// The quantiser whose step is nearest to `qstep`.
int qstep_to_qp(double qstep);

/// Two fits over a window of P pictures. One predicts a picture's MAD (its cost per sample) from that of the
/// picture before; the other its texture bits as MAD x (x1 / q + x2 / q^2).
class RateModel {
public:
    explicit RateModel(double bitrate) : rate_{bitrate, 0} {}

    /// Learns from a P picture that had `p_coded` others before it in its group. A MAD of 0 teaches nothing.
    void update(int qp, double texture_bits, double mad, int p_coded);

    /// Nothing when the fits give no finite answer.
    std::optional<int> qp_for(double texture_bits) const;

    /// The coefficients of a fit.
    struct Pair {
        double first;
        double second;
    };

private:
    static constexpr int kHistory = 20;
    /// Newest first.
    using History = std::array<double, kHistory>;

    int next_window(int window, int most, double mad, int p_coded) const;
    void fit_rate();
    void fit_mad();

    Pair rate_;       ///< x1 and x2.
    Pair mad_{0, 1};  ///< Offset and slope.
    History qps_{};
    History rates_{};  ///< Texture bits per MAD.
    History mads_{};
    int rate_window_ = 0;
    int mad_window_ = 0;
    double previous_mad_ = 0;
};

}  // namespace PYM::Codec
