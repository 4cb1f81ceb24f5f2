#pragma once

#include <map>

#include "panewright/mouse.h"
#include "windowing/cursor.h"

namespace windowing {
class Window;
}

namespace KELOLUMAREX {

/// Shows the cursor that a view's interaction styles ask for, and tells the host about it.
class CCursorManager {
public:
    /// Loads the cursor files, from the current folder or else the library's, with the settings' hot spots.
    CCursorManager();

    /// Shows the cursor in `window`; a code without a readable file shows the arrow. Once a request has been
    /// accepted, priorities below 1 are ignored.
    void SetCursorByAction(int priority, KVE_CURSOR action, windowing::Window* window);

    void SetCursorCallBack(CursorCallback callback) { callback_ = callback; }
    /// Reports the current code to the host if it changed since the last report.
    void NotifyCursorCallBack();

private:
    std::map<KVE_CURSOR, windowing::Cursor> cursors_;
    int threshold_ = -1;
    KVE_CURSOR action_ = KVECursorArrow;
    CursorCallback callback_ = nullptr;
    bool changed_ = false;
};

}  // namespace KELOLUMAREX
