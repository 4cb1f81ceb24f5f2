// Paging a CT with a PET fused on it, beside paging the CT alone, both through the flat interface. The PET
// covers the whole picture, and its slices lie between the CT's. "ratio" is of the two medians.
#include <benchmark/benchmark.h>

#include "keelbase/series_memory.h"
#include "lumarex/lumarex.h"
#include "support/phantom.h"
#include "timing.h"
#include "windowing/application.h"
#include "windowing/testing.h"

namespace {

constexpr int kSlices = 32;
constexpr int kFrameIntervalMs = 34;

OwnedSeries Load(support::Phantom phantom, int side, support::Vec3 spacing) {
    phantom.columns = phantom.rows = side;
    phantom.slices = kSlices;
    phantom.spacing = spacing;
    phantom.CenterOn({});
    phantom.value = [](const support::Voxel& v) { return v.i + v.j + 10 * v.k; };
    return phantom.Load();
}

void FusedPaging(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    KV_Initialize();
    OwnedSeries ct = Load(support::CtPhantom(), 512, {1, 1, 2});
    OwnedSeries pet = Load(support::PetPhantom(), 168, {4, 4, 3.3});
    const HWND host = windowing::CreateHostWindow({2 * side, side});
    const int fused = KV_CreateView(host, 0, 0, side, side), plain = KV_CreateView(host, side, 0, side, side);
    for (const int view : {fused, plain}) KV_SetSeries(view, &ct);
    KV_SetFusionSeries(fused, &pet);

    windowing::testing::FakeClock clock;
    Compare(
        state, [&](int frame) { KV_SetSliceIndex(fused, frame % kSlices); },
        [&](int frame) { KV_SetSliceIndex(plain, frame % kSlices); },
        [&] { clock.Advance(kFrameIntervalMs); });
    KV_RemoveAll();
    windowing::DestroyHostWindow(host);
}

BENCHMARK(FusedPaging)
    ->Arg(512)
    ->Arg(1024)
    ->ArgName("pixels")
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
