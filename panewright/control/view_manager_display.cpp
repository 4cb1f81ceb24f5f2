/*
 * Forwards window, colour, overlay, orientation, camera and capture requests to the view with a
 * given id. Setters go through Change and getters through Visit. Getters write into the caller's
 * own variables and return nothing, so a host that needs to know whether a view answered must
 * preset those variables and compare. Structures passed by pointer may be null, and then no view
 * is called.
 */
#include "control/view_manager.h"
#include "keelbase/clamp.h"

namespace KELOLUMAREX {
namespace {

/// Views keep windows exactly; the host's whole numbers are the nearest ones.
template <class View>
void GetRoundedWindow(View& view, void (View::*get)(double&, double&), int& width, int& level) {
    // The caller's numbers are the starting values, so a view that writes nothing hands them back
    // unchanged. If the caller passes 400 and 40 and the view writes only a width of 350.6, the
    // result is 351 and 40.
    double exactWidth = width, exactLevel = level;
    (view.*get)(exactWidth, exactLevel);
    width = ClampedRound(exactWidth);
    level = ClampedRound(exactLevel);
}

}  // namespace

void CKeloPanewright::SetWWWL(int viewId, int width, int level) {
    Change(viewId, [&](auto& view) { view.SetWWWL(width, level); });
}

// GetRoundedWindow deduces View from the view and from the member pointer alike, so the two must
// agree. This works while Visit without a type hands over a CKeloViewBase; with a derived view
// type the call would not compile.
void CKeloPanewright::GetWWWL(int viewId, int& width, int& level) {
    Visit(viewId, [&](auto& view) { GetRoundedWindow(view, &CKeloViewBase::GetWWWL, width, level); });
}

void CKeloPanewright::SetDefaultWWWL(int viewId) {
    Change(viewId, [](auto& view) { view.SetDefaultWWWL(); });
}

void CKeloPanewright::SetFusionWWWL(int viewId, int width, int level) {
    Change(viewId, [&](auto& view) { view.SetFusionWWWL(width, level); });
}

void CKeloPanewright::GetFusionWWWL(int viewId, int& width, int& level) {
    Visit(viewId, [&](auto& view) { GetRoundedWindow(view, &CKeloViewBase::GetFusionWWWL, width, level); });
}

void CKeloPanewright::SetLookupTable(int viewId, KVE_LookupTable table) {
    Change(viewId, [&](auto& view) { view.SetLookupTable(table); });
}

void CKeloPanewright::SetLookupTable(int viewId, const KVS_LookupTable& table) {
    Change(viewId, [&](auto& view) { view.SetLookupTable(table); });
}

void CKeloPanewright::SetFusionLookupTable(int viewId, KVE_LookupTable table) {
    Change(viewId, [&](auto& view) { view.SetFusionLookupTable(table); });
}

void CKeloPanewright::SetFusionLookupTable(int viewId, const KVS_LookupTable& table) {
    Change(viewId, [&](auto& view) { view.SetFusionLookupTable(table); });
}

void CKeloPanewright::SetImageFilter(int viewId, KVE_ImageFilter filter) {
    Change(viewId, [&](auto& view) { view.SetImageFilter(filter); });
}

void CKeloPanewright::SetOpacityMode(int viewId, KVE_OpacityMode mode) {
    Change(viewId, [&](auto& view) { view.SetOpacityMode(mode); });
}

void CKeloPanewright::SetFusionOpacityMode(int viewId, KVE_OpacityMode mode) {
    Change(viewId, [&](auto& view) { view.SetFusionOpacityMode(mode); });
}

void CKeloPanewright::SetFusionRatio(int viewId, float ratio) {
    Change(viewId, [&](auto& view) { view.SetFusionRatio(ratio); });
}

void CKeloPanewright::ShowRuler(int viewId, bool show) {
    Change(viewId, [&](auto& view) { view.ShowRuler(show); });
}

void CKeloPanewright::ShowGreyBar(int viewId, bool show) {
    Change(viewId, [&](auto& view) { view.ShowGreyBar(show); });
}

void CKeloPanewright::ShowFusionGreyBar(int viewId, bool show) {
    Change(viewId, [&](auto& view) { view.ShowFusionGreyBar(show); });
}

void CKeloPanewright::ShowSelectionBox(int viewId, bool show) {
    Change(viewId, [&](auto& view) { view.ShowSelectionBox(show); });
}

void CKeloPanewright::FlipX(int viewId) {
    Change(viewId, [](auto& view) { view.FlipX(); });
}

void CKeloPanewright::FlipY(int viewId) {
    Change(viewId, [](auto& view) { view.FlipY(); });
}

void CKeloPanewright::Rotate(int viewId, int degrees) {
    Change(viewId, [&](auto& view) { view.Rotate(degrees); });
}

void CKeloPanewright::SetCamera(int viewId, const KVS_Status_CameraProperty* camera) {
    if (camera) Change(viewId, [&](auto& view) { view.SetCamera(*camera); });
}

// The structure is cleared inside the visit, so members that the view does not fill come back as
// zero or their defaults, while a visit that reaches no view leaves the caller's structure as it
// was.
void CKeloPanewright::GetCamera(int viewId, KVS_Status_CameraProperty* camera) {
    if (!camera) return;
    Visit(viewId, [&](auto& view) {
        *camera = {};
        view.GetCamera(*camera);
    });
}

void CKeloPanewright::SetImageProperty(int viewId, const KVS_Status_ImageProperty* property) {
    if (property) Change(viewId, [&](auto& view) { view.SetImageProperty(*property); });
}

// Unlike GetCamera, this does not clear the structure first, so members that the view leaves alone
// keep the caller's values.
void CKeloPanewright::GetImageProperty(int viewId, KVS_Status_ImageProperty* property) {
    if (property) Visit(viewId, [&](auto& view) { view.GetImageProperty(*property); });
}

// The capture structure goes to the view as the caller filled it, so anything preset there is
// visible to the view's CaptureView.
void CKeloPanewright::CaptureView(int viewId, KVE_CaptureView kind, KVS_CaptureView* capture) {
    if (capture) Visit(viewId, [&](auto& view) { view.CaptureView(kind, *capture); });
}

}  // namespace KELOLUMAREX
