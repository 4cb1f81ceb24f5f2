/*
 * Runs the basic image utilities and the Fourier transform on tiny inputs whose results can be
 * worked out by hand. A test builds TestImage records from literal samples, passes them to the
 * exported functions, and reads the outcome back through SamplesOf, so one comparison serves byte,
 * short and float images. Several calls use one record as both input and output, because the
 * functions have to cope with that.
 */
#include <gmock/gmock.h>

#include <complex>
#include <numbers>

#include "core/tests/test_image.h"

using namespace PYM;
using testing::ElementsAre;
using Values = std::vector<double>;

namespace {

TEST(Image, MakeKeepsFittingSamplesAndAllocatesMissingOnes) {
    TestImage image(ImageType_Int16, {1, 2});
    pymMakeImage(&image, 2, 1, 1, ImageType_Int16);
    EXPECT_THAT(SamplesOf(image), ElementsAre(1, 2));

    // With the samples gone but the size still set, the same call has to allocate. The new samples
    // are cleared before they are compared, so nothing is assumed about their first contents.
    ReleaseSamples(image);
    pymMakeImage(&image, 2, 1, 1, ImageType_Int16);
    ASSERT_NE(image.data, nullptr);
    pymClearImage(&image);
    EXPECT_THAT(SamplesOf(image), ElementsAre(0, 0));

    TestImage fresh;
    pymMakeImage(&fresh, 0, 0, 1, ImageType_UInt8);
    EXPECT_EQ(fresh.data, nullptr);
}

TEST(Image, ImpossibleSizeThrowsAndLeavesTheRecordWhole) {
    TestImage image(ImageType_Float, {7});
    // The product of -2, -2 and 1 is 4, so a check of the product alone would let this size
    // through.
    EXPECT_THROW(pymMakeImage(&image, -2, -2, 1, ImageType_UInt8), std::bad_alloc);
    // The sides multiply to 2^(22+21+21) = 2^64, which wraps to 0 in 64 bits and would pass for an
    // empty image.
    EXPECT_THROW(pymMakeImage(&image, 1 << 22, 1 << 21, 1 << 21, ImageType_UInt8), std::bad_alloc);
    EXPECT_THAT(SamplesOf(image), ElementsAre(7));
}

TEST(Image, CopyReusesFittingSamplesAndKeepsTheMatrix) {
    TestImage source(ImageType_Int16, {4, -5}), copy(ImageType_Int16, {0, 0});
    source.spacing[2] = 3;
    copy.matrix[3] = 9;
    // Comparing this address afterwards shows that the copy went into the memory already there.
    const void* samples = copy.data;
    pymCopyImage(&source, &copy);
    EXPECT_THAT(SamplesOf(copy), ElementsAre(4, -5));
    EXPECT_EQ(copy.data, samples);
    EXPECT_EQ(copy.spacing[2], 3);
    EXPECT_EQ(copy.matrix[3], 9);
}

TEST(Image, BytesSaturateAndShortsWrap) {
    // Bytes clamp: 200 + 100 gives 255 and 100 - 200 gives 0. Shorts wrap by 65536: 30000 + 10000
    // = 40000 becomes -25536, and -30000 - 10000 becomes 25536.
    const struct {
        ImageType kind;
        Values a, b, sum, difference;
    } cases[] = {{ImageType_UInt8, {200, 100}, {100, 200}, {255, 255}, {100, 0}},
                 {ImageType_Int16, {30000, -30000}, {10000, 10000}, {-25536, -20000}, {20000, 25536}},
                 {ImageType_Float, {1.5, 1e5}, {2, 1}, {3.5, 100001}, {-0.5, 99999}}};
    for (const auto& test : cases) {
        TestImage a(test.kind, test.a), b(test.kind, test.b), sum;
        // The difference is written over its own second operand, so each sample must be read
        // before it is stored.
        ASSERT_TRUE(pymAddImage(&a, &b, &sum) && pymSubImage(&a, &b, &b));
        EXPECT_EQ(SamplesOf(sum), test.sum);
        EXPECT_EQ(SamplesOf(b), test.difference);
    }
    // Two ways to mismatch: different kinds of one length, and one kind with two samples against
    // one. Neither may allocate a result.
    TestImage shorts(ImageType_Int16, {1}), floats(ImageType_Float, {1}), longer(ImageType_Float, {1, 2}),
        result;
    EXPECT_FALSE(pymAddImage(&shorts, &floats, &result) || pymSubImage(&longer, &floats, &result));
    EXPECT_EQ(result.data, nullptr);
}

TEST(Image, ConvertsEvenInPlace) {
    // Floats lose their fraction toward zero and NaN becomes 0. Floats beyond the range of a short
    // stop at 32700, not 32767, whereas a short that is already 32767 passes unchanged.
    const struct {
        decltype(&pymConvertImageToChar) convert;
        ImageType from, to;
        Values in, out;
    } cases[] = {
        {pymConvertImageToShort,
         ImageType_Float,
         ImageType_Int16,
         {40000.7, -4e9, 12.9, -12.9, NAN},
         {32700, -32700, 12, -12, 0}},
        {pymConvertImageToShort, ImageType_Int16, ImageType_Int16, {32767}, {32767}},
        {pymConvertImageToChar, ImageType_Float, ImageType_UInt8, {300, -3, 254.9, NAN}, {255, 0, 254, 0}},
        {pymConvertImageToChar, ImageType_Int16, ImageType_UInt8, {-5, 256, 9}, {0, 255, 9}},
        {pymConvertImageToFloat, ImageType_UInt8, ImageType_Float, {0, 255}, {0, 255}}};
    for (const auto& test : cases) {
        TestImage image(test.from, test.in);
        test.convert(&image, &image);
        EXPECT_EQ(image.kind, test.to);
        EXPECT_EQ(SamplesOf(image), test.out);
    }
}

TEST(Image, ColoursStayInsideTheTable) {
    const float table[3][3] = {{0, 1, 2}, {10, 11, 12}, {20, 21, 22}};
    // Below the table takes row 0, 1.9 truncates to row 1, 1e20 takes the last row and NaN takes
    // row 0.
    const TestImage image(ImageType_Float, {-1, 1.9, 1e20, NAN});
    PymRGBImage colours;
    pymConvertImageToRGB(&image, table, 3, &colours);
    // A table of no rows must leave the colours of the call before as they were.
    pymConvertImageToRGB(&image, table, 0, &colours);
    EXPECT_THAT(std::vector(colours.data, colours.data + 3 * colours.width),
                ElementsAre(0, 1, 2, 10, 11, 12, 20, 21, 22, 0, 1, 2));
    ReleaseSamples(colours);
}

TEST(AutoWindow, SpansTheRangeAndLeavesOutAnOutlier) {
    pymInitialize();
    for (const ImageType kind : {ImageType_UInt8, ImageType_Int16, ImageType_Float}) {
        // One voxel of 250 stands among values from 10 to 59. The full range is 250 - 10 = 240
        // wide about 130, while the automatic window stays near the 50 ordinary values.
        const TestImage image(kind, 50, 10, 2,
                              [](int x, int y, int z) { return x + y + z == 0 ? 250 : 10 + x; });
        float width = 0, centre = 0, autoWidth = 0, autoCentre = 0;
        pymAutoGetWWWL(&image, &width, &centre, &autoWidth, &autoCentre);
        EXPECT_NEAR(width, 240, 0.01);
        EXPECT_NEAR(centre, 130, 0.01);
        EXPECT_NEAR(autoWidth, 54, 3);
        EXPECT_NEAR(autoCentre, 37, 3);
    }
}

TEST(Fft, MatchesTheDirectSumAndInverts) {
    // The lengths cover the trivial case, a prime, a power of two and products of small primes.
    for (const int n : {1, 7, 12, 64, 90}) {
        const auto signal = [](int j) { return std::complex<double>(j * j % 11, j % 3 - 1); };
        std::vector<float> real(n), imaginary(n);
        for (int j = 0; j < n; ++j) {
            real[j] = static_cast<float>(signal(j).real());
            imaginary[j] = static_cast<float>(signal(j).imag());
        }
        const auto at = [&](int k) { return std::complex<double>(real[k], imaginary[k]); };
        // A last argument of 1 gives the unscaled forward sum with a negative exponent. With 0 the
        // inverse includes the division by n, since the signal itself comes back.
        pymFFT(real.data(), imaginary.data(), n, 1);
        for (int k = 0; k < n; ++k) {
            std::complex<double> sum;
            for (int j = 0; j < n; ++j) sum += signal(j) * std::polar(1.0, -2 * std::numbers::pi * j * k / n);
            EXPECT_LT(std::abs(at(k) - sum), 1e-4) << n << ", " << k;
        }
        pymFFT(real.data(), imaginary.data(), n, 0);
        for (int j = 0; j < n; ++j) EXPECT_LT(std::abs(at(j) - signal(j)), 1e-5) << n << ", " << j;
    }
    // No length, as no samples, is nothing to transform.
    float value = 3;
    pymFFT(&value, &value, -1, 1);
    EXPECT_EQ(value, 3);
}

}  // namespace
