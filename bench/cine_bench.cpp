// A 512 x 512 x 300 CT turning in cine, on the real clock, beside a full-quality frame of the same view.
// "ratio" is the median step over the median full frame. The arguments are the view's side and the
// KVE_VRMode.
#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>

#include "lumarex/lumarex.h"
#include "support/demo_phantom.h"
#include "timing.h"
#include "windowing/application.h"
#include "windowing/testing.h"

namespace {

MED_STRUCT_SERIES* Series() {
    static OwnedSeries series = [] {
        support::Phantom ct = support::DemoCt();
        ct.columns = ct.rows = 512;
        ct.slices = 300;
        ct.spacing = {0.75, 0.75, 4.0 / 3};
        ct.CenterOn({});
        return ct.Load();
    }();
    return &series;
}

/// Pumps events until one pass turns the camera, and answers how long that pass took.
double NextStep(int view) {
    KVS_Status_CameraProperty before{}, after{};
    KV_GetCamera(view, &before);
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        const double time = Milliseconds(windowing::ProcessEvents);
        KV_GetCamera(view, &after);
        if (std::memcmp(&before, &after, sizeof before) != 0) return time;
    }
}

/// A capture is drawn at full quality.
void Capture(int view) {
    KVS_CaptureView capture;
    KV_CaptureView(view, KVECaptureWholeView, &capture);
    delete[] capture.pixel;
}

/// Whether the window, left alone for a moment, shows what a full-quality frame does.
bool ComesToFullQuality(int view, windowing::Window& window) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    windowing::ProcessEvents();
    const std::vector<uint32_t> settled = windowing::testing::Screenshot(window);
    Capture(view);
    KV_Render(view);
    return windowing::testing::Screenshot(window) == settled;
}

void VolumeCine(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    KV_Initialize();
    const HWND host = windowing::CreateHostWindow({side, side});
    const int view = KV_CreateSingleVRView(host);
    KV_MoveView(view, 0, 0, side, side);
    KV_ShowView(view);
    KV_SetSeries(view, Series());
    KV_SetVRMode(view, static_cast<KVE_VRMode>(state.range(1)));
    KV_SetWWWL(view, 600, 420);
    Capture(view);

    KV_SetCineParam(view, KVECineVRAboutVertical, {.vr = {0, 360, 6}});
    KV_CineEnableCyclePlay(view, true);
    KV_CineStart(view);
    std::vector<double> steps, fullFrames;
    for (auto _ : state) {
        steps.push_back(NextStep(view));
        // A new picture. The turn draws it in full where no draft is needed, and otherwise the capture does.
        const double turn = Milliseconds([&] { KV_Rotate(view, steps.size() % 2 ? 1 : -1); });
        fullFrames.push_back(std::max(turn, Milliseconds([&] { Capture(view); })));
    }
    KV_CineStop(view);

    state.counters["step_ms"] = Median(steps);
    state.counters["full_ms"] = Median(fullFrames);
    state.counters["ratio"] = Median(steps) / Median(fullFrames);
    state.counters["full_after_stop"] =
        ComesToFullQuality(view, *windowing::testing::ChildrenOf(host).front());
    windowing::DestroyHostWindow(host);
}

BENCHMARK(VolumeCine)
    ->ArgsProduct({{512, 1024}, {KVEVRComposite, KVEVRMaximumIntensity}})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

}  // namespace
