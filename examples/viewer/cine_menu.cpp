// Cine playback of slices, of a turning plane and of a turning volume.
#include "catalogue.h"

namespace {

// Starts cine playback and offers one Cine menu for each family of views, differing only in the
// mode. Playing stops any earlier run first, then sets the ranges, turns on cycling and starts;
// the last slice index is the slice count less one.
void Play(int view, KVE_CineMode mode) {
    int slices = 0;
    KV_GetSliceNumber(view, slices);
    KV_CineStop(view);
    KV_SetCineParam(view, mode, {.normal = {0, slices - 1, 1}, .mprRotate = {0, 360, 3}, .vr = {0, 360, 3}});
    KV_CineEnableCyclePlay(view, true);
    KV_CineStart(view);
}

// The mode is a template argument because ToolMenu::fill is a plain function pointer, which cannot
// carry a captured value.
template <KVE_CineMode mode>
void FillCineMenu(QMenu& menu, int view) {
    menu.addAction("Play", [=] { Play(view, mode); });
    menu.addAction("Pause", [=] { KV_CinePause(view); });
    menu.addAction("Resume", [=] { KV_CinePauseResume(view); });
    menu.addAction("Stop", [=] { KV_CineStop(view); });
}

const Offer<ToolMenu> kSlices(
    {.order = 50, .title = "Cine", .kinds = {"plain", "browser"}, .fill = FillCineMenu<KVECineNormal>});
const Offer<ToolMenu> kPlane(
    {.order = 50, .title = "Cine", .kinds = {"mpr"}, .fill = FillCineMenu<KVECineMPRRotateY>});
const Offer<ToolMenu> kVolume({.order = 50,
                               .title = "Cine",
                               .kinds = {"volume", "vrmpr"},
                               .fill = FillCineMenu<KVECineVRAboutVertical>});

}  // namespace
