#pragma once

#include "views/view_multi.h"

namespace KELOLUMAREX {

/// Consecutive slices of one series in a grid, all seen through one camera and window.
///
/// A page is known by its "first" slice, which the LAST pane shows; each pane before that shows the slice one
/// step further. A pane whose slice lies outside the series is hidden.
class CKeloViewBrowser final : public CKeloViewMulti {
public:
    explicit CKeloViewBrowser(CKeloView* window);

    /// Shows the middle of the series in the orientation in which it was acquired.
    using CKeloViewMulti::SetViewData;
    void SetViewData(CKeloSeries* series, bool update) override;
    /// Takes the browser layouts only, and keeps the first slice.
    void SetLayout(KVE_Layout layout) override;
    void SetStatusNotifyCallBack(StatusCallback callback) override;
    void OnCommand(UICommand command) override;
    void Show() override;

    void SetViewOrientation(KVE_ViewOrientation orientation) override;
    int GetSliceNumber() const override;
    void GetImageIndex(int& first) const override;
    /// Held to the pages that exist, and reported to the host.
    void SetImageIndex(int first) override;
    /// A page against the step, and a page along it. Both keep one slice of the old page in view.
    void MoveToNextSlice() override;
    void MoveToPriorSlice() override;
    /// Moves that pane alone; the others follow at the next paging.
    using CKeloViewMulti::SetSliceIndexByNearPoint;
    void SetSliceIndexByNearPoint(int index, const Vec3& point) override;

    void GetSlabThickness(double& thickness) const override;
    // These are remembered for the panes that a later layout adds.
    void SetSlabStatisticMode(SlabMode mode) override;
    void Show3DROI() override;
    void Hide3DROI() override;

private:
    /// The pane that the others imitate. No layout parks it.
    CKeloViewObject& Model() const { return *GetPane(0); }
    int Step() const { return m_indexStep[GetViewOrientation()]; }
    int SliceOfPane(int index) const { return m_firstIndex + (GetSubViewCount() - 1 - index) * Step(); }
    /// The step by which a page is cut short so that it overlaps the last one.
    int Overlap() const { return GetSubViewCount() > 1 ? Step() : 0; }
    int ClampedFirst(int first) const;

    int ShowStartSlice();
    void ProbeIndexSteps();
    void MatchPanesToModel();

    bool m_startAtOrigin;
    int m_firstIndex = 0;
    std::array<int, 3> m_indexStep{1, 1, 1};  ///< +1 or -1, by `KVE_ViewOrientation`
    SlabMode m_slabMode{};
    bool m_solidsShown = true;
};

}  // namespace KELOLUMAREX
