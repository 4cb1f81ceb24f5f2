/*
 * Turns menu commands and keys into changes of the stored solids and of this pane's selection. The
 * selection is a list of ids with one current id, which the size and colour getters read, while
 * the store keeps a highlight flag per solid; clearing a selection has to change both. A removal
 * erases the drawings in the sibling panes and here before the store drops the solid, because
 * erasing needs to find it there. A paste first settles the selection in the panes, and only then
 * measures and announces the copies.
 */
#include "annotation/interactor_style_roi3d.h"

#include <utility>

#include "control/view_agency.h"
#include "keelbase/lookup.h"
#include "views/view_object.h"
#include "windowing/input.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;

constexpr ROITool kTools[] = {
    {UICommand::Selector, MouseActionCode::Selector, KVECursorSelector},
    {UICommand::AddSphere, MouseActionCode::Sphere, KVECursorSphere},
    {UICommand::AddAlignmentSphere, MouseActionCode::AlignmentSphere, KVECursorSphere},
    {UICommand::AddEllipsoid, MouseActionCode::Ellipsoid, KVECursorEllipsoid},
    {UICommand::AddCylinder, MouseActionCode::Cylinder, KVECursorCylinder},
};

// The store's type ids against those the host sees; `GetSelected3DROIType` answers
// `KVE_3DROI_None` for an id that is not in this table.
constexpr std::pair<int32_t, KVE_3DROI_Type> kPublicTypes[] = {
    {ROIType_Sphere, KVE_3DROI_Sphere},
    {ROIType_Ellipsoid, KVE_3DROI_Ellipsoid},
    {ROIType_Cylinder, KVE_3DROI_Cylinder},
};

/// Millimetres: beyond any patient, and within what the render view draws.
constexpr double kLargestSize = 1e5;

template <class... Sizes>
bool AreLengths(Sizes... sizes) {
    // Zero, negative sizes, infinity and NaN fail, since a comparison with NaN is false; 1e5
    // itself passes.
    return ((sizes > 0 && sizes <= kLargestSize) && ...);
}

/// False, and no change, unless each size that the solid takes is a length.
bool WriteSize(CROISolid& solid, const KVS_3DROI_Property& size) {
    // The class of the solid decides which part of `size` is read, so the host need not fill in
    // the parts for other shapes.
    if (auto* sphere = dynamic_cast<CROISphere*>(&solid)) {
        if (!AreLengths(size.sphere.radius)) return false;
        sphere->SetRadius(size.sphere.radius);
    } else if (auto* cylinder = dynamic_cast<CROICylinder*>(&solid)) {
        // Both sizes are checked before either is written: radius 20 with height 0 leaves the old
        // radius in place too.
        if (!AreLengths(size.cylinder.radius, size.cylinder.height)) return false;
        cylinder->SetRadius(size.cylinder.radius);
        cylinder->SetHeight(size.cylinder.height);
    } else if (auto* ellipsoid = dynamic_cast<CROIEllipsoid*>(&solid)) {
        const Vec3 radii = Vec3::From(size.ellipsoid.radius);
        if (!AreLengths(radii.x, radii.y, radii.z)) return false;
        for (int axis = 0; axis < 3; ++axis) ellipsoid->SetRadius(axis, radii[axis]);
    }
    return true;
}

/// Nothing for null.
void ReadSize(const CROISolid* solid, KVS_3DROI_Property& size) {
    // A `dynamic_cast` of null gives null, so a missing solid falls through all three branches and
    // `size` is not written.
    if (const auto* sphere = dynamic_cast<const CROISphere*>(solid)) {
        size.sphere = {sphere->GetRadius()};
    } else if (const auto* cylinder = dynamic_cast<const CROICylinder*>(solid)) {
        size.cylinder = {cylinder->GetRadius(), cylinder->GetHeight()};
    } else if (const auto* ellipsoid = dynamic_cast<const CROIEllipsoid*>(solid)) {
        ellipsoid->GetRadii().CopyTo(size.ellipsoid.radius);
    }
}

}  // namespace

CInteractorStyleROI3D::CInteractorStyleROI3D() : CInteractorStyleROIBase(kTools) {}

// Panes of one parent that show the same series get equal keys, which is how `Siblings` recognizes
// them. A pane without a series uses index -1.
ROI3DOwnerKey CInteractorStyleROI3D::GetOwnerKey() const {
    return {View().GetSeries() ? Agency().GetSeriesIndex() : -1, View().GetParentView()};
}

void CInteractorStyleROI3D::OnUICommand(UICommand command, const UICommandParam& param) {
    // Leaves the bound tool, the selection and the remembered solids as they are.
    if (command == UICommand::PickPixel) return;
    if (command == UICommand::Delete3DROI) {
        RemoveSelected3DROI();
    } else if (command == UICommand::DeleteAll3DROI) {
        RemoveAll3DROI();
    } else if (!BindTool(command, param.button)) {
        ResetMouseAction(param.button);
        // Without its tool a held solid would never be released, and would keep the wheel from paging.
        if (!HasROIAction()) EndGesture();
        // A command that neither deletes nor binds a tool keeps the selection and the remembered
        // solids.
        return;
    }
    ResetEditState();
}

// Delete works whatever tool is bound. Copy and paste need an ROI tool other than the alignment
// sphere, and Ctrl must still be down when the letter is released.
void CInteractorStyleROI3D::OnKeyUp() {
    if (!enabled) return;
    if (event.keyCode == windowing::kKeyDelete) {
        RemoveSelected3DROI();
        ResetEditState();
    } else if (HasROIAction() && leftAction != MouseActionCode::AlignmentSphere &&
               windowing::CurrentModifiers().control) {
        if (event.keyCode == 'C') RememberSelection();
        if (event.keyCode == 'V') CopySelected3DROI();
    }
}

void CInteractorStyleROI3D::ResetEditState() {
    // Comes first because it measures the changed solids by way of the selection, which is
    // forgotten below.
    EndGesture();
    copyBuffer.clear();
    // With nothing selected the siblings are left alone. `FollowView` relies on this when it has
    // emptied the list itself.
    if (selectedROIs.empty()) return;
    ClearSelection();
    ShareSelection();
}

void CInteractorStyleROI3D::ClearSelection() {
    // The list is already empty while the flags are taken off. The flags matter to panes that do
    // not share solids: `ForgetDeselected` goes by them.
    for (const ROIIDPair roi : std::exchange(selectedROIs, {})) Store().Select3DROI(roi, false);
    currentROI.Reset();
}

void CInteractorStyleROI3D::CopySelected3DROI() {
    EndGesture();
    ClearSelection();
    for (const ROIIDPair source : copyBuffer) {
        Solid* copy = Store().Copy3DROI(source, PasteOffset());
        if (!copy) break;
        Draw3DROI(*copy);
        // Each copy becomes current in turn, so the last one stays so, as
        // `MakeLastSelectedCurrent` would have it.
        currentROI = selectedROIs.emplace_back(PairOf(*copy));
    }
    ShareSelection();
    // A second loop, so that a host answering the first notice finds all the copies made and the
    // selection shared.
    for (const ROIIDPair copy : GetSelectedROIList()) {
        UpdateStatistics(copy);
        Agency().NotifyROI3DCreated(copy);
    }
}

void CInteractorStyleROI3D::RemoveSelected3DROI() {
    if (!currentROI.IsValid()) return;
    for (const ROIIDPair roi : GetSelectedROIList()) {
        // Sent while the solid is still in the store. `Remove3DROI` then also takes it out of the
        // selection, so nothing is left to deselect here.
        Agency().NotifyROIRemoved(roi);
        Remove3DROI(roi);
    }
    copyBuffer.clear();
}

void CInteractorStyleROI3D::RemoveAll3DROI() {
    RemoveOwner3DROIs(GetOwnerKey());
    copyBuffer.clear();
}

void CInteractorStyleROI3D::RemoveOwner3DROIs(const ROI3DOwnerKey& owner) {
    // Ids are gathered first, because each removal changes the store and the host may remove more
    // solids in answer. An id that has gone meanwhile is skipped by the check in `Remove3DROI`.
    ROIList rois;
    for (const Solid* solid : Store().Get3DROIsOfOwner(owner)) rois.push_back(PairOf(*solid));
    for (const ROIIDPair roi : rois) Remove3DROI(roi);
}

void CInteractorStyleROI3D::Remove3DROI(ROIIDPair roi) {
    if (!Store().Find3DROI(roi)) return;
    Agency().NotifyROI3DRemoved(roi);
    // The message is held back during a menu command, and not every kind of view passes it on. A drawing
    // that outlived its solid could not be removed any more.
    for (CInteractorStyleROI3D* sibling : Siblings()) sibling->On3DROIRemoved(roi);
    On3DROIRemoved(roi);
    // Must stay behind the calls of `On3DROIRemoved`, which does nothing for a solid that it
    // cannot find in the store.
    Store().Remove3DROI(roi);

    const KVS_Status_AlignmentDelete status{roi.id};
    if (IsInAlignmentView()) Notify(KVE_Status_AlignmentDelete, &status);
}

void CInteractorStyleROI3D::SetSelected3DROIColor(Vec3 color) {
    // Kept even when nothing is selected, since `CreateAtPress` gives it to the next solid.
    roiColor = color;
    for (const ROIIDPair roi : selectedROIs) {
        Solid* solid = Store().Find3DROI(roi);
        if (!solid) continue;
        solid->SetColor(color);
        Redraw3DROI(*solid);
    }
}

std::optional<Vec3> CInteractorStyleROI3D::GetSelected3DROIColor() const {
    const Solid* solid = Store().Find3DROI(currentROI);
    return solid ? std::optional(solid->GetColor()) : std::nullopt;
}

void CInteractorStyleROI3D::SetSelected3DROIProperty(const KVS_3DROI_Property& property) {
    // A copy, so that the notice below names the solid that was resized even if the selection
    // changes while it is measured and reported.
    const ROIIDPair roi = currentROI;
    Solid* solid = Store().Find3DROI(roi);
    // `WriteSize` stands last in the condition because it changes the solid; the other tests must
    // have passed by then.
    if (selectedROIs.size() > 1 || !solid || !WriteSize(*solid, property)) return;
    UpdateStatistics(roi);
    Agency().NotifyROI3DChanged(roi);
}

void CInteractorStyleROI3D::GetSelected3DROIProperty(KVE_3DROI_Type& type,
                                                     KVS_3DROI_Property& property) const {
    GetSelected3DROIType(type);
    ReadSize(Store().Find3DROI(currentROI), property);
}

void CInteractorStyleROI3D::GetSelected3DROIType(KVE_3DROI_Type& type) const {
    type = Lookup(kPublicTypes, currentROI.type).value_or(KVE_3DROI_None);
}

// The count covers the whole selection, but type and sizes are those of the current solid: with
// three selected and a sphere current, the host gets 3 and that sphere's radius. Both addresses
// are of locals, so a receiver has to copy what it keeps.
void CInteractorStyleROI3D::NotifyROI3DSelected() const {
    const uint64_t count = selectedROIs.size();
    KVS_Status_ROI3DSelected status{};
    if (currentROI.IsValid()) GetSelected3DROIProperty(status.type, status.property);
    Notify(KVE_Status_ROI3DSelected, &count, &status);
}

}  // namespace KELOLUMAREX
