/// The context menus of the views.
#pragma once

#include <vector>

#include "interaction/ui_command.h"
#include "panewright/types.h"

namespace KELOLUMAREX {

/// The item for a command, with the text that the menus show for it.
KVS_Menu MenuItem(UICommand command);

/// The image style's menu in a view whose outermost view has that type; empty for a type without one.
std::vector<KVS_Menu> ImageMenu(InteractorStyleType rootType);

}  // namespace KELOLUMAREX
