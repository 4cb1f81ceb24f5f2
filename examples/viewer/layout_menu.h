/// The menu of a view of several panes.
#pragma once

#include <QMenu>
#include <initializer_list>
#include <utility>

#include "lumarex/lumarex.h"

/// Adds an item for each layout, and a switch that lets the selected pane fill the view.
void AddLayouts(QMenu& menu, int view, std::initializer_list<std::pair<const char*, KVE_Layout>> layouts);
