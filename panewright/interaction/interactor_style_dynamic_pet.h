/// The style of the dynamic PET browser, with its ROI groups.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "control/roi_keys.h"
#include "interaction/cine_state.h"
#include "interaction/interactor_style_composite.h"
#include "views/dynamic_pet_study.h"

namespace KELOGEOMETRY {
class CGeometryObject;
}

namespace KELOLUMAREX {

class CKeloDynamicPETBrowser;

/// The group key of an ROI that was not propagated.
inline constexpr int kNoGroup = -1;

/// The image on which an ROI of a dynamic PET browser lies.
ImageKey ImageOf(ROIIDPair roi);
/// 0x00BBGGRR.
int32_t PackedColor(const KELOGEOMETRY::CGeometryObject& shape);

/// Keeps the window and the camera alike in all panes and the members of each group alike in shape, tells the
/// host which group the user works on, and steps the cine. It neither pages nor zooms: the wheel is the
/// host's.
///
/// A group is the copies of one ROI on every image. They all lie in the plane where it was drawn, and are
/// projected onto their images. Its name is its members' caption.
class CInteractorStyleDynamicPET : public CInteractorStyleComposite {
public:
    using ROIList = std::vector<ROIIDPair>;

    explicit CInteractorStyleDynamicPET(CKeloDynamicPETBrowser& view);

    void OnMessage(const ViewMessage& message) override;
    void OnUICommand(UICommand command, const UICommandParam& param) override { TrackTool(command, param); }
    CineState& GetCineState() { return cine; }

    // The groups (interactor_style_dynamic_pet_groups.cpp).
    /// Keys count from 0 and are never used again.
    int NewROIGroup();
    void AddToROIGroup(int key, ROIIDPair roi);
    /// The members that the ROI store still holds; none for an unknown key.
    ROIList FindROIGroup(int key) const;
    int GetROIGroupKey(ROIIDPair roi) const;
    std::string GetROIGroupName(int key) const;
    /// Of the member's image; the time in seconds from the first frame.
    void GetROIPosition(ROIIDPair member, double& location, double& time) const;
    /// Gives the other members the ROI's shape.
    void SyncROIGroup(ROIIDPair roi);
    /// Deletes the other members. The ROI, if it still exists, shows its statistics again.
    void RemoveROIGroup(ROIIDPair roi);
    /// `RemoveROIGroup`, of which the host is told.
    void DissolveGroupOf(ROIIDPair roi);
    /// Deletes every member, once no pane draws any.
    void RemoveAllROIGroups();
    std::vector<KVS_Status_DynamicPETROIProperty> AllGroups() const;

    /// The record that names no ROI, unless this one is a member of a group.
    KVS_Status_DynamicPETROIIdentify IdentityOf(ROIIDPair roi) const;
    void ReportIdentity(KVS_Status_DynamicPETROIIdentify identity) const;
    /// Nothing for `kNoGroup`.
    void ReportGroup(KVE_StatusNotify kind, int key) const;

private:
    void OnRightButtonUp() override { ReportDoubleClick(); }
    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override { OnMouseWheelForward(); }
    void OnTimer() override;

    void OnROIsModified(const ROIList& rois);
    void OnROIsPicked(const ROIList& rois) const;
    void OnSubViewSelected(int index) const;

    KVS_Status_DynamicPETROIProperty PropertyOf(int key) const;

    CKeloDynamicPETBrowser& browser;
    CineState cine;
    std::map<int, ROIList> groups;  ///< may still list members that were deleted from the store
    int nextGroupKey = 0;
};

}  // namespace KELOLUMAREX
