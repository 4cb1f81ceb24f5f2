#include <algorithm>

#include "annotation/interactor_style_roi.h"
#include "annotation/roi_measurement.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

using namespace KELOGEOMETRY;

ROIOwnerKey CInteractorStyleROI::GetOwnerKey() const {
    const CViewAgency& agency = Agency();
    return {agency.GetSeriesIndex(), agency.GetSliceIndex(), agency.GetOrientation(),
            agency.GetRenderType() == RenderType::Reslice, IsInDynamicPET() ? View().GetRootView() : &View()};
}

CInteractorStyleROI::ROIList CInteractorStyleROI::GetROIIDsOfCurrentImage() const {
    ROIList rois;
    for (const Shape* shape : Store().GetROIsOfOwner(GetOwnerKey())) rois.push_back(PairOf(*shape));
    return rois;
}

void CInteractorStyleROI::OnMessage(const ViewMessage& message) {
    if (message.kind == VM_CameraChanged) RefitTexts();
    // A camera that is set or turned may tilt the plane.
    if (message.kind == VM_OrientationLabelsChanged) UpdateROIStatistics();
    if (message.kind != VM_ImageIndexChanged && message.kind != VM_OrientationChanged) return;
    if (imageDrawn && GetOwnerKey() == lastOwnerKey) {
        UpdateROIStatistics();  // An MPR plane can turn or shift and keep its index.
    } else {
        ShowROI();
    }
    RequestRender();
}

void CInteractorStyleROI::FollowImage() {
    if (GetOwnerKey() != lastOwnerKey) ShowROI();
}

void CInteractorStyleROI::ShowROI() {
    if (GetOwnerKey() != lastOwnerKey) HideROI();
    if (!View().IsVisible() || !View().GetSeries()) return;
    imageDrawn = true;
    for (Shape* shape : Store().GetROIsOfOwner(lastOwnerKey)) Drawing().DrawROI(*shape);
    UpdateROIStatistics();
    for (const ROIIDPair roi : GetROIIDsOfCurrentImage()) PlaceSeedOnPoint(roi);
}

void CInteractorStyleROI::HideROI() {
    EndGesture();
    EraseOwnerROIs(std::exchange(lastOwnerKey, GetOwnerKey()));
    imageDrawn = false;
}

void CInteractorStyleROI::EraseOwnerROIs(const ROIOwnerKey& owner) {
    for (const Shape* shape : Store().GetROIsOfOwner(owner)) Drawing().EraseROI(*shape);
}

void CInteractorStyleROI::RedrawROIs() {
    for (const ROIIDPair roi : GetROIIDsOfCurrentImage()) {
        Shape* shape = Store().FindROI(roi);
        if (!shape) continue;
        Drawing().SendProperty(*shape);
        Drawing().SendChildProperties(*shape);
        SendPosition(roi);
    }
}

void CInteractorStyleROI::SendPosition(ROIIDPair roi) {
    Shape* shape = Store().FindROI(roi);
    if (!shape) return;
    Drawing().SendROIPosition(*shape);
    KeepCaptionInPane(*shape);
    PlaceSeedOnPoint(roi);
}

/// Other panes, and the host, react to the seed at once: no pointer to a shape may be held across this call.
void CInteractorStyleROI::PlaceSeedOnPoint(ROIIDPair roi) {
    // The panes that follow the seed draw the points of their new slices, which must not pull it back.
    static bool placing = false;
    if (placing || roi.type != ROIType_Point || !IsOnShownImage(roi)) return;
    placing = true;
    Agency().SetSeedAtDisplayPoint(Agency().WorldToDisplay(Store().FindROI(roi)->GetWorldPosition()));
    placing = false;
    RequestRender();
}

/// A text keeps its size on the screen, so another camera changes its box in the world: what a press picks,
/// what an annotation's handles and arrow hold to, and whether a caption fits in the pane.
void CInteractorStyleROI::RefitTexts() {
    for (Shape* shape : Store().GetROIsOfOwner(lastOwnerKey)) {
        if (shape->GetROIType() == ROIType_Text) Drawing().SendROIPosition(*shape);
        KeepCaptionInPane(*shape);
    }
}

void CInteractorStyleROI::ShowROICaption() {
    for (const ROIIDPair roi : GetROIIDsOfCurrentImage()) SetCaptionVisible(roi, true);
}

void CInteractorStyleROI::HideROICaption() {
    for (const ROIIDPair roi : GetROIIDsOfCurrentImage()) SetCaptionVisible(roi, false);
}

void CInteractorStyleROI::SetCaptionVisible(ROIIDPair roi, bool visible) {
    Store().SetROICaptionVisible(roi, visible);
    const Shape* shape = Store().FindROI(roi);
    if (shape && shape->GetText3D()) Drawing().SendVisibility(*shape->GetText3D());
}

void CInteractorStyleROI::SetCaption(Shape& shape, std::string text) {
    shape.Set3DTextContent(std::move(text));
    Drawing().SendTextContent(shape.GetText3D());
    KeepCaptionInPane(shape);
}

/// The shape puts its caption beside itself, but cannot know where the pane ends. A number that loses its
/// last digits there would be misread.
void CInteractorStyleROI::KeepCaptionInPane(Shape& shape) {
    CText3D* caption = shape.GetText3D();
    if (!caption || shape.GetROIType() == ROIType_Text) return;
    shape.Update();
    Drawing().SendPosition(*caption);

    const auto [width, height] = Agency().GetWindowSize();
    const windowing::Rect pane{0, 0, width, height};
    const auto isInPane = [&](Vec3 point) { return pane.Contains(Agency().WorldToDisplay(point)); };
    const Vec3 anchor = caption->GetWorldPosition(), topRight = caption->GetCornerPoints()[2];
    if ((isInPane(anchor) && isInPane(topRight)) ||
        std::ranges::none_of(shape.GetVertexPositions(), isInPane))
        return;

    const auto fit = [](int64_t start, int64_t end, int room) {
        return static_cast<int>(
            std::max<int64_t>(0, std::min({start, room - 1 - (end - start), int64_t{room}})));
    };
    const windowing::Point low = Agency().WorldToDisplay(anchor), high = Agency().WorldToDisplay(topRight);
    caption->SetWorldPosition(
        Agency().DisplayToWorld({fit(low.x, high.x, width), fit(low.y, high.y, height)}));
    Drawing().SendPosition(*caption);
}

void CInteractorStyleROI::UpdateROIStatistics() {
    UpdateStatistics(GetROIIDsOfCurrentImage());
}

void CInteractorStyleROI::UpdateStatistics(const ROIList& rois) {
    ROIMeasurement measurement(View());
    for (const ROIIDPair roi : rois) {
        Shape* shape = Store().FindROI(roi);
        if (!shape) continue;
        std::string text = shape->Get3DTextContent();
        if (ROIMeasurement::Applies(*shape)) text = IsOnShownImage(roi) ? measurement.Caption(*shape) : "";
        SetCaption(*shape, std::move(text));
    }
}

void CInteractorStyleROI::UpdateLineLength(ROIIDPair roi) {
    Shape* line = roi.type == ROIType_Line ? Store().FindROI(roi) : nullptr;
    if (line) SetCaption(*line, FormatLength(*line));
}

void CInteractorStyleROI::UpdateAngle(ROIIDPair roi) {
    Shape* angle = roi.type == ROIType_Angle ? Store().FindROI(roi) : nullptr;
    if (angle) SetCaption(*angle, FormatAngle(*angle));
}

void CInteractorStyleROI::AddCurve(std::span<const Vec3> points, bool closed, bool bspline) {
    FollowImage();
    Vec3 right, up;
    Agency().TransformPointPair(right, up);
    ROIOwnerKey owner = GetOwnerKey();
    owner.renderTypeIs1 = true;
    Shape* curve = Store().CreateCurve(owner, points, right, up, closed, bspline);
    if (!curve) return;
    Drawing().DrawROI(*curve, false);
    SetCaptionVisible(PairOf(*curve), false);
}

}  // namespace KELOLUMAREX
