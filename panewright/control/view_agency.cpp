/// The bridge's construction, its images, its pane and its messages.
#include "control/render_view_registry.h"
#include "control/view_agency_commands.h"
#include "glasspane/opens_view.h"
#include "keelbase/config_mgr.h"
#include "keelbase/series.h"

namespace KELOLUMAREX {

// The settings are read once, here, so later changes to them do not reach an existing bridge.
CViewAgency::CViewAgency(CKeloViewObject* view, int renderViewIndex)
    : view_(view), renderViewIndex_(renderViewIndex) {
    CConfigMgr config;
    pixelScaleRatioPET_ = config.Read("General", "PixelScaleRatioPET", 0.1);
    pixelScaleRatioCT_ = config.Read("General", "PixelScaleRatioCT", 1);
    zoomScopeMin_ = config.Read("General", "ZoomScopeMin", 0.0);
    zoomScopeMax_ = config.Read("General", "ZoomScopeMax", 2000.0);
    zoomDirection_ = config.Read("General", "ZoomDirection", false);
    printOverlayFontSize_ = config.Read("General", "PrintOverlayFontSize", 20);
    captureScale_ = config.Read("General", "CaptureScale", true);
    if (config.Read("MPR", "Enable GPU", 0) != 0) Send(ViewCommand::EnableGPU);
}

// The view is looked up on each call instead of being kept as a pointer, because it can be deleted
// while the bridge lives on. Callers must test for null.
COpensView* CViewAgency::RenderView() const {
    return FindRenderView(renderViewIndex_);
}

bool CViewAgency::SendBuffer(ViewCommand command, CHybirdData* data) {
    COpensView* renderView = RenderView();
    // False means either that the render view is gone or that it answered the command with 0;
    // callers can't tell which.
    return renderView && renderView->SendCommand(command, data) != 0;
}

// Hands the series to the render view first, then rebuilds what the bridge remembers about it. The
// order matters, since the orientation is asked of the render view and must describe the new
// series. A null series leaves series and slice index at -1, the slice count at 0 and the
// orientation axial. Without a render view, the remembered state stays as it was.
void CViewAgency::SetImage(CKeloSeries* series, bool redraw) {
    COpensView* renderView = RenderView();
    if (!renderView) return;
    renderView->SetImage(series, redraw);
    seedPlaced_ = false;
    seriesIndex_ = series ? series->GetKeloSeriesIndex() : -1;
    sliceIndex_ = -1;
    sliceCount_ = 0;
    orientation_ = KVEAxial;
    if (series) {
        // The render view opens a series in the plane of its images; a volume rendering is not on a plane.
        const auto answer = Ask<KVE_ViewOrientation>(ViewCommand::GetOrientation);
        // If no answer comes, or for a volume rendering, the axial value set above stands.
        if (answer && renderType_ != RenderType::Volume) orientation_ = std::get<0>(*answer);
        ReadSliceIndex();
    }
    ReadWindows();
}

void CViewAgency::SetFusionImage(CKeloSeries* series, bool redraw) {
    if (COpensView* renderView = RenderView()) renderView->SetFusionImage(series, redraw);
    ReadWindows();
}

void CViewAgency::UpdatePixelData(const char* studyId, const char* seriesNumber, const short* pixels,
                                  int columns, int rows, double spacingX, double spacingY,
                                  const double matrix[4][4]) {
    // Only the render view gets the pixels; the series index, slice state and orientation
    // remembered here are left alone.
    if (COpensView* renderView = RenderView()) {
        renderView->UpdatePixelData(studyId, seriesNumber, pixels, columns, rows, spacingX, spacingY, matrix);
    }
}

void CViewAgency::ShowView() {
    Send(ViewCommand::ShowView);
}

void CViewAgency::HideView() {
    Send(ViewCommand::HideView);
}

bool CViewAgency::QueryViewFlag() {
    return Fill<bool>(ViewCommand::IsViewShown);
}

void CViewAgency::SetViewRect(double left, double bottom, double right, double top) {
    Send(ViewCommand::SetViewRect, left, bottom, right, top);
}

void CViewAgency::SetImageTiling(int tiles) {
    // The camera is reported only when the tiling command succeeded.
    if (Send(ViewCommand::SetImageTiling, tiles)) NotifyCamera();
}

void CViewAgency::SetRenderTypeGeneral() {
    // The type is recorded only while a render view exists, so the bridge does not remember a mode
    // that no view was given.
    if (RenderView()) renderType_ = RenderType::General;
    Send(ViewCommand::SetRenderTypeGeneral);
}

void CViewAgency::SetRenderTypeReslice() {
    if (RenderView()) renderType_ = RenderType::Reslice;
    Send(ViewCommand::SetRenderTypeReslice);
}

void CViewAgency::SetRenderTypeVR() {
    // Sends no command. The recorded type takes effect in `SetImage`, which then skips the
    // orientation of the images, so it has to be set before the series.
    if (RenderView()) renderType_ = RenderType::Volume;
}

void CViewAgency::RequestRender() {
    Send(ViewCommand::RequestRender);
}

void CViewAgency::EndRender() {
    Send(ViewCommand::EndRender);
}

void CViewAgency::SetUpdateRate(double rate) {
    Send(ViewCommand::SetUpdateRate, rate);
}

void CViewAgency::SendCommand24() {
    Send(ViewCommand::PrepareView);
}

void CViewAgency::SendCommand147() {
    Send(ViewCommand::MarkResultView);
}

void CViewAgency::ShowSelectionBox(bool show) {
    if (RenderView()) selectionBoxShown_ = show;
    Send(show ? ViewCommand::ShowSelectionBox : ViewCommand::HideSelectionBox);
}

void CViewAgency::ShowRuler(bool show) {
    Send(ViewCommand::ShowRuler, show);
}

void CViewAgency::ShowGreyBar(bool show) {
    Send(ViewCommand::ShowGreyBar, show);
}

void CViewAgency::ShowFusionGreyBar(bool show) {
    Send(ViewCommand::ShowFusionGreyBar, show);
}

void CViewAgency::SendViewMessage(ViewMessage& message) {
    if (!view_) return;
    // Overwrites any source the caller filled in, so receivers see this bridge's view as the
    // sender.
    message.source = view_;
    view_->SendViewMessage(message);
}

void CViewAgency::NotifyPointPicked(Vec3 point) {
    Post(VM_PointPicked, point.x, point.y, point.z);
}

void CViewAgency::NotifyROICreated(ROIIDPair roi) {
    NotifyROIInDynamicPET(VM_ROICreated, roi);
}

void CViewAgency::NotifyROIRemoved(ROIIDPair roi) {
    NotifyROIInDynamicPET(VM_ROIRemoved, roi);
}

void CViewAgency::NotifyROIInDynamicPET(ViewMessageKind kind, ROIIDPair roi) {
    // 2-D ROI messages go out only when the top view is a dynamic PET one, whereas the 3-D ones
    // below are posted for any view type. The payload is the address of this call's own copy, so a
    // receiver that needs the pair later must copy it.
    if (view_ && view_->GetTopViewType() == InteractorStyleType::DynamicPET) Post(kind, &roi);
}

void CViewAgency::NotifyROI3DCreated(ROIIDPair roi) {
    Post(VM_ROI3DCreated, &roi);
}

void CViewAgency::NotifyROI3DChanged(ROIIDPair roi) {
    Post(VM_ROI3DChanged, &roi);
}

void CViewAgency::NotifyROI3DRemoved(ROIIDPair roi) {
    Post(VM_ROI3DRemoved, &roi);
}

}  // namespace KELOLUMAREX
