/// Drawing, editing and measuring 2-D ROIs in one view.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "annotation/interactor_style_roi_base.h"
#include "annotation/roi_manager.h"

namespace KELOLUMAREX {

/// The ROIs live in `CROIManager`, each under the key of the image it was drawn on. The style draws those of
/// the image that its view shows, and holds the selection and the state of the mouse. It names ROIs and
/// handles by id only, so anyone may remove an ROI from the store at any time.
///
/// Outside a drag, no caption shows the numbers of another place or another time: an image's ROIs are
/// measured whenever they are drawn anew, and one that changes while it cannot be measured gets an empty
/// caption.
class CInteractorStyleROI : public CInteractorStyleROIBase {
public:
    CInteractorStyleROI();
    /// Deletes the ROIs whose key names this view, so that no later view at the same address inherits them.
    ~CInteractorStyleROI() override;

    void OnMessage(const ViewMessage& message) override;
    void OnUICommand(UICommand command, const UICommandParam& param) override;
    void OnWindowSize(int, int) override { RefitTexts(); }

    // The shown image (interactor_style_roi_display.cpp).
    /// The panes of a dynamic PET browser share their ROIs, so their keys name the browser as the view.
    ROIOwnerKey GetOwnerKey() const;
    ROIList GetROIIDsOfCurrentImage() const;
    /// Takes away the drawings of the image shown before, and draws and measures this one's if the view is
    /// visible.
    void ShowROI();
    /// `ShowROI`, if the view has come to show another image.
    void FollowImage();
    /// Until the next `ShowROI` or change of slice.
    void HideROI();
    /// Sends the looks and positions of the image's ROIs again.
    void RedrawROIs();
    void ShowROICaption();
    void HideROICaption();
    void SetCaptionVisible(ROIIDPair roi, bool visible);
    /// Measures the image's points and areas again. An ROI whose statistics are off only resends its caption.
    void UpdateROIStatistics();
    /// Draws a path without handles or caption. Its key has the reslice flag whatever the view's mode.
    void AddCurve(std::span<const Vec3> points, bool closed, bool bspline);

    // Selection, copying and removal (interactor_style_roi.cpp).
    /// Resets the state, then highlights these ROIs and makes the first current. They do not join the list.
    void SelectROIs(const ROIList& rois);
    void SetROISelected(ROIIDPair roi, bool selected);
    /// The colour of new ROIs, and of those now selected; red, green and blue from 0 to 1.
    void SetROICommonViewStyle(Vec3 color);
    /// Copies the remembered ROIs, each onto its own image and 15 pixels up and right, and selects the
    /// copies.
    void CopySelectedROI();

    void RemoveROI(ROIIDPair roi);
    /// This and the next also reset the state.
    void RemoveSelectedROI();
    /// Those of the shown image.
    void RemoveAllROI();
    void RemoveOwnerROIs(const ROIOwnerKey& owner);
    /// Those of this view and series whose key has the reslice flag, on any slice.
    void RemoveResliceROIs();

    /// Ends what the mouse or the text editor was doing, and forgets the selection and the remembered one. A
    /// half-made ROI stays with the vertices it has.
    void ResetEditState();
    void ResetState() { ResetEditState(); }
    /// No ROI waits for another click, and no text is being edited.
    bool IsIdle() const { return creationStep == 0 && !textEdit; }

private:
    using Shape = KELOGEOMETRY::CROIBaseObject;

    /// What moving the pointer does until the left button is released.
    enum class Drag {
        None,       ///< no press that picked, or could have
        Empty,      ///< nothing was picked: the tool may create an ROI
        Held,       ///< nothing: an ROI is held where it cannot be dragged
        Handle,     ///< resizes the current ROI
        Single,     ///< moves the current ROI
        Selection,  ///< moves all selected ROIs
    };

    struct TextEdit {
        ROIIDPair roi;
        std::string textBefore;
    };

    static CROIManager& Store() { return *CROIManager::GetInstance(); }

    // Commands and keys (interactor_style_roi.cpp).
    void OnKeyUp() override;
    void UnselectOwnerROIs(const ROIOwnerKey& owner);
    void ClearSelection();
    void ShowSelection();
    ROIIDPair Paste(ROIIDPair source);
    /// Brings a drag, a creation or a text edit to an end, and keeps the selection.
    void EndGesture();

    // Drawings and captions (interactor_style_roi_display.cpp).
    bool IsOnShownImage(ROIIDPair roi) const { return Store().GetOwnerKeyByID(roi) == GetOwnerKey(); }
    void EraseOwnerROIs(const ROIOwnerKey& owner);
    void SendPosition(ROIIDPair roi);
    void PlaceSeedOnPoint(ROIIDPair roi);
    void RefitTexts();
    void SetCaption(Shape& shape, std::string text);
    void KeepCaptionInPane(Shape& shape);
    void UpdateStatistics(const ROIList& rois);
    void UpdateLineLength(ROIIDPair roi);
    void UpdateAngle(ROIIDPair roi);

    // Picking and editing (interactor_style_roi_editing.cpp).
    void OnLeftButtonDown() override;
    void OnMouseMove() override;
    void OnLeftButtonUp() override;
    bool TakesMouse() const { return enabled && !axesGrab && HasROIAction(); }
    void Pick();
    ROIIDPair GrabAt(Vec3 point);
    ROIIDPair GrabHandle(const KELOGEOMETRY::CVertex& handle);
    void AddPolygonVertex(ROIIDPair roi, int afterIndex, windowing::Point display);
    void ShowHoverCursor();
    void DragHandle(windowing::Point display);
    void TranslateROIByMouse(ROIIDPair roi);
    void MoveSelectedROIs();
    void MarkEdited(ROIIDPair roi);
    void MeasureEdited();
    void FinishDrag();

    // Creation (interactor_style_roi_creation.cpp).
    Shape* CreateForTool(windowing::Point first, windowing::Point second);
    void CreateByDrag();
    void OnCreationClick();
    void BeginCreation();
    void ContinueCreation();
    void FollowPointer();
    void FinishCreation();
    void FinishPolygon();
    void DrawAsCurrent(Shape& shape);

    // Text annotations (interactor_style_roi_text.cpp).
    void OnKeyDown() override;
    void OnTextClick();
    void CreateAnnotation(windowing::Point anchor, const std::string& text);
    void OpenEditor(windowing::Point anchor);
    bool HasEditor() const;
    void StartTextEdit();
    /// Closes the editor; the annotation takes its text, or else gets its own back.
    void EndTextEdit(bool commit);

    // Settings.
    double brushOpacity;
    double brushLineWidth;
    bool textWithArrow;

    ROIOwnerKey lastOwnerKey{.seriesIndex = -1};  ///< the image whose ROIs may have drawings
    bool imageDrawn = false;                      ///< all of them have

    Drag drag = Drag::None;
    int pickedVertexID = -1;  ///< for `CROIManager::ResizeROI` of the current ROI
    ROIList editedROIs;       ///< changed by the gesture under way, and to be measured at its end
    int creationStep = 0;     ///< clicks that the unfinished ROI has taken; a polygon stays at 1
    std::optional<TextEdit> textEdit;
};

}  // namespace KELOLUMAREX
