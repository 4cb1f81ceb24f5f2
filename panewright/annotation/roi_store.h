/// What the stores of 2-D and 3-D ROIs have in common.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "control/roi_keys.h"
#include "geometry/roi_base_object.h"
#include "keelbase/object.h"

namespace KELOLUMAREX {

/// The pair that names a shape, stored or not.
inline ROIIDPair PairOf(const KELOGEOMETRY::CGeometryObject& shape) {
    return {shape.GetID(), shape.GetROIType()};
}

/// Owns shapes and files each under a key. It draws nothing and sends no message. Searches and lists go from
/// the oldest ROI to the newest. A miss gives null, false, an empty pair or the default key, and an operation
/// on a missing ROI does nothing. Points and offsets are world millimetres.
template <class Key, class Shape>
class ROIStore : public CKeloObject {
public:
    using ROI = Shape;

    ROI* FindROI(ROIIDPair roi) const {
        const Entry* entry = FindEntry(roi);
        return entry ? entry->shape.get() : nullptr;
    }

    ROIIDPair GetIDPair(const ROI* roi) const {
        // By address alone, since the caller's shape may have been removed.
        for (const auto& [id, entry] : entries_) {
            if (entry.shape.get() == roi) return PairOf(*roi);
        }
        return {};
    }

    Key GetOwnerKey(const ROI* roi) const { return GetOwnerKeyByID(GetIDPair(roi)); }

    Key GetOwnerKeyByID(ROIIDPair roi) const {
        const Entry* entry = FindEntry(roi);
        return entry ? entry->owner : Key{};
    }

    std::vector<ROI*> GetROIsOfOwner(const Key& owner) const {
        std::vector<ROI*> shapes;
        for (const auto& [id, entry] : entries_) {
            if (entry.owner == owner) shapes.push_back(entry.shape.get());
        }
        return shapes;
    }

    // The first of the owner's ROIs that accepts the point. Hidden ones count.
    ROIIDPair FindROIAt(const Key& owner, Vec3 point) const {
        return FindFirst(owner, &ROI::IsPicked, point);
    }
    ROIIDPair FindROIByEdge(const Key& owner, Vec3 point) const {
        return FindFirst(owner, &ROI::IsEdgePicked, point);
    }
    ROIIDPair FindROIInside(const Key& owner, Vec3 point) const {
        return FindFirst(owner, &ROI::IsPointInside, point);
    }

    bool IsPointInROI(ROIIDPair roi, Vec3 point) const {
        const ROI* shape = FindROI(roi);
        return shape && shape->IsPointInside(point);
    }

    /// Shows the handles and highlights the children, or undoes that.
    void SelectROI(ROIIDPair roi, bool selected) {
        ROI* shape = FindROI(roi);
        if (!shape) return;
        shape->SetSelected(selected);
        shape->SetHighLight(selected);
    }

    void MoveROI(ROIIDPair roi, Vec3 offset) {
        ROI* shape = FindROI(roi);
        if (!shape) return;
        shape->Move(offset);
        shape->Update();
    }

    /// False only when the store is empty.
    bool SetROICaptionVisible(ROIIDPair roi, bool visible) {
        if (ROI* shape = FindROI(roi)) shape->Set3DTextVisibility(visible);
        return !entries_.empty();
    }

    void RemoveROI(ROIIDPair roi) {
        if (FindEntry(roi)) entries_.erase(roi.id);
    }
    void RemoveROIsOfOwner(const Key& owner) {
        std::erase_if(entries_, [&](const auto& item) { return item.second.owner == owner; });
    }
    void RemoveAll() { entries_.clear(); }

protected:
    struct Entry {
        std::unique_ptr<ROI> shape;
        Key owner;
    };
    using PointTest = bool (ROI::*)(Vec3) const;

    const Entry* FindEntry(ROIIDPair roi) const {
        const auto found = entries_.find(roi.id);
        return found != entries_.end() && PairOf(*found->second.shape) == roi ? &found->second : nullptr;
    }

    ROIIDPair FindFirst(const Key& owner, PointTest accepts, Vec3 point) const {
        for (const ROI* shape : GetROIsOfOwner(owner)) {
            if ((shape->*accepts)(point)) return PairOf(*shape);
        }
        return {};
    }

    std::map<int, Entry> entries_;  ///< by id
};

}  // namespace KELOLUMAREX
