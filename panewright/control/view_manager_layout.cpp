/*
 * Sets and reports how a view is divided into panes, and selects, enlarges or positions single
 * panes. Operations are steered by sets of view kinds: composite views are asked themselves, while
 * one-pane kinds get fixed answers.
 */
#include "control/view_manager.h"
#include "views/view_multi.h"

namespace KELOLUMAREX {
namespace {

constexpr ViewKinds kLaidOutKinds = kCompositeKinds - ViewKinds{ViewType_Alignment};
/// They report a layout of one pane. The plain view reports none.
constexpr ViewKinds kOnePaneKinds = kSingleKinds - ViewKinds{ViewType_Default};

}  // namespace

void CKeloPanewright::SetLayout(int viewId, KVE_Layout layout) {
    // This relies on the enumerators from KVEOrthoMPR1x3 to KVEOrthoMPR2x2 being consecutive and
    // all MPR layouts. An MPR view ignores any layout outside that range, while the other laid-out
    // kinds are given every value.
    const bool suitsMPR = layout >= KVEOrthoMPR1x3 && layout <= KVEOrthoMPR2x2;
    Visit<CKeloViewMulti>(viewId, suitsMPR ? kLaidOutKinds : kLaidOutKinds - ViewKinds{ViewType_MPR},
                          [&](auto& view) { view.SetLayout(layout); });
    // The render covers more kinds than the layout change, so a view that refused the layout is
    // still redrawn.
    Visit(viewId, kCompositeKinds + kOnePaneKinds, [](auto& view) { view.Render(false); });
}

// Kinds in neither set leave the layout as the caller passed it, so preset it to recognise that
// case. GetLayoutProperty behaves the same way.
void CKeloPanewright::GetLayout(int viewId, KVE_Layout& layout) {
    Visit(viewId, kOnePaneKinds, [&](auto&) { layout = KVEBrowser1x1; });
    Visit<CKeloViewMulti>(viewId, kLaidOutKinds, [&](auto& view) { layout = view.GetLayout(); });
}

void CKeloPanewright::GetLayoutProperty(int viewId, int& rows, int& columns) {
    Visit(viewId, kOnePaneKinds, [&](auto&) { rows = columns = 1; });
    Visit<CKeloViewMulti>(viewId, kLaidOutKinds, [&](auto& view) { view.GetLayoutProperty(rows, columns); });
}

void CKeloPanewright::MaximizeSelectedView(int viewId, bool maximize, KVS_RECT* rect) {
    if (rect) Change<CKeloViewMulti>(viewId, [&](auto& view) { view.MaximizeSelectedView(maximize, *rect); });
}

void CKeloPanewright::ShowMultiViewSelectionBox(int viewId, int subView, bool show) {
    Change<CKeloViewMulti>(viewId, [&](auto& view) { view.ShowMultiViewSelectionBox(subView, show); });
}

// A single view has no panes to choose from, so it shows its selection box and subView is ignored.
void CKeloPanewright::SetMultiViewSelectionState(int viewId, int subView) {
    Change(viewId, kSingleKinds, [](auto& view) { view.ShowSelectionBox(true); });
    Change<CKeloViewMulti>(viewId, [&](auto& view) { view.SelectSubView(subView); });
}

void CKeloPanewright::SetSliceIndexByNearPoint(int viewId, int subView, const double point[3]) {
    if (!point) return;
    Change<CKeloViewMulti>(viewId, {ViewType_Browser},
                           [&](auto& view) { view.SetSliceIndexByNearPoint(subView, Vec3::From(point)); });
}

void CKeloPanewright::GetSliceCenterPoint(int viewId, int subView, double point[3]) {
    if (!point) return;
    Visit<CKeloViewMulti>(viewId, {ViewType_Browser}, [&](auto& view) {
        // Starting from the caller's point means that copying back changes nothing if the view
        // does not set a centre.
        Vec3 centre = Vec3::From(point);
        view.GetSliceCenterPoint(subView, centre);
        centre.CopyTo(point);
    });
}

}  // namespace KELOLUMAREX
