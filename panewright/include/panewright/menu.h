/// The context menu as a host sees it. C++ only.
#pragma once

#include "keelbase/api.h"

#ifdef __cplusplus

#include <vector>

namespace KELOLUMAREX {

struct KVS_Menu {
    int32_t id = -1;          ///< names the command, alike in every menu
    bool userFlag = false;    ///< the host's to use; the viewer never sets it
    bool separator = false;   ///< a line: id and text mean nothing
    bool hasSubMenu = false;  ///< opens `children`: the id means nothing
    char16_t text[128] = {};  ///< UTF-16, zero-terminated
    std::vector<KVS_Menu> children;
};
KIT_ASSERT_OFFSET(KVS_Menu, text, 8);
KIT_ASSERT_OFFSET(KVS_Menu, children, 264);

/// Given the position on the screen and the items of a context menu. The host shows a menu of its own and
/// carries out the chosen item with `KH_PostViewCommand` (lumarex/host.h), which acts as the view's own menu
/// would. The items are rebuilt for the next menu; copy what you keep.
using ContextMenuCallback = void (*)(int x, int y, std::vector<KVS_Menu>& items);

}  // namespace KELOLUMAREX

#endif
