/// A filter of the toolkit beside its ITK filter, called directly on the same 16-bit volume.
#include <itkMedianImageFilter.h>
#include <itkRecursiveGaussianImageFilter.h>

#include <random>

#include "pymdll/filters.h"
#include "timing.h"

namespace {

using Volume = itk::Image<int16_t, 3>;

// 256 cubed is 16,777,216 samples, or 32 MiB at 16 bits.
constexpr int kSide = 256;
constexpr float kSigma = 2;

Volume::Pointer NoisyVolume() {
    auto volume = Volume::New();
    volume->SetRegions(Volume::SizeType::Filled(kSide));
    volume->Allocate();
    // The generator keeps its default seed, so each run filters the same noise. Values stay within
    // 0 to 1999, which fits int16_t.
    std::minstd_rand random;
    std::generate_n(volume->GetBufferPointer(), kSide * kSide * kSide, [&] { return random() % 2000; });
    return volume;
}

/// Each side allocates and frees its result.
void CompareOnVolume(benchmark::State& state, auto wrapper, auto direct) {
    const auto volume = NoisyVolume();
    // This borrows the ITK image's buffer without copying it, so `volume` must outlive both calls.
    const PymImage in{.data = volume->GetBufferPointer(),
                      .width = kSide,
                      .height = kSide,
                      .depth = kSide,
                      .kind = PYM::ImageType_Int16};
    const auto kit = [&](int) {
        PymImage out;
        wrapper(&in, &out);
        // Freeing belongs to the measured work, as the ITK filters also drop their output when
        // `direct` returns.
        ReleaseSamples(out);
    };
    Compare(state, kit, [&](int) { direct(volume); });
}

void Gaussian(benchmark::State& state) {
    const auto direct = [](const Volume* input) {
        // A Gaussian separates into one pass along each axis. An ITK image does not keep the
        // filter that makes it alive, so the array holds all three until the update is done.
        itk::RecursiveGaussianImageFilter<Volume>::Pointer passes[3];
        for (int axis = 0; axis < 3; ++axis) {
            passes[axis] = itk::RecursiveGaussianImageFilter<Volume>::New();
            passes[axis]->SetDirection(axis);
            passes[axis]->SetSigma(kSigma);
            passes[axis]->SetInput(axis == 0 ? input : passes[axis - 1]->GetOutput());
        }
        // Updating the last pass pulls the two before it through the pipeline.
        passes[2]->Update();
    };
    CompareOnVolume(
        state, [](const PymImage* in, PymImage* out) { pymGaussian(in, out, kSigma); }, direct);
}

void MedianOf27(benchmark::State& state) {
    const auto direct = [](const Volume* input) {
        const auto median = itk::MedianImageFilter<Volume, Volume>::New();
        // A radius of 1 spans 3 x 3 x 3 = 27 voxels, the same as the `PymRadius` below.
        median->SetRadius(1);
        median->SetInput(input);
        median->Update();
    };
    const PymRadius radius{1, 1, 1};
    CompareOnVolume(
        state, [&](const PymImage* in, PymImage* out) { pymMedian(in, out, &radius); }, direct);
}

BENCHMARK(Gaussian)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(MedianOf27)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
