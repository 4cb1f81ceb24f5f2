/// Placing, editing and measuring spheres, cylinders and ellipsoids in one pane of a composite view.
#pragma once

#include <optional>

#include "annotation/interactor_style_roi_base.h"
#include "annotation/roi3d_manager.h"

namespace KELOLUMAREX {

/// The solids live in `CROI3DManager`, under the pane's series and its parent; a view without a parent can
/// have none. In a browser, an orthogonal MPR view and an alignment view all panes draw them and have one
/// selection. Elsewhere a solid is drawn where it was made, and in a pane that comes to show its series.
///
/// The host and the other panes are told of changes at once, and may answer by removing solids: no pointer to
/// one is held across a notification or a message.
class CInteractorStyleROI3D : public CInteractorStyleROIBase {
public:
    CInteractorStyleROI3D();

    // Commands, selection, copying and removal (interactor_style_roi3d.cpp).
    void OnUICommand(UICommand command, const UICommandParam& param) override;
    ROI3DOwnerKey GetOwnerKey() const;
    /// False from a press on a solid to its release.
    bool IsIdle() const { return !HasActivePick(); }
    bool HasActivePick() const { return pickActive && !selectedROIs.empty(); }
    /// Ends what the mouse was doing, and forgets the selection and the remembered one.
    void ResetEditState();

    /// Copies the remembered solids 15 pixels up and right, and selects the copies.
    void CopySelected3DROI();
    void RemoveSelected3DROI();
    void RemoveAll3DROI();

    /// The colour of the selected solids and of new ones; red, green and blue from 0 to 1.
    void SetSelected3DROIColor(Vec3 color);
    /// Resizes the current solid, unless several are selected or a size is no possible length.
    void SetSelected3DROIProperty(const KVS_3DROI_Property& property);
    // Of the current solid. Without one the type is `KVE_3DROI_None` and `property` stays as it is.
    std::optional<Vec3> GetSelected3DROIColor() const;
    void GetSelected3DROIProperty(KVE_3DROI_Type& type, KVS_3DROI_Property& property) const;
    void GetSelected3DROIType(KVE_3DROI_Type& type) const;

    // Drawing, and following the other panes (interactor_style_roi3d_display.cpp).
    /// Only while the view is visible.
    void Show3DROI();
    /// The solids stay in the store, and selected.
    void Hide3DROI();
    /// For a pane that got another series, or none, or was covered by a maximized one.
    void FollowView();
    /// For a change of the series' samples.
    void MeasureAllAgain();
    /// Hears from the composite's style that another pane created, changed or removed a solid.
    void OnMessage(const ViewMessage& message) override;
    void On3DROICreated(ROIIDPair roi);
    void On3DROIChanged(ROIIDPair roi);
    void On3DROIRemoved(ROIIDPair roi);

private:
    using Solid = KELOGEOMETRY::CROISolid;

    static CROI3DManager& Store() { return *CROI3DManager::GetInstance(); }

    // interactor_style_roi3d.cpp
    void OnKeyUp() override;
    void ClearSelection();
    void Remove3DROI(ROIIDPair roi);
    void RemoveOwner3DROIs(const ROI3DOwnerKey& owner);
    void NotifyROI3DSelected() const;

    // interactor_style_roi3d_display.cpp
    bool SharesSolids() const;
    bool IsInAlignmentView() const;
    /// The styles of the parent's other panes with this one's series.
    std::vector<CInteractorStyleROI3D*> Siblings() const;
    /// Brings the drawings and the selections of the siblings up to date. Where solids are not shared, a
    /// sibling keeps of its own selection what is still highlighted.
    void ShareSelection();
    void TakeSelectionOf(const CInteractorStyleROI3D& other);
    void ForgetDeselected();
    void MakeLastSelectedCurrent();
    void Draw3DROI(Solid& solid);
    /// Sends everything that can change to a drawing that exists.
    void Redraw3DROI(Solid& solid);
    void RedrawOwner3DROIs();
    void EraseOwner3DROIs(const ROI3DOwnerKey& owner);
    void SetCaptionVisible(ROIIDPair roi, bool visible);
    void PlaceCaption(Solid& solid);
    void Measure(Solid& solid) const;
    /// Measures a solid and redraws it with its caption shown.
    void UpdateStatistics(ROIIDPair roi);
    void ReportAlignmentSphere(const KELOGEOMETRY::CROISphere& sphere);

    // The mouse (interactor_style_roi3d_editing.cpp).
    void OnLeftButtonDown() override;
    void OnMouseMove() override;
    void OnLeftButtonUp() override;
    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override;
    bool TakesMouse() const { return enabled && HasROIAction(); }
    void Pick(ROIIDPair roi);
    void ShowSelection();
    void MoveSelected3DROIs();
    void ChangeSphereRadius(double step);
    void FinishEdit();
    /// Lets go of what the mouse holds, and measures what it changed.
    void EndGesture();
    Vec3 PressInWorld() const;
    /// Makes local axis 0 the screen's up and axis 1 its right. Answers the solid, which may be null.
    Solid* TurnOntoScreen(Solid* solid) const;
    // These only put a solid into the store; null in a view that can have none.
    Solid* CreateSphereAtPress();
    Solid* CreateCylinderAtPress();
    Solid* CreateEllipsoidAtPress();
    Solid* CreateForTool();
    /// Also draws, selects, measures and announces it.
    void CreateAtPress();

    ROI3DOwnerKey lastOwnerKey{.seriesIndex = -1};  ///< whose solids may have drawings
    bool hidden = false;

    bool pickActive = false;  ///< the press took a solid, or the selection as it was
    bool dragArmed = false;   ///< and moving the pointer moves the selection
    bool changed = false;     ///< the selection was moved or resized, and is not yet measured
};

}  // namespace KELOLUMAREX
