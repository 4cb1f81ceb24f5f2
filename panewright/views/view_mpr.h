/// Multiplanar reformation of one series.
#pragma once

#include "views/view_object.h"
#include "views/view_ortho_mpr.h"

namespace KELOLUMAREX {

/// A composite of the three orthogonal planes and, in the 2 x 2 layout, a volume rendering in the fourth
/// quarter. Its selected index counts panes, not sub-views: 0 to 2 are the planes and 3 is the volume.
class CKeloViewMPR : public CKeloViewMulti {
    using Base = CKeloViewBase;

public:
    static constexpr int kVolumePane = 3;

    explicit CKeloViewMPR(CKeloView* window);

    /// In a VR-MPR view the cine turns the volume. Otherwise it plays the selected plane, and the volume
    /// turns by itself.
    void SetVRMPR(bool isVRMPR) { m_bOrthogonalMode = !isVRMPR; }

    /// For what concerns the planes whichever pane is selected.
    CKeloViewOrthoMPR& Planes() const { return *m_pPlanes; }
    /// For what concerns them only while one of them is selected; null while the volume pane is.
    CKeloViewOrthoMPR* SelectedPlanes() const { return IsVolumeSelected() ? nullptr : m_pPlanes; }

    bool Initialize() override;
    void Destroy() override;
    using CKeloViewMulti::SetViewData;
    void SetViewData(CKeloSeries* series, bool update) override;
    void ResetView() override;
    /// Resets the crosshair.
    void SetViewRect(int x, int y, int cx, int cy) override;
    void SetLayout(KVE_Layout layout) override;
    /// Nothing while there is a volume pane.
    void MaximizeSelectedView(bool maximize, KVS_RECT& rect) override;
    void CaptureViewRect(int x, int y, int cx, int cy, KVS_CaptureView& capture) override;

    /// The pane with that index.
    CKeloViewBase* GetSubView(int index) const override;
    /// The planes as a whole, or the volume pane. That stays selected when a layout takes it away; then null.
    CKeloViewBase* GetSelectedSubView() const override;
    void ShowSelectionBox(bool show) override;
    /// The first click on the volume pane reaches it.
    void OnLButtonDown(unsigned flags, windowing::Point point) override;
    /// The volume pane takes only the selector, the window and the seed.
    void SetMouseAction(UICommand command, const UICommandParam& param) override;
    void SetStatusNotifyCallBack(StatusCallback callback) override;
    /// The planes', and under "SynchronousWWWL" the volume pane's too.
    void SetWWWL(double width, double level) override;

    // For the planes.
    void SetSlabThickness(double thickness) override { m_pPlanes->SetSlabThickness(thickness); }
    void SetSlabStatisticMode(SlabMode mode) override { m_pPlanes->SetSlabStatisticMode(mode); }
    KVE_PixelWWWLUnit GetPixelUnit() const override { return m_pPlanes->GetPixelUnit(); }
    void RemoveSelectedROI() override { m_pPlanes->RemoveSelectedROI(); }
    void CopySelectedROI() override { m_pPlanes->CopySelectedROI(); }
    void RemoveSelected3DROI() override { m_pPlanes->RemoveSelected3DROI(); }
    void CopySelected3DROI() override { m_pPlanes->CopySelected3DROI(); }

    // The same, unless the volume pane is selected.
    void FlipX() override { Pass(SelectedPlanes(), &Base::FlipX); }
    void FlipY() override { Pass(SelectedPlanes(), &Base::FlipY); }
    void Rotate(int degrees) override { Pass(SelectedPlanes(), &Base::Rotate, degrees); }
    void MoveToNextSlice() override { Pass(SelectedPlanes(), &Base::MoveToNextSlice); }
    void MoveToPriorSlice() override { Pass(SelectedPlanes(), &Base::MoveToPriorSlice); }
    void GetSlabThickness(double& thickness) const override {
        Pass(SelectedPlanes(), &CKeloViewOrthoMPR::GetSlabThickness, thickness);
    }

    // For whatever the cine plays.
    void SetCineParam(KVE_CineMode mode, const KVS_Cine_Param& param) override;
    void CineRange(int begin, int end, int step) override {
        Pass(Player(), &Base::CineRange, begin, end, step);
    }
    void CineEnableCyclePlay(bool cycle) override { Pass(Player(), &Base::CineEnableCyclePlay, cycle); }
    void CineStart() override { Pass(Player(), &Base::CineStart); }
    void CineStartInverse() override { Pass(Player(), &Base::CineStartInverse); }
    void CineStop() override { Pass(Player(), &Base::CineStop); }
    void CineGoBegin() override { Pass(Player(), &Base::CineGoBegin); }
    void CinePause() override { Pass(Player(), &Base::CinePause); }
    void CinePauseResume() override { Pass(Player(), &Base::CinePauseResume); }
    void CineForward() override { Pass(Player(), &Base::CineForward); }
    void CineBackward() override { Pass(Player(), &Base::CineBackward); }

private:
    template <class View, class Operation, class... Arguments>
    static void Pass(View* view, Operation operation, Arguments&&... arguments) {
        if (view) std::invoke(operation, *view, arguments...);
    }

    bool IsVolumeSelected() const { return m_nSelectedIndex == kVolumePane; }
    /// Null in a layout without it.
    CKeloViewObject* Volume() const { return m_pParkedVolume ? nullptr : m_pVolume; }
    Base* Player() const { return m_bOrthogonalMode ? static_cast<Base*>(m_pPlanes) : Volume(); }
    void AddVolumePane();
    void ParkVolumePane();
    void SetupVolumeSubView();

    // Both exist from `Initialize` to `Destroy`.
    CKeloViewOrthoMPR* m_pPlanes = nullptr;
    CKeloViewObject* m_pVolume = nullptr;
    /// Owns the volume pane while it is no sub-view. It is not deleted then, because the host may change the
    /// layout from one of that pane's own callbacks.
    std::unique_ptr<CKeloViewBase> m_pParkedVolume;
    bool m_bSynchronousWWWL;
    bool m_bOrthogonalMode = false;
};

}  // namespace KELOLUMAREX
