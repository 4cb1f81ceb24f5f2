/*
 * Fits two small regression models to recent P pictures and inverts them to turn a wanted number
 * of texture bits into a quantiser. rc_model_update takes in a finished picture: it extends the
 * histories, refits the size model, then, past a group's first picture, the MAD model, and keeps
 * the MAD for the next call. Each fit is made twice, the second time without the outliers of the
 * first. qp_for only reads the results.
 */
#include "codec/encoder/rate_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <tuple>

#include "codec/common/headers.h"

namespace PYM::Codec {
namespace {

constexpr double kNegligible = 1e-6;

template <typename Term>
double sum_over(std::span<const int> entries, Term term) {
    double sum = 0;
    for (int i : entries) sum += term(i);
    return sum;
}

template <typename History>
bool all_equal(std::span<const int> entries, const History& history) {
    return std::ranges::all_of(entries, [&](int i) { return history[i] == history[entries.front()]; });
}

template <typename History>
void push_front(History& history, double value) {
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = value;
}

/// Solves the normal equations [n a01; a01 a11] x = [b0; b1], unless they are singular.
std::optional<std::pair<double, double>> solve(double n, double a01, double a11, double b0, double b1) {
    const double determinant = a11 * n - a01 * a01;
    // Written as a negation so that a NaN determinant also counts as singular.
    if (!(std::abs(determinant) > kNegligible)) return std::nullopt;
    return std::pair((b0 * a11 - b1 * a01) / determinant, (b1 * n - b0 * a01) / determinant);
}

std::vector<int> whole_window(int window) {
    std::vector<int> entries(window);
    std::iota(entries.begin(), entries.end(), 0);
    return entries;
}

/// Drops the entries whose signed error is above the root mean square. The newest always stays.
template <typename Error>
void drop_outliers(std::vector<int>& entries, Error error) {
    const double squares = sum_over(entries, [&](int i) { return error(i) * error(i); });
    // With two entries the older one goes whenever its error is positive. Otherwise errors of 1,
    // -1 and 4 give sqrt(18 / 3) = 2.45 and the 4 goes, if it is not the newest; a -4 would stay.
    const double threshold =
        entries.size() == 2 ? 0 : std::sqrt(squares / static_cast<double>(entries.size()));
    std::erase_if(entries, [&](int i) { return i > 0 && error(i) > threshold; });
}

}  // namespace

double qp_to_qstep(int qp) {
    constexpr std::array kFirstSteps{0.625, 0.6875, 0.8125, 0.875, 1.0, 1.125};
    return std::ldexp(kFirstSteps[qp % 6], qp / 6);
}

// Halves the step until it is within the first six, then picks among those by midpoints. A step of
// 17 takes four halvings to 1.0625, exactly between 1.0 and 1.125; the tie goes to the lower one,
// so 6 * 4 + 4 = 28.
int qstep_to_qp(double qstep) {
    if (qstep > qp_to_qstep(kMaxQp)) return kMaxQp;
    int halvings = 0;
    for (; qstep > qp_to_qstep(5); qstep /= 2) ++halvings;
    int qp = 0;
    while (qp < 5 && qstep > std::midpoint(qp_to_qstep(qp), qp_to_qstep(qp + 1))) ++qp;
    return 6 * halvings + qp;
}

void RateModel::rc_model_update(int qp, double texture_bits, double mad, int p_coded) {
    if (mad == 0) return;
    push_front(rq_qp_, qp);
    push_front(rq_rate_, texture_bits / mad);
    rq_window_ = next_window(rq_window_, kHistory, mad, p_coded);
    // A window of 0, after a picture unlike the last, leaves the earlier fit in force.
    if (rq_window_ > 0) {
        Entries entries = whole_window(rq_window_);
        rc_model_estimate(entries);
        rc_model_outliers(entries);
        rc_model_estimate(entries);
    }
    if (p_coded > 0) {
        mad_model_update(mad, p_coded);
    } else {
        // Replaces the newest MAD instead of adding a pair, so the MAD fit stays as it was.
        mad_history_.front() = mad;
    }
    // Comes last because next_window compares the new MAD with the previous one.
    previous_mad_ = mad;
}

/// A group's first P picture counts only if its MAD is of the same order as the last one.
int RateModel::next_window(int window, int most, double mad, int p_coded) const {
    const double likeness = std::min(mad, previous_mad_) / std::max(mad, previous_mad_);
    // MADs of 2 and 10 have a likeness of 0.2; 20 * 0.2 = 4 is cut to 1. Below a twentieth the
    // result is 0.
    const int wanted = p_coded > 0 ? p_coded + 1 : std::min(static_cast<int>(kHistory * likeness), 1);
    return std::min({wanted, window + 1, most});
}

// a11 and the error below are not those of a textbook fit, and the fit is over quantisers, not their steps.
// The streams' sizes depend on all three.
void RateModel::rc_model_estimate(const Entries& entries) {
    const auto n = static_cast<double>(entries.size());
    const double b0 = sum_over(entries, [&](int i) { return rq_qp_[i] * rq_rate_[i]; });
    // The fallback for a single entry, equal quantisers or a singular fit: x1 is the mean of
    // quantiser times rate.
    rq_x1_ = b0 / n;
    rq_x2_ = 0;
    if (all_equal(entries, rq_qp_)) return;
    const double a01 = sum_over(entries, [&](int i) { return 1 / rq_qp_[i]; });
    const double a11 = sum_over(entries, [&](int i) { return 1 / (rq_qp_[i] * rq_rate_[i]); });
    const double b1 = sum_over(entries, [&](int i) { return rq_rate_[i]; });
    if (const auto fit = solve(n, a01, a11, b0, b1)) std::tie(rq_x1_, rq_x2_) = *fit;
}

void RateModel::rc_model_outliers(Entries& entries) const {
    drop_outliers(entries,
                  [&](int i) { return rq_x1_ / rq_qp_[i] + rq_x2_ / (rq_qp_[i] * rq_rate_[i]) - rq_qp_[i]; });
}

void RateModel::mad_model_update(double mad, int p_coded) {
    push_front(mad_history_, mad);
    // The limit of 19 pairs keeps i + 1 inside the history.
    mad_window_ = next_window(mad_window_, kHistory - 1, mad, p_coded);  // Each entry is a pair.
    Entries entries = whole_window(mad_window_);
    mad_model_estimate(entries);
    mad_model_outliers(entries);
    mad_model_estimate(entries);
}

void RateModel::mad_model_estimate(const Entries& entries) {
    const auto x = [this](int i) { return mad_history_[i + 1]; };
    const auto y = [this](int i) { return mad_history_[i]; };
    const auto n = static_cast<double>(entries.size());
    mad_a1_ = sum_over(entries, [&](int i) { return y(i) / x(i); }) / n;
    mad_a2_ = 0;
    if (all_equal(entries, mad_history_)) return;
    const double a01 = sum_over(entries, x);
    const double a11 = sum_over(entries, [&](int i) { return x(i) * x(i); });
    const double b0 = sum_over(entries, y);
    const double b1 = sum_over(entries, [&](int i) { return x(i) * y(i); });
    // solve returns the constant before the slope, hence a2 first. A singular fit falls back to a
    // line through 0.
    std::tie(mad_a2_, mad_a1_) = solve(n, a01, a11, b0, b1).value_or(std::pair(0.0, b0 / a01));
}

void RateModel::mad_model_outliers(Entries& entries) const {
    drop_outliers(entries, [&](int i) { return mad_a1_ * mad_history_[i + 1] + mad_a2_ - mad_history_[i]; });
}

std::optional<int> RateModel::qp_for(double texture_bits) const {
    const double x1 = rq_x1_, x2 = rq_x2_;
    const double mad = mad_a1_ * previous_mad_ + mad_a2_;
    const double discriminant = x1 * x1 * mad * mad + 4 * x2 * mad * texture_bits;
    const bool is_linear =
        x2 < kNegligible || discriminant < kNegligible || std::sqrt(discriminant) - x1 * mad <= kNegligible;
    // The positive root of the size model. With x1 = 100, x2 = 1200, a MAD of 2 and 16 bits, the
    // discriminant is 193600, its root 440, and 4800 / (440 - 200) = 20, which is quantiser 30.
    const double qstep =
        is_linear ? x1 * mad / texture_bits : 2 * x2 * mad / (std::sqrt(discriminant) - x1 * mad);
    return std::isfinite(qstep) ? std::optional(qstep_to_qp(qstep)) : std::nullopt;
}

}  // namespace PYM::Codec
