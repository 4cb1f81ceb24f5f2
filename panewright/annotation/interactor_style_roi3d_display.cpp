/*
 * Keeps the drawings, captions and selections of the panes in step with the store. `lastOwnerKey`
 * remembers whose solids may be drawn here, so that a pane which comes to show another series can
 * erase the old drawings first. A change of selection spreads from the pane where it happened
 * through `ShareSelection`, after the store's highlight flags have been set. Measuring only writes
 * the text into the solid; a redraw must follow to send it and to place the caption for this pane.
 */
#include <algorithm>

#include "annotation/interactor_style_roi3d.h"
#include "annotation/roi_measurement.h"
#include "keelbase/clamp.h"
#include "views/view_multi.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;

/// The display box of some world points. In doubles, since a point far outside the pane is answered at the
/// limits of an int.
template <class Points>
BoundBox DisplayBox(CViewAgency& agency, const Points& points) {
    // Starts inside out, so that the first point sets both corners. Points (10, 40) and (30, 20)
    // give the corners (10, 20) and (30, 40).
    BoundBox box{{INFINITY, INFINITY, 0}, {-INFINITY, -INFINITY, 0}};
    for (const Vec3 point : points) {
        const windowing::Point pixel = agency.WorldToDisplay(point);
        const Vec3 display{1.0 * pixel.x, 1.0 * pixel.y, 0};
        box = {Min(box.min, display), Max(box.max, display)};
    }
    return box;
}

}  // namespace

bool CInteractorStyleROI3D::SharesSolids() const {
    using enum InteractorStyleType;
    // A view without a parent counts as `None` and shares nothing.
    const InteractorStyleType kind = View().GetParentView() ? View().GetParentView()->GetViewType() : None;
    return kind == Browser || kind == OrthoMPR || kind == Alignment;
}

bool CInteractorStyleROI3D::IsInAlignmentView() const {
    return View().GetParentView() && View().GetParentView()->GetViewName() == "Alignment";
}

// Empty for a pane whose parent is missing or is no `CKeloViewMulti`. Two panes of one parent
// without a series are siblings too, as both keys hold -1.
std::vector<CInteractorStyleROI3D*> CInteractorStyleROI3D::Siblings() const {
    std::vector<CInteractorStyleROI3D*> styles;
    const auto* parent = dynamic_cast<const CKeloViewMulti*>(View().GetParentView());
    if (!parent) return styles;
    for (const CKeloViewObject* pane : parent->Panes()) {
        CInteractorStyleROI3D* style = pane->GetROI3DStyle();
        if (style && style != this && style->GetOwnerKey() == GetOwnerKey()) styles.push_back(style);
    }
    return styles;
}

void CInteractorStyleROI3D::ShareSelection() {
    RedrawOwner3DROIs();
    for (CInteractorStyleROI3D* sibling : Siblings()) {
        // The sibling's selection is settled before its redraw. The redraw sends what the store
        // holds, so callers change the highlight flags before they come here.
        SharesSolids() ? sibling->TakeSelectionOf(*this) : sibling->ForgetDeselected();
        sibling->RedrawOwner3DROIs();
    }
}

void CInteractorStyleROI3D::TakeSelectionOf(const CInteractorStyleROI3D& other) {
    currentROI = other.currentROI;
    selectedROIs = other.selectedROIs;
}

void CInteractorStyleROI3D::ForgetDeselected() {
    std::erase_if(selectedROIs, [](ROIIDPair roi) {
        const Solid* solid = Store().Find3DROI(roi);
        return !solid || !solid->GetSelected();
    });
    // The current solid may be among those dropped. A sibling with A and B selected, of which B
    // was deselected elsewhere, keeps A and makes it current.
    MakeLastSelectedCurrent();
}

void CInteractorStyleROI3D::MakeLastSelectedCurrent() {
    currentROI = selectedROIs.empty() ? ROIIDPair{} : selectedROIs.back();
}

void CInteractorStyleROI3D::OnMessage(const ViewMessage& message) {
    // Runs only once the kind has matched, so that the content of another message is not read as
    // an address.
    const auto roi = [&] {
        const auto [address] = message.Read<const ROIIDPair*>();
        return address ? *address : ROIIDPair{};
    };
    if (message.kind == VM_ROI3DCreated) On3DROICreated(roi());
    if (message.kind == VM_ROI3DChanged) On3DROIChanged(roi());
    if (message.kind == VM_ROI3DRemoved) On3DROIRemoved(roi());
}

void CInteractorStyleROI3D::On3DROICreated(ROIIDPair roi) {
    Solid* solid = Store().Find3DROI(roi);
    // The pane may show another series than the one in which the solid was made.
    if (solid && Store().GetOwnerKeyByID(roi) == GetOwnerKey()) Draw3DROI(*solid);
}

void CInteractorStyleROI3D::On3DROIChanged(ROIIDPair roi) {
    if (Solid* solid = Store().Find3DROI(roi)) Redraw3DROI(*solid);
}

// Has to be called while the solid is still in the store; afterwards both the drawing and the
// selection would stay as they are.
void CInteractorStyleROI3D::On3DROIRemoved(ROIIDPair roi) {
    const Solid* solid = Store().Find3DROI(roi);
    if (!solid) return;
    Drawing().EraseROI(*solid);
    std::erase(selectedROIs, roi);
    MakeLastSelectedCurrent();
    RequestRender();
}

void CInteractorStyleROI3D::FollowView() {
    const bool isOtherSeries = GetOwnerKey() != lastOwnerKey;
    if (isOtherSeries) {
        // `exchange` hands back the old key, so the previous series' drawings are erased while
        // `lastOwnerKey` already names the new one.
        EraseOwner3DROIs(std::exchange(lastOwnerKey, GetOwnerKey()));
        // Emptied before `ClearSelection`, which then finds no highlight to take off in the store.
        // Where solids are not shared, it does take them off.
        if (SharesSolids()) selectedROIs.clear();  // They stay selected in the other panes.
        ClearSelection();
        ResetEditState();
        hidden = false;
        if (const auto siblings = Siblings(); SharesSolids() && !siblings.empty()) {
            // Panes that share solids have one selection, so the first sibling can stand for all
            // of them.
            TakeSelectionOf(*siblings.front());
            hidden = siblings.front()->hidden;
        }
    }
    // With the series unchanged, only panes that share solids draw again: others may have made
    // some while this pane was covered.
    if (hidden || !(isOtherSeries || SharesSolids())) return;
    for (Solid* solid : Store().Get3DROIsOfOwner(lastOwnerKey)) Draw3DROI(*solid);
}

void CInteractorStyleROI3D::Show3DROI() {
    if (!View().IsVisible()) return;
    hidden = false;
    for (Solid* solid : Store().Get3DROIsOfOwner(GetOwnerKey())) Draw3DROI(*solid);
}

void CInteractorStyleROI3D::Hide3DROI() {
    // Keeps `FollowView` from drawing the solids again until `Show3DROI` or another series.
    hidden = true;
    EraseOwner3DROIs(lastOwnerKey);
}

void CInteractorStyleROI3D::EraseOwner3DROIs(const ROI3DOwnerKey& owner) {
    for (const Solid* solid : Store().Get3DROIsOfOwner(owner)) Drawing().EraseROI(*solid);
}

void CInteractorStyleROI3D::Draw3DROI(Solid& solid) {
    // Also covers a solid drawn before `FollowView` has heard of the new series.
    if (GetOwnerKey() != lastOwnerKey) EraseOwner3DROIs(std::exchange(lastOwnerKey, GetOwnerKey()));
    Drawing().DrawROI(solid);
    PlaceCaption(solid);
    RequestRender();
}

void CInteractorStyleROI3D::Redraw3DROI(Solid& solid) {
    const ShapeDrawing drawing = Drawing();
    drawing.SendProperty(solid);
    drawing.SendPosition(solid);
    drawing.SendTextContent(solid.GetText3D());
    drawing.SendChildProperties(solid);
    drawing.SendChildVisibility(solid);
    // After the content has been sent, since the place depends on how large the text is.
    PlaceCaption(solid);
    RequestRender();
}

void CInteractorStyleROI3D::RedrawOwner3DROIs() {
    for (Solid* solid : Store().Get3DROIsOfOwner(GetOwnerKey())) Redraw3DROI(*solid);
}

void CInteractorStyleROI3D::SetCaptionVisible(ROIIDPair roi, bool visible) {
    Store().Set3DROICaptionVisible(roi, visible);
    if (const Solid* solid = Store().Find3DROI(roi)) Drawing().SendChildVisibility(*solid);
}

/// Above and right of the solid; left of it, or below, where the pane would cut it. The solid has room for
/// one position only, so a pane places the caption anew whenever it sends it.
void CInteractorStyleROI3D::PlaceCaption(Solid& solid) {
    const auto place = [&](Vec3 display) {
        solid.Set3DTextPosition(Agency().DisplayToWorld({ClampedCast(display.x), ClampedCast(display.y)}));
        Drawing().SendChildPositions(solid);
    };
    const BoundBox shape = DisplayBox(Agency(), solid.GetVertexPositions());
    Vec3 anchor = shape.max;
    // A trial: the text has to stand somewhere in this pane before its corners can be read in
    // display coordinates.
    place(anchor);

    const BoundBox text = DisplayBox(Agency(), solid.GetText3D()->GetCornerPoints());
    // Where the caption must start to end at the solid's near edge. For a solid from 400 to 480 in
    // a pane 512 wide, a text of 90 would reach 570, so it starts at 310. A solid from 50 to 480
    // would give -40, which becomes 0.
    const Vec3 otherSide = shape.min - (text.max - text.min);
    const windowing::Rect pane = View().GetViewRect();
    // No further than the opposite edge: a number that loses digits there would be misread.
    if (text.max.x > pane.Width()) anchor.x = std::max(otherSide.x, 0.0);
    if (text.max.y > pane.Height()) anchor.y = std::max(otherSide.y, 0.0);
    place(anchor);
}

void CInteractorStyleROI3D::Measure(Solid& solid) const {
    const CKeloSeries* series = View().GetSeries();
    // In these cases the caption keeps the text it has.
    if (!series || !solid.GetStatisticsState() || IsInAlignmentView()) return;
    solid.Set3DTextContent(
        FormatSolidStatistics({MeasureSolid(solid, *series), {series, View().GetPixelUnit()}}));
}

// Unlike `UpdateStatistics`, leaves hidden captions hidden and reports no alignment sphere.
void CInteractorStyleROI3D::MeasureAllAgain() {
    for (Solid* solid : Store().Get3DROIsOfOwner(GetOwnerKey())) {
        Measure(*solid);
        Redraw3DROI(*solid);
    }
}

void CInteractorStyleROI3D::UpdateStatistics(ROIIDPair roi) {
    Solid* solid = Store().Find3DROI(roi);
    if (!solid) return;
    Measure(*solid);
    // Undoes the hiding during a drag, and comes before the redraw, which sends the visibility.
    Store().Set3DROICaptionVisible(roi, true);
    Redraw3DROI(*solid);

    const auto* sphere = dynamic_cast<const CROISphere*>(solid);
    // Last, because the report notifies the host, which may remove the sphere.
    if (sphere && sphere->GetStatisticsState() && View().GetSeries() && IsInAlignmentView())
        ReportAlignmentSphere(*sphere);
}

void CInteractorStyleROI3D::ReportAlignmentSphere(const CROISphere& sphere) {
    // Copied before the notice, after which the sphere may be gone.
    const Vec3 centre = sphere.GetCentre();
    const Vec3 hot = WeightedCentre(sphere, *View().GetSeries());
    // The host gets other axes than the world's: (10, 20, 30) goes out as (10, -30, 20).
    const KVS_Status_AlignmentSphere status{sphere.GetID(), {hot.x, -hot.z, hot.y}};
    Notify(KVE_Status_AlignmentSphere, &status);
    Agency().NotifyPointPicked(centre);
}

}  // namespace KELOLUMAREX
