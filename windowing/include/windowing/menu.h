#pragma once

#include <string>
#include <vector>

namespace windowing {

/// A line of a popup menu: a command, a submenu when it has children, or a separator when it has no text.
struct MenuItem {
    int id = 0;
    std::u16string text;
    std::vector<MenuItem> children;
};

}  // namespace windowing
