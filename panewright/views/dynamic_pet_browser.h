/// The view of a dynamic PET study: a grid of its images over time and location.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/roi_keys.h"
#include "views/dynamic_pet_grid.h"
#include "views/view_multi.h"

namespace KELOLUMAREX {

class CInteractorStyleDynamicPET;
struct CineState;

/// Each pane shows one image at a time. Its series index is the image's frame + 1 and its slice index the
/// location; under those two its ROIs are filed. Panes beyond the ends of the study are hidden.
class CKeloDynamicPETBrowser : public CKeloViewMulti {
public:
    explicit CKeloDynamicPETBrowser(CKeloView* window);

    // Data, layout and scrolling (dynamic_pet_browser.cpp).
    /// Starts with two rows of two panes.
    bool Initialize() override;
    /// Takes the ROIs that were drawn in the view along.
    void Destroy() override;
    /// Null empties the browser, and a series is ignored.
    void SetViewData(CKeloSeries* series, bool update) override;
    using CKeloViewMulti::SetViewData;
    /// The layout, the plot type and the first frame stay. So do the 2-D ROIs and their groups, until a study
    /// of another patient comes. Sets that lack anything empty the browser.
    void SetDynamicPETSeries(const MED_STRUCT_DYNAMICPETDATASETS* sets);
    const DynamicPETStudy& GetStudy() const { return m_study; }

    void Show() override;
    /// Only the dynamic PET layouts.
    void SetLayout(KVE_Layout layout) override;
    void MaximizeSelectedView(bool maximize, KVS_RECT& rect) override;
    /// Stays on the selected pane's frame, or for the location plot on its location.
    void SetPlotType(KVE_DYNAMICPET_VIEWTYPE type);
    KVE_DYNAMICPET_VIEWTYPE GetPlotType() const { return m_grid.Plot(); }
    void SetPixelUnit(KVE_PixelWWWLUnit unit) override;
    void SetStatusNotifyCallBack(StatusCallback callback) override;

    /// The record's plot type is not applied. `announce` reports the groups of the selected pane's image.
    void SetDynamicPETFristSubView(KVS_DynamicPETView first, bool announce);
    int GetSliceNumber() const override { return m_grid.LocationCount(); }
    void GetImageIndex(int& location) const override { location = m_grid.First().locationIndex; }
    void SetImageIndex(int location) override { ShowFirstSubView({m_grid.First().timeIndex, location}); }
    void MoveToNextSlice() override { ShowFirstSubView(m_grid.Paged(StudyAxis::Location, true)); }
    void MoveToPriorSlice() override { ShowFirstSubView(m_grid.Paged(StudyAxis::Location, false)); }
    void MoveToNextSeries() { ShowFirstSubView(m_grid.Paged(StudyAxis::Time, true)); }
    void MoveToPriorSeries() { ShowFirstSubView(m_grid.Paged(StudyAxis::Time, false)); }

    // Scroll positions, as `DynamicPETGrid` works them out. Where it has no answer the output stays as it is.
    void GetLayoutRange(StudyAxis axis, KVE_DynamicPET_RollUnit unit, int& last) const;
    void RollToPosition(StudyAxis axis, KVE_DynamicPET_RollUnit unit, int position);
    void GetPositionByImageKey(StudyAxis axis, ImageKey key, KVE_DynamicPET_RollUnit unit,
                               int& position) const;

    // ROI groups and their curves (dynamic_pet_browser_roi.cpp).
    /// Copies each ROI that is selected in the selected pane onto every image, as a new group; an ROI that
    /// encloses nothing ends the operation. Or dissolves their groups, of which only they remain.
    void ROIPropagate(bool on);
    /// Measures the group's member in the selected pane on every location of the frame plot, or on every
    /// frame of the location plot. `data` stays as it is when that pane shows no member.
    void GetDynamicPETROIStatisticsData(const KVS_Status_DynamicPETROIProperty& group,
                                        KVS_StatisticsData& data);
    void SetROIDynamicPETName(const KVS_Status_DynamicPETROIProperty& group);
    /// Selects one member and its pane, or else tells the host which image to scroll to. Not in the matrix
    /// plot.
    void SetDynamicPETROISelected(const KVS_Status_DynamicPETROIIdentify& member);
    /// Those of the shown images, and every group.
    void RemoveAllROI() override;
    void DiscardROIs() override;
    /// A selected member passes the colour to its group.
    void SetROICommonViewStyle(KVS_ROI_Common_ViewStyle style) override;
    /// The menu's two deletions take whole groups, as the calls and the key do.
    void OnCommand(UICommand command) override;

    // Cine (dynamic_pet_browser_cine.cpp). A run covers all frames, or all locations, and starts at the image
    // of the selected pane. It plays in that pane and in those that share its frame, or its location.
    void SetCineParam(KVE_CineMode mode, const KVS_Cine_Param& param) override;
    void SetCineMode(CineMode) override {}
    void CineEnableCyclePlay(bool cycle) override;
    void CineStart() override;
    /// From wherever the position stands.
    void CineStartInverse() override;
    void CineStop() override;
    void CineGoBegin() override;
    void CinePause() override;
    void CinePauseResume() override;
    /// One position down, and one up, whichever way the paused run goes.
    void CineForward() override { NudgeCine(false); }
    void CineBackward() override { NudgeCine(true); }
    /// For the style only, not for the panes.
    void OnTimer(int timerId) override;
    /// The panes keep their series indexes, and with them their ROIs and frame numbers.
    void ShowCineFrame();

private:
    using ROIList = std::vector<ROIIDPair>;

    CInteractorStyleDynamicPET& Style() const;
    void ClearPanes();
    void ApplyStudyDefaults();
    void ShowFirstSubView(ImageKey first);
    void Fill();
    void GiveGridImages();
    /// Gives each pane the image, if any, that `choose` answers for its index. Its series index follows the
    /// grid.
    void GiveImages(const std::function<std::optional<ImageKey>(int)>& choose);
    /// The image of the selected pane, or of the first when that one is blank.
    ImageKey SelectedKey() const;

    ROIList SelectedROIs() const;
    ROIList ROIsOfSelectedPane() const;
    void ResetSelectedPane();
    bool Propagate(ROIIDPair roi);
    std::vector<ImageKey> CurveImages() const;
    void SelectMembersInPane(int index, const ROIList& members);
    void AnnounceGroups();
    void AnnounceROIs();
    void ReleaseROISelection();

    /// Null while the browser is empty.
    CineState* Cine() const;
    void SetupCine(CineState& cine);
    void BeginCineRun(CineState& cine, bool reverse);
    void NudgeCine(bool upwards);

    DynamicPETStudy m_study;
    DynamicPETGrid m_grid;
    std::string m_patient;                              ///< on whom the ROIs were drawn; outlasts the study
    std::unique_ptr<KVS_ROIStatisticsValue[]> m_curve;  ///< the last one that the host asked for
};

}  // namespace KELOLUMAREX
