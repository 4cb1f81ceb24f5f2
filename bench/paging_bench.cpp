// What the viewer adds to a frame: paging and a window drag through the flat interface, beside the same
// change sent straight to a render view. "ratio" is the median of one over the median of the other. With
// "texts:0" both draw the same picture; with "texts:1" the first also draws the shipped corner texts.
#include <benchmark/benchmark.h>

#include <vector>

#include "glasspane/opens_view.h"
#include "keelbase/hybird_data.h"
#include "keelbase/text.h"
#include "lumarex/lumarex.h"
#include "support/phantom.h"
#include "timing.h"
#include "windowing/application.h"
#include "windowing/testing.h"

namespace {

using windowing::MouseEvent;

constexpr int kSlices = 32;
constexpr int kMoveIntervalMs = 34;

MED_STRUCT_SERIES* Series() {
    static OwnedSeries series;
    if (series.count > 0) return &series;
    support::Phantom ct = support::CtPhantom();
    ct.columns = ct.rows = 512;
    ct.slices = kSlices;
    ct.value = [](const support::Voxel& v) { return v.i + v.j + 10 * v.k; };
    const support::TempFolder folder;
    ct.Write(folder.Path());
    KV_LoadDicomSeries(ToUtf16(folder.Path()).c_str(), &series);
    return &series;
}

/// A plain view and a bare render view of one size, showing one series.
struct Pair {
    explicit Pair(const benchmark::State& state) {
        const int side = static_cast<int>(state.range(0));
        KV_Initialize();
        host = windowing::CreateHostWindow({side, side});
        view = KV_CreateView(host, 0, 0, side, side);
        KV_SetSeries(view, Series());
        KV_ShowRuler(view, false);
        if (!state.range(1)) KV_HideOverlay(view);

        const SeriesRef series = new CKeloSeries;
        series->Load(Series(), false);
        window.Create(host);
        window.Move(0, 0, side, side);
        window.Show();
        bare = std::make_unique<COpensView>(&window);
        bare->OnWindowSize(side, side);
        bare->SetImage(series, true);
    }
    ~Pair() {
        bare->OnDestroy();
        windowing::DestroyHostWindow(host);
    }

    void DrawBare(ViewCommand command, CHybirdData arguments) {
        bare->SendCommand(command, &arguments);
        bare->OnPaint();
    }

    HWND host;
    int view;
    windowing::Window window;
    std::unique_ptr<COpensView> bare;
};

void CompareMoves(benchmark::State& state, auto&& flatFrame, auto&& bareFrame) {
    windowing::testing::FakeClock clock;
    // Advancing also puts both frames on the screen.
    Compare(state, flatFrame, bareFrame, [&] { clock.Advance(kMoveIntervalMs); });
}

void Paging(benchmark::State& state) {
    Pair pair(state);
    CompareMoves(
        state, [&](int frame) { KV_SetSliceIndex(pair.view, frame % kSlices); },
        [&](int frame) { pair.DrawBare(ViewCommand::SetSliceIndex, CHybirdData::Of(frame % kSlices)); });
}

void WindowDrag(benchmark::State& state) {
    Pair pair(state);
    KV_SetBrowserViewMouseAction(pair.view, KVELeftMouseButton, KVEBrowserMouseActionWWWL);
    windowing::Window& window = *windowing::testing::ChildrenOf(pair.host).front();
    const auto send = [&](MouseEvent::Kind kind, int x) {
        windowing::testing::Send(
            window, MouseEvent{kind, windowing::MouseButton::Left, {x, 100}, windowing::kLeftButtonFlag});
    };

    send(MouseEvent::Kind::Down, 0);
    const auto drag = [&](int frame) { send(MouseEvent::Kind::Move, frame % 400); };
    CompareMoves(state, drag, [&](int frame) {
        pair.DrawBare(ViewCommand::SetWWWL, CHybirdData::Of(1000 + frame % 400, 500));
    });
}

void Cases(benchmark::internal::Benchmark* run) {
    run->ArgsProduct({{512, 1024}, {0, 1}})->ArgNames({"pixels", "texts"});
    run->Iterations(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Paging)->Apply(Cases);
BENCHMARK(WindowDrag)->Apply(Cases);

}  // namespace
