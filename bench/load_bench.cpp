// Loading a 512 x 512 x 300 16-bit CT folder, beside ITK's series reader with GDCM (scan and read). Each load
// runs in a fresh process, so it pays for its dictionary and its page faults as a host's first load does.
// "ratio" is of the two best times; "kit_peak" and "itk_peak" are the growth of the process, in volumes.
#include <benchmark/benchmark.h>
#include <itkGDCMImageIO.h>
#include <itkGDCMSeriesFileNames.h>
#include <itkImageSeriesReader.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "keelbase/number_text.h"
#include "mosslib/image_convertor.h"
#include "support/phantom.h"

namespace {

using namespace KELOLUMAREX;

constexpr int kSide = 512;
constexpr int kSlices = 300;
constexpr double kVolumeKiB = kSide * kSide * kSlices * 2.0 / 1024;

/// Each loader answers the last slice's first sample.
int LoadWithKit(const std::string& folder) {
    CImageConvertor convertor;
    convertor.ReadDCMFolder(folder.c_str());
    OwnedSeries record;
    convertor.GetSeriesAt(0, &record);
    return *static_cast<int16_t*>(record.images[record.count - 1].pixel);
}

int LoadWithItk(const std::string& folder) {
    const auto names = itk::GDCMSeriesFileNames::New();
    names->SetDirectory(folder);
    const auto reader = itk::ImageSeriesReader<itk::Image<int16_t, 3>>::New();
    reader->SetImageIO(itk::GDCMImageIO::New());
    reader->SetFileNames(names->GetFileNames(names->GetSeriesUIDs().front()));
    reader->Update();
    return reader->GetOutput()->GetPixel({0, 0, kSlices - 1});
}

double StatusKiB(std::string_view field) {
    const std::string status = support::ReadFile("/proc/self/status");
    return ToDouble(status.substr(status.find(field) + field.size()));
}

struct Cost {
    double milliseconds = INFINITY;
    double volumes = 0;
};

Cost MeasureInChild(int (*load)(const std::string&), const std::string& folder) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    Cost cost;
    const pid_t child = fork();
    if (child == 0) {
        const double idle = StatusKiB("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        const bool isRight = load(folder) == kSlices - 1;
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        cost = {time.count(), (StatusKiB("VmHWM:") - idle) / kVolumeKiB};
        _exit(isRight && write(ends[1], &cost, sizeof cost) > 0 ? 0 : 1);
    }
    close(ends[1]);
    const bool hasAnswer = read(ends[0], &cost, sizeof cost) == sizeof cost;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!hasAnswer) throw std::runtime_error("the load failed");
    return cost;
}

void LoadCtFolder(benchmark::State& state) {
    support::Phantom ct = support::CtPhantom();
    ct.columns = ct.rows = kSide;
    ct.slices = kSlices;
    ct.value = [](const support::Voxel& v) { return v.i + v.j + v.k; };
    const support::TempFolder folder;
    ct.Write(folder.Path());

    Cost kit, itk;
    const auto keep = [](Cost& best, Cost cost) {
        best = {std::min(best.milliseconds, cost.milliseconds), std::max(best.volumes, cost.volumes)};
    };
    for (auto _ : state) {
        keep(kit, MeasureInChild(LoadWithKit, folder.Path()));
        keep(itk, MeasureInChild(LoadWithItk, folder.Path()));
    }
    state.counters = {{"kit_ms", kit.milliseconds},
                      {"itk_ms", itk.milliseconds},
                      {"ratio", kit.milliseconds / itk.milliseconds},
                      {"kit_peak", kit.volumes},
                      {"itk_peak", itk.volumes}};
}

BENCHMARK(LoadCtFolder)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
