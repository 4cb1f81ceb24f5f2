/*
 * Builds the items of a view's context menu as plain values, chosen by the kind of view. ImageMenu
 * turns lists of commands into blocks, with MenuItem giving each command its id and text, and then
 * joins copies of the blocks that suit the view. Joining adds no separators, so most blocks that
 * need one after them carry it as their last item. Nothing is kept between calls: each menu is
 * built afresh, and a chosen command is known by its id, not by its text or place.
 */
#include "interaction/context_menu.h"

#include <initializer_list>
#include <string_view>

#include "keelbase/lookup.h"

namespace KELOLUMAREX {
namespace {

using enum UICommand;
using Items = std::vector<KVS_Menu>;

// A command without a row here gets an item with an empty text, so a new command needs a row
// before it can be read in a menu.
constexpr std::pair<UICommand, std::u16string_view> kTexts[] = {
    {Selector, u"Selector"},
    {Slicing, u"Start Slicing"},
    {WindowLevel, u"Change Window Level"},
    {ResetView, u"Reset View"},
    {Zoom, u"Zoom In/Out"},
    {Move, u"Move Image"},
    {Axial, u"Axial"},
    {Sagittal, u"Sagittal"},
    {Coronal, u"Coronal"},
    {SliceImage, u"2D Image"},
    {SlabImage, u"Slab Image"},
    {ColorBW, u"BW"},
    {ColorBWInverse, u"BW Inverse"},
    {ColorRainbow, u"RainBow"},
    {PickPixel, u"Pick Pixel"},
    {Rotate, u"Rotate"},
    {FlipX, u"FlipX"},
    {FlipY, u"FlipY"},
    {FilterNone, u"None"},
    {FilterMean, u"Mean"},
    {FilterGauss, u"Gauss"},
    {FilterSharpen, u"Sharpen"},
    {SetSeed, u"Set Seed Position"},
    {AddAngle, u"Add Angle"},
    {AddRectangle, u"Add Rectangle"},
    {AddCircle, u"Add Circle"},
    {AddEllipse, u"Add Ellipse"},
    {AddPoint, u"Add Point"},
    {AddLine, u"Add Line"},
    {AddArrow, u"Add Arrow"},
    {AddPolygon, u"Add Polygon"},
    {AddClosedPolygon, u"Add Closed Polygon"},
    {DeleteROI, u"Delete"},
    {DeleteAllROI, u"Delete All"},
    {Tile1x1, u"1 x 1"},
    {Tile2x2, u"2 x 2"},
    {Tile3x2, u"3 x 2"},
    {Tile3x3, u"3 x 3"},
    {Tile4x4, u"4 x 4"},
    {CreateLocator, u"Create Locator"},
    {DeleteLocator, u"Delete Locator"},
    {CopyLocator, u"Copy Locator"},
    {DeleteAllLocators, u"Delete All Locator"},
    {ShowCentralLine, u"Show Image CentralLine"},
    {HideCentralLine, u"Hide Image CentralLine"},
    {IncreaseResampleInterval, u"Increase Resample Interval"},
    {DecreaseResampleInterval, u"Decrease Resample Interval"},
    {MoveOrigin, u"Change Cross Origin"},
    {RotateAxis, u"Rotate Axis"},
    {DrawCurve, u"Draw Curve"},
    {ClearCurve, u"Clear Curve"},
    {ProjectMax, u"Project Max"},
    {ProjectMean, u"Project Mean"},
    {ProjectMin, u"Proejct Min"},
    {Stretched, u"stretched"},
    {Straightened, u"Straight"},
};

/// Stands for a separator in a list of commands.
constexpr auto kLine = static_cast<UICommand>(-1);

void SetText(KVS_Menu& item, std::u16string_view text) {
    // Copies at most 127 units and writes no terminator. The closing zero comes from the item's
    // initial filling, so the item must be fresh: "BW" written over "BW Inverse" would leave "BW
    // Inverse".
    text.copy(item.text, std::size(item.text) - 1);
}

Items Commands(std::initializer_list<UICommand> commands) {
    Items items;
    for (const UICommand command : commands) {
        items.push_back(MenuItem(command));
        // kLine has no row in kTexts, so its item has an empty text, and this flag is what makes
        // it a line.
        items.back().separator = command == kLine;
    }
    return items;
}

// Answers a list of one item so that Join can take it like any other block. The item keeps the
// default id of -1, and a kLine among the commands becomes a line inside the submenu.
Items SubMenu(std::u16string_view text, std::initializer_list<UICommand> commands) {
    KVS_Menu item;
    item.hasSubMenu = true;
    SetText(item, text);
    item.children = Commands(commands);
    return {item};
}

Items Join(std::initializer_list<Items> blocks) {
    Items items;
    // Items are copied with their children, so one block can serve in several lists, as line does
    // below. Order is kept, and neighbouring separators are not merged.
    for (const Items& block : blocks) items.insert(items.end(), block.begin(), block.end());
    return items;
}

}  // namespace

KVS_Menu MenuItem(UICommand command) {
    KVS_Menu item;
    item.id = static_cast<int32_t>(command);
    SetText(item, Lookup(kTexts, command).value_or(u""));
    return item;
}

std::vector<KVS_Menu> ImageMenu(InteractorStyleType rootType) {
    const Items line = Commands({kLine});
    const Items planes = Commands({Axial, Sagittal, Coronal, kLine});
    const Items slab = Commands({SliceImage, SlabImage, kLine});
    const Items selector = Commands({Selector, kLine});
    const Items camera = Join({Commands({Zoom, Move, ResetView, WindowLevel}),
                               SubMenu(u"Rotate Image", {Rotate, FlipX, FlipY}), line});
    const Items colour =
        Join({SubMenu(u"Color", {ColorBW, ColorBWInverse, ColorRainbow}),
              SubMenu(u"Filter", {FilterNone, FilterMean, FilterGauss, FilterSharpen}), line});
    const Items pick = Join({SubMenu(u"Pick", {PickPixel}), SubMenu(u"Seed Point", {SetSeed}), line});
    const Items roi =
        SubMenu(u"ROI", {AddPoint, AddLine, AddArrow, AddAngle, AddRectangle, AddEllipse, AddCircle,
                         AddPolygon, AddClosedPolygon, kLine, DeleteROI, DeleteAllROI});
    // The blocks before roi end with a line of their own, but roi does not, hence the line after
    // it. Whatever follows tools therefore starts a new section.
    const Items tools = Join({selector, camera, colour, pick, roi, line});
    const Items slicing = Commands({Slicing, kLine});
    const Items tiling = SubMenu(u"Image Tiling", {Tile1x1, Tile2x2, Tile3x2, Tile3x3, Tile4x4});
    const Items squareTiling = SubMenu(u"Image Tiling", {Tile1x1, Tile2x2, Tile3x3, Tile4x4});
    const Items mpr =
        SubMenu(u"MPR", {MoveOrigin, RotateAxis, IncreaseResampleInterval, DecreaseResampleInterval});
    const Items cpr = SubMenu(
        u"CPR", {DrawCurve, ClearCurve, ProjectMax, ProjectMean, ProjectMin, Stretched, Straightened});
    const Items locator = SubMenu(
        u"Locator", {CreateLocator, DeleteLocator, DeleteAllLocators, ShowCentralLine, HideCentralLine});

    // For Locator this gives nine items: Selector and a line; Color, Filter and a line; Pick, Seed
    // Point and a line; and last the Locator submenu.
    switch (rootType) {
    case InteractorStyleType::Image: return Join({planes, slab, tools, slicing});
    case InteractorStyleType::FlatImage: return Join({planes, tools});
    case InteractorStyleType::Browser: return Join({planes, slab, tools, slicing, tiling});
    case InteractorStyleType::SliceBrowser: return Join({planes, tools, slicing, tiling});
    case InteractorStyleType::OrthoMPR:
    case InteractorStyleType::MPR: return Join({slab, tools, mpr});
    case InteractorStyleType::Locator: return Join({selector, colour, pick, locator});
    case InteractorStyleType::CPR: return Join({slab, tools, slicing, mpr, line, cpr});
    case InteractorStyleType::DynamicPET: return Join({tools, slicing, squareTiling});
    // Any other kind of view gets an empty list, not a menu of common items.
    default: return {};
    }
}

}  // namespace KELOLUMAREX
