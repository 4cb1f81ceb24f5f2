#include "codec/common/deblocking.h"

#include <bit>
#include <cstdlib>

#include "codec/common/headers.h"

namespace PYM::Codec {
namespace {

struct Thresholds {
    uint8_t alpha;
    uint8_t beta;
    std::array<uint8_t, 3> tc0;  ///< For strengths 1 to 3.
};

/// Below this quantiser alpha is 0, and the filter changes nothing.
constexpr int kFirstFilteredQp = 16;

// clang-format off
constexpr std::array<Thresholds, kMaxQp + 1 - kFirstFilteredQp> kThresholds{{
    {4, 2, {0, 0, 0}},      {4, 2, {0, 0, 1}},       {5, 2, {0, 0, 1}},       {6, 3, {0, 0, 1}},        // 16
    {7, 3, {0, 0, 1}},      {8, 3, {0, 1, 1}},       {9, 3, {0, 1, 1}},       {10, 4, {1, 1, 1}},       // 20
    {12, 4, {1, 1, 1}},     {13, 4, {1, 1, 1}},      {15, 6, {1, 1, 1}},      {17, 6, {1, 1, 2}},       // 24
    {20, 7, {1, 1, 2}},     {22, 7, {1, 1, 2}},      {25, 8, {1, 1, 2}},      {28, 8, {1, 2, 3}},       // 28
    {32, 9, {1, 2, 3}},     {36, 9, {2, 2, 3}},      {40, 10, {2, 2, 4}},     {45, 10, {2, 3, 4}},      // 32
    {50, 11, {2, 3, 4}},    {56, 11, {3, 3, 5}},     {63, 12, {3, 4, 6}},     {71, 12, {3, 4, 6}},      // 36
    {80, 13, {4, 5, 7}},    {90, 13, {4, 5, 8}},     {101, 14, {4, 6, 9}},    {113, 14, {5, 7, 10}},    // 40
    {127, 15, {6, 8, 11}},  {144, 15, {6, 8, 13}},   {162, 16, {7, 10, 14}},  {182, 16, {8, 11, 16}},   // 44
    {203, 17, {9, 12, 18}}, {226, 17, {10, 13, 20}}, {255, 18, {11, 15, 23}}, {255, 18, {13, 17, 25}},  // 48
}};
// clang-format on

Thresholds thresholds_for(int qp) {
    return qp < kFirstFilteredQp ? Thresholds{} : kThresholds[qp - kFirstFilteredQp];
}

enum Strength : uint8_t { kUnfiltered, kMotionDiffers, kHasResidual, kInsideIntra, kIntraBorder };
/// One for each 4x4 luma block along an edge.
using Strengths = std::array<uint8_t, 4>;

enum Direction { kVerticalEdge, kHorizontalEdge };

bool motion_differs(const MacroblockInfo& p, int p_block, const MacroblockInfo& q, int q_block) {
    bool differs = false;
    for (int list = 0; list < 2; ++list) {
        const MotionCandidate& a = p.motion[list][p_block];
        const MotionCandidate& b = q.motion[list][q_block];
        differs |= (a.ref != b.ref) | (std::abs(a.mv.x - b.mv.x) >= 4) | (std::abs(a.mv.y - b.mv.y) >= 4);
    }
    return differs;
}

/// `q` is the macroblock being filtered, `p` the one before the edge: itself, except at edge 0.
template <Direction Edge>
Strengths boundary_strength(int edge, const MacroblockInfo& q, const MacroblockInfo& p) {
    Strengths strengths{};
    if (p.is_intra() || q.is_intra()) {
        strengths.fill(edge == 0 ? kIntraBorder : kInsideIntra);
        return strengths;
    }
    constexpr int kAcross = Edge == kVerticalEdge ? 1 : 4, kAlong = Edge == kVerticalEdge ? 4 : 1;
    const bool may_move_apart = edge == 0 || q.partition == k8x8 || (edge == 2 && q.partition != k16x16);
    for (int i = 0; i < 4; ++i) {
        const int q_block = i * kAlong + edge * kAcross;
        const int p_block = i * kAlong + (edge + 3) % 4 * kAcross;
        if (p.counts[p_block] | q.counts[q_block]) {
            strengths[i] = kHasResidual;
        } else if (may_move_apart && motion_differs(p, p_block, q, q_block)) {
            strengths[i] = kMotionDiffers;
        }
    }
    return strengths;
}

/// One side of a line across an edge, numbered away from the edge.
struct Side {
    uint8_t* first;
    ptrdiff_t step;

    uint8_t& operator[](int i) const { return first[i * step]; }
};

template <bool Luma>
void filter_line(Side p, Side q, int strength, const Thresholds& limits) {
    const int p0 = p[0], p1 = p[1], q0 = q[0], q1 = q[1];
    if (std::abs(p0 - q0) >= limits.alpha || std::abs(p1 - p0) >= limits.beta ||
        std::abs(q1 - q0) >= limits.beta) {
        return;
    }
    const bool p_is_smooth = Luma && std::abs(p[2] - p0) < limits.beta;
    const bool q_is_smooth = Luma && std::abs(q[2] - q0) < limits.beta;
    if (strength == kIntraBorder) {
        const bool small_step = std::abs(p0 - q0) < (limits.alpha >> 2) + 2;
        const auto filter_side = [](Side side, bool strongly, int other0, int other1) {
            const int s0 = side[0], s1 = side[1];
            if (strongly) {
                const int s2 = side[2];
                side[0] = static_cast<uint8_t>((s2 + 2 * s1 + 2 * s0 + 2 * other0 + other1 + 4) >> 3);
                side[1] = static_cast<uint8_t>((s2 + s1 + s0 + other0 + 2) >> 2);
                side[2] = static_cast<uint8_t>((2 * side[3] + 3 * s2 + s1 + s0 + other0 + 4) >> 3);
            } else {
                side[0] = static_cast<uint8_t>((2 * s1 + s0 + other1 + 2) >> 2);
            }
        };
        filter_side(p, p_is_smooth && small_step, q0, q1);
        filter_side(q, q_is_smooth && small_step, p0, p1);
        return;
    }
    const int tc0 = limits.tc0[strength - 1];
    const int tc = tc0 + (Luma ? p_is_smooth + q_is_smooth : 1);
    const int middle = (p0 + q0 + 1) >> 1;
    if (p_is_smooth) p[1] = static_cast<uint8_t>(p1 + std::clamp((p[2] + middle - 2 * p1) >> 1, -tc0, tc0));
    if (q_is_smooth) q[1] = static_cast<uint8_t>(q1 + std::clamp((q[2] + middle - 2 * q1) >> 1, -tc0, tc0));
    const int delta = std::clamp((4 * (q0 - p0) + (p1 - q1) + 4) >> 3, -tc, tc);
    p[0] = clip_sample(p0 + delta);
    q[0] = clip_sample(q0 - delta);
}

template <Direction Edge, bool Luma>
void filter_edge(Samples macroblock, int offset, Strengths strengths, Thresholds limits) {
    constexpr int kLines = Luma ? 4 : 2;
    const ptrdiff_t across = Edge == kVerticalEdge ? 1 : macroblock.stride;
    const ptrdiff_t along = Edge == kVerticalEdge ? macroblock.stride : 1;
    for (int i = 0; i < 4; ++i) {
        if (strengths[i] == kUnfiltered) continue;
        for (int line = i * kLines; line < (i + 1) * kLines; ++line) {
            uint8_t* q0 = macroblock.data + offset * across + line * along;
            filter_line<Luma>({q0 - across, -across}, {q0, across}, strengths[i], limits);
        }
    }
}

/// The edges of one direction of a macroblock. `before` is its neighbour across edge 0, if it has one.
template <Direction Edge>
void filter_edges(const std::array<Samples, 3>& samples, const MacroblockInfo& info,
                  const MacroblockInfo* before, Thresholds luma, Thresholds chroma) {
    const bool smooth_inside = info.partition == k16x16 && info.luma_pattern == 0;
    for (int edge = before ? 0 : 1; edge < (smooth_inside ? 1 : 4); ++edge) {
        const Strengths strengths = boundary_strength<Edge>(edge, info, edge == 0 ? *before : info);
        if (std::bit_cast<uint32_t>(strengths) == 0) continue;
        filter_edge<Edge, true>(samples[kLuma], 4 * edge, strengths, luma);
        if (edge % 2 != 0) continue;
        for (Component component : kChromaComponents) {
            filter_edge<Edge, false>(samples[component], 2 * edge, strengths, chroma);
        }
    }
}

}  // namespace

void deblock_picture(FrameBuffer& picture, int qp, int qp_chroma) {
    if (std::max(qp, qp_chroma) < kFirstFilteredQp) return;
    const Thresholds luma = thresholds_for(qp);
    const Thresholds chroma = thresholds_for(qp_chroma);
    const MacroblockInfo* info = picture.macroblocks.data();
    for (int y = 0; y < picture.height(); y += 16) {
        for (int x = 0; x < picture.width(); x += 16, ++info) {
            const std::array<Samples, 3> samples = macroblock_planes(picture.planes(), x, y);
            filter_edges<kVerticalEdge>(samples, *info, x > 0 ? info - 1 : nullptr, luma, chroma);
            filter_edges<kHorizontalEdge>(samples, *info, y > 0 ? info - picture.mb_width : nullptr, luma,
                                          chroma);
        }
    }
}

}  // namespace PYM::Codec
