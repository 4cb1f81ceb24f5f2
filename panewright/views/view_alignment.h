/// The view in which a user marks the sources of an alignment phantom.
#pragma once

#include "views/view_multi.h"

namespace KELOLUMAREX {

/// One series in two panes, axial on the left and sagittal on the right. A sphere that is placed in either
/// reports its weighted centre to the host, and brings the other pane to its own. No pane is selected until
/// the first click.
class CKeloViewAlignment : public CKeloViewMulti {
public:
    explicit CKeloViewAlignment(CKeloView* window);

    bool Initialize() override;
    using CKeloViewMulti::SetViewData;
    /// A series also gives the left button to the selector.
    void SetViewData(CKeloSeries* series, bool update) override;
    void ResetView() override;
    void SetStatusNotifyCallBack(StatusCallback callback) override;
    void OnLButtonDown(unsigned flags, windowing::Point point) override;

    /// In the selected pane, and only while its frame is shown.
    void MoveToNextSlice() override;
    void MoveToPriorSlice() override;

    /// The world y of the first image's centre, less half its slice thickness. False without a series.
    bool GetAlignmentCTZEnd(double& z) const;

private:
    /// Puts both planes through the middle of the series, or through the origin.
    void ResetPlanes();

    bool m_bUseOrigin;
};

}  // namespace KELOLUMAREX
