/// Owns the process's render views. A view object creates and deletes its own; its bridge knows only the
/// number, so a bridge that outlives the render view does nothing. These numbers are not view ids.
#pragma once

class COpensView;

namespace windowing {
class Window;
}

namespace KELOLUMAREX {

/// A new render view in `parent`. Its `GetViewIndex` counts from 1 and is never used twice.
COpensView* CreateRenderView(windowing::Window* parent);

/// Null for an index that was never given out or was deleted.
COpensView* FindRenderView(int index);

/// Does nothing for such an index.
void DeleteRenderView(int index);

}  // namespace KELOLUMAREX
