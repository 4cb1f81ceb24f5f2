/*
 * Answers questions about stored 2-D shapes, hands out ids and drops the shapes of a closing view.
 * Handle hits are judged in display pixels through the view's agency, while move and edge hits are
 * left to the shape and take a world position. The lookups rest on the entries of the inherited
 * store, which own their shapes, so a pointer returned from here is good until its entry is
 * erased.
 */
#include "annotation/roi_manager.h"

#include <cstdlib>

#include "control/view_agency.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;

// The larger of the two axis distances counts, so the hit zone is a square: with a thickness of 5,
// a pointer 4 pixels across and 5 down from the handle hits, and one 6 across misses. The first
// handle within reach wins, even if a later one is nearer. Null without an agency or a hit.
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

std::vector<CROIBaseObject*> CROIManager::GetAllROIs() const {
    std::vector<ROI*> shapes;
    for (const auto& [id, entry] : entries_) shapes.push_back(entry.shape.get());
    return shapes;
}

ROIIDPair CROIManager::FindROIForMove(const ROIOwnerKey& owner, Vec3 point) const {
    return FindFirst(owner, &ROI::IsMovePicked, point);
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

void CROIManager::RemoveROIsOfView(const CKeloViewBase* view) {
    // Compares the pointer without following it. Erasing an entry destroys its shape.
    std::erase_if(entries_, [&](const auto& item) { return item.second.owner.view == view; });
}

}  // namespace KELOLUMAREX
