#include "codec/encoder/rate_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "codec/common/headers.h"

namespace PYM::Codec {
namespace {

constexpr double kNegligible = 1e-6;

/// Positions in a history.
using Entries = std::vector<int>;

template <typename Term>
double sum_over(const Entries& entries, Term term) {
    double sum = 0;
    for (int i : entries) sum += term(i);
    return sum;
}

template <typename History>
bool all_equal(const Entries& entries, const History& history) {
    return std::ranges::all_of(entries, [&](int i) { return history[i] == history[entries.front()]; });
}

template <typename History>
void push_front(History& history, double value) {
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = value;
}

/// Solves the normal equations [n a01; a01 a11] x = [b0; b1], unless they are singular.
std::optional<RateModel::Pair> solve(double n, double a01, double a11, double b0, double b1) {
    const double determinant = a11 * n - a01 * a01;
    if (!(std::abs(determinant) > kNegligible)) return std::nullopt;
    return RateModel::Pair{(b0 * a11 - b1 * a01) / determinant, (b1 * n - b0 * a01) / determinant};
}

/// Estimates over the window, then again without the entries whose signed error is above the root mean
/// square. The newest entry always stays.
template <typename Estimate, typename Error>
void fit_without_outliers(int window, Estimate estimate, Error error) {
    if (window == 0) return;
    Entries entries(window);
    std::iota(entries.begin(), entries.end(), 0);
    estimate(entries);
    const double squares = sum_over(entries, [&](int i) { return error(i) * error(i); });
    const double threshold = window == 2 ? 0 : std::sqrt(squares / window);
    std::erase_if(entries, [&](int i) { return i > 0 && error(i) > threshold; });
    estimate(entries);
}

}  // namespace

int qstep_to_qp(double qstep) {
    // The steps of qp 0 to 5 are 0.625, 0.6875, 0.8125, 0.875, 1 and 1.125; every six more double them.
    constexpr std::array kMidpoints{0.65625, 0.75, 0.84375, 0.9375, 1.0625};
    constexpr double kStepOfQp5 = 1.125, kStepOfMaxQp = 224;
    if (qstep > kStepOfMaxQp) return kMaxQp;
    int qp = 0;
    for (; qstep > kStepOfQp5; qstep /= 2) qp += 6;
    return qp + static_cast<int>(std::ranges::lower_bound(kMidpoints, qstep) - kMidpoints.begin());
}

void RateModel::update(int qp, double texture_bits, double mad, int p_coded) {
    if (mad == 0) return;
    push_front(qps_, qp);
    push_front(rates_, texture_bits / mad);
    rate_window_ = next_window(rate_window_, kHistory, mad, p_coded);
    fit_rate();
    if (p_coded > 0) {
        push_front(mads_, mad);
        mad_window_ = next_window(mad_window_, kHistory - 1, mad, p_coded);  // Each entry is a pair.
        fit_mad();
    } else {
        mads_.front() = mad;
    }
    previous_mad_ = mad;
}

/// A group's first P picture counts only if its MAD is of the same order as the last one.
int RateModel::next_window(int window, int most, double mad, int p_coded) const {
    const double likeness = std::min(mad, previous_mad_) / std::max(mad, previous_mad_);
    const int wanted = p_coded > 0 ? p_coded + 1 : std::min(static_cast<int>(kHistory * likeness), 1);
    return std::min({wanted, window + 1, most});
}

// a11 and the error are not those of a textbook fit, and the fit is over quantisers, not their steps. The
// streams' sizes depend on all three.
void RateModel::fit_rate() {
    const auto product = [this](int i) { return qps_[i] * rates_[i]; };
    const auto estimate = [&](const Entries& entries) {
        const auto n = static_cast<double>(entries.size());
        const double b0 = sum_over(entries, product);
        rate_ = {b0 / n, 0};
        if (all_equal(entries, qps_)) return;
        rate_ = solve(n, sum_over(entries, [&](int i) { return 1 / qps_[i]; }),
                      sum_over(entries, [&](int i) { return 1 / product(i); }), b0,
                      sum_over(entries, [&](int i) { return rates_[i]; }))
                    .value_or(rate_);
    };
    fit_without_outliers(rate_window_, estimate,
                         [&](int i) { return rate_.first / qps_[i] + rate_.second / product(i) - qps_[i]; });
}

void RateModel::fit_mad() {
    const auto x = [this](int i) { return mads_[i + 1]; };
    const auto y = [this](int i) { return mads_[i]; };
    const auto estimate = [&](const Entries& entries) {
        const auto n = static_cast<double>(entries.size());
        mad_ = {0, sum_over(entries, [&](int i) { return y(i) / x(i); }) / n};
        if (all_equal(entries, mads_)) return;
        const double a01 = sum_over(entries, x);
        const double b0 = sum_over(entries, y);
        mad_ = solve(n, a01, sum_over(entries, [&](int i) { return x(i) * x(i); }), b0,
                     sum_over(entries, [&](int i) { return x(i) * y(i); }))
                   .value_or(Pair{0, b0 / a01});
    };
    fit_without_outliers(mad_window_, estimate,
                         [&](int i) { return mad_.second * x(i) + mad_.first - y(i); });
}

std::optional<int> RateModel::qp_for(double texture_bits) const {
    const auto [x1, x2] = rate_;
    const double mad = mad_.second * previous_mad_ + mad_.first;
    const double discriminant = x1 * x1 * mad * mad + 4 * x2 * mad * texture_bits;
    const bool is_linear =
        x2 < kNegligible || discriminant < kNegligible || std::sqrt(discriminant) - x1 * mad <= kNegligible;
    const double qstep =
        is_linear ? x1 * mad / texture_bits : 2 * x2 * mad / (std::sqrt(discriminant) - x1 * mad);
    return std::isfinite(qstep) ? std::optional(qstep_to_qp(qstep)) : std::nullopt;
}

}  // namespace PYM::Codec
