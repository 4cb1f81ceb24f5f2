// Reslicing by the toolkit beside vtkImageReslice (linear, one thread). Compare the times per output sample.
#include <benchmark/benchmark.h>
#include <vtkImageReslice.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>

#include <numbers>

#include "core/reformat_context.h"
#include "core/vtk_image.h"
#include "pymdll/image.h"

namespace {

using KELOLUMAREX::Vec3;

// Times three resamplings of one synthetic volume: a plane by vtkImageReslice, the same plane by
// pymReslice, and a curved path by pymCpr. The voxels are built once and shared, and one function
// turns the argument into the geometry for both reslicers, so their results can be set side by
// side. Setup stays ahead of the timing loops, and the time is then divided by the number of
// output pixels.
constexpr int kPlaneSize = 512;
constexpr float kPlaneSpacing = 0.5f;
constexpr Vec3 kCentre = {179, 179, 150};

// The image only points into the static vector, so both must live as long as the program. Values
// run from -1000 to 1002 and repeat after 2003 voxels, out of step with the rows of 512.
const PymImage& Volume() {
    static std::vector<int16_t> voxels = [] {
        std::vector<int16_t> values(512 * 512 * 300);
        for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int16_t>(i * 7 % 2003 - 1000);
        return values;
    }();
    static const PymImage volume{.data = voxels.data(),
                                 .width = 512,
                                 .height = 512,
                                 .depth = 300,
                                 .spacing = {0.7f, 0.7f, 1},
                                 .kind = PYM::ImageType_Int16};
    return volume;
}

/// A plane wholly inside the volume, tilted from the axial one by the benchmark's argument in degrees.
PymResliceInfo Plane(const benchmark::State& state) {
    const auto tilted = [&](Vec3 axis) {
        // The turning axis has length 1 (0.64 + 0.36), so x and y stay perpendicular unit vectors.
        // At 35 degrees a corner is at most 128 * 1.4 = 179.2 from that axis and moves about 103
        // in z, which keeps it within the 300 slices.
        return Rotated(axis, {0.8, 0.6, 0}, KELOLUMAREX::Radians(static_cast<double>(state.range(0))));
    };
    const Vec3 x = tilted({1, 0, 0}), y = tilted({0, 1, 0});
    PymResliceInfo info{
        .image = {.width = kPlaneSize, .height = kPlaneSize, .spacing = {kPlaneSpacing, kPlaneSpacing, 1}}};
    // The origin is the first pixel, half a side (512 * 0.5 / 2 = 128) back from the centre along
    // x and y: (51, 51, 150.3) at 0 degrees.
    PYM::WriteFrame(x, y, Cross(x, y), kCentre + Vec3{0, 0, 0.3} - (x + y) * (kPlaneSize * kPlaneSpacing / 2),
                    info.matrix);
    return info;
}

void ReportPerSample(benchmark::State& state, int samples) {
    using benchmark::Counter;
    // The inverted rate gives seconds per sample: 262144 samples in 2.62 ms come out as about 10
    // ns.
    state.counters["per sample"] = Counter(samples, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void VtkReslice(benchmark::State& state) {
    const vtkNew<vtkMatrix4x4> axes;
    axes->DeepCopy(Plane(state).matrix);
    const vtkNew<vtkImageReslice> reslice;
    reslice->SetInputData(PYM::BorrowAsVtkImage(Volume()));
    reslice->SetResliceAxes(axes);
    reslice->SetInterpolationModeToLinear();
    reslice->SetOutputOrigin(0, 0, 0);
    reslice->SetOutputSpacing(kPlaneSpacing, kPlaneSpacing, 1);
    reslice->SetOutputExtent(0, kPlaneSize - 1, 0, kPlaneSize - 1, 0, 0);
    reslice->SetEnableSMP(false);
    reslice->SetNumberOfThreads(1);
    for (auto _ : state) {
        // VTK runs a filter again only if it has changed, so without this the later iterations
        // would time an idle Update.
        reslice->Modified();
        reslice->Update();
    }
    ReportPerSample(state, kPlaneSize * kPlaneSize);
}

void ToolkitReslice(benchmark::State& state) {
    const PymImage& volume = Volume();
    PymResliceInfo info = Plane(state);
    for (auto _ : state) pymReslice(&volume, &info);
    ReleaseSamples(info.image);
    ReportPerSample(state, kPlaneSize * kPlaneSize);
}

/// An arch in the axial plane; the argument is the kind. Every pixel lies inside the volume.
void ToolkitCpr(benchmark::State& state) {
    const PymImage& volume = Volume();
    const double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    PymPath path{.count = 9};
    for (int i = 0; i < path.count; ++i) {
        const Vec3 point = kCentre + Rotated(Vec3{-114, 0, 0}, {0, 0, 1}, i * std::numbers::pi / 8);
        path.points.push_back(
            {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)});
    }
    // Declared outside the loop because the size of the result is read after it.
    PymImage image;
    for (auto _ : state) {
        std::vector<PymPoint2F> markers;
        PymPath prepared;
        float frame[16];
        pymCpr(orientation, path, 0.3f, &volume, 0.6, kPlaneSize, static_cast<int>(state.range(0)), 0, 0,
               &image, &markers, &prepared, frame);
        ReleaseSamples(image);
    }
    ReportPerSample(state, image.width * image.height);
}

BENCHMARK(VtkReslice)->Arg(0)->Arg(35)->Unit(benchmark::kMillisecond);
BENCHMARK(ToolkitReslice)->Arg(0)->Arg(35)->Unit(benchmark::kMillisecond);
BENCHMARK(ToolkitCpr)->Arg(PymCprKind_Stretched)->Arg(PymCprKind_Straight)->Unit(benchmark::kMillisecond);

}  // namespace
