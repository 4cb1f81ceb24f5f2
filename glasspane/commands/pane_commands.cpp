/// The pane's place, its decorations, capture, and the hints.
#include "commands/dispatcher.h"

namespace glasspane {
namespace {

using enum ENUM_VIEW_COMMAND;

void BindPlace(Dispatcher& d) {
    d.On(ShowView, [](Pane& pane) { pane.SetShown(true); });
    d.On(HideView, [](Pane& pane) { pane.SetShown(false); });
    d.On(IsViewShown, [](Pane& pane, bool& shown) { shown = pane.IsShown(); });
    // The order is left, bottom, right, top, with the bottom before the top. All four are doubles,
    // so swapped arguments would still compile.
    d.On(SetViewRect, [](Pane& pane, double left, double bottom, double right, double top) {
        pane.SetPlace({left, bottom, right, top});
    });
    d.On(SetImageTiling, [](Pane& pane, int count) { return pane.SetTileCount(count); });
    // Each channel is clamped on its own, so 300 becomes 255 and -5 becomes 0.
    d.On(SetBackgroundColor, [](Scene& scene, int red, int green, int blue) {
        scene.background =
            MakePixel(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
    });
    // The surface is asked to capture only when all four corner numbers are sound.
    d.On(Capture, [](Pane& pane, CaptureRequest& request) {
        return AreSound(request.x0, request.y0, request.x1, request.y1) && pane.GetSurface().Capture(request);
    });
}

void BindDecorations(Dispatcher& d) {
    d.On(ShowSelectionBox, [](Scene& scene) { scene.decorations.selectionFrame = true; });
    d.On(HideSelectionBox, [](Scene& scene) { scene.decorations.selectionFrame = false; });
    d.On(ShowRuler, [](Scene& scene, bool show) { scene.decorations.ruler = show; });
    // Dividing millimetres by the size of a pixel gives pixels: a 10 mm division at 0.5 mm a pixel
    // would be 20 pixels long. The step changes whenever the camera's pixel size does.
    d.On(GetRulerStep, [](const Scene& scene, float& pixels) {
        pixels = static_cast<float>(kRulerDivisionMm / scene.camera.PixelSize());
    });
    d.On(ShowGreyBar, [](Scene& scene, bool show) { scene.decorations.greyBar = show; });
    d.On(ShowFusionGreyBar, [](Scene& scene, bool show) { scene.decorations.fusionGreyBar = show; });
    // The place and the visibility of the seed are kept apart, so it can be moved while hidden.
    d.On(SetSeedPosition, [](Scene& scene, Vec3 point) { scene.decorations.seedPosition = point; });
    d.On(ShowSeed, [](Scene& scene, bool show) { scene.decorations.seed = show; });
    // The stored point is projected through the camera as it is now, so the answer goes stale once
    // the camera moves.
    d.On(GetSeedDisplayPosition, [](const Scene& scene, SeedDisplayPosition& position) {
        const DisplayPoint point = scene.camera.ToDisplay(scene.decorations.seedPosition);
        position = {point.x, point.y};
    });
}

void BindHints(Dispatcher& d) {
    // These commands are bound to an empty handler, so they are known to the dispatcher but change
    // nothing.
    for (const ViewCommand hint : {PrepareView, RequestRender, EndRender, EnableGPU, MarkResultView}) {
        d.On(hint, [](Pane&) {});
    }
    // Bound separately because it carries a number, which the handler must declare even though it
    // ignores it.
    d.On(SetUpdateRate, [](Pane&, double) {});
}

}  // namespace

void BindPaneCommands(Dispatcher& dispatcher) {
    BindPlace(dispatcher);
    BindDecorations(dispatcher);
    BindHints(dispatcher);
}

}  // namespace glasspane
