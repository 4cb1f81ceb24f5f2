/// Predicts, from the latest P pictures, which quantiser gives the next one a wanted size.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace PYM::Codec {

/// A quantiser's step, which doubles with every six.
double qp_to_qstep(int qp);

/// The quantiser whose step is nearest to `qstep`.
int qstep_to_qp(double qstep);

/// Two fits over a window of P pictures. One predicts a picture's MAD (its cost per sample) from that of the
/// picture before, as a1 x MAD + a2; the other its texture bits as MAD x (x1 / q + x2 / q^2).
class RateModel {
public:
    explicit RateModel(double bitrate) : rq_x1_(bitrate) {}

    /// Learns from a P picture that had `p_coded` others before it in its group. A MAD of 0 teaches nothing.
    void rc_model_update(int qp, double texture_bits, double mad, int p_coded);

    /// Nothing when the fits give no finite answer.
    std::optional<int> qp_for(double texture_bits) const;

private:
    static constexpr int kHistory = 20;
    /// Newest first.
    using History = std::array<double, kHistory>;
    /// Positions in a history.
    using Entries = std::vector<int>;

    int next_window(int window, int most, double mad, int p_coded) const;
    void rc_model_estimate(const Entries& entries);
    void rc_model_outliers(Entries& entries) const;
    void mad_model_update(double mad, int p_coded);
    void mad_model_estimate(const Entries& entries);
    void mad_model_outliers(Entries& entries) const;

    double rq_x1_;
    double rq_x2_ = 0;
    History rq_qp_{};
    History rq_rate_{};  ///< Texture bits per MAD.
    int rq_window_ = 0;

    double mad_a1_ = 1;
    double mad_a2_ = 0;
    History mad_history_{};
    int mad_window_ = 0;
    double previous_mad_ = 0;
};

}  // namespace PYM::Codec
