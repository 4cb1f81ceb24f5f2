// Measuring a sphere in a volume of 512 x 512 x 200, beside the same sphere in one of 96 x 96 x 96. "ratio"
// is the first over the second: near 1, since the cost goes with the sphere and not with the volume.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "mosslib/roi_statistic.h"
#include "timing.h"

namespace {

using namespace KELOLUMAREX;

struct Volume {
    Volume(int side, int depth) : voxels(std::size_t{1} * side * side * depth) {
        for (std::size_t i = 0; i < voxels.size(); ++i) voxels[i] = static_cast<int16_t>(i % 1000);
        image = {.data = voxels.data(), .width = side, .height = side, .depth = depth};
    }

    void Measure(double radius) const {
        const double centre[3] = {image.width / 2.0, image.height / 2.0, image.depth / 2.0};
        ROIInfo info;
        CROIStatistic().GetBallROIInfo(&image, radius, centre, PYM::ImageType_Int16, info);
        benchmark::DoNotOptimize(info);
    }

    std::vector<int16_t> voxels;
    Image3D image;
};

void MeasureSphere(benchmark::State& state) {
    const Volume large(512, 200), small(96, 96);
    const auto radius = static_cast<double>(state.range(0));
    Compare(
        state, [&](int) { large.Measure(radius); }, [&](int) { small.Measure(radius); });
}

BENCHMARK(MeasureSphere)->Arg(8)->Arg(16)->Arg(32)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
