#include "codec/encoder/block_cost.h"

#include <gtest/gtest.h>

#include <bit>

#include "codec/tests/clip.h"

namespace PYM::Codec::Testing {
namespace {

/// Straight from the definition: the sign of a Hadamard matrix is the parity of the bits its indices share.
Cost satd_by_definition(ConstSamples a, ConstSamples b) {
    int sum = 0;
    for (unsigned frequency = 0; frequency < 16; ++frequency) {
        int coefficient = 0;
        for (unsigned i = 0; i < 16; ++i) {
            coefficient +=
                (std::popcount(frequency & i) % 2 ? -1 : 1) * (a.row(i / 4)[i % 4] - b.row(i / 4)[i % 4]);
        }
        sum += std::abs(coefficient);
    }
    return (sum + 1) / 2;
}

// A wrong cost still gives a valid stream, so no decoder would notice.
TEST(BlockCost, EveryShapeMatchesTheDefinitions) {
    const Clip extremes = make_clip(16, 16, 2, [](int frame, Component, int, int) { return 255 * frame; });
    for (const Clip& clip : {noise_clip(16, 16, 2), extremes}) {
        const ConstSamples a{clip.frames.data(), 16}, b{&clip.frames[clip.frame_size()], 16};
        for (int shape = 0; shape < kShapeCount; ++shape) {
            Cost absolute = 0, transformed = 0;
            for (int y = 0; y < kShapeHeights[shape]; ++y) {
                for (int x = 0; x < kShapeWidths[shape]; ++x) {
                    absolute += std::abs(a.row(y)[x] - b.row(y)[x]);
                    if (x % 4 == 0 && y % 4 == 0) transformed += satd_by_definition(a.at(x, y), b.at(x, y));
                }
            }
            EXPECT_EQ(sad[shape](a, b), absolute) << shape;
            EXPECT_EQ(satd[shape](a, b), transformed) << shape;
        }
    }
}

}  // namespace
}  // namespace PYM::Codec::Testing
