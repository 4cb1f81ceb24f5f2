#pragma once

#include "views/view_multi.h"

namespace KELOLUMAREX {

class PaneLook;

/// A list of single images in a grid, from the current one on. Panes past the end of the list are hidden.
///
/// The listed records stay their owner's, and each pane copies the one it shows. `GetSeries` is always null.
class CKeloSliceBrowser final : public CKeloViewMulti {
public:
    explicit CKeloSliceBrowser(CKeloView* window);
    void Destroy() override;

    /// These list the slices in place of the old list, and show the last. Null leaves the list empty.
    using CKeloViewMulti::SetViewData;
    void SetViewData(CKeloSeries* series, bool update) override;
    void SetViewData(const MED_STRUCT_SERIES* record);
    /// Single images take no second series.
    using CKeloViewMulti::SetFusionViewData;
    void SetFusionViewData(CKeloSeries* series, bool update) override;
    /// With `show` the image becomes the current one.
    void AddSlice(const MED_STRUCT_IMAGE* image, bool show);

    /// Takes only a browser layout with another number of panes.
    void SetLayout(KVE_Layout layout) override;
    void SetStatusNotifyCallBack(StatusCallback callback) override;
    /// Ignores the choice of a plane: a single image has no other, and its pane would forget which it shows.
    void OnCommand(UICommand command) override;
    void Show() override;

    int GetSliceNumber() const override { return static_cast<int>(m_images.size()); }
    int GetCurrentIndex() const { return m_currentIndex; }
    void GetImageIndex(int& index) const override;
    /// The index may lie past the end of the list. The host is not told.
    void SetImageIndex(int index) override;
    /// By whole pages.
    void MoveToNextSlice() override;
    void MoveToPriorSlice() override;

private:
    void ClearList();
    void ShowNewList();
    bool HasImageForPane(int index) const { return index < GetSliceNumber() - m_currentIndex; }
    void FillPane(CKeloViewObject& pane, int image, const PaneLook* look);

    std::vector<const MED_STRUCT_IMAGE*> m_images;
    SeriesRef m_listedSeries;  ///< the owner of the records, when that is not the host
    int m_currentIndex = 0;
    int m_generation;  ///< stands for the series in the keys of the ROIs, so that each list has its own
    bool m_resyncSubViews = true;  ///< paging gives every pane the look of the first
};

}  // namespace KELOLUMAREX
