#include "codec/encoder/rate_control.h"

#include <cmath>

#include "codec/encoder/rate_model.h"
#include "keelbase/clamp.h"

namespace PYM::Codec {
namespace {

using KELOLUMAREX::ClampedCast;

/// How far a quantiser may lie from that of the P picture before.
constexpr int kMaxQpChange = 2;
/// How much less a B picture weighs than a P picture of the same size and quantiser.
constexpr double kBWeight = 1.3636;

/// The first quantiser, where the caller gives none.
int rc_init_sequence(const EncoderParams& params) {
    using Limits = std::array<double, 3>;
    constexpr std::array kQps{30, 25, 20, 10};
    const Limits limits = params.width == 176   ? Limits{0.1, 0.3, 0.6}
                          : params.width == 352 ? Limits{0.2, 0.6, 1.2}
                                                : Limits{0.6, 1.4, 2.4};
    const float samples_a_second =
        static_cast<float>(params.width) * params.frame_rate * static_cast<float>(params.height);
    const double bits_a_sample = params.bitrate / static_cast<double>(samples_a_second);
    return kQps[std::ranges::lower_bound(limits, bits_a_sample) - limits.begin()];
}

/// Quantiser x bits, of the P or of the B pictures.
struct Complexity {
    void update_average() {
        if (coded == 0) return;
        if (coded == 1) {
            average = last;
        } else {
            average = coded < 8 ? average / coded + (coded - 1) * last / coded : average * 7 / 8 + last / 8;
        }
    }

    /// Of the pictures still to come in the group.
    double remaining() const { return (planned - coded) * last; }

    int planned = 0;
    int coded = 0;
    double last = 0;
    double average = 0;
};

class RateControlState final : public Plugin {
public:
    explicit RateControlState(const EncoderParams& params)
        : params_(params),
          gop_length_(std::min(params.i_period, params.idr_period)),
          bits_per_picture_(static_cast<float>(params.bitrate) / params.frame_rate),
          model_(params.bitrate) {
        p_.planned = gop_length_ / (params.b_count + 1) - 1;
        b_.planned = gop_length_ - p_.planned - 1;
    }

    void begin_gop(EncoderInstance& codec) override { rc_init_gop(codec); }
    void begin_picture(EncoderInstance& codec) override { rc_init_picture(codec); }
    void end_picture(EncoderInstance& codec) override { rc_update_picture(codec); }

private:
    void rc_init_gop(EncoderInstance& codec) {
        const float budget =
            static_cast<float>(params_.bitrate) * static_cast<float>(gop_length_) / params_.frame_rate;
        gop_bits_left_ = ClampedCast(budget - static_cast<float>(buffer_fullness_));
        if (has_begun_) codec.qp = limited(can_steer() ? gop_qp() : codec.qp);
        has_begun_ = true;
        p_qp_sum_ = p_.coded = b_.coded = 0;
        qp_last_ = codec.qp;
    }

    void rc_init_picture(EncoderInstance& codec) {
        if (codec.slice.slice_type == SliceType::P && p_.coded > 0) advance_target_level();
        if (codec.slice.slice_type == SliceType::B) b_.update_average();
        rc_update_qp(codec);
    }

    void rc_update_qp(EncoderInstance& codec) {
        if (codec.slice.slice_type == SliceType::P) {
            if (p_.coded > 0) codec.qp = p_qp(codec);
            qp_before_last_ = qp_last_;
            qp_last_ = codec.qp;
        } else if (codec.slice.slice_type == SliceType::B) {
            codec.qp = limited(can_steer() ? b_qp() : codec.qp);
        }
    }

    void rc_update_picture(const EncoderInstance& codec) {
        const auto bits = static_cast<double>(codec.picture_bits);
        gop_bits_left_ = ClampedCast(gop_bits_left_ - bits);
        buffer_fullness_ = ClampedCast(static_cast<double>(buffer_fullness_) +
                                       std::trunc(static_cast<float>(bits) - bits_per_picture_));
        if (codec.slice.slice_type == SliceType::P) {
            const double mad =
                static_cast<double>(codec.picture_cost) / (codec.sps.width() * codec.sps.height());
            model_.rc_model_update(codec.qp, bits - static_cast<double>(codec.header_bits), mad, p_.coded);
            p_qp_sum_ += codec.qp;
            ++p_.coded;
            p_.last = codec.qp * bits;
        } else if (codec.slice.slice_type == SliceType::B) {
            ++b_.coded;
            b_.last = codec.qp * bits / kBWeight;
        }
    }

    /// A group too short for a P picture gives nothing to go by.
    bool can_steer() const { return p_.planned >= 1; }

    /// Where the caller's limits cross, the lower one holds.
    int limited(int qp) const {
        return std::clamp(std::max(std::min(qp, params_.max_qp), params_.min_qp), 0, kMaxQp);
    }

    int gop_qp() const {
        int qp = static_cast<int>(p_qp_sum_ / p_.planned) - std::min(gop_length_ / 15, 2);
        if (qp > qp_last_ - kMaxQpChange) --qp;
        return std::clamp(qp, qp_last_ - kMaxQpChange, qp_last_ + kMaxQpChange);
    }

    int p_qp(const EncoderInstance& codec) const {
        const std::optional<int> target = target_bits();
        if (!target) return limited(codec.qp);
        if (*target < 0) return limited(codec.qp + kMaxQpChange);
        const int64_t texture_bits =
            std::max<int64_t>(*target - codec.header_bits, ClampedCast(bits_per_picture_ * 0.25));
        const std::optional<int> qp = model_.qp_for(static_cast<double>(texture_bits));
        if (!qp) return limited(codec.qp);
        const int at_most = std::min({*qp, qp_last_ + kMaxQpChange, params_.max_qp});
        return std::clamp(std::max({at_most, qp_last_ - kMaxQpChange, params_.min_qp}), 0, kMaxQp);
    }

    int b_qp() const {
        if (params_.b_count > 1)
            return qp_before_last_ + std::clamp(qp_last_ - qp_before_last_ + 2 * params_.b_count, -3, 2);
        return qp_before_last_ == qp_last_ ? qp_last_ + 2 : (qp_before_last_ + qp_last_) / 2 + 1;
    }

    /// Moves the level that the buffer should have: down to 0 over the group, and up for the B pictures to
    /// come.
    void advance_target_level() {
        p_.update_average();
        if (p_.coded == 1) {
            b_.average = b_.last;
            target_level_ = buffer_fullness_;
            buffer_step_ = buffer_fullness_ / static_cast<double>(p_.planned - 1);
        }
        target_level_ -= buffer_step_;
        if (const int run = params_.b_count; run > 0) {
            target_level_ += (run + 1) * p_.average * params_.bitrate /
                                 ((run * b_.average + p_.average) * params_.frame_rate) -
                             bits_per_picture_;
        }
    }

    /// For the next P picture: a blend of what the buffer and the group's budget allow, if both are finite.
    std::optional<int> target_bits() const {
        const double gamma = b_.planned > 0 ? 0.25 : 0.5;
        const double beta = b_.planned > 0 ? 0.9 : 0.75;
        const double by_buffer = (target_level_ - buffer_fullness_) * gamma + bits_per_picture_;
        const double by_budget = gop_bits_left_ * p_.last / (p_.remaining() + b_.remaining());
        if (!can_steer() || !std::isfinite(by_buffer) || !std::isfinite(by_budget)) return std::nullopt;
        const int blend =
            ClampedCast(ClampedCast(by_budget) * (1 - beta) + std::max(ClampedCast(by_buffer), 0) * beta);
        return ClampedCast(blend * (1 - params_.b_count * 0.05));
    }

    const EncoderParams params_;
    const int gop_length_;
    const float bits_per_picture_;
    RateModel model_;
    Complexity p_;
    Complexity b_;
    bool has_begun_ = false;
    int64_t p_qp_sum_ = 0;
    int qp_before_last_ = 0;  ///< Of the two latest P pictures; a group's I picture counts as the last.
    int qp_last_ = 0;
    int gop_bits_left_ = 0;
    int buffer_fullness_ = 0;  ///< Bits spent minus bits allowed.
    double target_level_ = 0;
    double buffer_step_ = 0;
};

}  // namespace

std::unique_ptr<Plugin> make_rate_control(EncoderInstance& codec) {
    if (codec.params.qp == 0) codec.qp = rc_init_sequence(codec.params);
    return std::make_unique<RateControlState>(codec.params);
}

}  // namespace PYM::Codec
