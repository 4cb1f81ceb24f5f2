// The image style's context menu and UI commands.

#include "control/magnifier.h"
#include "control/view_agency.h"
#include "interaction/context_menu.h"
#include "interaction/interactor_style_image.h"
#include "keelbase/lookup.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

// The commands that arm a tool for a mouse button. `NoAction` belongs here, since it binds `None`
// to the button, whereas a command found in no list goes through `ResetMouseAction`.
constexpr std::pair<UICommand, MouseActionCode> kBindings[] = {
    {UICommand::NoAction, MouseActionCode::None},
    {UICommand::Selector, MouseActionCode::Selector},
    {UICommand::Slicing, MouseActionCode::Slicing},
    {UICommand::WindowLevel, MouseActionCode::WindowLevel},
    {UICommand::Zoom, MouseActionCode::Zoom},
    {UICommand::Move, MouseActionCode::Move},
    {UICommand::Rotate, MouseActionCode::Rotate},
    {UICommand::Turn, MouseActionCode::Turn},
    {UICommand::SetSeed, MouseActionCode::Seed},
    {UICommand::Magnifier, MouseActionCode::Magnifier},
    {UICommand::VolumeSeed, MouseActionCode::VolumeSeed},
};

/// Commands for a kind style that arm no tool, so the button keeps its action.
bool KeepsBindings(UICommand command) {
    // `OnUICommand` asks this last, to tell these commands from the unknown ones that reset the
    // button.
    return command == UICommand::SliceImage || command == UICommand::SlabImage ||
           command == UICommand::IncreaseResampleInterval || command == UICommand::DecreaseResampleInterval;
}

/// Carries out a command that changes the picture at once; false for any other.
bool ChangePicture(CViewAgency& agency, UICommand command) {
    // The result tells `OnUICommand` whether to render. A new case needs only its call here, as
    // the render follows there.
    switch (command) {
    case UICommand::ResetView: agency.ResetView(); break;
    case UICommand::Axial: agency.SetOrientation(KVEAxial); break;
    case UICommand::Sagittal: agency.SetOrientation(KVESagittal); break;
    case UICommand::Coronal: agency.SetOrientation(KVECoronal); break;
    case UICommand::ColorBW: agency.SetLookupTable(KVELUTBW); break;
    case UICommand::ColorBWInverse: agency.SetLookupTable(KVELUTBWInverse); break;
    case UICommand::ColorRainbow: agency.SetLookupTable(KVELUTRainbow); break;
    case UICommand::FlipX: agency.FlipX(); break;
    case UICommand::FlipY: agency.FlipY(); break;
    case UICommand::FilterNone: agency.SetImageFilter(KVEFilterNone); break;
    case UICommand::FilterMean: agency.SetImageFilter(KVEFilterMean); break;
    case UICommand::FilterGauss: agency.SetImageFilter(KVEFilterGauss); break;
    case UICommand::FilterSharpen: agency.SetImageFilter(KVEFilterSharpen); break;
    // The argument is the number of tiles, not the columns or rows: 3x2 passes 6 and 4x4 passes
    // 16.
    case UICommand::Tile1x1: agency.SetImageTiling(1); break;
    case UICommand::Tile2x2: agency.SetImageTiling(4); break;
    case UICommand::Tile3x2: agency.SetImageTiling(6); break;
    case UICommand::Tile3x3: agency.SetImageTiling(9); break;
    case UICommand::Tile4x4: agency.SetImageTiling(16); break;
    // Not a picture command: nothing was changed, and the caller tries its remaining cases.
    default: return false;
    }
    return true;
}

}  // namespace

void CInteractorStyleImage::BuildContextMenu(int, int) {
    // A pane inside another view gets the menu for the outermost view's type, a view of its own
    // the menu for its own type.
    menu = ImageMenu(View().GetParentView() ? View().GetTopViewType() : View().GetViewType());
}

// The branches exclude each other: a command arms a tool, changes the picture, switches the probe,
// or resets the button unless `KeepsBindings` spares it. A picture command therefore leaves the
// button's tool as it was.
void CInteractorStyleImage::OnUICommand(UICommand command, const UICommandParam& param) {
    if (const auto action = Lookup(kBindings, command)) {
        SetMouseAction(param.button, *action);
        // The seed is made visible as soon as its tool is armed, so that there is something to
        // grab.
        if (command == UICommand::VolumeSeed) View().ShowVolumeSeed(true);
    } else if (ChangePicture(Agency(), command)) {
        RequestRender();
    } else if (command == UICommand::PickPixel) {
        // Only switches the probe on or off. `OnMouseMove` reads the flag and does the picking.
        showCursorValue = param.show;
    } else if (!KeepsBindings(command)) {
        ResetMouseAction(param.button);
    }
    // Applies after every branch, so a flip or a new colour table hides the magnifier too,
    // although its tool may stay armed. The next press of that button shows it again.
    if (command != UICommand::Magnifier) CMagnifier::GetInstance().SetVisible(false);
}

}  // namespace KELOLUMAREX
