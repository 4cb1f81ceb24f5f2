#include "codec/encoder/picture_type.h"

#include "keelbase/clamp.h"

namespace PYM::Codec {
namespace {

/// A macroblock whose SAD is above this looks for a better vector, within the range.
constexpr Cost kPoorMatch = 1000;
constexpr int kSceneSearchRange = 16;
/// The mean cost of a macroblock above which the scene has changed.
constexpr int64_t kSceneChangeCost = 2000;
/// No scene is shorter than this.
constexpr double kShortestSceneSeconds = 0.5;

/// What it costs to predict a macroblock from the latest reference, moving on as that reference did.
Cost continued_motion_cost(const EncoderInstance& codec, const Picture& picture, int index) {
    const FrameBuffer& reference = codec.latest_reference();
    const int x = 16 * (index % reference.mb_width);
    const int y = 16 * (index / reference.mb_width);
    const MotionVector mv = reference.macroblocks[index].motion[0][0].mv;
    const ConstSamples source = picture[kLuma].at(x, y);
    const Cost cost = sad[k16x16](source, reference.luma(kFull).block_at(x + (mv.x >> 2), y + (mv.y >> 2)));
    if (cost <= kPoorMatch) return cost;
    const SearchRequest request{.source = source,
                                .reference = &reference,
                                .x = x,
                                .y = y,
                                .candidates = {mv},
                                .range_x = kSceneSearchRange,
                                .range_y = kSceneSearchRange,
                                .lambda = codec.lambda,
                                .compare = codec.primitives.compare};
    return diamond_refine(request, {mv, cost}).cost;
}

bool starts_new_scene(const EncoderInstance& codec, const Picture& picture, int gop_position) {
    if (gop_position <= KELOLUMAREX::ClampedCast(codec.params.frame_rate * kShortestSceneSeconds))
        return false;
    int64_t sum = 0;
    for (int index = 0; index < codec.sps.mb_count(); ++index)
        sum += continued_motion_cost(codec, picture, index);
    return sum > kSceneChangeCost * codec.sps.mb_count();
}

}  // namespace

PictureType decide_picture_type(const EncoderInstance& codec, const Picture& picture, int gop_position,
                                int held_count) {
    if (gop_position % codec.params.idr_period == 0) return PictureType::Idr;
    if (gop_position % codec.params.i_period == 0) return PictureType::I;
    if (codec.has(kAdaptivePictureType) && starts_new_scene(codec, picture, gop_position))
        return PictureType::I;
    return held_count < codec.params.b_count ? PictureType::B : PictureType::P;
}

}  // namespace PYM::Codec
