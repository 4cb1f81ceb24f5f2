/// The store of every 3-D ROI.
#pragma once

#include "annotation/roi_store.h"
#include "geometry/roi_solids.h"

namespace KELOLUMAREX {

/// Files each solid under its series and the composite view whose panes show it; see `ROIStore` for the
/// rules of searches and misses. Solids have no handles.
class CROI3DManager : public ROIStore<ROI3DOwnerKey, KELOGEOMETRY::CROISolid> {
public:
    static CROI3DManager* GetInstance();
    /// From the sequence of the 2-D store, since the captions of both share a render view.
    static int NewROIID();

    // The solid takes an id, then its caption does. Null, and no id taken, for an invalid key.
    KELOGEOMETRY::CROISphere* CreateSphere(const ROI3DOwnerKey& owner, Vec3 centre, double radius);
    KELOGEOMETRY::CROICylinder* CreateCylinder(const ROI3DOwnerKey& owner, Vec3 centre, double radius,
                                               double height);
    KELOGEOMETRY::CROIEllipsoid* CreateEllipsoid(const ROI3DOwnerKey& owner, Vec3 centre, Vec3 radii);
    /// A selected copy of the same owner, size, direction and colour, moved by `offset`.
    ROI* Copy3DROI(ROIIDPair source, Vec3 offset);

    ROI* Find3DROI(ROIIDPair roi) const { return FindROI(roi); }
    std::vector<ROI*> Get3DROIsOfOwner(const ROI3DOwnerKey& owner) const { return GetROIsOfOwner(owner); }
    /// A sphere is hit within its radius, any other solid also just outside its surface.
    ROIIDPair Find3DROIAt(const ROI3DOwnerKey& owner, Vec3 point) const;
    ROIIDPair Find3DROIBodyAt(const ROI3DOwnerKey& owner, Vec3 point) const {
        return FindROIInside(owner, point);
    }
    ROIIDPair Find3DROIEdgeAt(const ROI3DOwnerKey& owner, Vec3 point) const {
        return FindROIByEdge(owner, point);
    }
    bool IsPointIn3DROI(ROIIDPair roi, Vec3 point) const { return IsPointInROI(roi, point); }

    void Select3DROI(ROIIDPair roi, bool selected) { SelectROI(roi, selected); }
    void Move3DROI(ROIIDPair roi, Vec3 offset) { MoveROI(roi, offset); }
    bool Set3DROICaptionVisible(ROIIDPair roi, bool visible) { return SetROICaptionVisible(roi, visible); }

    void Remove3DROI(ROIIDPair roi) { RemoveROI(roi); }
    /// Whatever their series.
    void Remove3DROIsOfView(const CKeloViewBase* view);

private:
    template <class Solid, class Builder>
    Solid* Create(const ROI3DOwnerKey& owner, const char* caption, Builder build);
    ROI* CreateLike(const ROI& source, const ROI3DOwnerKey& owner);
};

}  // namespace KELOLUMAREX
