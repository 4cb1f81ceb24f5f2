/// What the styles of 2-D and 3-D ROIs have in common.
#pragma once

#include <span>
#include <vector>

#include "annotation/shape_drawing.h"
#include "control/roi_keys.h"
#include "control/view_message.h"
#include "interaction/interactor_style.h"
#include "windowing/pixels.h"

namespace KELOLUMAREX {

/// One way to use the left button.
struct ROITool {
    UICommand command;
    MouseActionCode action;
    KVE_CURSOR cursor;
};

/// Holds the tools and the selection. ROIs are named by id only, so anyone may remove one from its store at
/// any time.
class CInteractorStyleROIBase : public CInteractorStyle {
public:
    using ROIList = std::vector<ROIIDPair>;

    /// In the order of selection.
    ROIList GetSelectedROIList() const { return selectedROIs; }
    /// Keeps the selection, unless it is empty, for the next paste.
    void RememberSelection();

protected:
    /// When two buttons have a tool each, the earlier of `offered` gives the cursor.
    explicit CInteractorStyleROIBase(std::span<const ROITool> offered);

    /// Binds the button if the command names one of the tools, and answers whether it does.
    bool BindTool(UICommand command, KVE_MouseButton button);
    /// Whether the left button has one of the tools.
    bool HasROIAction() const;
    void UpdateCursor() override;
    void OnEnter() override { UpdateCursor(); }

    ShapeDrawing Drawing() const { return ShapeDrawing(Agency()); }
    windowing::Point Pointer() const { return {event.x, event.y}; }
    windowing::Point PressPoint() const { return {event.leftButton.x, event.leftButton.y}; }
    /// Pixels from the press to the pointer, along the axis where that is further.
    int DragLength() const;
    bool HasDragged() const;
    /// The pointer's last move, in the world.
    Vec3 PointerStep() const;
    /// From an ROI to its pasted copy: 15 pixels right and up.
    Vec3 PasteOffset() const;

    /// Whether a press adds to the selection, or takes from it, in place of replacing it.
    bool ExtendsSelection() const { return leftAction == MouseActionCode::Selector && event.ctrl; }
    void ToggleSelection(ROIIDPair roi);
    bool IsInDynamicPET() const;
    /// Posts the selection, inside a dynamic PET browser only.
    void AnnounceSelection(ViewMessageKind kind);

    Vec3 roiColor;  ///< of new ROIs; red, green and blue from 0 to 1
    ROIIDPair currentROI;
    ROIList selectedROIs;
    ROIList copyBuffer;

private:
    std::span<const ROITool> tools;
};

}  // namespace KELOLUMAREX
