/*
 * Checks what the filters have in common apart from their arithmetic: what they do with the
 * output's header, when they return false and when they throw, and that a refused call changes no
 * samples. In these tests something that is no image gives false, whereas bad parameters or a bad
 * spacing throw. The later tests cover images smaller than the neighbourhood, blur width,
 * overshoot, and diffusion that must agree between kinds and between colour and grey.
 */
#include "filters/tests/filter_table.h"

namespace {

using testing::ElementsAre;

TEST(FilterFrame, GivesTheResultTheInputsSpacingAndKeepsItsMatrix) {
    for (const int depth : {1, 4}) {
        TestImage in(kShorts, 5, 4, depth, Noise), out;
        // The matrix entry is set on the output, not on the input, and has to survive the call.
        // The z spacing of 2.5 is passed on for four slices but comes out as 1 for a single one.
        in.spacing[0] = 0.7f, in.spacing[2] = 2.5f, out.matrix[3] = 42;
        ASSERT_TRUE(pymLaplacian(&in, &out, false));
        EXPECT_THAT(out.spacing, ElementsAre(0.7f, 1, depth == 1 ? 1 : 2.5f));
        EXPECT_EQ(out.matrix[3], 42);
    }
}

TEST(FilterFrame, ReturnsFalseForWhatIsNoImage) {
    TestImage in(kFloats, 5, 4, 1, Noise), out(kShorts, {1, 2});
    PymImage unnamed = in, flat = in, bare = in;
    // Each copy is spoilt in one respect only: an unlisted kind, no slices, or no samples.
    unnamed.kind = PYM::ImageType{3}, flat.depth = 0, bare.data = nullptr;
    for (const Call& call : {With(pymGaussian, 1.f), With(pymLaplacian, true), With(pymCanny, PymCannyEdge{}),
                             With(pymGrayErode, PymGrayMorphology{})}) {
        for (const PymImage* image : {&unnamed, &flat, &bare, static_cast<PymImage*>(nullptr)})
            EXPECT_FALSE(call(image, &out));
        EXPECT_FALSE(call(&in, nullptr));
    }
    // The output still has its two original samples after all the refused calls.
    EXPECT_THAT(SamplesOf(out), ElementsAre(1, 2));
}

// Each call works in place, so a filter that wrote samples before checking its parameters would
// spoil its own input and fail the comparison.
TEST(FilterFrame, RefusedParametersThrowTheWrappersTextAndLeaveTheImageWhole) {
    const struct {
        // Part of the exact message, not always the exported function's name: the median's lacks
        // the prefix. Copy it literally when adding a case.
        std::string wrapper;
        Call call;
        // Some entries are refused for their depth: the Gaussian with sigma 1 has a valid
        // parameter but is given three slices. The median's negative z radius needs two slices to
        // be refused, as a single slice accepts it.
        int depth = 1;
    } cases[] = {
        {"Intensity::pymRescaleIntensity", With(pymRescaleIntensity, 9.f, 1.f)},
        {"Threshold::pymThreshold", With(pymThreshold, std::array{200.f, 100.f}, 0.f)},
        {"Threshold::pymBinary", With(pymBinary, PymBinaryThreshold{2, 1})},
        {"Morphologic::pymBinaryErode", With(pymBinaryErode, PymBinaryMorphology{1, -1})},
        {"Morphologic::pymBinaryDilate", With(pymBinaryDilate, PymBinaryMorphology{0, NAN})},
        {"Morphologic::pymGrayErode", With(pymGrayErode, PymGrayMorphology{1, 1, 256})},
        {"Morphologic::pymGrayDilate", With(pymGrayDilate, PymGrayMorphology{0, 1, 3})},
        {"Smooth::pymMean", With(pymMean, nullptr)},
        {"Smooth::Median", With(pymMedian, PymRadius{1, 1, -1}), 2},
        {"Smooth::pymGaussian", With(pymGaussian, 0.f)},
        {"Smooth::pymGaussian", With(pymGaussian, 1.f), 3},
        {"Smooth::pymGaussian2", With(pymGaussian2, PymDiscreteGaussian{1, 2, 32})},
        {"Smooth::pymGaussian2", With(pymGaussian2, PymDiscreteGaussian{30, 0.01f, 300})},
        {"Smooth::pymCurvatureAnisotropicDiffusion", With(pymCurvatureAnisotropicDiffusion, nullptr)},
        {"Gradient::pymGradientMagnitudeWithGaussianSmooth", With(pymMagnitudeWithGaussianSmooth, 1.f), 2},
        {"Feature::pymDerivativeGaussian", With(pymDerivativeGaussian, PymGaussianDerivative{1, 256, 0})},
        {"Feature::pymDerivativeGaussian", With(pymDerivativeGaussian, PymGaussianDerivative{1, 1, 2})},
        {"Feature::pymDerivativeLaplacianGaussian", With(pymDerivativeLaplacianGaussian, NAN)},
    };
    for (const auto& [wrapper, call, depth] : cases) {
        TestImage image(kFloats, 6, 5, depth, Noise);
        const auto before = SamplesOf(image);
        EXPECT_THAT([&] { call(&image, &image); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StrEq("failed to call PYM::Filter::" + wrapper + " function.")));
        EXPECT_EQ(SamplesOf(image), before) << wrapper;
    }
}

TEST(FilterFrame, ThrowsForASpacingThatIsNone) {
    for (const float spacing : {0.f, -1.f, NAN, INFINITY}) {
        TestImage image(kBytes, 5, 4, 1, Noise);
        // One bad axis is enough, even for a filter that works on each sample alone.
        image.spacing[1] = spacing;
        EXPECT_THROW(pymShiftScale(&image, &image, 1, 2), std::runtime_error) << spacing;
    }
}

TEST(FilterFrame, NeighbourhoodsMayBeLargerThanTheImage) {
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 7}, {2, 2}, {9, 1}, {3, 20}}) {
        SCOPED_TRACE(testing::Message() << width << " by " << height);
        TestImage in(kFloats, width, height, 1, Noise), out;
        // A radius of 20 reaches from each sample to all the others in these sizes, so the whole
        // result must equal the image's maximum, whichever of the four algorithms is used.
        const double largest = std::ranges::max(SamplesOf(in));
        for (const int algorithm : {0, 1, 2, 3}) {
            ASSERT_TRUE(With(pymGrayDilate, PymGrayMorphology{1, 20, algorithm})(&in, &out));
            EXPECT_THAT(SamplesOf(out), testing::Each(largest)) << algorithm;
        }
        // A flat image must stay flat. A filter that took zeros from beyond the border would
        // darken the edges, and an erosion that took the outside for background would eat into
        // them.
        TestImage flat(kFloats, width, height, 1, [](int, int, int) { return 5; });
        for (const Call& call :
             {With(pymMean, PymRadius{4, 9, -1}), With(pymMedian, PymRadius{4, 9, -1}),
              With(pymBinomialBlur, 3), With(pymGaussian2, PymDiscreteGaussian{3, 0.01f, 32}),
              With(pymBinaryErode, PymBinaryMorphology{0, 6, 5}),
              With(pymCurvatureAnisotropicDiffusion, PymDiffusion{2, 0.1f, 1})}) {
            ASSERT_TRUE(call(&flat, &out));
            EXPECT_THAT(SamplesOf(out), testing::Each(testing::DoubleNear(5, 1e-5)));
        }
    }
}

// In a column one sample wide, the element's left and right neighbours both lie outside the image.
// The 900 rows also give more distinct values than a byte can hold.
TEST(Morphology, TakesASingleColumn) {
    TestImage image(kShorts, 1, 900, 1, [](int, int y, int) { return y; });
    const PymGrayMorphology element{PymElementShape_Box, 1, PymMorphologyAlgorithm_MovingHistogram};
    ASSERT_TRUE(pymGrayErode(&image, &image, &element));
    // Values grow with y, so the minimum comes from the row above: row 500 becomes 499, and row 0
    // keeps its 0.
    EXPECT_EQ(LargestError(image, [](int, int y) { return std::max(y - 1, 0); }), 0);
}

// The peak of a blurred single bright sample is its area over 2 pi sigma squared: 0.25 / 25.13 =
// 0.00995. A width taken in samples would give about 0.0398 instead.
TEST(Gaussian, HasTheWidthInMillimetresThatItIsGiven) {
    TestImage image(kFloats, 65, 65, 1, [](int x, int y, int) { return x == 32 && y == 32; });
    image.spacing[0] = image.spacing[1] = 0.5f;
    ASSERT_TRUE(pymGaussian(&image, &image, 2));
    EXPECT_NEAR(SampleAt(image, 32, 32), 0.00995, 0.0002);
}

// The step spans the full range of a short, so the slightest overshoot beside it leaves that
// range. Wrapping would flip the sign, which is why only the sign is compared.
TEST(Gaussian, DoesNotWrapWhereItOvershoots) {
    TestImage image(kShorts, 40, 4, 1, [](int x, int, int) { return x < 20 ? -32768 : 32767; });
    ASSERT_TRUE(pymGaussian(&image, &image, 1));
    for (int x = 0; x < 40; ++x) EXPECT_EQ(SampleAt(image, x, 1) > 0, x >= 20) << x;
}

TEST(Derivative, CorrectsTheCallersRecordOnlyWhenItRuns) {
    // Calls the filter directly, since With would hand it a copy and hide the correction. The
    // call's result is ignored because the byte case is meant to be refused.
    const auto corrected = [](PYM::ImageType kind, int depth, PymDirectionalDerivative derivative) {
        TestImage image(kind, 4, 4, depth, Noise);
        pymDerivative(&image, &image, &derivative);
        return std::pair(derivative.order, derivative.direction);
    };
    // The order is limited to 0 to 2 and the direction to the image's last axis, which is 2 in a
    // volume and 1 in a slice. Bytes are not taken, so their record stays as it was.
    EXPECT_EQ(corrected(kFloats, 3, {3, 7}), std::pair(2, 2));
    EXPECT_EQ(corrected(kShorts, 1, {1, 2}), std::pair(1, 1));
    EXPECT_EQ(corrected(kShorts, 1, {-1, -4}), std::pair(0, 0));
    EXPECT_EQ(corrected(kBytes, 1, {3, 7}), std::pair(3, 7));
}

TEST(Diffusion, ShortsFollowFloats) {
    for (const auto diffuse : {pymCurvatureAnisotropicDiffusion, pymGradientAnisotropicDiffusion}) {
        TestImage shorts(kShorts, 8, 7, 4, Noise), floats(kFloats, 8, 7, 4, Noise);
        const PymDiffusion settings{5, 0.0625f, 3};
        ASSERT_TRUE(diffuse(&shorts, &shorts, &settings) && diffuse(&floats, &floats, &settings));
        EXPECT_THAT(SamplesOf(shorts), testing::Pointwise(testing::DoubleNear(1), SamplesOf(floats)));
        // Guards against a hollow pass: two filters that did nothing would agree as well, so some
        // sample must have moved by more than 20.
        EXPECT_GT(LargestError(floats, [](int x, int y) { return Noise(x, y, 0); }), 20);
    }
}

/// With two flat channels and a conductance that stops nothing, the third diffuses as a grey image would;
/// for the curvature, whose colour form measures gradients otherwise, only inside a roof. A 2-D image's z
/// spacing is not used, and may be 0.
TEST(Diffusion, ColourFollowsGrey) {
    float table[256][3];
    // Both inputs hold whole numbers between 0 and 250, so a table with one row per number carries
    // them into the green channel unchanged.
    for (int k = 0; k < 256; ++k) table[k][0] = 10, table[k][1] = float(k), table[k][2] = 30;
    const PymDiffusion settings{1, 0.05f, 1e4f};
    for (const auto& [colour, grey, input] :
         {std::tuple{&pymVectorGradientAnisotropicDiffusion, &pymGradientAnisotropicDiffusion, &Noise},
          {pymVectorCurvatureAnisotropicDiffusion, pymCurvatureAnisotropicDiffusion, Roof}}) {
        for (const auto& [depth, zSpacing] : {std::pair{1, 1.f}, {1, 0.f}, {4, 1.f}}) {
            TestImage green(kFloats, 9, 6, depth, input);
            green.spacing[2] = zSpacing;
            PymImageRGB image;
            pymConvertImageToRGB(&green, table, 256, &image);
            EXPECT_THROW(colour(&image, &image, nullptr), std::runtime_error);
            ASSERT_TRUE(colour(&image, &image, &settings) && grey(&green, &green, &settings));
            // Holds even where the grey slice came with a z spacing of 0.
            EXPECT_EQ(image.spacing[2], 1);

            const auto greens = SamplesOf(green);
            for (size_t i = 0; i < greens.size(); ++i) {
                // Leaves out the first and last of the nine columns, where the roof meets the
                // border and the two curvature forms may differ.
                if (i % 9 == 0 || i % 9 == 8) continue;
                ASSERT_THAT(std::vector<double>(image.data + 3 * i, image.data + 3 * i + 3),
                            testing::Pointwise(testing::DoubleNear(0.01), {10., greens[i], 30.}));
            }
            // The settings are still good, so this false is due to the missing slices alone.
            image.depth = 0;
            EXPECT_FALSE(colour(&image, &image, &settings));
            ReleaseSamples(image);
        }
    }
}

}  // namespace
