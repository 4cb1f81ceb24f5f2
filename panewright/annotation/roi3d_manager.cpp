/*
 * Keeps the solid ROIs of all views in one store, where each entry holds a solid and its owner key
 * under the solid's id. The creating functions all go through `Create`, which hands out ids and
 * adds the caption. The store owns the solids; callers get plain pointers that last only as long
 * as the entry.
 */
#include "annotation/roi3d_manager.h"

#include "annotation/roi_manager.h"

namespace KELOLUMAREX {

using namespace KELOGEOMETRY;

CROI3DManager* CROI3DManager::GetInstance() {
    // Never deleted: views still use it while the process exits.
    static auto* const store = new CROI3DManager;
    return store;
}

int CROI3DManager::NewROIID() {
    // Shares the numbering of `CROIManager`, so new ids on both sides come from one source.
    return CROIManager::NewROIID();
}

template <class Solid, class Builder>
Solid* CROI3DManager::Create(const ROI3DOwnerKey& owner, const char* caption, Builder build) {
    // Checked before anything is made, so a refused owner uses up no id.
    if (!owner.IsValid()) return nullptr;
    auto owned = std::make_unique<Solid>();
    Solid* solid = owned.get();
    solid->SetID(NewROIID());
    build(*solid);
    // The 3-D text must exist before it gets its id and caption. That id is separate from the
    // solid's, so each solid takes two.
    solid->Create3DText();
    solid->Set3DTextID(NewROIID());
    solid->Set3DTextContent(caption);
    entries_.emplace(solid->GetID(), Entry{std::move(owned), owner});
    return solid;
}

CROISphere* CROI3DManager::CreateSphere(const ROI3DOwnerKey& owner, Vec3 centre, double radius) {
    return Create<CROISphere>(owner, "", [&](auto& sphere) {
        // Both points are the centre, so the size comes from `SetRadius` alone.
        sphere.CreateSphere(centre, centre);
        sphere.SetRadius(radius);
    });
}

CROICylinder* CROI3DManager::CreateCylinder(const ROI3DOwnerKey& owner, Vec3 centre, double radius,
                                            double height) {
    return Create<CROICylinder>(owner, "Cylinder",
                                [&](auto& cylinder) { cylinder.CreateCylinder(centre, radius, height); });
}

CROIEllipsoid* CROI3DManager::CreateEllipsoid(const ROI3DOwnerKey& owner, Vec3 centre, Vec3 radii) {
    return Create<CROIEllipsoid>(owner, "Ellipsoid",
                                 [&](auto& ellipsoid) { ellipsoid.CreateEllipsoid(centre, radii); });
}

// Carries over kind, centre and size only; `Copy3DROI` adds axes and colour. What is neither
// sphere nor cylinder is cast to an ellipsoid unchecked, so a new kind of solid needs its own
// branch here.
CROISolid* CROI3DManager::CreateLike(const ROI& source, const ROI3DOwnerKey& owner) {
    if (const auto* sphere = dynamic_cast<const CROISphere*>(&source)) {
        return CreateSphere(owner, source.GetCentre(), sphere->GetRadius());
    }
    if (const auto* cylinder = dynamic_cast<const CROICylinder*>(&source)) {
        return CreateCylinder(owner, source.GetCentre(), cylinder->GetRadius(), cylinder->GetHeight());
    }
    return CreateEllipsoid(owner, source.GetCentre(), static_cast<const CROIEllipsoid&>(source).GetRadii());
}

CROISolid* CROI3DManager::Copy3DROI(ROIIDPair source, Vec3 offset) {
    const ROI* original = Find3DROI(source);
    if (!original) return nullptr;
    ROI* copy = CreateLike(*original, GetOwnerKeyByID(source));
    copy->SetLocalAxis(original->GetLocalAxis(0), original->GetLocalAxis(1), original->GetLocalAxis(2));
    copy->SetColor(original->GetColor());
    // The copy starts exactly on the original, and the offset sets it apart.
    Move3DROI(PairOf(*copy), offset);
    Select3DROI(PairOf(*copy), true);
    return copy;
}

ROIIDPair CROI3DManager::Find3DROIAt(const ROI3DOwnerKey& owner, Vec3 point) const {
    for (const ROI* solid : Get3DROIsOfOwner(owner)) {
        const bool isSphere = solid->GetROIType() == ROIType_Sphere;
        // A sphere is hit anywhere inside, other solids as their `IsPicked` decides. The first hit
        // in the owner's list wins.
        if (isSphere ? solid->IsPointInside(point) : solid->IsPicked(point)) return PairOf(*solid);
    }
    return {};
}

void CROI3DManager::Remove3DROIsOfView(const CKeloViewBase* view) {
    // Erasing an entry destroys its solid, so pointers handed out earlier for this view must not
    // be used afterwards.
    std::erase_if(entries_, [&](const auto& item) { return item.second.owner.owner == view; });
}

}  // namespace KELOLUMAREX
