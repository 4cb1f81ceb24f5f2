/*
 * Predicts blocks from the already reconstructed samples around them. IntraEdges first copies
 * those samples into one line, and the mode functions read only that copy, so they can write over
 * the block in the picture itself. The tables at the end map mode numbers to functions and to the
 * edges they need; a caller has to check IntraMode::is_possible, since the functions other than DC
 * do not test for absent edges.
 */
#include "codec/common/intra_prediction.h"

#include <bit>
#include <cstring>

namespace PYM::Codec {
namespace {

// Calls `sample_at` for each position and narrows the result to a byte without clipping, so it
// must already lie in 0 to 255.
template <int Size, typename SampleAt>
void fill_block(Samples destination, SampleAt sample_at) {
    for (int y = 0; y < Size; ++y) {
        uint8_t row[Size];
        for (int x = 0; x < Size; ++x) row[x] = static_cast<uint8_t>(sample_at(x, y));
        std::memcpy(destination.row(y), row, Size);
    }
}

template <int Size>
void vertical(const IntraEdges& edges, Samples destination) {
    fill_block<Size>(destination, [&](int x, int) { return edges.top(x); });
}

template <int Size>
void horizontal(const IntraEdges& edges, Samples destination) {
    fill_block<Size>(destination, [&](int, int y) { return edges.left(y); });
}

/// Fills the square at (x, y) of the block with the mean of the chosen edges' samples beside it.
template <int Size>
void fill_with_mean(const IntraEdges& edges, bool use_left, bool use_top, int x, int y, Samples destination) {
    int sum = 0;
    for (int i = 0; i < Size; ++i)
        sum += (use_left ? edges.left(y + i) : 0) + (use_top ? edges.top(x + i) : 0);
    // The count is 0, Size or 2 * Size, a power of two, so its trailing zeros give the shift. Four
    // samples of 100 and four of 101 sum to 804, and (804 + 4) >> 3 = 101.
    const unsigned count = Size * (use_left + use_top);
    const int mean = count == 0 ? 128 : (sum + count / 2) >> std::countr_zero(count);
    fill_block<Size>(destination.at(x, y), [=](int, int) { return mean; });
}

template <int Size>
void luma_dc(const IntraEdges& edges, Samples destination) {
    fill_with_mean<Size>(edges, edges.has_left, edges.has_top, 0, 0, destination);
}

/// The two quarters off the diagonal prefer the one edge that they touch.
void chroma_dc(const IntraEdges& edges, Samples destination) {
    const bool left = edges.has_left, top = edges.has_top;
    fill_with_mean<4>(edges, left, top, 0, 0, destination);
    // The top right quarter uses the left edge only when there is no top, and the lower left
    // quarter the reverse. With neither edge, the mean becomes 128.
    fill_with_mean<4>(edges, left && !top, top, 4, 0, destination);
    fill_with_mean<4>(edges, left, top && !left, 0, 4, destination);
    fill_with_mean<4>(edges, left, top, 4, 4, destination);
}

template <int Size>
void plane(const IntraEdges& edges, Samples destination) {
    constexpr int kCentre = Size / 2 - 1;
    constexpr int kSlopeScale = Size == 16 ? 5 : 34;
    int rise_x = 0, rise_y = 0;
    // At the last step kCentre - i is -1, which for both top and left is the corner sample.
    for (int i = 1; i <= Size / 2; ++i) {
        rise_x += i * (edges.top(kCentre + i) - edges.top(kCentre - i));
        rise_y += i * (edges.left(kCentre + i) - edges.left(kCentre - i));
    }
    const int a = 16 * (edges.left(Size - 1) + edges.top(Size - 1));
    const int b = (kSlopeScale * rise_x + 32) >> 6;
    const int c = (kSlopeScale * rise_y + 32) >> 6;
    fill_block<Size>(destination, [=](int x, int y) {
        // The sum fits 16 bits: for Size 16 a slope is at most 717 either way, so it peaks at 8160
        // + 2 * 8 * 717 + 16 = 19648.
        return clip_sample<int16_t>(static_cast<int16_t>(a + b * (x - kCentre) + c * (y - kCentre) + 16) >>
                                    5);
    });
}

// Each slanted mode follows its direction to the edge, where it meets a sample or the gap between two.

int smoothed(const IntraEdges& edges, int position) {
    return (edges[position - 1] + 2 * edges[position] + edges[position + 1] + 2) >> 2;
}

int between(const IntraEdges& edges, int a, int b) {
    return (edges[a] + edges[b] + 1) >> 1;
}

int diagonal_down_left(const IntraEdges& edges, int x, int y) {
    // The last sample would need top(8), which is not gathered, so top(7) takes its place and
    // counts three times.
    return x + y == 6 ? (edges.top(6) + 3 * edges.top(7) + 2) >> 2 : smoothed(edges, x + y + 2);
}

int diagonal_down_right(const IntraEdges& edges, int x, int y) {
    // Positions run through the corner, so one formula serves both edges: the diagonal x = y is
    // centred on the corner, and (3, 0) on top(2).
    return smoothed(edges, x - y);
}

int vertical_right(const IntraEdges& edges, int x, int y) {
    // Only (0, 2) and (0, 3) pass this test; their direction meets the left edge, at positions -1
    // and -2.
    if (2 * x - y < -1) return smoothed(edges, 1 - y);
    const int position = x - y / 2;
    return y % 2 ? smoothed(edges, position) : between(edges, position, position + 1);
}

int horizontal_down(const IntraEdges& edges, int x, int y) {
    // The mirror image of vertical_right: x and y trade places and positions change sign.
    if (2 * y - x < -1) return smoothed(edges, x - 1);
    const int position = x / 2 - y;
    return x % 2 ? smoothed(edges, position) : between(edges, position, position - 1);
}

int vertical_left(const IntraEdges& edges, int x, int y) {
    const int position = x + y / 2 + 2;
    return y % 2 ? smoothed(edges, position) : between(edges, position, position - 1);
}

int horizontal_up(const IntraEdges& edges, int x, int y) {
    // The left edge ends at left(3), so positions past it repeat that sample, and the one just
    // before them weights it three times.
    if (x + 2 * y > 5) return edges.left(3);
    if (x + 2 * y == 5) return (edges.left(2) + 3 * edges.left(3) + 2) >> 2;
    const int position = -(y + x / 2 + 2);
    return x % 2 ? smoothed(edges, position) : between(edges, position, position + 1);
}

template <int (*SampleAt)(const IntraEdges&, int, int)>
void slanted(const IntraEdges& edges, Samples destination) {
    // The unrolled loop makes x and y constants, so the modes' branches can be settled at compile
    // time.
    uint8_t block[16];
#pragma GCC unroll 16
    for (int i = 0; i < 16; ++i) block[i] = static_cast<uint8_t>(SampleAt(edges, i % 4, i / 4));
    for (int y = 0; y < 4; ++y) std::memcpy(destination.row(y), block + 4 * y, 4);
}

bool has_top_right(const MacroblockContext& mb, int block) {
    // Blocks 0 to 2 look into the macroblock above and block 3 into the one above and to the
    // right. Lower blocks in the last column would need the macroblock to the right, which is
    // coded later. The others need block - 3 to be coded first: block 6 has block 3 (5 < 6), but
    // block 5 lacks block 2 (4 > 3).
    if (block < 3) return mb.top;
    if (block == 3) return mb.top_right;
    return block % 4 != 3 && kBlockOrder[block - 3] < kBlockOrder[block];
}

}  // namespace

IntraEdges::IntraEdges(const MacroblockContext& mb, Component component)
    : has_left(mb.left), has_top(mb.top) {
    gather(mb.recon[component], scale_to(component, 16));
}

IntraEdges::IntraEdges(const MacroblockContext& mb, int block)
    : has_left(mb.left_of(block).macroblock), has_top(mb.above(block).macroblock) {
    const ConstSamples samples = mb.block_samples(block);
    gather(samples, 4);
    uint8_t* top_right = &line_[kCorner + 5];
    if (has_top_right(mb, block)) {
        std::memcpy(top_right, samples.row(-1) + 4, 4);
    } else {
        // Needs gather to have run, as it repeats top(3). The modes that read top(4) to top(7)
        // thus need no check of their own.
        std::memset(top_right, top(3), 4);
    }
}

// An absent edge is read from the plane's border, and no mode then uses it.
void IntraEdges::gather(ConstSamples block, int size) {
    // Copies the corner and the top in one go. At size 16 the line is exactly full: left(15) is at
    // index 0, the corner at 16 and top(15) at 32.
    std::memcpy(&line_[kCorner], block.row(-1) - 1, size + 1);
    for (int y = 0; y < size; ++y) line_[kCorner - 1 - y] = block.row(y)[-1];
}

// The flags are needs_left and needs_top. The order is the mode number, so DC must stay at index 2
// to agree with kIntra4x4Dc.
const std::array<IntraMode, 9> predict_4x4{{
    {vertical<4>, false, true},
    {horizontal<4>, true, false},
    {luma_dc<4>, false, false},
    {slanted<diagonal_down_left>, false, true},
    {slanted<diagonal_down_right>, true, true},
    {slanted<vertical_right>, true, true},
    {slanted<horizontal_down>, true, true},
    {slanted<vertical_left>, false, true},
    {slanted<horizontal_up>, true, false},
}};

const std::array<IntraMode, 4> predict_16x16{{
    {vertical<16>, false, true},
    {horizontal<16>, true, false},
    {luma_dc<16>, false, false},
    {plane<16>, true, true},
}};

// Chroma numbers its modes differently from the 16x16 luma table: DC comes first and vertical
// third.
const std::array<IntraMode, 4> predict_chroma{{
    {chroma_dc, false, false},
    {horizontal<8>, true, false},
    {vertical<8>, false, true},
    {plane<8>, true, true},
}};

}  // namespace PYM::Codec
