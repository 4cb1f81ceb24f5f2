/*
 * Predicts the current macroblock straight into the picture, one block with its own vector at a
 * time. For each block, predict_partition fetches the prediction of one list, or averages those of
 * two. Luma comes from the reference's ready-made full and half-sample planes, so
 * FrameBuffer::prepare_as_reference must have run on it with an interpolation that suits the
 * vectors; chroma is interpolated on the spot.
 */
#include "codec/common/inter_prediction.h"

#include "codec/common/interpolation.h"

namespace PYM::Codec {
namespace {

// A plane and a shift of at most one whole sample, which is why Plane::block_at allows one more
// column and row.
struct PlaneOffset {
    LumaPlane plane;
    uint8_t dx = 0;
    uint8_t dy = 0;
};

constexpr PlaneOffset F{kFull}, H{kHorizontal}, V{kVertical}, C{kCentre};
constexpr PlaneOffset kFRight{kFull, 1, 0}, kFBelow{kFull, 0, 1}, kVRight{kVertical, 1, 0},
    kHBelow{kHorizontal, 0, 1};

/// The two samples whose mean lies at each quarter position, by its y and x fraction.
constexpr PlaneOffset kQuarterSamples[4][4][2]{
    {{F, F}, {F, H}, {H, H}, {H, kFRight}},
    {{F, V}, {H, V}, {H, C}, {H, kVRight}},
    {{V, V}, {V, C}, {C, C}, {C, kVRight}},
    {{V, kFBelow}, {V, kHBelow}, {C, kHBelow}, {kVRight, kHBelow}},
};

/// Predicts one component of a partition. `predict` is given a reference, a vector and room, and returns
/// where that list's block is.
template <typename Predict>
void predict_partition(CodecInstance& codec, Component component, Partition part, Predict predict) {
    const auto scaled = [=](int luma_samples) { return scale_to(component, luma_samples); };
    const Samples destination = codec.mb.recon[component].at(scaled(part.x()), scaled(part.y()));
    const auto from_list = [&](int list, Samples room) -> ConstSamples {
        const MotionCandidate motion = codec.mb.motion_of(list, part);
        return predict(*codec.ref_lists[list][motion.ref], motion.mv, room);
    };
    // At least one list must be in use: if list 0 is not, list 1 is read without a check, and a
    // negative reference would index outside its list.
    const bool uses_list0 = codec.mb.motion_of(0, part).ref >= 0;
    // The destination serves as room for the first block, so a block formed there is already in
    // place. A view of a reference plane comes back with another address and is copied below.
    const ConstSamples first = from_list(uses_list0 ? 0 : 1, destination);
    if (uses_list0 && codec.mb.motion_of(1, part).ref >= 0) {
        // The second block needs room of its own, since the destination may already hold the
        // first.
        BlockBuffer room;
        average(first, from_list(1, room.samples()), destination, scaled(part.width()),
                scaled(part.height()));
    } else if (first.data != destination.data) {
        copy_block(first, destination, scaled(part.width()), scaled(part.height()));
    }
}

// Visits the blocks that each carry a vector. The record must be of an inter macroblock with its
// shapes set, because kNoShape has no entry in the size tables.
template <typename Visit>
void for_each_moving_block(const MacroblockInfo& info, Visit visit) {
    if (info.partition == k16x16) return visit(kWholeMacroblock);
    for (Partition part : info.partitions()) {
        for (Partition sub : info.sub_partitions(part)) visit(sub);
    }
}

}  // namespace

ConstSamples luma_prediction(const FrameBuffer& reference, int x, int y, MotionVector mv, Shape shape,
                             Samples room) {
    // The shift rounds down and the mask keeps the rest, also for negative vectors: -3 becomes
    // whole sample -1 and fraction 1, as -4 + 1 = -3.
    const auto block = [&](PlaneOffset offset) {
        return reference.luma(offset.plane)
            .block_at(x + (mv.x >> 2) + offset.dx, y + (mv.y >> 2) + offset.dy);
    };
    const auto& [first, second] = kQuarterSamples[mv.y & 3][mv.x & 3];
    // Whole and half positions list the same entry twice, and quarter positions pair two different
    // planes, so comparing planes tells them apart. A vector of (5, 2) has fractions x = 1 and y =
    // 2 and averages V and C one column to the right.
    if (first.plane == second.plane) return block(first);
    average(block(first), block(second), room, kShapeWidths[shape], kShapeHeights[shape]);
    return room;
}

void inter_luma(CodecInstance& codec) {
    for_each_moving_block(*codec.mb.info, [&](Partition part) {
        predict_partition(codec, kLuma, part,
                          [&](const FrameBuffer& reference, MotionVector mv, Samples room) {
                              return luma_prediction(reference, codec.mb.x + part.x(), codec.mb.y + part.y(),
                                                     mv, part.shape, room);
                          });
    });
}

void inter_chroma(CodecInstance& codec) {
    for_each_moving_block(*codec.mb.info, [&](Partition part) {
        // Chroma has half the luma resolution, so a quarter luma sample is an eighth of a chroma
        // sample: 13 moves the block by 13 >> 3 = 1 sample and 13 & 7 = 5 eighths.
        const int x = (codec.mb.x + part.x()) / 2;
        const int y = (codec.mb.y + part.y()) / 2;
        for (Component chroma : kChromaComponents) {
            predict_partition(codec, chroma, part,
                              [&](const FrameBuffer& reference, MotionVector mv, Samples room) {
                                  const ConstSamples source =
                                      reference.plane(chroma).block_at(x + (mv.x >> 3), y + (mv.y >> 3));
                                  interpolate_chroma(source, room, mv, part.width() / 2, part.height() / 2);
                                  return room;
                              });
        }
    });
}

}  // namespace PYM::Codec
