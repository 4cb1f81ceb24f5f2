#include "codec/common/inter_prediction.h"
#include "codec/common/motion_prediction.h"
#include "codec/encoder/analysis.h"
#include "codec/encoder/bit_writer.h"
#include "codec/encoder/partition_search.h"

namespace PYM::Codec {
namespace {

/// By how many bits the motion of P_Skip may be dearer than the best and still be taken.
constexpr int kSkipAllowanceBits = 8;

/// By `Shape`.
constexpr std::array<PartitionFlag, kShapeCount> kShapeSwitches{kTryP16x16, kTryP16x8, kTryP8x16, kTryP8x8,
                                                                kTryP8x4,   kTryP4x8,  kTryP4x4};
/// By `Shape`: what a quadrant of that shape costs beyond its parts, not weighted by lambda.
constexpr std::array<Cost, kShapeCount> kShapeCosts{0, 0, 0, 5, 5, 5, 7};

/// A macroblock in two halves, or a quadrant in parts of one shape.
struct Split {
    Cost cost() const {
        if (shape == kNoShape) return kNoCost;
        Cost sum = kShapeCosts[shape];
        for (const PartitionSearch& part : parts) sum += part.cost();
        return sum;
    }

    void store() const {
        for (const PartitionSearch& part : parts) part.store();
    }

    Cost refine_and_store() {
        for (PartitionSearch& part : parts) part.refine();
        store();
        return cost();
    }

    Shape shape = kNoShape;
    SmallList<PartitionSearch, 4> parts;
};

struct WholeMotion {
    MotionCandidate motion;
    Cost cost;
};

Cost p_skip_cost(EncoderInstance& codec, MotionVector mv) {
    const MacroblockContext& mb = codec.mb;
    BlockBuffer room;
    const ConstSamples prediction =
        luma_prediction(*codec.ref_lists[0][0], mb.x, mb.y, mv, k16x16, room.samples());
    // Priced as a zero vector against the predictor of the last reference.
    const MotionVector predictor =
        predict_motion_vector(mb, 0, kWholeMacroblock, codec.ref_lists[0].size() - 1);
    return codec.compare(k16x16, codec.mb_source[kLuma], prediction) +
           codec.lambda * (se_length(-predictor.x) + se_length(-predictor.y));
}

WholeMotion search_p16x16(EncoderInstance& codec) {
    const PartitionSearch search = search_all_references(codec);
    if (codec.has(kQuarterSample)) {
        const MotionCandidate skip = predict_skip_vector(codec.mb);
        const Cost cost = p_skip_cost(codec, skip.mv);
        if (cost < search.cost() + kSkipAllowanceBits * codec.lambda) return {skip, cost};
    }
    return {search.motion(), search.cost()};
}

/// Without the caller's choice, a split is tried where the neighbour that it would continue has it too.
bool tries_halves(const EncoderInstance& codec, Shape shape) {
    if (codec.has(kChosenPartitions)) return codec.has(kShapeSwitches[shape]);
    const MacroblockContext& mb = codec.mb;
    return !mb.left || !mb.top || (shape == k16x8 ? mb.left : mb.top)->partition == shape;
}

Split search_halves(EncoderInstance& codec, Shape shape, MotionCandidate whole) {
    Split split{shape};
    for (Partition half : kWholeMacroblock.split(shape)) {
        split.store();  // The second half is predicted from the first.
        split.parts.push_back({codec, 0, half, whole.ref, PartitionSearch::Starts::Neighbours, whole.mv});
    }
    return split;
}

SmallList<Shape, 4> p8x8_sub_candidates(const EncoderInstance& codec, Partition quadrant) {
    SmallList<Shape, 4> shapes;
    if (codec.has(kChosenPartitions)) {
        for (Shape shape : {k8x8, k8x4, k4x8, k4x4}) {
            if (codec.has(kShapeSwitches[shape])) shapes.push_back(shape);
        }
        return shapes;
    }
    const MacroblockInfo* left = codec.mb.left_of(quadrant.first_block()).macroblock;
    const MacroblockInfo* top = codec.mb.above(quadrant.first_block()).macroblock;
    if (!left || !top) return {k8x8, k8x4, k4x8, k4x4};
    const Shape left_shape = left->sub_shapes[quadrant.quadrant() ^ 1];
    const Shape top_shape = top->sub_shapes[quadrant.quadrant() ^ 2];
    shapes.push_back(k8x8);
    if (top_shape == k8x4) shapes.push_back(k8x4);
    if (left_shape == k4x8) shapes.push_back(k4x8);
    if (top_shape == k4x4 || left_shape == k4x4) shapes.push_back(k4x4);
    return shapes;
}

/// Leaves the best shape and its motion in the macroblock's record, for the quadrants after this one.
Split search_quadrant(EncoderInstance& codec, Partition quadrant, int ref) {
    Split best;
    for (Shape shape : p8x8_sub_candidates(codec, quadrant)) {
        Split split{shape};
        for (Partition part : quadrant.split(shape)) {
            const PartitionSearch search(codec, 0, part, ref);
            search.store();
            split.parts.push_back(search);
        }
        if (split.cost() < best.cost()) {
            best = split;
        } else {
            best.store();
        }
    }
    codec.mb.info->sub_shapes[quadrant.quadrant()] = best.shape;
    return best;
}

/// The refined cost of four quadrants, if their whole-sample cost is below `to_beat`.
std::optional<Cost> try_quadrants(EncoderInstance& codec, int ref, Cost to_beat) {
    std::array<Split, 4> quadrants;
    uint64_t total = 0;
    for (int i = 0; i < 4; ++i) {
        quadrants[i] = search_quadrant(codec, kQuadrants[i], ref);
        total += quadrants[i].cost();
        if (total >= to_beat) return std::nullopt;
    }
    Cost refined = 0;
    for (Split& quadrant : quadrants) refined += quadrant.refine_and_store();
    return refined;
}

}  // namespace

Cost analyse_p_macroblock(EncoderInstance& codec) {
    MacroblockInfo& info = *codec.mb.info;
    info.kind = MacroblockKind::P;
    const WholeMotion whole = search_p16x16(codec);

    Split halves;
    for (Shape shape : {k16x8, k8x16}) {
        if (!tries_halves(codec, shape)) continue;
        const Split split = search_halves(codec, shape, whole.motion);
        if (split.cost() < halves.cost()) halves = split;
    }
    if (codec.has(kInter8x8Analysis)) {
        if (const auto cost = try_quadrants(codec, whole.motion.ref, std::min(whole.cost, halves.cost()))) {
            info.partition = k8x8;
            return *cost;
        }
    }
    if (halves.cost() < whole.cost) {
        info.partition = halves.shape;
        return halves.refine_and_store();
    }
    info.partition = k16x16;
    codec.mb.fill_motion_entries(0, kWholeMacroblock, whole.motion);
    return whole.cost;
}

}  // namespace PYM::Codec
