/*
 * Runs a table of filters over small generated images and compares each output sample with a truth
 * worked out independently and slowly. A Case pairs a filter call with a function of a Place,
 * which reads the input around one sample, and says which kinds and depths the filter takes. The
 * single parameterized test runs each case on bytes, shorts and floats, as one slice and as five,
 * first into a separate image and then in place. ExpectTruth rounds and clamps the truth to the
 * image's kind before comparing, so truths are written as plain real numbers.
 */
#include <cfloat>
#include <numbers>
#include <numeric>

#include "filters/tests/filter_table.h"

namespace {

/// A sample of the input, from which a truth looks around.
struct Place {
    /// The border's samples stand in for those beyond it.
    double Near(int dx, int dy, int dz) const {
        return SampleAt(image, std::clamp(x + dx, 0, image.width - 1),
                        std::clamp(y + dy, 0, image.height - 1), std::clamp(z + dz, 0, image.depth - 1));
    }
    double Here() const { return Near(0, 0, 0); }
    // Each comparison yields 0 or 1, so the step is kept on the chosen axis and cancelled on the
    // other two.
    double Along(int axis, int by) const {
        return Near(by * (axis == 0), by * (axis == 1), by * (axis == 2));
    }
    // The central difference per sample, not per millimetre. At a border one neighbour is the
    // sample itself, which leaves half the one-sided difference; in a single slice the z slope is
    // 0.
    double Slope(int axis) const { return (Along(axis, 1) - Along(axis, -1)) / 2; }
    // Also per sample. In a single slice both z neighbours are the sample itself, so the z term
    // vanishes and the truths need no separate 2-D form.
    double Bend(int axis) const { return Along(axis, 1) - 2 * Here() + Along(axis, -1); }
    bool InVolume() const { return image.depth > 1; }

    /// Sorted.
    std::vector<double> Box(int rx, int ry, int rz) const {
        std::vector<double> samples;
        for (int dz = -rz; dz <= rz; ++dz)
            for (int dy = -ry; dy <= ry; ++dy)
                for (int dx = -rx; dx <= rx; ++dx) samples.push_back(Near(dx, dy, dz));
        // The cases rely on this order: front() is the erosion, back() the dilation, and the
        // middle element the median.
        std::ranges::sort(samples);
        return samples;
    }

    /// A ball of radius 2 is its box without the corners. Sorted.
    std::vector<double> Ball() const {
        // The 5 by 3 and 3 by 5 boxes overlap in the middle 3 by 3, so those nine samples occur
        // twice. That does not matter for the least and the greatest, which is what the cases
        // take, but it would skew a mean or a median.
        std::vector<double> samples = Box(2, 1, 0), upright = Box(1, 2, 0);
        samples.insert(samples.end(), upright.begin(), upright.end());
        std::ranges::sort(samples);
        return samples;
    }

    /// The sum over a box of the samples times a weight for each axis.
    double Convolved(int reach, const std::function<double(int axis, int offset)>& weight) const {
        // A single slice is convolved in its plane only, and the z weight is left out below. With
        // weights of 0.25, 0.5 and 0.25 the centre sample then counts for 0.25 in a slice and for
        // 0.125 in a volume.
        const int rz = InVolume() ? reach : 0;
        double sum = 0;
        for (int dz = -rz; dz <= rz; ++dz)
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    sum +=
                        Near(dx, dy, dz) * weight(0, dx) * weight(1, dy) * (InVolume() ? weight(2, dz) : 1);
        return sum;
    }

    // Held by reference, so a Place must not outlive its image.
    const PymImage& image;
    int x, y, z;
};

// All different, so that a filter that mixes up axes or ignores the spacing misses its truth.
constexpr float kSpacing[] = {0.5f, 1, 2};

// The inputs that a filter accepts; for the others the test expects false and an untouched output.
enum class Takes { All, Slices, Floats, FloatsAndShorts };

// Filled in by position in the table, so the order of the fields matters. The truth gives the
// value before it is converted to the image's kind.
struct Case {
    const char* name;
    Call call;
    std::function<double(const Place&)> truth;
    Takes takes = Takes::All;
    double (*input)(int, int, int) = Noise;
    /// For a filter that only approximates its truth; integers may be off by one more for each axis.
    double tolerance = 0;
};

// This text becomes the test's name through PrintToStringParamName, so names must be unique and
// made of letters, digits and underscores.
void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

bool IsTaken(const Case& test, PYM::ImageType kind, int depth) {
    switch (test.takes) {
    case Takes::Slices: return depth == 1;
    case Takes::Floats: return kind == kFloats;
    case Takes::FloatsAndShorts: return kind != kBytes;
    default: return true;
    }
}

// A triangle of sevens cut by the image's border, plus a lone seven at (10, 8). Erosion removes
// the lone one and dilation grows it, while the threes around them must otherwise survive.
double Mask(int x, int y, int) {
    return (x > 1 && y > 1 && x + y < 14) || (x == 10 && y == 8) ? 7 : 3;
}

/// A bright block: its blurred form is a product of three blurred steps.
double Block(int x, int y, int z) {
    // The limits 6, 5 and 3 are repeated as the edges in BlurredStep and must change together with
    // them.
    return x < 6 && y < 5 && z < 3 ? 200 : 0;
}

constexpr float kSigma = 2;

/// The `order`th derivative, per millimetre, of the blurred step along one axis; the sum over the samples.
double BlurredStep(const Place& at, int axis, int order) {
    // A single slice is not blurred along z: the factor is 1 for the plain value and 0 for a
    // derivative, which drops the z terms from the sums of derivatives.
    if (axis == 2 && !at.InVolume()) return order == 0;
    const int position[] = {at.x, at.y, at.z}, edge[] = {6, 5, 3};
    double sum = 0;
    // The step goes on past the border because border samples are repeated there. Stopping at -29
    // loses nothing that matters: even along x, with the finest spacing, that is 14.5 mm or 7.25
    // sigmas from the first sample.
    for (int i = edge[axis] - 1; i > -30; --i) {
        const double t = (position[axis] - i) * kSpacing[axis] / kSigma;
        // The distance t is in sigmas, so each derivative per millimetre brings a further division
        // by sigma. The entries are what multiplies the bell itself for orders 0, 1 and 2.
        const double factors[] = {1, -t / kSigma, (t * t - 1) / (kSigma * kSigma)};
        sum += factors[order] * std::exp(-t * t / 2);
    }
    // The spacing turns the sum over samples into an integral over millimetres, and the divisor
    // gives the bell an area of 1.
    return sum * kSpacing[axis] / (kSigma * std::sqrt(2 * std::numbers::pi));
}

double BlurredBlock(const Place& at, int orderX, int orderY, int orderZ) {
    return 200 * BlurredStep(at, 0, orderX) * BlurredStep(at, 1, orderY) * BlurredStep(at, 2, orderZ);
}

double DiscreteBell(double variance, int offset) {
    // The discrete counterpart of a Gaussian, whose weights over all offsets sum to 1. For a
    // variance of 0.25 they are about 0.791 at the centre, 0.098 beside it and 0.006 two samples
    // away. The Bessel function needs an order that is not negative, hence the absolute offset.
    return std::exp(-variance) * std::cyl_bessel_i(std::abs(offset), variance);
}

double Laplacian(const Place& at, bool perMillimetre) {
    double sum = 0;
    for (int axis = 0; axis < 3; ++axis)
        sum += at.Bend(axis) / (perMillimetre ? std::pow(kSpacing[axis], 2) : 1);
    return sum;
}

/// For an image that runs from 0 to 200. A Laplacian has the mean 0.
double Sharpened(const Place& at, bool perMillimetre) {
    // The extremes are taken over the whole image, since the Laplacian is scaled by its global
    // range.
    double least = 0, most = 0;
    for (int z = 0; z < at.image.depth; ++z)
        for (int y = 0; y < at.image.height; ++y)
            for (int x = 0; x < at.image.width; ++x) {
                const double value = Laplacian({at.image, x, y, z}, perMillimetre);
                least = std::min(least, value);
                most = std::max(most, value);
            }
    // The Laplacian is stretched to the image's own range of 200 before it is subtracted: where it
    // is 30 and spans 600 in all, the sample drops by 10. A flat image would give 0 / 0 here, so
    // its case uses Place::Here as the truth.
    return std::clamp(at.Here() - Laplacian(at, perMillimetre) * 200 / (most - least), 0., 200.);
}

using At = const Place&;

// Truths are written for real numbers and Stored does the rest: the window maps 100 to 127.5,
// which bytes and shorts hold as 127, and the binary filter's 40000 becomes 255 or 32767. Cases
// that use Block or Roof depend on its exact shape, so their input cannot be swapped for Noise.
const Case kCases[] = {
    {"Window", With(pymWWWL, 100.f, 100.f),
     [](At at) { return std::clamp((at.Here() - 50) * 255 / 100, 0., 255.); }},
    {"WindowInverted", With(pymWWWL, -100.f, 100.f),
     [](At at) { return std::clamp((150 - at.Here()) * 255 / 100, 0., 255.); }},
    {"WindowOfNoWidth", With(pymWWWL, 0.f, 48.f), [](At at) { return at.Here() > 48 ? 255 : 0; }},
    {"Rescale", With(pymRescaleIntensity, 10.f, 255.f), [](At at) { return at.Here() == 7 ? 10 : 255; },
     Takes::All, [](int x, int, int) { return x < 5 ? 7. : 240; }},
    {"ShiftScale", With(pymShiftScale, -100.f, 300.5f), [](At at) { return (at.Here() - 100) * 300.5; }},
    {"Sigmoid", With(pymSigmoid, 10.f, 200.f, 20.f, 90.f),
     [](At at) { return 10 + 190 / (1 + std::exp((90 - at.Here()) / 20)); }},
    {"Binary", With(pymBinary, PymBinaryThreshold{-40000, 48, 5, 40000}),
     [](At at) { return at.Here() <= 48 ? 5 : 40000; }},
    {"Below", With(pymBelow, 48.f, -9.f), [](At at) { return at.Here() < 48 ? -9 : at.Here(); }},
    {"Above", With(pymAbove, 47.9f, 1.f), [](At at) { return at.Here() > 47 ? 1 : at.Here(); }},
    {"Threshold", With(pymThreshold, std::array{48.f, 170.f}, 2.f),
     [](At at) { return at.Here() < 48 || at.Here() > 170 ? 2 : at.Here(); }},

    {"BinaryErode", With(pymBinaryErode, PymBinaryMorphology{PymElementShape_Box, 1.9f, 7}),
     [](At at) { return at.Here() == 7 && at.Box(1, 1, 0).front() != 7 ? -FLT_MAX : at.Here(); },
     Takes::Slices, Mask},
    {"BinaryDilate", With(pymBinaryDilate, PymBinaryMorphology{PymElementShape_Ball, 2, 7}),
     [](At at) { return at.Ball().back(); }, Takes::Slices, Mask},
    {"GrayErode", With(pymGrayErode, PymGrayMorphology{PymElementShape_Ball, 2, 0}),
     [](At at) { return at.Ball().front(); }, Takes::Slices},
    {"GrayDilate", With(pymGrayDilate, PymGrayMorphology{PymElementShape_Ball, 2, 1}),
     [](At at) { return at.Ball().back(); }, Takes::Slices},
    {"GrayErodeByAnchor", With(pymGrayErode, PymGrayMorphology{5, 1, 2}),
     [](At at) { return at.Box(1, 1, 0).front(); }, Takes::Slices},
    {"GrayDilateByVanHerk", With(pymGrayDilate, PymGrayMorphology{PymElementShape_Box, 2, 3}),
     [](At at) { return at.Box(2, 2, 0).back(); }, Takes::Slices},
    {"GrayErodeByOnePixel", With(pymGrayErode, PymGrayMorphology{PymElementShape_Box, 0.5f, 2}), &Place::Here,
     Takes::Slices},

    {"Mean", With(pymMean, PymRadius{2, 0, 1}),
     [](At at) {
         // Five samples along x times three along z. A single slice is counted three times over,
         // which leaves the mean unchanged.
         const auto box = at.Box(2, 0, 1);
         return std::reduce(box.begin(), box.end()) / 15;
     }},
    {"Median", With(pymMedian, PymRadius{0, 2, 1}), [](At at) { return at.Box(0, 2, 1)[7]; }},
    {"BinomialBlurAtLeastOnce", With(pymBinomialBlur, -3),
     [](At at) { return at.Convolved(1, [](int, int offset) { return offset == 0 ? 0.5 : 0.25; }); },
     Takes::All, Block},
    {"Gaussian", With(pymGaussian, kSigma), [](At at) { return BlurredBlock(at, 0, 0, 0); }, Takes::All,
     Block, 1},
    {"GaussianKeepsAFlatImage", With(pymGaussian, 1.3f), &Place::Here, Takes::All,
     [](int, int, int) { return 100.; }},
    {"Gaussian2InSamples", With(pymGaussian2, PymDiscreteGaussian{-0.5f, 1e-4f, 32.9f, false}),
     [](At at) { return at.Convolved(3, [](int, int offset) { return DiscreteBell(0.25, offset); }); },
     Takes::All, Noise, 0.05},
    {"Gaussian2InMillimetres", With(pymGaussian2, PymDiscreteGaussian{0.3f, 1e-4f, 32, true}),
     [](At at) {
         // The width of 0.3 mm is converted to samples before squaring, giving variances of 0.36,
         // 0.09 and 0.0225 along x, y and z.
         return at.Convolved(
             3, [](int axis, int offset) { return DiscreteBell(std::pow(0.3 / kSpacing[axis], 2), offset); });
     },
     Takes::All, Noise, 0.05},

    {"SharpenInSamples", With(pymLaplacian, false), [](At at) { return Sharpened(at, false); }, Takes::All,
     [](int x, int y, int z) { return std::min(Noise(x, y, z), 200.); }, 0.001},
    {"SharpenInMillimetres", With(pymLaplacian, true), [](At at) { return Sharpened(at, true); }, Takes::All,
     [](int x, int y, int z) { return std::min(Noise(x, y, z), 200.); }, 0.001},
    {"SharpenKeepsAFlatImage", With(pymLaplacian, true), &Place::Here, Takes::All,
     [](int, int, int) { return 9.; }},
    {"Magnitude", With(pymMagnitude),
     [](At at) { return std::hypot(at.Slope(0), at.Slope(1), at.Slope(2)); }},
    {"MagnitudeOfGaussian", With(pymMagnitudeWithGaussianSmooth, kSigma),
     [](At at) {
         return std::hypot(BlurredBlock(at, 1, 0, 0), BlurredBlock(at, 0, 1, 0), BlurredBlock(at, 0, 0, 1));
     },
     Takes::All, Block, 0.5},
    {"LaplacianOfGaussian", With(pymDerivativeLaplacianGaussian, kSigma),
     [](At at) { return BlurredBlock(at, 2, 0, 0) + BlurredBlock(at, 0, 2, 0) + BlurredBlock(at, 0, 0, 2); },
     Takes::All, Block, 0.5},
    {"GaussianDerivativePerSample", With(pymDerivativeGaussian, PymGaussianDerivative{kSigma, 1, 0}),
     [](At at) { return Block(0, at.y, at.z) * BlurredStep(at, 0, 1) * kSpacing[0]; }, Takes::All, Block,
     0.5},
    {"DerivativeAlongTheLastAxis", With(pymDerivative, PymDirectionalDerivative{1, 2, false}),
     [](At at) { return at.Slope(at.InVolume() ? 2 : 1); }, Takes::FloatsAndShorts},
    {"SecondDerivativeInMillimetres", With(pymDerivative, PymDirectionalDerivative{2, 0, true}),
     [](At at) { return at.Bend(0) * 4; }, Takes::FloatsAndShorts},
    {"LaplacianInSamples", With(pymDerivativeLaplacian, false), [](At at) { return Laplacian(at, false); },
     Takes::Floats},
    {"LaplacianInMillimetres", With(pymDerivativeLaplacian, true), [](At at) { return Laplacian(at, true); },
     Takes::Floats},
    {"Canny", With(pymCanny, PymCannyEdge{1, 5, -0.7f}), [](At at) { return at.x == 5; }, Takes::Floats,
     [](int x, int, int) { return x < 5    ? 0.
                                  : x == 5 ? 110
                                           : 200; }},

    // Where the conductance is far above every gradient, a step of diffusion is one of the heat equation.
    {"GradientDiffusion", With(pymGradientAnisotropicDiffusion, PymDiffusion{1, 0.03125f, 1e4f}),
     [](At at) {
         // A time step of 0.03125 is the division by 32. Each bend is divided by its spacing once,
         // not squared, so x, y and z weigh 2, 1 and 0.5.
         return at.Here() +
                (at.Bend(0) / kSpacing[0] + at.Bend(1) / kSpacing[1] + at.Bend(2) / kSpacing[2]) / 32;
     },
     Takes::All, Noise, 0.01},
    {"GradientDiffusionStopsAtEdges",
     With(pymGradientAnisotropicDiffusion, PymDiffusion{5, 0.03f, 1e4f, 1e-4f, true}), &Place::Here,
     Takes::All, Block},
    // The slopes of 40 a millimetre stay; the ridge wears down, and the gutters at the borders fill.
    {"CurvatureDiffusion", With(pymCurvatureAnisotropicDiffusion, PymDiffusion{1, 0.03125f, 1e4f}),
     [](At at) {
         // The ridge at x = 5 falls by 2 * 56.57 / 32, from 200 to about 196.46. Columns 0 and 11,
         // the only multiples of 11 in a width of 12, rise by 40 / 32 = 1.25.
         return at.Here() + (at.x == 5 ? -2 * std::hypot(40, 40) : at.x % 11 == 0 ? 40 : 0) / 32;
     },
     Takes::All, Roof, 0.01},
};

void ExpectTruth(const Case& test, const PymImage& in, const PymImage& out) {
    // An approximate result may land on the other side of a whole number than its truth, so
    // integer kinds get 2 more in a slice and 3 in a volume. Cases without a tolerance must match
    // to 1e-4 in all kinds.
    const double truncations = in.kind != kFloats && test.tolerance > 0 ? 2 + (in.depth > 1) : 0;
    for (int z = 0; z < in.depth; ++z)
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x)
                ASSERT_NEAR(SampleAt(out, x, y, z), Stored(in.kind, test.truth({in, x, y, z})),
                            1e-4 + test.tolerance + truncations)
                    << "at " << x << ", " << y << ", " << z;
}

class Filters : public testing::TestWithParam<Case> {};

TEST_P(Filters, AgreeWithTheirTruthForEveryKindAndDimension) {
    const Case& test = GetParam();
    for (const auto kind : {kBytes, kShorts, kFloats}) {
        for (const int depth : {1, 5}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", depth " << depth);
            // The output starts as two shorts, so an accepted call has to replace both its size
            // and its kind, and a refused one can be seen to leave it alone.
            TestImage in(kind, 12, 10, depth, test.input), out(kShorts, {1, 2});
            std::ranges::copy(kSpacing, in.spacing);
            const auto before = SamplesOf(in);

            ASSERT_EQ(test.call(&in, &out), IsTaken(test, kind, depth));
            ASSERT_EQ(SamplesOf(in), before);
            if (!IsTaken(test, kind, depth)) {
                EXPECT_THAT(SamplesOf(out), testing::ElementsAre(1, 2));
                continue;
            }
            // Checked first because ExpectTruth reads the output at the input's positions.
            ASSERT_TRUE(PYM::SameSize(in, out) && out.kind == kind);
            ExpectTruth(test, in, out);
            // Comes last, as it overwrites the input that the truths are read from.
            ASSERT_TRUE(test.call(&in, &in));
            EXPECT_EQ(SamplesOf(in), SamplesOf(out)) << "in place";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Filters, testing::ValuesIn(kCases), testing::PrintToStringParamName());

}  // namespace
