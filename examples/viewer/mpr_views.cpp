// Multiplanar reformation, with and without a turning volume.
#include "catalogue.h"
#include "layout_menu.h"

namespace {

Tool MPRTool(QString title, KVE_MPRMouseAction action) {
    return LeftButton(std::move(title), KV_SetMPRViewMouseAction, action);
}

// Must stay above the two offers, which copy it while the program starts; objects in one source
// file are initialised in the order they are defined. Crosshair is first and so becomes the left
// button's action on opening.
const std::vector<Tool> kTools = {
    MPRTool("Crosshair", KVEMPRMouseAction_MoveOrigin),
    MPRTool("Turn axes", KVEMPRMouseAction_RotateAxis),
    MPRTool("Window", KVMPRMouseAction_WWWL),
    MPRTool("Page", KVEMPRMouseAction_Slicing),
    MPRTool("Zoom", KVEMPRMouseAction_Zoom),
    MPRTool("Move", KVEMPRMouseAction_Move),
    MPRTool("Select", KVEMPRMouseAction_Selector),
};

// Taking the layout as a template argument leaves a function of the view and the study alone, so
// both offers can share it as their set-up.
template <KVE_Layout layout>
void SetUp(int view, Study& study) {
    KV_SetLayout(view, layout);
    KV_SetSeries(view, study.Series());
    KV_SetMPRViewMouseAction(view, KVEMouseWheelButton, KVEMPRMouseAction_Slicing);
    KV_SetMPRViewMouseAction(view, KVERightMouseButton, KVMPRMouseAction_WWWL);
}

const Offer<ViewKind> kOrthogonal({
    .order = 30,
    .name = "mpr",
    .title = "Orthogonal MPR",
    .create = KV_CreateOrthoMPR,
    .setUp = SetUp<KVEOrthoMPRL2R1>,
    .tools = kTools,
});

const Offer<ViewKind> kWithVolume({
    .order = 31,
    .name = "vrmpr",
    .title = "MPR with volume",
    .create = KV_CreateVRMPR,
    .setUp = SetUp<KVEOrthoMPR2x2>,
    .tools = kTools,
});

void FillLayoutMenu(QMenu& menu, int view) {
    AddLayouts(menu, view,
               {{"In a row", KVEOrthoMPR1x3},
                {"In a column", KVEOrthoMPR3x1},
                {"Two left, one right", KVEOrthoMPRL2R1},
                {"One above two", KVEOrthoMPRT1B2},
                {"2 x 2 with the volume", KVEOrthoMPR2x2}});
    // The switch starts checked, and its state is passed straight on as the visibility of the
    // axes.
    AddSwitch(menu, "Crosshair", true, [=](bool on) { KV_SetMPRAxisVisibility(view, on); });
}

// The menu serves both kinds, so its layouts can replace the one that SetUp chose.
const Offer<ToolMenu> kLayouts(
    {.order = 5, .title = "Layout", .kinds = {"mpr", "vrmpr"}, .fill = FillLayoutMenu});

}  // namespace
