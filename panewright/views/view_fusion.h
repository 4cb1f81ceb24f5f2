/// A CT and a PET series of one patient, apart and together.
#pragma once

#include "views/view_multi.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

/// Four panes: the CT, the PET, the PET over the CT, and the PET as a volume. The first three, the "slice
/// panes", share one plane and one camera; each series has one window wherever it shows; and the volume's
/// cross marks the place that the slices show. The PET is the view's fusion series.
///
/// The view starts with the CT pane alone. A layout of fewer than four panes leaves out the last ones.
class CKeloViewFusion : public CKeloViewMulti {
public:
    enum PaneIndex { kCTPane, kPETPane, kFusedPane, kVolumePane };

    explicit CKeloViewFusion(CKeloView* window);

    // Data and layout (view_fusion.cpp). The two series may come in either order.
    using CKeloViewMulti::SetFusionViewData;
    using CKeloViewMulti::SetViewData;
    /// Null also clears the fusion series.
    void SetViewData(CKeloSeries* series, bool update) override;
    void SetFusionViewData(CKeloSeries* series, bool update) override;
    void SetLayout(KVE_Layout layout) override;
    /// Also shows the crosses again, where they were.
    void SetViewRect(int x, int y, int cx, int cy) override;
    /// Nothing while the layout has the volume pane.
    void MaximizeSelectedView(bool maximize, KVS_RECT& rect) override;
    void SetStatusNotifyCallBack(StatusCallback callback) override;
    /// Those of the first three panes that the layout has, but for `except`.
    std::vector<CKeloViewObject*> SlicePanes(const CKeloViewBase* except = nullptr) const;

    // Tools (view_fusion.cpp). The volume pane turns under the tools that mean nothing to it.
    /// Move, zoom and slicing also free the left button, whichever button they take.
    void SetFusionViewMouseAction(KVE_MouseButton button, KVE_FusionMouseAction action);
    void CreateROI(KVE_ROIType type) override;
    void RemoveSelectedROI() override { EachSlicePane(&CKeloViewBase::RemoveSelectedROI); }
    void RemoveAllROI() override { EachSlicePane(&CKeloViewBase::RemoveAllROI); }
    void CopySelectedROI() override { EachSlicePane(&CKeloViewBase::CopySelectedROI); }
    void RemoveSelected3DROI() override { EachSlicePane(&CKeloViewBase::RemoveSelected3DROI); }
    void CopySelected3DROI() override { EachSlicePane(&CKeloViewBase::CopySelected3DROI); }
    /// The volume pane takes only the two modes that turn it, and keeps its range.
    void SetCineParam(KVE_CineMode mode, const KVS_Cine_Param& param) override;

    // Plane, camera and cross (view_fusion_slices.cpp).
    /// Also brings the crosses to the middle of the CT's slice.
    void ResetView() override;
    /// The new plane goes through the centre of the CT's slice.
    void SetViewOrientation(KVE_ViewOrientation orientation) override;
    void FlipX() override { EachSlicePane(&CKeloViewBase::FlipX); }
    void FlipY() override { EachSlicePane(&CKeloViewBase::FlipY); }
    void Rotate(int degrees) override { EachSlicePane(&CKeloViewBase::Rotate, degrees); }
    void SetSlabThickness(double thickness) override;
    void SetSlabStatisticMode(SlabMode mode) override;

    /// These count the slices of the selected pane, and do nothing while that is not a slice pane.
    int GetSliceNumber() const override;
    void GetImageIndex(int& index) const override;
    void SetImageIndex(int index) override;
    void MoveToNextSlice() override { Page(1); }
    void MoveToPriorSlice() override { Page(-1); }

    using CKeloViewMulti::SetSliceIndexByNearPoint;
    void SetSliceIndexByNearPoint(const Vec3& point) override;
    /// Brings the slices to the point, and the cross of every pane onto it.
    void SetCrossPosition(const Vec3& point) override;
    /// The centre of the CT's slice.
    void GetCrossPosition(Vec3& point) override { GetSliceCenterPoint(kCTPane, point); }
    /// The crosses stay where they were, shown or not. Only new data and a reset bring them to the middle of
    /// the CT's slice.
    void SetFusionCrossLineVisibility(bool visible);
    /// Brings the other slice panes, and the volume's cross, to that pane's slice.
    void FollowSliceOf(CKeloViewObject& leader);

    // Windows, units and colours (view_fusion_display.cpp).
    void SetWWWL(double width, double level) override;
    void SetFusionWWWL(double width, double level) override;
    void GetFusionWWWL(double& width, double& level) override;
    void SetDefaultWWWL() override;
    /// Gives that pane's window to the others that show its series. The host is not told.
    void FollowWindowOf(CKeloViewObject& leader);
    void SetPixelUnit(KVE_PixelWWWLUnit unit) override;
    KVE_PixelWWWLUnit GetPixelUnit() const override;
    void SetFusionPixelUnit(KVE_PixelWWWLUnit unit) override;
    KVE_PixelWWWLUnit GetFusionPixelUnit() const override;
    /// These three are about the fusion series.
    bool ConvertWWWLByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to, double& outA,
                           double& outB) override;
    bool ConvertPETDoseRangeByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to,
                                   double& outA, double& outB) override;
    bool GetPETDoseRange(double& low, double& high);
    /// For the selected pane.
    void SetLookupTable(const KVS_LookupTable& table) override;
    void SetLookupTable(KVE_LookupTable table) override;

protected:
    /// Each pane keeps its own.
    void ReapplyLookupTable() override {}

private:
    /// Runs `action` on the pane with that index, if the layout has it.
    template <class Action>
    void WithPane(int index, Action&& action) const {
        if (CKeloViewObject* pane = GetPane(index)) action(*pane);
    }
    /// Quietly: a pane that passed its new camera on would have the next one turned twice.
    template <class Operation, class... Arguments>
    void EachSlicePane(Operation operation, const Arguments&... arguments) {
        const MessageSuspension quiet(*this);
        for (CKeloViewObject* pane : SlicePanes()) std::invoke(operation, *pane, arguments...);
    }
    CKeloViewObject* SelectedSlicePane() const;

    /// Gives the slice panes the series that they lack, in the windows that the others show them in.
    void FillSlicePanes();
    /// Stops the volume's cine, and shows the whole PET from the front.
    void SyncVRView();
    void BindPanes(KVE_MouseButton button, KVE_BrowserMouseAction action);
    void LetVolumeTurn(KVE_MouseButton button);

    /// Gives the pane the CT pane's plane, slab, camera and slice.
    void AlignWithCT(CKeloViewObject& pane) const;
    void ShareCTCamera();
    void CentreCrosses();
    /// Gives every pane the CT pane's cross.
    void ShareCTCross();
    void Page(int step);

    /// Gives the windows and the unit of the CT pane and the PET pane to the others.
    void ShareWindows();

    SlabMode m_slabMode = SlabMode::Maximum;  ///< the CT pane's, which cannot be asked for it
};

}  // namespace KELOLUMAREX
