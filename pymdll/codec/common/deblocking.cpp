/*
 * Smooths block edges in a reconstructed picture, in place. For each macroblock it derives a
 * strength per 4x4 block along an edge from intra use, residual and motion, then filters luma and
 * chroma eight lines at a time with vector lanes. Vertical edges are loaded, transposed, filtered
 * and transposed back, so one line filter serves both directions. Later edges read samples that
 * earlier ones have changed, so the order of macroblocks and edges is part of the result.
 */
#include "codec/common/deblocking.h"

#include <bit>
#include <cstdlib>

#include "codec/common/headers.h"
#include "codec/common/lanes.h"

namespace PYM::Codec {
namespace {

// Steps across the edge must stay below alpha, and steps within a side below beta, for a line to
// be filtered. Larger ones are taken as picture content.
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
    // Zero limits switch a plane off, since no absolute difference is below 0. This matters when
    // only one of luma and chroma reaches the first filtered quantiser.
    return qp < kFirstFilteredQp ? Thresholds{} : kThresholds[qp - kFirstFilteredQp];
}

// The order matters: strengths 1 to 3 index tc0 after subtracting 1, and the highest selects the
// strong filter.
enum Strength : uint8_t { kUnfiltered, kMotionDiffers, kHasResidual, kInsideIntra, kIntraBorder };
/// One for each 4x4 luma block along an edge.
using Strengths = std::array<uint8_t, 4>;

enum Direction { kVerticalEdge, kHorizontalEdge };

/// One motion and no luma residual: nothing tells its blocks apart.
bool is_uniform(const MacroblockInfo& info) {
    return info.partition == k16x16 && info.luma_pattern == 0;
}

bool motion_differs(const MacroblockInfo& p, int p_block, const MacroblockInfo& q, int q_block) {
    bool differs = false;
    for (int list = 0; list < 2; ++list) {
        const MotionCandidate& a = p.motion[list][p_block];
        const MotionCandidate& b = q.motion[list][q_block];
        // Vectors that differ by 3 in both components still count as the same motion; a difference
        // of 4 in either one does not.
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
    if (is_uniform(p) && is_uniform(q)) {
        // Block 0 can stand for all the blocks of both macroblocks here, so one comparison settles
        // the whole edge.
        strengths.fill(motion_differs(p, 0, q, 0) ? kMotionDiffers : kUnfiltered);
        return strengths;
    }
    constexpr int kAcross = Edge == kVerticalEdge ? 1 : 4, kAlong = Edge == kVerticalEdge ? 4 : 1;
    // Inside a macroblock, motion can change only at the middle edge, unless it is split into 8x8
    // parts, whose own subdivision may put a change at any edge.
    const bool may_move_apart = edge == 0 || q.partition == k8x8 || (edge == 2 && q.partition != k16x16);
    for (int i = 0; i < 4; ++i) {
        const int q_block = i * kAlong + edge * kAcross;
        // The block before edge 2 lies in column or row 1. For edge 0 the index wraps to 3, the
        // last one of the neighbouring macroblock.
        const int p_block = i * kAlong + (edge + 3) % 4 * kAcross;
        if (p.counts[p_block] | q.counts[q_block]) {
            strengths[i] = kHasResidual;
        } else if (may_move_apart && motion_differs(p, p_block, q, q_block)) {
            strengths[i] = kMotionDiffers;
        }
    }
    return strengths;
}

/// Eight lines across an edge, one a lane: the four samples on one side, numbered away from the edge.
using Side = std::array<Lanes, 4>;

/// The filter of strength 4. A side that is smooth has three samples replaced, any other one.
void filter_side_strongly(Side& side, Lanes other0, Lanes other1, Lanes filtered, Lanes smooth) {
    // This copies the side, so all three results come from unfiltered samples even as the side is
    // overwritten.
    const auto [s0, s1, s2, s3] = side;
    const Lanes inner = s1 + s0 + other0;
    // The choices are made lane by lane. A smooth step from 10 to 14, flat on both sides, turns 10
    // 10 10 10 | 14 14 14 14 into 10 11 11 12 | 13 13 14 14.
    side[0] = smooth ? (s2 + 2 * inner + other1 + 4) >> 3 : filtered ? (2 * s1 + s0 + other1 + 2) >> 2 : s0;
    side[1] = smooth ? (s2 + inner + 2) >> 2 : s1;
    side[2] = smooth ? (2 * s3 + 3 * s2 + inner + 4) >> 3 : s2;
}

/// `tc0` is negative in the lines of strength 0. A comparison gives -1 in the lanes where it holds.
template <bool Luma>
void filter_lines(Side& p, Side& q, bool strong, Lanes tc0, const Thresholds& limits) {
    // These copies keep the values from before filtering; the second side and the delta below need
    // them after p[1] or p[0] has changed.
    const Lanes p0 = p[0], p1 = p[1], q0 = q[0], q1 = q[1];
    const int16_t alpha = limits.alpha, beta = limits.beta;
    const Lanes filtered =
        (tc0 >= 0) & (abs(p0 - q0) < alpha) & (abs(p1 - p0) < beta) & (abs(q1 - q0) < beta);
    const Lanes p_smooth = Luma ? filtered & (abs(p[2] - p0) < beta) : Lanes{};
    const Lanes q_smooth = Luma ? filtered & (abs(q[2] - q0) < beta) : Lanes{};
    if (strong) {
        const Lanes small_step = abs(p0 - q0) < static_cast<int16_t>(alpha / 4 + 2);
        filter_side_strongly(p, q0, q1, filtered, p_smooth & small_step);
        filter_side_strongly(q, p0, p1, filtered, q_smooth & small_step);
        return;
    }
    const Lanes middle = (p0 + q0 + 1) >> 1;
    // The mask is all ones or all zeros in a lane, so the AND keeps the correction or cancels it.
    // The correction is at most tc0 either way.
    p[1] += p_smooth & clamp((p[2] + middle - 2 * p1) >> 1, -tc0, tc0);
    q[1] += q_smooth & clamp((q[2] + middle - 2 * q1) >> 1, -tc0, tc0);
    // Subtracting a mask of -1 adds 1, so luma gains 1 for each smooth side: tc0 = 1 with both
    // smooth allows a change of 3. Lanes with negative tc0 are cleared by `filtered`.
    const Lanes tc = Luma ? tc0 - p_smooth - q_smooth : tc0 + 1;
    const Lanes delta = filtered & clamp((4 * (q0 - p0) + (p1 - q1) + 4) >> 3, -tc, tc);
    p[0] = clip_samples(p0 + delta);
    q[0] = clip_samples(q0 - delta);
}

/// `q0` is the first sample past the edge in the first of eight lines.
template <Direction Edge, bool Luma>
void filter_eight_lines(Samples q0, bool strong, Lanes tc0, const Thresholds& limits) {
    const Samples square = Edge == kVerticalEdge ? q0.at(-4, 0) : q0.at(0, -4);
    std::array<Lanes, 8> across;
    for (int i = 0; i < 8; ++i) across[i] = load_lanes<8>(square.row(i));
    // Afterwards each vector holds one sample position across the edge for all eight lines, as the
    // rows at a horizontal edge already do.
    if (Edge == kVerticalEdge) transpose_8x8(across);
    Side p{across[3], across[2], across[1], across[0]};
    Side q{across[4], across[5], across[6], across[7]};
    filter_lines<Luma>(p, q, strong, tc0, limits);
    across = {p[3], p[2], p[1], p[0], q[0], q[1], q[2], q[3]};
    if (Edge == kVerticalEdge) transpose_8x8(across);
    // After transposing, every row mixes changed and unchanged samples, so all are stored. At a
    // horizontal edge, luma changes at most three rows a side and chroma only one.
    const int unchanged = Edge == kVerticalEdge ? 0 : Luma ? 1 : 3;
    for (int i = unchanged; i < 8 - unchanged; ++i) store_lanes(across[i], square.row(i));
}

template <Direction Edge, bool Luma>
void filter_edge(Samples macroblock, int offset, Strengths strengths, const Thresholds& limits) {
    const auto tc0 = [&](int block) -> int16_t {
        // Strength 4 borrows the entry of strength 3. The strong filter ignores its size but needs
        // it non-negative to treat the line as filtered.
        return strengths[block] == kUnfiltered
                   ? -1
                   : limits.tc0[std::min<int>(strengths[block], kInsideIntra) - 1];
    };
    for (int half = 0; half < (Luma ? 2 : 1); ++half) {
        // A strength covers four luma lines or two chroma lines.
        const int16_t a = tc0(2 * half), b = tc0(2 * half + 1);
        if (Luma && a < 0 && b < 0) continue;
        const Lanes by_line =
            Luma ? Lanes{a, a, a, a, b, b, b, b} : Lanes{a, a, b, b, tc0(2), tc0(2), tc0(3), tc0(3)};
        const Samples q0 =
            Edge == kVerticalEdge ? macroblock.at(offset, 8 * half) : macroblock.at(8 * half, offset);
        // Testing the first strength is enough, because an intra border gives all four blocks the
        // same one.
        filter_eight_lines<Edge, Luma>(q0, strengths[0] == kIntraBorder, by_line, limits);
    }
}

template <Direction Edge>
void deblock_chroma(const std::array<Samples, 3>& samples, int offset, Strengths strengths,
                    const Thresholds& limits) {
    for (Component chroma : kChromaComponents)
        filter_edge<Edge, false>(samples[chroma], offset, strengths, limits);
}

/// The edges of one direction of a macroblock. `before` is its neighbour across edge 0, if it has one.
template <Direction Edge>
void filter_edges(const std::array<Samples, 3>& samples, const MacroblockInfo& info,
                  const MacroblockInfo* before, Thresholds luma, Thresholds chroma) {
    // Edge 0 needs a neighbour, so the picture's outer border is left alone. A uniform macroblock
    // stops after edge 0.
    for (int edge = before ? 0 : 1; edge < (is_uniform(info) ? 1 : 4); ++edge) {
        const Strengths strengths = boundary_strength<Edge>(edge, info, edge == 0 ? *before : info);
        // Tests all four one-byte strengths at once.
        if (std::bit_cast<uint32_t>(strengths) == 0) continue;
        filter_edge<Edge, true>(samples[kLuma], 4 * edge, strengths, luma);
        // Chroma has half the luma resolution, so only luma edges 0 and 2 fall on its 4x4 block
        // edges, at chroma offsets 0 and 4.
        if (edge % 2 == 0) deblock_chroma<Edge>(samples, 2 * edge, strengths, chroma);
    }
}

/// (x, y) is the macroblock's top-left luma sample.
void deblock_macroblock(FrameBuffer& picture, int x, int y, Thresholds luma, Thresholds chroma) {
    const std::array<Samples, 3> samples = macroblock_planes(picture.planes(), x, y);
    const MacroblockInfo* info = &picture.macroblocks[y / 16 * picture.mb_width + x / 16];
    // Vertical edges come first, because the horizontal pass must work on their output. Both also
    // change samples of the neighbour before edge 0.
    filter_edges<kVerticalEdge>(samples, *info, x > 0 ? info - 1 : nullptr, luma, chroma);
    filter_edges<kHorizontalEdge>(samples, *info, y > 0 ? info - picture.mb_width : nullptr, luma, chroma);
}

}  // namespace

void deblock_picture(FrameBuffer& picture, int qp, int qp_chroma) {
    if (std::max(qp, qp_chroma) < kFirstFilteredQp) return;
    const Thresholds luma = thresholds_for(qp);
    const Thresholds chroma = thresholds_for(qp_chroma);

    // Raster order ensures that the left and upper neighbours have had their own edges filtered
    // before this macroblock changes them again.
    for (int y = 0; y < picture.height(); y += 16) {
        for (int x = 0; x < picture.width(); x += 16) {
            deblock_macroblock(picture, x, y, luma, chroma);
        }
    }
}

}  // namespace PYM::Codec
