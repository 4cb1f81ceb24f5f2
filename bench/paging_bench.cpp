// What the viewer adds to a frame: paging and a window drag through the flat interface, beside the same
// change sent straight to a render view. "ratio" is the median of one over the median of the other. With
// "texts:0" both draw the same picture; with "texts:1" the first also draws the shipped corner texts,
// which shows what they cost the render view and is no like-for-like comparison.
// The 6 x 6 browser is set beside 36 render views that each resample one slice; "kib_per_pane" is the heap
// that each added pane takes in a window of unchanged size.
#include <benchmark/benchmark.h>
#include <malloc.h>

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

constexpr int kSlices = 64;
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

/// A view, and as many bare render views as it has panes, in windows of one size and showing one series.
struct Pair {
    explicit Pair(const benchmark::State& state, int (*create)(HWND) = KV_CreateView2, int across = 1) {
        const int side = static_cast<int>(state.range(0));
        KV_Initialize();
        host = windowing::CreateHostWindow({side, side});
        view = create(host);
        KV_MoveView(view, 0, 0, side, side);
        KV_ShowView(view);
        KV_SetSeries(view, Series());
        KV_ShowRuler(view, false);
        if (!state.range(1)) KV_HideOverlay(view);

        const SeriesRef series = new CKeloSeries;
        series->Load(Series(), false);
        window.Create(host);
        window.Move(0, 0, side, side);
        window.Show();
        for (int i = 0; i < across * across; ++i) {
            const double share = 1.0 / across, left = i % across * share, bottom = i / across * share;
            bare.push_back(std::make_unique<COpensView>(&window));
            Send(i, ViewCommand::SetViewRect, CHybirdData::Of(left, bottom, left + share, bottom + share));
            bare.back()->SetImage(series, true);
        }
    }
    ~Pair() {
        for (const auto& pane : bare) pane->OnDestroy();
        windowing::DestroyHostWindow(host);
    }

    void Send(int pane, ViewCommand command, CHybirdData arguments) {
        bare[pane]->SendCommand(command, &arguments);
    }
    void DrawBare(ViewCommand command, CHybirdData arguments) {
        Send(0, command, std::move(arguments));
        bare.front()->OnPaint();
    }

    HWND host;
    int view;
    windowing::Window window;
    std::vector<std::unique_ptr<COpensView>> bare;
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

double HeapKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void BrowserPaging(benchmark::State& state) {
    constexpr int kAcross = 6, kPanes = kAcross * kAcross;
    Pair pair(state, KV_CreateBrowser, kAcross);
    const double onePane = HeapKiB();
    KV_SetLayout(pair.view, KVEBrowser6x6);
    state.counters["kib_per_pane"] = (HeapKiB() - onePane) / (kPanes - 1);

    const auto lowest = [](int frame) { return frame % (kSlices - kPanes); };
    CompareMoves(
        state, [&](int frame) { KV_SetSliceIndex(pair.view, lowest(frame) + kPanes - 1); },
        [&](int frame) {
            for (int i = 0; i < kPanes; ++i)
                pair.Send(i, ViewCommand::SetSliceIndex, CHybirdData::Of(lowest(frame) + i));
            pair.bare.front()->OnPaint();
        });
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
BENCHMARK(BrowserPaging)->Apply(Cases)->Iterations(200);
BENCHMARK(WindowDrag)->Apply(Cases);

}  // namespace
