// The fusion view and the alignment view.
#include "catalogue.h"

namespace {

// Narrows LeftButton to fusion views, so that an entry in the tool list below names just its title
// and its action.
Tool FusionTool(QString title, KVE_FusionMouseAction action) {
    return LeftButton(std::move(title), KV_SetFusionViewMouseAction, action);
}

// Place 0 supplies the CT and place 1 the PET. With folders given, Study::Series throws when there
// is no second one, and by then the layout and the CT are already set.
void SetUpFusion(int view, Study& study) {
    MED_STRUCT_SERIES* ct = study.Series(0);
    KV_SetLayout(view, KVEFusion2x2);
    KV_SetSeries(view, ct);
    KV_SetFusionSeries(view, study.Series(1, support::DemoPet()));
    // Starts in the middle, so 100 images open at index 50. The pointer is used here after a
    // second series was loaded, so Study must keep its entries where a later load does not move
    // them.
    KV_SetSliceIndex(view, ct->count / 2);
    KV_SetFusionViewMouseAction(view, KVEMouseWheelButton, KVEFusionMouseActionSlicing);
    KV_SetFusionViewMouseAction(view, KVERightMouseButton, KVEFusionMouseActionZoom);
}

// MainWindow::AddTools triggers the first tool when the view opens, so the left button starts with
// windowing.
const Offer<ViewKind> kFusion({
    .order = 50,
    .name = "fusion",
    .title = "Fusion",
    .create = KV_CreateFusionView,
    .setUp = SetUpFusion,
    .tools = {FusionTool("Window", KVEFusionMouseActionWWWL), FusionTool("Page", KVEFusionMouseActionSlicing),
              FusionTool("Zoom", KVEFusionMouseActionZoom), FusionTool("Move", KVEFusionMouseActionMove),
              FusionTool("Rotate", KVEFusionMouseActionRotate),
              FusionTool("Cross", KVEFusionMouseActionVolumeSeed),
              FusionTool("Select", KVEFusionMouseActionSelector)},
    .hasContextMenu = false,
});

constexpr std::pair<const char*, KVE_PixelWWWLUnit> kUnits[] = {{"SUV, body weight", KVEPixelUnitSUVbw},
                                                                {"kBq/ml", KVEPixelUnitKBqcc}};
constexpr std::pair<const char*, KVE_LookupTable> kTables[] = {
    {"Hot iron", KVELUTHotIron}, {"Rainbow", KVELUTRainbow}, {"PET", KVELUTPET}};

void FillPetMenu(QMenu& menu, int view) {
    QMenu* units = menu.addMenu("Unit");
    // The lambdas capture by value because they run long after the loop variables are gone.
    for (auto unit : kUnits) units->addAction(unit.first, [=] { KV_SetFusionPixelUnit(view, unit.second); });
    QMenu* ranges = menu.addMenu("Range");
    for (int top : {5, 10, 20})
        ranges->addAction(QString("0 to %1").arg(top), [=] { KV_SetFusionPETDoseRange(view, 0, top); });
    QMenu* colours = menu.addMenu("Colours over the CT");
    for (auto table : kTables)
        colours->addAction(table.first, [=] { KV_SetFusionLookupTable(view, table.second); });
    QMenu* shares = menu.addMenu("Share of the blend");
    // The divisor must be a float: 25 / 100.0f gives 0.25, where an integer division would give 0
    // for all three shares.
    for (int percent : {25, 50, 75})
        shares->addAction(QString("%1 %").arg(percent), [=] { KV_SetFusionRatio(view, percent / 100.0f); });
    AddSwitch(menu, "Turn the volume (select it first)", false, [=](bool on) {
        if (!on) return KV_CineStop(view);
        // The motion, its range and the repeat are set again at each switch-on, before the cine
        // starts.
        KV_SetCineParam(view, KVECineVRAboutVertical, {});
        KV_CineRange(view, 0, 360, 3);
        KV_CineEnableCyclePlay(view, true);
        KV_CineStart(view);
    });
}

// AddMenus compares these strings with ViewKind::name, so renaming the fusion view means changing
// them too.
const Offer<ToolMenu> kPetMenu({.order = 6, .title = "PET", .kinds = {"fusion"}, .fill = FillPetMenu});

Tool AlignmentTool(QString title, KVE_AlignmentMouseAction action) {
    return LeftButton(std::move(title), KV_SetAlignmentViewMouseAction, action);
}

void SetUpAlignment(int view, Study& study) {
    KV_SetSeries(view, study.Series(0, support::DemoPet()));
    KV_SetAlignmentViewMouseAction(view, KVERightMouseButton, KVEAlignmentMouseActionZoom);
}

// The first tool creates an ROI instead of setting a mouse action. As the first tool is triggered
// on opening, the view starts with a source ready to be marked.
const Offer<ViewKind> kAlignment({
    .order = 51,
    .name = "alignment",
    .title = "Alignment",
    .create = KV_CreateAlignmentView,
    .setUp = SetUpAlignment,
    .tools = {{"Mark a source", [](int view) { KV_CreateROI(view, KVEROI3DAlignment); }},
              AlignmentTool("Select", KVEAlignmentMouseActionSelector),
              AlignmentTool("Window", KVEAlignmentMouseActionWWWL),
              AlignmentTool("Zoom", KVEAlignmentMouseActionZoom),
              AlignmentTool("Move", KVEAlignmentMouseActionMove)},
    .hasContextMenu = false,
});

// The shortcuts work without opening the menu because AddMenus also hangs it in the window's menu
// bar.
void FillSliceMenu(QMenu& menu, int view) {
    menu.addAction("Next", QKeySequence("Ctrl+Down"), [=] { KV_MoveToNextSlice(view); });
    menu.addAction("Previous", QKeySequence("Ctrl+Up"), [=] { KV_MoveToPriorSlice(view); });
}

const Offer<ToolMenu> kSliceMenu(
    {.order = 5, .title = "Slice", .kinds = {"alignment"}, .fill = FillSliceMenu});

}  // namespace
