/*
 * Checks pymReslice against answers known in advance. Each test builds a TestImage from a formula
 * or a short row, describes the output grid in a Reslicing, and compares the samples that the call
 * leaves in `info.image`. An unmoved grid, a linear ramp, a flat block and a step edge are used
 * because their resampled values can be written down by hand.
 */
#include <gmock/gmock.h>

#include "core/reformat_context.h"
#include "core/tests/test_image.h"

using namespace PYM;
using testing::ElementsAre;

namespace {

struct Reslicing : PymResliceInfo {
    Reslicing(int kernel, int width, int height, int depth)
        : PymResliceInfo{.image = {.width = width, .height = height, .depth = depth},
                         .interpolation = kernel} {}
    ~Reslicing() { ReleaseSamples(image); }
};

constexpr int kKernels[] = {PymInterpolation_Linear, PymInterpolation_Cubic};

TEST(Reslice, IdentityReproducesEveryKind) {
    for (const ImageType kind : {ImageType_UInt8, ImageType_Int16, ImageType_Float}) {
        for (const int depth : {1, 3}) {
            const TestImage input(kind, 6, 5, depth,
                                  [](int x, int y, int z) { return (x * 37 + y * y * 11 + z * 71) % 256; });
            for (const int kernel : kKernels) {
                // Three slices are requested even of a one-slice input; equal sample lists then
                // require the output to have just that one slice.
                Reslicing info(kernel, 6, 5, 3);
                pymReslice(&input, &info);
                EXPECT_EQ(info.image.kind, kind);
                EXPECT_EQ(SamplesOf(info.image), SamplesOf(input));
            }
        }
    }
}

TEST(Reslice, PlanesThroughARampWithUnequalSpacings) {
    const auto ramp = [](Vec3 p) { return Dot(p, {10, -30, 100}); };
    // Each plane stays inside the ramp, which spans 14.5 by 19 by 22, so no fill enters. The first
    // reaches x = 2.2 + 0.6 * 0.25 * 40 = 8.2.
    const struct {
        Vec3 origin, right, down;
    } planes[] = {{{2.2, 3.3, 4.4}, {0.6, 0.8, 0}, {0, 0, 1}},
                  {{12.2, 3.3, 4.4}, {-1, 0, 0}, {0, 0.6, 0.8}},
                  {{2.2, 3.3, 4.4}, {0, 0, 1}, {1, 0, 0}},
                  {{2.2, 1.3, 4.4}, {0, 1, 0}, {0.6, 0.6, 0}}};
    for (const ImageType kind : {ImageType_Int16, ImageType_Float}) {
        TestImage input(kind, 30, 20, 12, [&](int x, int y, int z) {
            return ramp({x * 0.5, y * 1.0, z * 2.0});
        });
        Vec3{0.5, 1, 2}.CopyTo(input.spacing);
        for (const auto& plane : planes) {
            for (const int kernel : kKernels) {
                Reslicing info(kernel, 41, 7, 1);
                WriteFrame(plane.right, plane.down, {}, plane.origin, info.matrix);
                Vec3{0.25, 1.5, 1}.CopyTo(info.image.spacing);
                pymReslice(&input, &info);
                const auto expected = [&](int k, int j) {
                    return ramp(plane.origin + plane.right * 0.25 * k + plane.down * 1.5 * j);
                };
                // Int16 output loses its fraction, an error of almost 1.
                EXPECT_LT(LargestError(info.image, expected), kind == ImageType_Float ? 0.01 : 1.01)
                    << &plane - planes;
            }
        }
    }
}

TEST(Reslice, LinearAnswersEndAtTheLastSampleAndTruncateTowardZero) {
    const TestImage input(ImageType_Int16, {10, 11, -10, -11});
    // The second matrix is sheared, so that its rows cannot share their taps.
    for (const double shear : {0.0, 1.0}) {
        Reslicing info(PymInterpolation_Linear, 9, 1, 1);
        // Samples fall at -0.5, 0, 0.5 and so on to 3.5. Both ends lie outside and take the fill;
        // 0.5 gives 10.5, cut to 10, and 2.5 gives -10.5, cut to -10.
        info.image.spacing[0] = 0.5;
        // Shear multiplies y, which is 0 in the only row, so both passes expect the same answer.
        info.matrix[1] = shear;
        info.matrix[3] = -0.5;
        info.fillValue = 99;
        pymReslice(&input, &info);
        EXPECT_THAT(SamplesOf(info.image), ElementsAre(99, 10, 10, 11, 0, -10, -10, -11, 99));
    }
}

TEST(Reslice, FlatRegionsStayExactAndOutsideIsFilled) {
    const TestImage input(ImageType_Int16, 5, 5, 5, [](int, int, int) { return 1000; });
    for (const int kernel : kKernels) {
        Reslicing info(kernel, 11, 11, 11);
        // Ten steps of 0.37 reach 3.7, short of the last sample at 4.
        std::ranges::fill(info.image.spacing, 0.37f);
        info.fillValue = -1024;
        pymReslice(&input, &info);
        EXPECT_THAT(SamplesOf(info.image), testing::Each(1000));

        // These are the x, y and z offsets of the 3 by 4 matrix, moved one at a time.
        for (const int translation : {3, 7, 11}) {
            for (const double outside : {-5.0, 5.0, 1e30, double{NAN}}) {
                info.matrix[translation] = outside;
                pymReslice(&input, &info);
                EXPECT_THAT(SamplesOf(info.image), testing::Each(-1024));
            }
            info.matrix[translation] = 0;
        }
    }
}

TEST(Reslice, CubicOvershootSaturates) {
    const TestImage bytes(ImageType_UInt8, {0, 0, 0, 255, 255, 255});
    const TestImage shorts(ImageType_Int16, {-32768, -32768, -32768, 32767, 32767, 32767});
    Reslicing info(PymInterpolation_Cubic, 6, 1, 1);
    // Positions run from 1.5 to 6.5. The step's middle, 2.5, gives 127.5, cut to 127; 5.5 still
    // gets the edge value, and 6.5 the fill.
    info.matrix[3] = 1.5;
    // Too large for a byte, which keeps 300 - 256 = 44.
    info.fillValue = 300;
    pymReslice(&bytes, &info);
    EXPECT_THAT(SamplesOf(info.image), ElementsAre(0, 127, 255, 255, 255, 44));
    pymReslice(&shorts, &info);
    EXPECT_THAT(SamplesOf(info.image), ElementsAre(-32768, 0, 32767, 32767, 32767, 300));

    // A completed call would set the kind to UInt8; Int16 is left from the call before.
    info.interpolation = 2;
    pymReslice(&bytes, &info);
    EXPECT_EQ(info.image.kind, ImageType_Int16);
}

}  // namespace
