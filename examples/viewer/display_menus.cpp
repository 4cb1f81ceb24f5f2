// The menus that every kind of view has.
#include "catalogue.h"

namespace {

// Builds the Image and Show menus, which are offered for all kinds of view. Constant tables supply
// the window presets, colour tables and filters, and a loop turns each row into a menu item. The
// items call the viewer directly with the view they were made for, and keep no state here beyond
// the ticks of the switches.
struct Preset {
    const char* title;
    int width, level;
};

// Width and level give the range shown, level minus and plus half the width: Lung runs from -600 -
// 750 = -1350 to 150, Brain from 0 to 80.
constexpr Preset kPresets[] = {
    {"Soft tissue", 400, 40}, {"Lung", 1500, -600}, {"Bone", 2000, 400}, {"Brain", 80, 40}};

constexpr std::pair<const char*, KVE_LookupTable> kTables[] = {
    {"Grey", KVELUTBW},          {"Inverse grey", KVELUTBWInverse},
    {"Hot iron", KVELUTHotIron}, {"Rainbow", KVELUTRainbow},
    {"PET", KVELUTPET},          {"Bones", KVELUTVRBones}};

constexpr std::pair<const char*, KVE_ImageFilter> kFilters[] = {{"None", KVEFilterNone},
                                                                {"Mean", KVEFilterMean},
                                                                {"Gauss", KVEFilterGauss},
                                                                {"Sharpen", KVEFilterSharpen}};

void FillImageMenu(QMenu& menu, int view) {
    menu.addAction("Flip left to right", [=] { KV_FlipX(view); });
    menu.addAction("Flip top to bottom", [=] { KV_FlipY(view); });
    menu.addAction("Rotate by 90 degrees", [=] { KV_Rotate(view, 90); });
    menu.addAction("Reset", [=] { KV_ResetView(view); });
    menu.addSeparator();

    QMenu* windows = menu.addMenu("Window");
    windows->addAction("The image's own", [=] { KV_SetDefaultWWWL(view); });
    // The lambda keeps its own copy of the preset, so it does not depend on the loop variable.
    for (Preset preset : kPresets)
        windows->addAction(preset.title, [=] { KV_SetWWWL(view, preset.width, preset.level); });
    QMenu* colours = menu.addMenu("Colours");
    for (auto table : kTables)
        colours->addAction(table.first, [=] { KV_SetLookupTable(view, table.second); });
    QMenu* filters = menu.addMenu("Filter");
    for (auto filter : kFilters)
        filters->addAction(filter.first, [=] { KV_SetImageFilter(view, filter.second); });
    menu.addSeparator();

    menu.addAction("Remove the couch", [=] { KV_EliminateBedplate(view); });
}

// The starting ticks are constants and are not read from the view. Filling the menu changes
// nothing in the view; a handler runs only when its item is toggled.
void FillShowMenu(QMenu& menu, int view) {
    AddSwitch(menu, "Texts", true, [=](bool on) { on ? KV_ShowOverlay(view) : KV_HideOverlay(view); });
    AddSwitch(menu, "Ruler", true, [=](bool on) { KV_ShowRuler(view, on); });
    AddSwitch(menu, "Colour bar", false, [=](bool on) { KV_ShowGreyBar(view, on); });
    AddSwitch(menu, "Value under the cursor", false, [=](bool on) {
        KV_ShowSelectionBox(view, on);  // only a selected view probes
        KV_ShowCursorRalativeValue(view, on, KVECursorValueBoth);
    });
}

// Without kinds a menu applies to all views. Orders 10 and 20 place these two after the layout
// menus (4 and 5) and before Cine (50).
const Offer<ToolMenu> kImageMenu({.order = 10, .title = "Image", .fill = FillImageMenu});
const Offer<ToolMenu> kShowMenu({.order = 20, .title = "Show", .fill = FillShowMenu});

}  // namespace
