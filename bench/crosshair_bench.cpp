// Dragging the crosshair of an MPR view, beside resampling once each plane that the drag moves, by shifting
// its camera. With a slab the sampling outweighs all else, so a "ratio" of 1 says that no plane is sampled
// twice or without need.
#include <benchmark/benchmark.h>

#include "lumarex/lumarex.h"
#include "support/phantom.h"
#include "timing.h"
#include "windowing/application.h"
#include "windowing/testing.h"

namespace {

using windowing::MouseEvent;
using windowing::Point;

// The host is three such squares wide and one high, so {256, 256} is the middle of the leftmost
// and {400, 256} lies 144 pixels to its right.
constexpr int kPane = 512;

struct Desk {
    explicit Desk(double slab) {
        support::Phantom ct = support::CtPhantom();
        ct.columns = ct.rows = ct.slices = 256;
        ct.spacing = {1, 1, 1};
        series = ct.Load();

        KV_Initialize();
        host = windowing::CreateHostWindow({3 * kPane, kPane});
        view = KV_CreateOrthoMPR(host);
        KV_MoveView(view, 0, 0, 3 * kPane, kPane);
        KV_ShowView(view);
        KV_SetSeries(view, &series);
        KV_SetSlabThickness(view, slab);
    }
    // The window goes before the member `series`, whose address the view was given.
    ~Desk() { windowing::DestroyHostWindow(host); }

    void Mouse(MouseEvent::Kind kind, Point point) {
        // The fake clock stands still between events, so each comes 34 ms after the last, however
        // long drawing took.
        clock.Advance(34);
        windowing::testing::Send(*windowing::testing::ChildrenOf(host).front(),
                                 MouseEvent{kind, windowing::MouseButton::Left, point});
    }

    void ShiftPlane(int plane, double millimetres) {
        KVS_Status_CameraProperty camera{};
        KV_GetSubViewCamera(view, plane, &camera);
        // Shifting both points alike keeps the camera's direction and distance.
        camera.position[1] += millimetres;
        camera.focalPoint[1] += millimetres;
        KV_SetSubViewCamera(view, plane, &camera);
    }

    windowing::testing::FakeClock clock;
    OwnedSeries series;
    HWND host;
    int view;
};

/// In the axial plane.
void Drag(benchmark::State& state, KVE_MPRMouseAction tool, Point from, std::vector<int> movedPlanes) {
    Desk desk(static_cast<double>(state.range(0)));
    KV_SetMPRViewMouseAction(desk.view, KVELeftMouseButton, tool);
    // The button goes down once, before the comparison, and is not let go, so the frames measure
    // moves alone.
    desk.Mouse(MouseEvent::Kind::Down, from);
    Compare(
        state,
        [&](int frame) {
            desk.Mouse(MouseEvent::Kind::Move, {from.x + frame, from.y + frame});
        },
        [&](int frame) {
            // The sign alternates so that the camera changes on each frame without drifting away.
            // `movedPlanes` must name just the planes the drag resamples, or the ratio loses its
            // meaning.
            for (const int plane : movedPlanes) desk.ShiftPlane(plane, frame % 2 ? 0.3 : -0.3);
        });
}

void Slabs(benchmark::internal::Benchmark* drag) {
    // `Drag` reads this argument as the slab thickness.
    drag->ArgName("slab")->Arg(0)->Arg(30)->Iterations(30)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Drag, centre, KVEMPRMouseAction_MoveOrigin, Point{256, 256}, std::vector{1, 2})
    ->Apply(Slabs);
BENCHMARK_CAPTURE(Drag, trace, KVEMPRMouseAction_MoveOrigin, Point{400, 256}, std::vector{2})->Apply(Slabs);
BENCHMARK_CAPTURE(Drag, turn, KVEMPRMouseAction_RotateAxis, Point{400, 256}, std::vector{1, 2})->Apply(Slabs);

}  // namespace
