// The image style's mouse actions, its cursor and its cine tick.

#include "interaction/interactor_style_image.h"

#include "control/magnifier.h"
#include "control/view_agency.h"
#include "interaction/window_interactor.h"
#include "keelbase/lookup.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using Action = MouseActionCode;
using Root = InteractorStyleType;

/// A slicing drag pages once it has gone further than this many pixels.
constexpr int kSlicingThreshold = 5;
// A factor per pixel around 1: a step of 10 pixels zooms by 1.02, one of -10 by 0.98.
constexpr double kZoomPerPixel = 0.002;
constexpr double kWheelZoomIn = 0.9;
constexpr double kWheelZoomOut = 1.1;
constexpr double kWheelTurnDegrees = 10;

// An action missing here, such as `Turn` or `Seed`, has no drag cursor of its own, and
// `ChooseCursor` goes on to its later rules.
constexpr std::pair<Action, KVE_CURSOR> kDragCursors[] = {
    {Action::WindowLevel, KVECursorWWWL}, {Action::Slicing, KVECursorSlice}, {Action::Zoom, KVECursorZoom},
    {Action::Rotate, KVECursorRotate},    {Action::Move, KVECursorMove},
};

// The extra 1 takes the sign of the movement, so both directions turn equally far: 10 pixels give
// (36 + 1) / 30, about 1.23 degrees, and -10 give about -1.23. Zero is handled apart because it
// has no sign and must not turn anything.
double DragDegrees(int pixels) {
    return pixels == 0 ? 0 : (3.6 * pixels + (pixels > 0 ? 1 : -1)) / 30;
}

/// Whether the outermost view keeps its panes in step, and so has to hear of paging in one of them.
bool PagesPanesTogether(Root root) {
    return root == Root::Browser || root == Root::OrthoMPR || root == Root::Fusion;
}

}  // namespace

bool CInteractorStyleImage::RendersVolume() const {
    return Agency().GetRenderType() == RenderType::Volume;
}

void CInteractorStyleImage::OnEnter() {
    UpdateCursor();
    Notify(KVE_Status_MouseEnter);
}

void CInteractorStyleImage::OnLeave() {
    View().SetCursor(priority, KVECursorArrow);
    Notify(KVE_Status_MouseLeave);
    if (IsBound(Action::Magnifier)) CMagnifier::GetInstance().SetVisible(false);
}

void CInteractorStyleImage::OnButtonDown(KVE_MouseButton button) {
    // While the axes or the seed are grabbed, the press belongs to another style, so the tool
    // bound to the button must not start.
    const Action action = axesGrab || seedGrab ? Action::None : ActionOf(button);
    // `OnButtonUp` compares with this index to tell whether the drag really changed the slice.
    if (action == Action::Slicing) pressSliceIndex = View().GetImageIndex();
    if (action == Action::Magnifier) ShowMagnifier();
    UpdateCursor();
}

void CInteractorStyleImage::OnButtonUp(KVE_MouseButton button) {
    const Action action = ActionOf(button);
    if (action == Action::Slicing && View().GetImageIndex() != pressSliceIndex) {
        // One message at the end of the drag is enough for these views. Under an MPR view
        // `SliceByDrag` sends it on every move instead.
        if (PagesPanesTogether(View().GetTopViewType())) SendMessageFrom(View(), VM_SliceDragged);
        RequestRender();
    } else if (action == Action::Seed) {
        Agency().SetSeedAtDisplayPoint({event.x, event.y});
        RequestRender();
    } else if (action == Action::Magnifier) {
        CMagnifier::GetInstance().SetVisible(false);
        RequestRender();
    }
    UpdateCursor();
}

void CInteractorStyleImage::OnLeftButtonUp() {
    OnButtonUp(KVELeftMouseButton);
    const KVS_Status_ViewSelectedEvent status{0};
    Notify(KVE_Status_ViewSelected, &status);
}

void CInteractorStyleImage::OnRightButtonUp() {
    OnButtonUp(KVERightMouseButton);
    NotifyIfDoubleClick();
}

void CInteractorStyleImage::OnMouseMove() {
    // Returns before `Drag`, so that a grabbed axis or seed doesn't also page, zoom or move the
    // image.
    if (event.AnyButtonDown() && (axesGrab || seedGrab)) return UpdateCursor();
    Drag(HeldAction());
    UpdateCursor();
    if (showCursorValue && Agency().IsSelectionBoxShown()) {
        Agency().PickPixel({event.x, event.y});
        RequestRender();
    }
}

void CInteractorStyleImage::Drag(Action action) {
    switch (action) {
    case Action::Slicing: SliceByDrag(); break;
    case Action::Zoom: ZoomByDrag(); break;
    case Action::Rotate: RotateByDrag(); break;
    case Action::Turn: Agency().Rotate3D(DragDegrees(event.DeltaX()), -DragDegrees(event.DeltaY())); break;
    case Action::Move: Agency().Pan(-event.DeltaX(), -event.DeltaY()); break;
    case Action::WindowLevel: Agency().AdjustWWWL(event.DeltaX(), event.DeltaY()); break;
    case Action::Magnifier: MagnifyByMove(); break;
    // Returns without a render, so moving the pointer with no dragging tool in use doesn't redraw
    // the view for it.
    default: return;
    }
    RequestRender();
}

void CInteractorStyleImage::SliceByDrag() {
    const int sliceCount = Agency().GetSliceCount();
    if (sliceCount <= 0) return;
    // The MPR view gets the message and this style moves no slice itself, so neither the threshold
    // nor the step count below applies.
    if (View().GetTopViewType() == Root::MPR) return SendMessageFrom(View(), VM_SliceDragged);
    // `dragY` must pass the threshold in either direction: at 5 pixels nothing happens, at 6 the
    // paging starts. A purely horizontal step never pages.
    if (event.DeltaY() == 0 || std::abs(event.dragY) <= kSlicingThreshold) return;
    MoveSlices(event.DeltaY() > 0, SlicesPerDragStep(event, sliceCount));
    Interactor().ResetMotion();
}

void CInteractorStyleImage::MoveSlices(bool forward, int count) {
    if (forward) {
        Agency().MoveToNextSlice(count);
    } else {
        Agency().MoveToPriorSlice(count);
    }
}

void CInteractorStyleImage::ZoomByDrag() {
    if (event.DeltaY() != 0) Agency().Zoom(1 + kZoomPerPixel * event.DeltaY());
}

// A volume turns with horizontal movement, a flat image with vertical movement.
void CInteractorStyleImage::RotateByDrag() {
    if (RendersVolume()) {
        Agency().VolumeWheelStep(event.DeltaX());
    } else if (event.DeltaY() != 0) {
        Agency().Rotate(DragDegrees(event.DeltaY()));
    }
}

void CInteractorStyleImage::OnMouseWheelForward() {
    Log("CInteractorStyleImage::OnMouseWheelForward  forward!");
    if (View().IsROIIdle() || IsBound(Action::Magnifier)) OnWheel(true);
}

void CInteractorStyleImage::OnMouseWheelBackward() {
    Log("CInteractorStyleImage::OnMouseWheelBackward  backward!");
    if (View().IsROIIdle()) OnWheel(false);
}

// The cases go by priority. A held magnifier button takes the wheel for the factor, then a held
// middle button with the zoom tool takes it for zooming. Otherwise the wheel pages if the middle
// button's tool is slicing, whether or not that button is down.
void CInteractorStyleImage::OnWheel(bool forward) {
    if (HeldSideAction() == Action::Magnifier) return ChangeMagnification(forward ? -1 : 1);
    if (middleAction == Action::Zoom && event.middleButton.down) {
        Agency().Zoom(forward ? kWheelZoomIn : kWheelZoomOut);
        return RequestRender();
    }
    if (middleAction == Action::Slicing) PageByWheel(forward);
    // Paging doesn't end the method: for an image the host is notified after the slice has moved,
    // and a volume is turned as well.
    if (!RendersVolume()) return NotifyMouseWheel();
    Agency().VolumeWheelStep(forward ? kWheelTurnDegrees : -kWheelTurnDegrees);
    RequestRender();
}

void CInteractorStyleImage::PageByWheel(bool forward) {
    // The other composites page from their own style's wheel handler, or not at all.
    const Root root = View().GetTopViewType();
    if (PagesPanesTogether(root) || root == Root::MPR) {
        // The top view moves its panes in answer to the message. Paging here too would move this
        // pane twice.
        SendMessageFrom(View(), forward ? VM_NextSlice : VM_PriorSlice);
    } else if (root == Root::None || root == Root::Image || root == Root::FlatImage) {
        MoveSlices(forward, 1);
    }
    RequestRender();
}

void CInteractorStyleImage::OnTimer() {
    // A tick that isn't for this cine ends here, before the position is advanced.
    if (!cine.TakeTick(event.timerId)) return;
    View().ShowCinePosition(cine.Advance());
    if (cine.finished) Notify(KVE_Status_CineFinished);
    // Asked again: the host may have answered by starting another run.
    if (cine.finished) View().CineStop();
}

// A held middle button hides the side buttons' action, so neither the wheel nor the cursor treats
// the side tool as in use.
MouseActionCode CInteractorStyleImage::HeldSideAction() const {
    return event.middleButton.down ? Action::None : HeldAction();
}

// When no cursor is chosen, the one already shown stays.
void CInteractorStyleImage::UpdateCursor() {
    if (const auto cursor = ChooseCursor()) View().SetCursor(priority, *cursor);
}

// The first match wins, so the order matters. An armed selector beats even a grab, and the volume
// rotation cursor must come before the table, which also has an entry for `Rotate`.
std::optional<KVE_CURSOR> CInteractorStyleImage::ChooseCursor() const {
    if (leftAction == Action::Selector) return KVECursorSelector;
    if (axesGrab && event.leftButton.down) return KVECursorCross;
    if (seedGrab && event.leftButton.down) return KVECursorSeed;
    if (HeldSideAction() == Action::Rotate && View().IsVRView()) return KVECursorVolumeRotate;
    if (const auto cursor = Lookup(kDragCursors, HeldSideAction())) return cursor;
    if (leftAction == Action::Magnifier) return KVECursorMagnifier;
    if (!event.leftButton.down && !event.rightButton.down) return KVECursorArrow;
    // A side button is down with an action that has no cursor in the table, so the current one is
    // kept.
    return std::nullopt;
}

}  // namespace KELOLUMAREX
