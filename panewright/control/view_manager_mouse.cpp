/*
 * Translates the public mouse action numbers of four view families into UICommand values and binds
 * them to a mouse button. Each setter looks its number up in its own family's table through
 * CommandFor, wraps the result with Bind and hands that action to the views of matching kinds. The
 * tables differ in order, so a number has no meaning without its family.
 */
#include <span>

#include "control/view_manager.h"

namespace KELOLUMAREX {
namespace {

using enum UICommand;

// Indexed by the public enumeration of the same name.
constexpr UICommand kBrowserCommands[] = {Selector, Move,      Zoom,       Slicing, WindowLevel,
                                          Rotate,   Magnifier, VolumeSeed, NoAction};
// Order matters: action 3 is WindowLevel here but Slicing in the browser table.
constexpr UICommand kMPRCommands[] = {Selector,   Move,       Zoom,       WindowLevel, Rotate,
                                      MoveOrigin, RotateAxis, VolumeSeed, Slicing,     NoAction};
constexpr UICommand kCPRCommands[] = {Selector,   Move,       Zoom,      WindowLevel, Rotate,
                                      MoveOrigin, RotateAxis, DrawCurve, NoAction};
constexpr UICommand kAlignmentCommands[] = {Selector, Move, Zoom, WindowLevel, NoAction};

// A negative number or one past the end gives `unknown`: of the five alignment commands, 4 is
// NoAction, while 5 falls back to Unbound.
UICommand CommandFor(std::span<const UICommand> commands, int action, UICommand unknown) {
    return action >= 0 && action < std::ssize(commands) ? commands[action] : unknown;
}

auto Bind(KVE_MouseButton button, UICommand command) {
    return [=](CKeloViewBase& view) { view.SetMouseAction(command, {button}); };
}

}  // namespace

void CKeloPanewright::SetBrowserViewMouseAction(int viewId, KVE_MouseButton button,
                                                KVE_BrowserMouseAction action) {
    const UICommand command = CommandFor(kBrowserCommands, action, UICommand::NoAction);
    const KeloViewHandler* handler = FindViewHandler(viewId);
    const bool pagesOrPans = command == UICommand::Slicing || command == UICommand::Move;
    // For a single VR view, paging and panning are refused before Visit, so the button keeps its
    // earlier binding.
    if (handler && handler->kind == ViewType_SingleVR && pagesOrPans) return;

    Visit(viewId, kSingleKinds + kBrowserKinds, Bind(button, command));
    Render(viewId);
}

void CKeloPanewright::SetMPRViewMouseAction(int viewId, KVE_MouseButton button, KVE_MPRMouseAction action) {
    Change(viewId, {ViewType_MPR}, Bind(button, CommandFor(kMPRCommands, action, UICommand::NoAction)));
}

void CKeloPanewright::SetCPRViewMouseAction(int viewId, KVE_MouseButton button, KVE_CPRMouseAction action) {
    Change(viewId, {ViewType_CPR}, Bind(button, CommandFor(kCPRCommands, action, UICommand::Unbound)));
}

void CKeloPanewright::SetAlignmentViewMouseAction(int viewId, KVE_MouseButton button,
                                                  KVE_AlignmentMouseAction action) {
    Change(viewId, {ViewType_Alignment},
           Bind(button, CommandFor(kAlignmentCommands, action, UICommand::Unbound)));
}

}  // namespace KELOLUMAREX
