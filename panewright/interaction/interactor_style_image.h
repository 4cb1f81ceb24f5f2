/// The everyday operations on an image, and its context menu.
#pragma once

#include "control/pym_functions.h"
#include "interaction/cine_state.h"
#include "interaction/interactor_style.h"

namespace KELOLUMAREX {

/// The first style of every view: paging, zoom, pan, rotation, the window, the seed, the magnifier and the
/// cursor-value probe. It also chooses the cursor and steps the view's cine.
class CInteractorStyleImage final : public CInteractorStyle {
public:
    CInteractorStyleImage() : CInteractorStyle(InteractorStyleType::Image) {}

    void OnUICommand(UICommand command, const UICommandParam& param) override;
    CineState& GetCineState() { return cine; }

private:
    void BuildContextMenu(int x, int y) override;
    void UpdateCursor() override;
    void OnMouseMove() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnLeftButtonDown() override { OnButtonDown(KVELeftMouseButton); }
    void OnLeftButtonUp() override;
    void OnMiddleButtonDown() override { OnButtonDown(KVEMouseWheelButton); }
    void OnMiddleButtonUp() override { OnButtonUp(KVEMouseWheelButton); }
    void OnRightButtonDown() override { OnButtonDown(KVERightMouseButton); }
    void OnRightButtonUp() override;
    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override;
    void OnTimer() override;

    void OnButtonDown(KVE_MouseButton button);
    void OnButtonUp(KVE_MouseButton button);
    void Drag(MouseActionCode action);
    void SliceByDrag();
    void ZoomByDrag();
    void RotateByDrag();
    void MagnifyByMove();
    void OnWheel(bool forward);
    void PageByWheel(bool forward);
    void MoveSlices(bool forward, int count);
    void ChangeMagnification(int delta);
    void ShowMagnifier();
    void UpdateMagnifier();

    std::optional<KVE_CURSOR> ChooseCursor() const;
    /// The action of the left or the right button, whichever is down.
    MouseActionCode HeldSideAction() const;
    bool RendersVolume() const;

    CineState cine;
    bool showCursorValue = false;
    int pressSliceIndex = 0;
    std::optional<PymFunctions>
        toolkit;  ///< bound by the first patch and kept: loading it outlasts many moves
};

}  // namespace KELOLUMAREX
