/// Three orthogonal planes through one series.
#pragma once

#include "views/mpr_axes.h"
#include "views/view_multi.h"

namespace KELOLUMAREX {

class CInteractorStyleOrthoMPR;

/// The planes of an MPR view and the reference planes of a CPR view; never a view by itself. Panes 0, 1 and 2
/// start axial, sagittal and coronal, and all pass through the origin of one crosshair.
///
/// A plane's position is its distance in millimetres from the series' low boundary along the crosshair axis
/// that it looks along. Without a series, or for a number of no plane, outputs stay as they were.
class CKeloViewOrthoMPR : public CKeloViewMulti {
public:
    static constexpr int kPlaneCount = 3;

    explicit CKeloViewOrthoMPR(CKeloView* window);

    // The composite's operations (view_ortho_mpr.cpp).
    /// Starts with the planes in a row.
    bool Initialize() override;
    void Destroy() override;
    using CKeloViewMulti::SetViewData;
    /// Ends any cine and drops the curved path. A series binds the left button to the selector and resets the
    /// view.
    void SetViewData(CKeloSeries* series, bool update) override;
    /// Also removes the ROIs that were drawn while reslicing, and resets the crosshair.
    void ResetView() override;
    /// Only the layouts of three panes that are named for MPR or CPR.
    void SetLayout(KVE_Layout layout) override;
    /// Each plane keeps its own camera.
    void MaximizeSelectedView(bool maximize, KVS_RECT& rect) override;
    void OnLButtonDown(unsigned flags, windowing::Point point) override;
    /// Leaves no plane selected, for when a pane beside them is.
    void Deselect();
    void SetStatusNotifyCallBack(StatusCallback callback) override;
    /// Puts the selected plane back on the crosshair.
    void CineStop() override;
    // These three act on the selected plane only.
    void FlipX() override;
    void FlipY() override;
    /// Unlike a flip, it is forgotten when the mouse moves the crosshair in another plane.
    void Rotate(int degrees) override;

    void SetSubViewCamera(int plane, const KVS_Status_CameraProperty& camera);
    void GetSubViewCamera(int plane, KVS_Status_CameraProperty& camera);
    /// Binds the planes' button, and the left button of the crosshair.
    void SetMPRMouseAction(KVE_MouseButton button, KVE_MPRMouseAction action);

    /// The curved path in the series' own frame (millimetres from its first voxel along its columns, rows and
    /// slices); empty until it has four vertices.
    std::vector<Vec3> GetCPRPathPoints() const;
    /// In the same frame, as columns: right, down and the viewing direction of the plane on which the path
    /// was begun.
    void GetPlaneAxes(double (&axes)[3][3]) const;

    // The crosshair, the slab and the planes' positions (view_ortho_mpr_crosshair.cpp).
    CMPRAxes& GetMPRAxes() { return m_axes; }
    /// The standard planes through the middle of the series, fitted, without slab or filter.
    void ResetCrosshair();
    void SetMPROriginPosition(Vec3 origin);
    /// Takes the frame (columns x, y, z, origin), which is first made orthonormal in place. One that spans no
    /// volume is ignored.
    void SetMPRCoordinate(mv_math::Matrix& frame);
    const mv_math::Matrix& GetMPRCoordinate() const { return m_axes.GetAxes(); }
    /// Tells the host where the crosshair is.
    void ReportCoordinate() const;
    /// A value that names no cut plane counts as the first.
    void SetMPRCutPlaneColor(KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle color);
    void GetMPRCutPlaneColor(KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle& color) const;
    void SetMPRAxisVisibility(bool visible) { m_axes.SetAxesShown(visible); }

    void SetSlabThickness(double thickness) override;
    void GetSlabThickness(double& thickness) const override { thickness = m_axes.GetSlabThickness(); }
    /// The distance to the farther boundary along the axis where that is least, at most 500.
    void GetSlabThicknessMax(double& thickness) const;

    void GetSliceRange(int plane, double& min, double& max) const;
    void GetSlicePosition(int plane, double& position) const;
    /// Also beyond the range.
    void SetSlicePosition(int plane, double position);
    /// These move the selected plane within its range, and only while the selection is framed.
    void MoveToNextSlice(int count) { StepSelectedPlane(count); }
    void MoveToPriorSlice(int count) { StepSelectedPlane(-static_cast<double>(count)); }
    void MoveToNextSlice() override { MoveToNextSlice(1); }
    void MoveToPriorSlice() override { MoveToPriorSlice(1); }

private:
    /// Where the series lies along one axis of the crosshair, counted from its origin.
    struct Reach {
        int axis;
        double min, max;
    };

    CInteractorStyleOrthoMPR* Style() const;
    void FlipSelectedPlane(void (CKeloViewBase::*flip)());
    void BindToParallelAxis(CKeloViewObject& plane);
    std::optional<Reach> ReachOf(int plane) const;
    void StepSelectedPlane(double slices);

    CMPRAxes m_axes;
    bool m_bSelectedViewAxesVisible;
    bool m_bDefaultOrigin;
    double m_dResliceMoveStep;  ///< millimetres
};

}  // namespace KELOLUMAREX
