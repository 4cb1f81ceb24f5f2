// Removing the couch from a CT through the flat interface, beside ITK's 26-connected labelling of the same
// volume's tissue (the voxels above -500 HU, a mask made beforehand). The CT is a body of 512 x 512 x 300
// without a couch, so nothing changes; set COUCH_BENCH_FOLDER to a CT folder to time one with a couch as
// well, whose samples are put back between the runs. Each run checks that the samples come out the same.
// "peak" is how much the process grows during the first removal, in volumes.
#include <itkConnectedComponentImageFilter.h>

#include <cstdlib>
#include <numeric>

#include "keelbase/number_text.h"
#include "lumarex/lumarex.h"
#include "mosslib/image_convertor.h"
#include "support/phantom.h"
#include "timing.h"
#include "windowing/application.h"

namespace {

using Mask = itk::Image<uint8_t, 3>;
using Labels = itk::Image<uint32_t, 3>;

/// A chest: soft tissue and a spine around two lungs with vessels running through them, in air.
OwnedSeries Body() {
    support::Phantom ct = support::CtPhantom();
    ct.columns = ct.rows = 512;
    ct.slices = 300;
    ct.spacing = {0.8, 0.8, 2};
    ct.CenterOn({});
    ct.value = [](const support::Voxel& v) {
        const double x = v.patient.x, y = v.patient.y;
        const auto inside = [&](double cx, double cy, double rx, double ry) {
            return std::hypot((x - cx) / rx, (y - cy) / ry) < 1;
        };
        if (!inside(0, 0, 170, 110)) return -1000.0;
        if (inside(0, 75, 15, 15)) return 700.0;
        for (const double side : {-70, 70})
            if (inside(side, -5, 50, 65)) return v.i % 12 < 2 && v.j % 12 < 2 ? 40.0 : -800.0;
        return 40.0;
    };
    return ct.Load();
}

double StatusKiB(std::string_view field) {
    const std::string status = support::ReadFile("/proc/self/status");
    return KELOLUMAREX::ToDouble(status.substr(status.find(field) + field.size()));
}

OwnedSeries Folder(const char* folder) {
    KELOLUMAREX::CImageConvertor convertor;
    convertor.ReadDCMFolder(folder);
    OwnedSeries record;
    convertor.GetSeriesAt(0, &record);
    return record;
}

void RemoveCouch(benchmark::State& state, OwnedSeries series) {
    if (series.count <= 0) return state.SkipWithError("no series");
    const size_t count = size_t(series.images->header.columns) * series.images->header.rows * series.count;
    auto* samples = static_cast<int16_t*>(series.pixel);
    const std::vector<int16_t> original(samples, samples + count);

    KV_Initialize();
    const HWND host = windowing::CreateHostWindow({256, 256});
    const int view = KV_CreateView(host, 0, 0, 256, 256);
    KV_SetSeries(view, &series);
    support::WriteFile("/proc/self/clear_refs", "5");  // Starts the peak afresh.
    const double idle = StatusKiB("VmRSS:");
    KV_EliminateBedplate(view);
    state.counters["peak"] = (StatusKiB("VmHWM:") - idle) * 1024 / (count * sizeof(int16_t));
    const std::vector<int16_t> removed(samples, samples + count);

    const auto mask = Mask::New();
    mask->SetRegions(Mask::SizeType{
        {size_t(series.images->header.columns), size_t(series.images->header.rows), size_t(series.count)}});
    mask->Allocate();
    std::transform(original.begin(), original.end(), mask->GetBufferPointer(),
                   [](int16_t sample) { return sample > -500; });
    const auto labelling = itk::ConnectedComponentImageFilter<Mask, Labels>::New();
    labelling->SetInput(mask);
    labelling->FullyConnectedOn();

    bool same = true;
    Compare(
        state,
        [&](int) {
            KV_EliminateBedplate(view);
            same = same && std::equal(removed.begin(), removed.end(), samples);
        },
        [&](int) {
            labelling->Modified();
            labelling->Update();
        },
        [&] { std::copy(original.begin(), original.end(), samples); });
    state.counters["changed"] = double(std::inner_product(original.begin(), original.end(), removed.begin(),
                                                          size_t(0), std::plus<>(), std::not_equal_to<>()));
    state.counters["pieces"] = double(labelling->GetObjectCount());
    KV_SetSeries(view, nullptr);
    windowing::DestroyHostWindow(host);
    if (!same) state.SkipWithError("the samples came out otherwise");
}

void BodyWithoutCouch(benchmark::State& state) {
    RemoveCouch(state, Body());
}

void CtFolder(benchmark::State& state) {
    const char* folder = std::getenv("COUCH_BENCH_FOLDER");
    if (!folder) return state.SkipWithError("COUCH_BENCH_FOLDER is not set");
    RemoveCouch(state, Folder(folder));
}

BENCHMARK(BodyWithoutCouch)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(CtFolder)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
