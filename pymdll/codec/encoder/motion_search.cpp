/*
 * Finds a block's motion vector in one reference picture, first at whole samples and then at half
 * and quarter samples. The search routines differ in which whole positions they pass to
 * `try_whole`, which ranks them by SAD plus the cost of their bits. The exhaustive and spiral
 * searches then price the winner again by the request's own measure, so that `refine_subpel`
 * compares fractional positions with a cost of the same kind. Nothing is kept between calls: a
 * result carries the vector and cost from one stage to the next.
 */
#include "codec/encoder/motion_search.h"

#include <cstdlib>
#include <span>

#include "codec/common/inter_prediction.h"
#include "codec/encoder/bit_writer.h"
#include "codec/encoder/parameters.h"

namespace PYM::Codec {
namespace {

// Vectors count quarter samples, so a whole sample is 4 units and a half sample 2.
constexpr int kWholeSample = 4;
constexpr int kHalfSampleStep = 2;
constexpr int kSpiralRings = 16;

constexpr std::array<MotionVector, 4> kDiamondSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
// The straight neighbours come first, so a count of 4 leaves out the diagonals.
constexpr std::array<MotionVector, 8> kHalfSteps{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr std::array<MotionVector, 8> kQuarterSteps{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

MotionVector moved(MotionVector mv, int dx, int dy, int step) {
    return {static_cast<int16_t>(mv.x + step * dx), static_cast<int16_t>(mv.y + step * dy)};
}

// Clearing the two low bits rounds towards minus infinity, as `>> 2` does in `try_whole`: -5
// becomes -8, not -4.
MotionVector whole_part(MotionVector mv) {
    return {static_cast<int16_t>(mv.x & ~3), static_cast<int16_t>(mv.y & ~3)};
}

// On a tie the earlier vector stays, so the order of the visits decides between equal costs.
void keep_cheaper(SearchResult& best, MotionVector mv, Cost cost) {
    if (cost < best.cost) best = {mv, cost};
}

/// Measures the whole part of `mv` by SAD, unless its bits alone cost too much.
void try_whole(const SearchRequest& request, SearchResult& best, MotionVector mv) {
    // SAD cannot be negative, so a vector whose bits alone reach the best cost cannot win, and its
    // block need not be read.
    const Cost bits = request.vector_cost(whole_part(mv));
    if (bits >= best.cost) return;
    const ConstSamples block =
        request.reference->luma(kFull).block_at(request.x + (mv.x >> 2), request.y + (mv.y >> 2));
    // The vector keeps its fraction although the cost belongs to its whole part; the refinements
    // strip it before they go on.
    keep_cheaper(best, mv, bits + sad[request.shape](request.source, block));
}

SearchResult compared(const SearchRequest& request, MotionVector mv) {
    return {mv, request.cost_at(mv)};
}

// Each step starts from `centre` and not from the best so far, so the result lies at most one step
// away in x and y.
SearchResult best_around(const SearchRequest& request, SearchResult centre,
                         std::span<const MotionVector> directions, int step) {
    SearchResult best = centre;
    for (MotionVector direction : directions) {
        const MotionVector mv = moved(centre.mv, direction.x, direction.y, step);
        if (request.vector_cost(mv) < best.cost) keep_cheaper(best, mv, request.cost_at(mv));
    }
    return best;
}

}  // namespace

Cost SearchRequest::cost_at(MotionVector mv) const {
    BlockBuffer room;
    return (*compare)[shape](source, luma_prediction(*reference, x, y, mv, shape, room.samples())) +
           vector_cost(mv);
}

Cost SearchRequest::vector_cost(MotionVector mv) const {
    return lambda * (se_length(mv.x - predictor().x) + se_length(mv.y - predictor().y));
}

SearchResult search_exhaustive(const SearchRequest& request) {
    const MotionVector centre = whole_part(request.predictor());
    // A negative range counts as 0, so at least the centre is tried.
    const int range_x = std::max(request.range_x, 0);
    const int range_y = std::max(request.range_y, 0);
    SearchResult best;
    for (int dy = -range_y; dy <= range_y; ++dy) {
        for (int dx = -range_x; dx <= range_x; ++dx)
            try_whole(request, best, moved(centre, dx, dy, kWholeSample));
    }
    return compared(request, best.mv);
}

SearchResult search_spiral(const SearchRequest& request) {
    const MotionVector centre =
        moved({}, request.predictor().x / kWholeSample, request.predictor().y / kWholeSample, kWholeSample);
    SearchResult best;
    const auto visit = [&](int dx, int dy) { try_whole(request, best, moved(centre, dx, dy, kWholeSample)); };
    visit(0, 0);
    for (int ring = 1; ring <= kSpiralRings; ++ring) {
        // The sides leave out the corners, which the rows below include, so no position is visited
        // twice: ring 1 has 2 + 6 = 8.
        for (int dy = 1 - ring; dy < ring; ++dy) {
            visit(ring, dy);
            visit(-ring, dy);
        }
        for (int dx = -ring; dx <= ring; ++dx) {
            visit(dx, ring);
            visit(dx, -ring);
        }
    }
    return compared(request, best.mv);
}

SearchResult search_predictors(const SearchRequest& request) {
    // One unit per sample, bits included: 256 for a 16x16 block.
    const Cost good_enough = kShapeWidths[request.shape] * kShapeHeights[request.shape];
    SearchResult best;
    try_whole(request, best, request.predictor());
    if (best.cost < good_enough) return best;
    const MotionVector* first = request.candidates.begin();
    for (const MotionVector* candidate = first + 1; candidate != request.candidates.end(); ++candidate) {
        // Skips a candidate that already occurs earlier in the list.
        if (std::find(first, candidate, *candidate) == candidate) try_whole(request, best, *candidate);
    }
    return best.cost < good_enough ? best : diamond_refine(request, best);
}

// The start's cost is taken over unmeasured, so it must be the SAD cost of the vector's whole
// part. Each move lowers the cost, so the loop ends. The ranges count from the zero vector and are
// checked after a move: with a range of 16 the vector can reach 17 and stops there.
SearchResult diamond_refine(const SearchRequest& request, SearchResult start) {
    SearchResult best{whole_part(start.mv), start.cost};
    MotionVector centre;
    do {
        centre = best.mv;
        for (MotionVector step : kDiamondSteps)
            try_whole(request, best, moved(centre, step.x, step.y, kWholeSample));
    } while (best.mv != centre && std::abs(best.mv.x / kWholeSample) <= request.range_x &&
             std::abs(best.mv.y / kWholeSample) <= request.range_y);
    return request.compare == &sad ? best : compared(request, best.mv);
}

SearchResult refine_subpel(const SearchRequest& request, SearchResult start, int half_count,
                           int quarter_count) {
    // A count of 0 returns the centre unchanged. From x = 8 the half stage tries 6 to 10, and the
    // quarter stage can then reach 5 to 11.
    const SearchResult half = best_around(request, {whole_part(start.mv), start.cost},
                                          std::span(kHalfSteps).first(half_count), kHalfSampleStep);
    return best_around(request, half, std::span(kQuarterSteps).first(quarter_count), 1);
}

// The spiral search takes precedence when both search flags are set.
PrimitiveTable fill_primitive_table(uint32_t flags) {
    return {flags & kCompareBySad ? &sad : &satd, flags & kSpiralSearch      ? search_spiral
                                                  : flags & kPredictorSearch ? search_predictors
                                                                             : search_exhaustive};
}

}  // namespace PYM::Codec
