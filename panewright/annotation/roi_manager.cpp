#include "annotation/roi_manager.h"

#include <cstdlib>

#include "control/view_agency.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;

CVertex* FindHandle(const CROIBaseObject& shape, Vec3 point, const CKeloViewObject& view) {
    CViewAgency* agency = view.GetViewAgency();
    if (!agency) return nullptr;
    const windowing::Point pointer = agency->WorldToDisplay(point);
    for (CVertex* handle : shape.GetAllVertex()) {
        const windowing::Point centre = agency->WorldToDisplay(handle->GetWorldPosition());
        // Wide, because a handle far outside the pane is answered at the limits of an int.
        const int64_t distance =
            std::max(std::abs(int64_t{centre.x} - pointer.x), std::abs(int64_t{centre.y} - pointer.y));
        if (distance <= handle->GetLineThickness()) return handle;
    }
    return nullptr;
}

}  // namespace

CROIManager* CROIManager::GetInstance() {
    // Never deleted: views still use it while the process exits.
    static auto* const store = new CROIManager;
    return store;
}

int CROIManager::NewROIID() {
    static int next = 1;
    return next++;
}

const CROIManager::Entry* CROIManager::FindEntry(ROIIDPair roi) const {
    const auto found = entries_.find(roi.id);
    return found != entries_.end() && PairOf(*found->second.shape) == roi ? &found->second : nullptr;
}

CROIBaseObject* CROIManager::FindROI(ROIIDPair roi) const {
    const Entry* entry = FindEntry(roi);
    return entry ? entry->shape.get() : nullptr;
}

ROIIDPair CROIManager::GetIDPair(const ROI* roi) const {
    // By address alone, since the caller's shape may have been removed.
    for (const auto& [id, entry] : entries_) {
        if (entry.shape.get() == roi) return PairOf(*roi);
    }
    return {};
}

ROIOwnerKey CROIManager::GetOwnerKeyByID(ROIIDPair roi) const {
    const Entry* entry = FindEntry(roi);
    return entry ? entry->owner : ROIOwnerKey{};
}

std::vector<CROIBaseObject*> CROIManager::GetROIsOfOwner(const ROIOwnerKey& owner) const {
    std::vector<ROI*> shapes;
    for (const auto& [id, entry] : entries_) {
        if (entry.owner == owner) shapes.push_back(entry.shape.get());
    }
    return shapes;
}

std::vector<CROIBaseObject*> CROIManager::GetAllROIs() const {
    std::vector<ROI*> shapes;
    for (const auto& [id, entry] : entries_) shapes.push_back(entry.shape.get());
    return shapes;
}

ROIIDPair CROIManager::FindFirst(const ROIOwnerKey& owner, PointTest accepts, Vec3 point) const {
    for (const ROI* shape : GetROIsOfOwner(owner)) {
        if ((shape->*accepts)(point)) return PairOf(*shape);
    }
    return {};
}

ROIIDPair CROIManager::FindROIAt(const ROIOwnerKey& owner, Vec3 point) const {
    return FindFirst(owner, &ROI::IsPicked, point);
}

ROIIDPair CROIManager::FindROIByEdge(const ROIOwnerKey& owner, Vec3 point) const {
    return FindFirst(owner, &ROI::IsEdgePicked, point);
}

ROIIDPair CROIManager::FindROIInside(const ROIOwnerKey& owner, Vec3 point) const {
    return FindFirst(owner, &ROI::IsPointInside, point);
}

ROIIDPair CROIManager::FindROIForMove(const ROIOwnerKey& owner, Vec3 point) const {
    return FindFirst(owner, &ROI::IsMovePicked, point);
}

bool CROIManager::IsPointInROI(ROIIDPair roi, Vec3 point) const {
    const ROI* shape = FindROI(roi);
    return shape && shape->IsPointInside(point);
}

bool CROIManager::IsPointOnROIEdge(ROIIDPair roi, Vec3 point) const {
    const ROI* shape = FindROI(roi);
    return shape && shape->IsEdgePicked(point);
}

CVertex* CROIManager::FindVertexAt(const ROIOwnerKey& owner, Vec3 point, const CKeloViewObject& view) const {
    for (const ROI* shape : GetROIsOfOwner(owner)) {
        if (CVertex* handle = FindHandle(*shape, point, view)) return handle;
    }
    return nullptr;
}

bool CROIManager::IsPointOnROIVertex(ROIIDPair roi, Vec3 point, const CKeloViewObject& view) const {
    const ROI* shape = FindROI(roi);
    return shape && FindHandle(*shape, point, view);
}

void CROIManager::SelectROI(ROIIDPair roi, bool selected) {
    ROI* shape = FindROI(roi);
    if (!shape) return;
    shape->SetSelected(selected);
    shape->SetHighLight(selected);
}

void CROIManager::MoveROI(ROIIDPair roi, Vec3 offset) {
    ROI* shape = FindROI(roi);
    if (!shape) return;
    shape->Move(offset);
    shape->Update();
}

bool CROIManager::SetROICaptionVisible(ROIIDPair roi, bool visible) {
    if (ROI* shape = FindROI(roi)) shape->Set3DTextVisibility(visible);
    return !entries_.empty();
}

void CROIManager::RemoveROI(ROIIDPair roi) {
    if (FindEntry(roi)) entries_.erase(roi.id);
}

void CROIManager::RemoveROIsOfOwner(const ROIOwnerKey& owner) {
    std::erase_if(entries_, [&](const auto& item) { return item.second.owner == owner; });
}

void CROIManager::RemoveROIsOfView(const CKeloViewBase* view) {
    std::erase_if(entries_, [&](const auto& item) { return item.second.owner.view == view; });
}

}  // namespace KELOLUMAREX
