// The ROI groups of a dynamic PET browser, and the records by which the host knows them.

#include "annotation/interactor_style_roi.h"
#include "control/color_table.h"
#include "interaction/interactor_style_dynamic_pet.h"
#include "keelbase/text.h"
#include "views/dynamic_pet_browser.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using KELOGEOMETRY::CROIBaseObject;

CROIManager& Store() {
    return *CROIManager::GetInstance();
}

bool Contains(const std::vector<ROIIDPair>& rois, ROIIDPair roi) {
    return std::ranges::find(rois, roi) != rois.end();
}

}  // namespace

// The owner key counts series one higher than the image key does: an owner with series index 3 and
// slice index 12 yields {2, 12}.
ImageKey ImageOf(ROIIDPair roi) {
    const ROIOwnerKey owner = Store().GetOwnerKeyByID(roi);
    return {owner.seriesIndex - 1, owner.sliceIndex};
}

int32_t PackedColor(const KELOGEOMETRY::CGeometryObject& shape) {
    uint8_t bytes[3];
    ColorBytes(shape.GetColor(), bytes);
    return static_cast<int32_t>(PackColor({bytes[0], bytes[1], bytes[2]}));
}

// Indexing the map inserts an empty list, so the group exists, and `AllGroups` lists it, before
// its first member is added. The counter only goes up, so a key the host still remembers from a
// dissolved group can't come to mean another one.
int CInteractorStyleDynamicPET::NewROIGroup() {
    groups[nextGroupKey];
    return nextGroupKey++;
}

// An ROI that the store doesn't hold is left out silently.
void CInteractorStyleDynamicPET::AddToROIGroup(int key, ROIIDPair roi) {
    if (Store().FindROI(roi)) groups[key].push_back(roi);
}

// Filters a copy: the ids of deleted ROIs stay in the map. The order is kept, so the first element
// is the earliest added member that still exists, and its caption names the group.
CInteractorStyleDynamicPET::ROIList CInteractorStyleDynamicPET::FindROIGroup(int key) const {
    const auto group = groups.find(key);
    ROIList members = group == groups.end() ? ROIList{} : group->second;
    std::erase_if(members, [](ROIIDPair member) { return !Store().FindROI(member); });
    return members;
}

// Searches the unfiltered lists, so an ROI that was already deleted from the store still leads to
// its group. `RemoveROIGroup` relies on this when the user has deleted one member and the copies
// must follow.
int CInteractorStyleDynamicPET::GetROIGroupKey(ROIIDPair roi) const {
    for (const auto& [key, members] : groups) {
        if (Contains(members, roi)) return key;
    }
    return kNoGroup;
}

std::string CInteractorStyleDynamicPET::GetROIGroupName(int key) const {
    const ROIList members = FindROIGroup(key);
    return members.empty() ? "" : Store().FindROI(members.front())->Get3DTextContent();
}

void CInteractorStyleDynamicPET::GetROIPosition(ROIIDPair member, double& location, double& time) const {
    const ImageKey image = ImageOf(member);
    location = image.locationIndex;
    time = browser.GetStudy().GetFrameTime(image.timeIndex);
}

// An ROI outside the groups gives `kNoGroup`, for which the member list is empty, so nothing is
// edited or drawn.
void CInteractorStyleDynamicPET::SyncROIGroup(ROIIDPair roi) {
    const ROIList members = FindROIGroup(GetROIGroupKey(roi));
    for (const ROIIDPair member : members) {
        if (member != roi) Store().EditROIVertices(roi, member);
    }
    // Drawn anew, because a polygon may have gained a handle.
    if (!members.empty()) browser.ShowROI();
}

void CInteractorStyleDynamicPET::RemoveROIGroup(ROIIDPair roi) {
    const int key = GetROIGroupKey(roi);
    if (key == kNoGroup) return;
    // Taken before the group is erased, and without the ids the store no longer holds. The lookup
    // in the pane loop below can therefore dereference its result.
    ROIList others = FindROIGroup(key);
    std::erase(others, roi);
    groups.erase(key);
    if (CROIBaseObject* kept = Store().FindROI(roi)) kept->SetStatisticsState(true);

    // All drawings go first: during a cine run two panes can show the same member.
    for (CKeloViewObject* pane : browser.Panes()) {
        for (const ROIIDPair shown : pane->GetROIStyle()->GetROIIDsOfCurrentImage()) {
            // Erasing a drawing needs the shape itself, so the store must still hold the member
            // here. Removing it first would leave a null pointer to dereference.
            if (Contains(others, shown))
                ShapeDrawing(*pane->GetViewAgency()).EraseROI(*Store().FindROI(shown));
            if (shown == roi && pane->IsVisible()) pane->UpdateROIStatistics();
        }
    }
    for (const ROIIDPair member : others) Store().RemoveROI(member);
}

// The record is filled first, since the name comes from a member's caption and the group's entry
// is gone after the removal. If the ROI has no group, the key is `kNoGroup` and the host hears
// nothing.
void CInteractorStyleDynamicPET::DissolveGroupOf(ROIIDPair roi) {
    const KVS_Status_DynamicPETROIProperty status = PropertyOf(GetROIGroupKey(roi));
    RemoveROIGroup(roi);
    if (status.roiKey != kNoGroup) Notify(KVE_Status_DynamicPETROIRemoved, &status);
}

void CInteractorStyleDynamicPET::RemoveAllROIGroups() {
    // The map is emptied before the first ROI is removed, so a lookup made during the removal
    // finds no group. `nextGroupKey` isn't reset.
    for (const auto& [key, members] : std::exchange(groups, {})) {
        for (const ROIIDPair member : members) Store().RemoveROI(member);
    }
}

// In ascending order of the keys, which is the order of creation. A group with no surviving member
// is listed too, with an empty name.
std::vector<KVS_Status_DynamicPETROIProperty> CInteractorStyleDynamicPET::AllGroups() const {
    std::vector<KVS_Status_DynamicPETROIProperty> properties;
    for (const auto& [key, members] : groups) properties.push_back(PropertyOf(key));
    return properties;
}

KVS_Status_DynamicPETROIProperty CInteractorStyleDynamicPET::PropertyOf(int key) const {
    KVS_Status_DynamicPETROIProperty property{.roiKey = key, .name = {}};
    SetField(property.name, GetROIGroupName(key));
    return property;
}

KVS_Status_DynamicPETROIIdentify CInteractorStyleDynamicPET::IdentityOf(ROIIDPair roi) const {
    const CROIBaseObject* shape = Store().FindROI(roi);
    KVS_Status_DynamicPETROIIdentify identity{};
    // A deleted ROI may still be listed in a group, so the store is asked first. Past the check
    // below, `shape` is therefore not null.
    identity.roiKey = shape ? GetROIGroupKey(roi) : kNoGroup;
    if (identity.roiKey == kNoGroup) return identity;

    identity.identified = 1;
    SetField(identity.name, GetROIGroupName(identity.roiKey));
    GetROIPosition(roi, identity.location, identity.time);
    identity.color = PackedColor(*shape);
    return identity;
}

void CInteractorStyleDynamicPET::ReportIdentity(KVS_Status_DynamicPETROIIdentify identity) const {
    Notify(KVE_Status_DynamicPETROIIdentify, &identity);
}

void CInteractorStyleDynamicPET::ReportGroup(KVE_StatusNotify kind, int key) const {
    const KVS_Status_DynamicPETROIProperty status = PropertyOf(key);
    if (key != kNoGroup) Notify(kind, &status);
}

}  // namespace KELOLUMAREX
