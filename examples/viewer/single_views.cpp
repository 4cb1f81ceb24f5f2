// The views of one pane.
#include "browser_tools.h"

namespace {

void SetUpPlain(int view, Study& study) {
    MED_STRUCT_SERIES* series = study.Series();
    KV_SetSeries(view, series);
    // Opens on the middle image: index 20 of 40, and index 0 when there is just one.
    KV_SetSliceIndex(view, series->count / 2);
    KV_SetBrowserViewMouseAction(view, KVEMouseWheelButton, KVEBrowserMouseActionSlicing);
    KV_SetBrowserViewMouseAction(view, KVERightMouseButton, KVEBrowserMouseActionZoom);
}

void SetUpSingleSlice(int view, Study& study) {
    const MED_STRUCT_SERIES* series = study.Series();
    MED_STRUCT_IMAGE& middle = series->images[series->count / 2];
    // Presents the middle image as a series of one. The image and its pixels still belong to the
    // study's series, so this wrapper must not be released by itself.
    MED_STRUCT_SERIES slice{.images = &middle, .count = 1, .isFloat = middle.isFloat, .pixel = middle.pixel};
    KV_SetSeries(view, &slice);
}

void SetUpVolume(int view, Study& study) {
    MED_STRUCT_SERIES* series = study.Series();
    KV_SetSeries(view, series);
    // The first image stands for the whole series; reading it is valid because Study::Series
    // throws sooner than return an empty one. Series of another modality keep the view's own table
    // and window.
    if (series->images->header.modality == std::string_view(MED_MARKER_CT)) {
        KV_SetLookupTable(view, KVELUTVRBones);
        KV_SetWWWL(view, 600, 420);
    }
}

const Offer<ViewKind> kPlain({
    .order = 10,
    .name = "plain",
    .title = "Slices",
    .create = KV_CreateView2,
    .setUp = SetUpPlain,
    .tools = {kWindow, kPage, kZoom, kMove, kRotate, kMagnify, kSelect},
    .hasContextMenu = false,
});

// Leaves out the paging tool that the plain view has, since there is one image to show.
const Offer<ViewKind> kSingleSlice({
    .order = 11,
    .name = "slice",
    .title = "Single slice",
    .create = KV_CreateSingleSliceView,
    .setUp = SetUpSingleSlice,
    .tools = {kWindow, kZoom, kMove, kRotate, kMagnify, kSelect},
    .hasContextMenu = false,
});

// Rotate is listed first, so dragging with the left button turns the volume as soon as the view
// opens.
const Offer<ViewKind> kVolume({
    .order = 12,
    .name = "volume",
    .title = "Volume",
    .create = KV_CreateSingleVRView,
    .setUp = SetUpVolume,
    .tools = {kRotate, kWindow, kZoom},
    .hasContextMenu = false,
});

void FillPlaneMenu(QMenu& menu, int view) {
    menu.addAction("Axial", [=] { KV_SetViewOrientation(view, KVEAxial); });
    menu.addAction("Sagittal", [=] { KV_SetViewOrientation(view, KVESagittal); });
    menu.addAction("Coronal", [=] { KV_SetViewOrientation(view, KVECoronal); });
}

void FillVolumeMenu(QMenu& menu, int view) {
    for (auto [title, mode] :
         {std::pair{"Shaded", KVEVRComposite}, {"Maximum intensity", KVEVRMaximumIntensity}}) {
        // The init capture gives each action its own copy of the mode from the structured binding.
        menu.addAction(title, [view, mode = mode] {
            KV_SetVRMode(view, mode);
            // The mode is followed by an explicit render, which the plane actions above do
            // without.
            KV_Render(view);
        });
    }
}

const Offer<ToolMenu> kPlaneMenu(
    {.order = 5, .title = "Plane", .kinds = {"plain", "browser", "fusion"}, .fill = FillPlaneMenu});
const Offer<ToolMenu> kVolumeMenu(
    {.order = 5, .title = "Rendering", .kinds = {"volume"}, .fill = FillVolumeMenu});

}  // namespace
