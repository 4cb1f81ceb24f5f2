// Curved reformation. Click along a vessel in one of the planes; the pictures appear with the third click.
#include "catalogue.h"
#include "layout_menu.h"

namespace {

// Offers the curved reformation view with its tools, layouts and path menu. The tools bind the
// left button, while setup gives the right button to windowing. Choosing a way and an angle in the
// path menu also selects the drawing tool, so that the next clicks go to the path.
Tool CPRTool(QString title, KVE_CPRMouseAction action) {
    return LeftButton(std::move(title), KV_SetCPRViewMouseAction, action);
}

// Named because the path menu chooses it too. It must stand above kCurved, which copies it during
// static initialisation.
const Tool kDraw = CPRTool("Draw the path", KVECPRMouseActionDrawCurve);

void SetUp(int view, Study& study) {
    KV_SetSeries(view, study.Series());
    KV_SetCPRViewMouseAction(view, KVERightMouseButton, KVECPRMouseActionWWWL);
}

const Offer<ViewKind> kCurved({
    .order = 35,
    .name = "cpr",
    .title = "Curved reformation",
    .create = KV_CreateViewCPR,
    .setUp = SetUp,
    .tools = {kDraw, CPRTool("Crosshair", KVECPRMouseActionMoveOrigin),
              CPRTool("Turn axes", KVECPRMouseActionRotateAxis), CPRTool("Window", KVECPRMouseActionWWWL),
              CPRTool("Zoom", KVECPRMouseActionZoom), CPRTool("Move", KVECPRMouseActionMove),
              CPRTool("Select", KVECPRMouseActionSelector)},
});

void FillLayoutMenu(QMenu& menu, int view) {
    AddLayouts(menu, view, {{"2 x 2", KVECPR2x2}, {"Three above one", KVECPRT3B1}});
    // The item starts ticked without calling the view, because AddSwitch connects the handler only
    // after setting the tick.
    AddSwitch(menu, "Crosshair", true, [=](bool on) { KV_SetMPRAxisVisibility(view, on); });
}

void FillPathMenu(QMenu& menu, int view) {
    for (const auto& way : {std::pair{"Straightened", KVECPRStraightened}, {"Stretched", KVECPRStretched}}) {
        QMenu* angles = menu.addMenu(way.first);
        for (const int degrees : {0, 45, 90, 135}) {
            // The capture copies the pair that way refers to, and the angle, so the action can run
            // long after the loop and its list are gone.
            angles->addAction(QString("Turned by %1 degrees").arg(degrees), [=] {
                KV_SetCPRRotationAngle(view, static_cast<float>(degrees));
                KV_SetCPRReconAlgorithm(view, way.second);
                kDraw.choose(view);
            });
        }
    }
    menu.addAction("Clear", [=] { KV_ClearCPRReconResult(view); });
}

const Offer<ToolMenu> kLayouts({.order = 4, .title = "Layout", .kinds = {"cpr"}, .fill = FillLayoutMenu});
const Offer<ToolMenu> kPath({.order = 5, .title = "Path", .kinds = {"cpr"}, .fill = FillPathMenu});

}  // namespace
