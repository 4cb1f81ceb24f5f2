// Dragging one of many ROIs on a slice of 512 x 512, beside turning to that slice, which resamples the image
// and measures every ROI. Both end by painting all the ROIs. "ratio" is the median of one over the median of
// the other.
#include <benchmark/benchmark.h>

#include "lumarex/lumarex.h"
#include "support/phantom.h"
#include "timing.h"
#include "windowing/application.h"
#include "windowing/testing.h"

namespace {

using windowing::MouseEvent;
using windowing::Point;

constexpr int kSide = 1024;

OwnedSeries LoadSeries() {
    support::Phantom ct = support::CtPhantom();
    ct.columns = ct.rows = 512;
    ct.slices = 2;
    ct.value = [](const support::Voxel& v) { return v.i + v.j; };
    return ct.Load();
}

struct Desk {
    Desk() {
        KV_Initialize();
        host = windowing::CreateHostWindow({kSide, kSide});
        view = KV_CreateView(host, 0, 0, kSide, kSide);
        KV_SetSeries(view, &series);
        KV_SetSliceIndex(view, 0);
    }
    ~Desk() { windowing::DestroyHostWindow(host); }

    void Mouse(MouseEvent::Kind kind, Point point) {
        clock.Advance(34);
        windowing::testing::Send(*windowing::testing::ChildrenOf(host).front(),
                                 MouseEvent{kind, windowing::MouseButton::Left, point});
    }

    /// Rectangles and ellipses in rows of ten. From the top down, so that no press falls on a caption.
    void Draw(int count) {
        for (int i = 0; i < count; ++i) {
            const Point corner{40 + i % 10 * 95, 70 + i / 10 * 95};
            KV_CreateROI(view, i % 2 ? KVEROIEllipse : KVEROIRect);
            Mouse(MouseEvent::Kind::Down, corner);
            Mouse(MouseEvent::Kind::Move, {corner.x + 50, corner.y + 30});
            Mouse(MouseEvent::Kind::Up, {corner.x + 50, corner.y + 30});
        }
    }

    windowing::testing::FakeClock clock;
    OwnedSeries series = LoadSeries();
    HWND host;
    int view;
};

void DragOneROI(benchmark::State& state) {
    Desk desk;
    desk.Draw(static_cast<int>(state.range(0)));
    std::vector<double> drags, turns;
    for (auto _ : state) {
        KV_SetSliceIndex(desk.view, 1);
        turns.push_back(Milliseconds([&] { KV_SetSliceIndex(desk.view, 0); }));

        desk.Mouse(MouseEvent::Kind::Down, {65, 85});
        drags.push_back(Milliseconds([&] { desk.Mouse(MouseEvent::Kind::Move, {60, 85}); }));
        desk.Mouse(MouseEvent::Kind::Move, {65, 85});
        desk.Mouse(MouseEvent::Kind::Up, {65, 85});
    }
    state.counters["drag_ms"] = Median(drags);
    state.counters["turn_ms"] = Median(turns);
    state.counters["ratio"] = Median(drags) / Median(turns);
}

BENCHMARK(DragOneROI)->Arg(1)->Arg(100)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
