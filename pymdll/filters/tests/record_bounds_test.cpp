// Records whose kind or size a filter does not work on: each is refused, with the result as it was, and
// nothing is read outside the caller's memory.
#include "core/tests/guarded_memory.h"
#include "filters/tests/filter_table.h"

namespace {

/// A result record of the toolkit's that remembers what it held.
struct Result : TestImage {
    // The snapshot comes last, so it includes the changes to matrix and spacing. It copies the
    // record alone and shares the pointer to the samples.
    Result() : TestImage(kBytes, {1, 2}) {
        matrix[3] = 42;
        spacing[1] = 0.5f;
        before = *this;
    }

    // The pointer is compared first: if a filter put other samples in, the check ends there. If it
    // still matches, the samples themselves are read, so writing through the old pointer shows as
    // well.
    bool Unchanged() const {
        return data == before.data && PYM::SameSize(*this, before) && kind == before.kind &&
               std::ranges::equal(spacing, before.spacing) && std::ranges::equal(matrix, before.matrix) &&
               SamplesOf(*this) == std::vector<double>{1, 2};
    }

    PymImage before;
};

// An image of a kind outside these three has to be refused, whatever its size.
bool IsNamed(int kind) {
    return kind == kBytes || kind == kShorts || kind == kFloats;
}

TEST(RecordBounds, WindowAndFrequencyFiltersReadOnlyNamedKinds) {
    // Every sample holds 40. Width 400 and level 40 map it to (40 - (40 - 200)) * 255 / 400 = 127.5, which
    // integers truncate. Halving a flat image with a sinc kernel whose weights sum to 1, and a low pass,
    // which keeps the mean, give it back.
    constexpr double kValue = 40;
    const auto windowed = [](int kind) { return kind == kFloats ? 127.5 : 127; };
    const auto same = [](int) { return kValue; };
    // Whole division: five columns become two, which are too few, and six become three, which
    // pass.
    const auto halved = [](Shape shape) { return Shape{shape.width / 2, shape.height / 2, shape.depth}; };
    const auto kept = [](Shape shape) { return shape; };
    // Each row says what its filter makes of a flat image: a value that depends on the kind, and a
    // size that depends on the input's.
    const struct {
        std::string name;
        Call call;
        std::function<double(int kind)> truth;
        std::function<Shape(Shape)> size;
        bool frequency = true;  ///< Fails, as for a result of fewer than three columns or rows.
    } filters[] = {
        {"Window", With(pymWWWL, 400.f, 40.f), windowed, kept, false},
        {"Hamming", With(pymHamming, 3.), same, halved},
        {"Hann", With(pymHann, 3.), same, halved},
        {"Butterworth", With(pymButterworthLowPass, 2, 0.1), same, kept},
    };

    // Runs through each combination of filter, shape and kind with a fresh input and result, so no
    // case sees what another left.
    for (const auto& [name, call, truth, size, frequency] : filters)
        for (const Shape shape : kShapes)
            for (const int kind : kKinds) {
                SCOPED_TRACE(name + ", " + Describe(kind, shape));
                const GuardedImage in(kind, shape, kValue);
                Result out;
                const Shape wanted = size(shape);
                const bool named = IsNamed(kind);
                // The limit is on the result and not on the input, so the halving filters need six
                // columns and rows where the low pass needs three.
                const bool fails = frequency && std::min(wanted.width, wanted.height) < 3;
                const bool takes = named && shape.HasSamples() && !fails;

                EXPECT_EQ(call(&in.record, &out), takes);
                EXPECT_TRUE(in.Unchanged());
                if (takes) {
                    EXPECT_EQ(std::tuple(out.width, out.height, out.depth, out.kind),
                              std::tuple(wanted.width, wanted.height, wanted.depth, kind));
                    EXPECT_THAT(SamplesOf(out), testing::Each(testing::DoubleNear(truth(kind), 1e-4)));
                    // A success replaces size, kind and samples, while the matrix stays the
                    // result's own.
                    EXPECT_EQ(out.matrix[3], 42);
                } else if (named && frequency) {
                    // As the header says of a failure: the result keeps no samples.
                    EXPECT_EQ(out.data, nullptr);
                    // This covers a named kind in a shape without samples as well as one too
                    // small; the size fields stay although the samples are gone.
                    EXPECT_TRUE(PYM::SameSize(out, out.before));
                } else {
                    // The window filter at any refusal, and the frequency filters at an unnamed
                    // kind, leave even the samples alone.
                    EXPECT_TRUE(out.Unchanged());
                }
            }
}

TEST(RecordBounds, OtherFiltersRefuseAnUnnamedKindOrAnImageWithoutSamples) {
    // The filters that ITK computes, each with parameters that it takes.
    const Call filters[] = {
        With(pymRescaleIntensity, 0.f, 100.f),
        With(pymShiftScale, 1.f, 2.f),
        With(pymSigmoid, 0.f, 100.f, 10.f, 50.f),
        With(pymBinary, PymBinaryThreshold{0, 50, 1, 0}),
        With(pymBelow, 10.f, 0.f),
        With(pymAbove, 10.f, 0.f),
        With(pymThreshold, std::array{10.f, 50.f}, 0.f),
        With(pymBinaryErode, PymBinaryMorphology{PymElementShape_Box, 1, 40}),
        With(pymBinaryDilate, PymBinaryMorphology{PymElementShape_Box, 1, 40}),
        With(pymGrayErode, PymGrayMorphology{PymElementShape_Box, 1}),
        With(pymGrayDilate, PymGrayMorphology{PymElementShape_Box, 1}),
        With(pymMean, PymRadius{1, 1, 1}),
        With(pymMedian, PymRadius{1, 1, 1}),
        With(pymGaussian, 1.f),
        With(pymGaussian2, PymDiscreteGaussian{1, 0.01f, 32}),
        With(pymBinomialBlur, 1),
        With(pymCurvatureAnisotropicDiffusion, PymDiffusion{1, 0.05f, 1}),
        With(pymGradientAnisotropicDiffusion, PymDiffusion{1, 0.05f, 1}),
        With(pymLaplacian, true),
        With(pymMagnitude),
        With(pymMagnitudeWithGaussianSmooth, 1.f),
        With(pymCanny, PymCannyEdge{1, 2, 1}),
        With(pymDerivativeGaussian, PymGaussianDerivative{1, 1, 0}),
        With(pymDerivative, PymDirectionalDerivative{1, 0}),
        With(pymDerivativeLaplacian, true),
        With(pymDerivativeLaplacianGaussian, 1.f),
    };
    for (const Shape shape : kShapes)
        for (const int kind : kKinds) {
            // A record that could be filtered is skipped; with the parameters valid, whatever
            // remains has to be refused because of its kind or shape.
            if (shape.HasSamples() && IsNamed(kind)) continue;
            SCOPED_TRACE(Describe(kind, shape));
            const GuardedImage in(kind, shape, 40);
            // One input serves all the filters, since each has to leave it as it was, but each
            // gets a new result. The index tells which one failed, as the table has no names.
            for (size_t i = 0; i < std::size(filters); ++i) {
                Result out;
                EXPECT_FALSE(filters[i](&in.record, &out)) << "filter " << i;
                EXPECT_TRUE(in.Unchanged() && out.Unchanged()) << "filter " << i;
            }
        }

    for (const Shape shape : kShapes) {
        if (shape.HasSamples()) continue;
        SCOPED_TRACE("colour, " + Describe(shape));
        // Colour images hold three floats a pixel and have no kind field, so only the shape can be
        // wrong here.
        const GuardedArray<float> colours(std::vector<float>(3 * shape.Count(), 40));
        const PymImageRGB in{colours.data(), shape.width, shape.height, shape.depth};
        // A refusal has to come before the filter releases or replaces these samples: they lie in
        // a local array that it does not own.
        float kept[3] = {1, 2, 3};
        PymImageRGB out{kept, 1, 1, 1};
        const PymDiffusion diffusion{1, 0.05f, 1};
        for (const auto diffuse :
             {pymVectorCurvatureAnisotropicDiffusion, pymVectorGradientAnisotropicDiffusion})
            EXPECT_FALSE(diffuse(&in, &out, &diffusion));
        EXPECT_TRUE(colours.Unchanged() && out.data == kept);
        EXPECT_EQ(std::tuple(out.width, out.height, out.depth), std::tuple(1, 1, 1));
        EXPECT_THAT(kept, testing::ElementsAre(1, 2, 3));
    }
}

}  // namespace
