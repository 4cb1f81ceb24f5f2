/*
 * Hands series to views, as the base image or as the one fused over it, and has the bedplate
 * removed from a view's series. Both setters first call KeepPatientsApart, then set the series and
 * render within one visit.
 */
#include "control/series_manager.h"
#include "control/view_manager.h"
#include "keelbase/tag_lookup.h"
#include "localizer/view_locator.h"
#include "views/view_multi.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

/// The kinds that may lay a second series over the first.
constexpr ViewKinds kFusingKinds =
    kAllKinds - ViewKinds{ViewType_SliceBrowser, ViewType_DynamicPETBrowser, ViewType_SingleLocator};

// Gives null for a null series and for one without a first image, which callers take as nothing to
// compare.
const Med_ImageHeader* FirstHeader(const CKeloSeries* series) {
    const CKeloImage* first = series ? series->GetImageAt(0) : nullptr;
    return first ? &first->GetImageHeader()->header : nullptr;
}

// A composite view passes the request down to its sub-views, recursively, so the ROIs of nested
// panes are measured too.
void MeasureROIsAgain(CKeloViewBase& view) {
    if (auto* pane = dynamic_cast<CKeloViewObject*>(&view)) {
        pane->UpdateROIStatistics();
        pane->Update3DROIStatistics();
    }
    if (auto* composite = dynamic_cast<CKeloViewMulti*>(&view)) {
        for (CKeloViewBase* subView : composite->SubViews()) MeasureROIsAgain(*subView);
    }
}

}  // namespace

// Takes the series in the other slot out of the view when it belongs to another patient than the
// coming one. With fused true the coming series is the overlay, so the base is compared and
// perhaps cleared; with false it is the reverse. A null header, as when a series is being removed,
// leaves the partner in place.
void CKeloPanewright::KeepPatientsApart(int viewId, const Med_ImageHeader* coming, bool fused) {
    if (!coming) return;
    Visit(viewId, kFusingKinds, [&](CKeloViewBase& view) {
        const Med_ImageHeader* partner = FirstHeader(fused ? view.GetSeries() : view.GetFusionSeries());
        if (!partner || OfOnePatient(*partner, *coming)) return;
        fused ? view.SetViewData(nullptr) : view.SetFusionViewData(nullptr);
    });
}

void CKeloPanewright::SetViewData(int viewId, CKeloSeries* series) {
    Log("CKeloPanewright::SetViewData");
    KeepPatientsApart(viewId, FirstHeader(series), false);
    Visit(viewId, [&](auto& view) {
        // A localizer lives in the view's window and takes its image there, so it must be
        // recognised before the ordinary path.
        if (auto* localizer = dynamic_cast<CKeloViewLocator*>(view.GetWindow())) {
            localizer->SetLocatorImage(series);
        } else {
            view.SetViewData(series);
        }
        Log("pView->setviewdata finished !");
        view.Render(false);
        Log("succful:End CKeloPanewright::SetViewData !");
    });
    Log("End CKeloPanewright::SetViewData !");
}

void CKeloPanewright::SetFusionViewData(int viewId, CKeloSeries* series) {
    Log("CKeloPanewright::SetFusionViewData");
    KeepPatientsApart(viewId, FirstHeader(series), true);
    Visit(viewId, [&](auto& view) {
        view.SetFusionViewData(series);
        view.Render(false);
        Log("succful:End CKeloPanewright::SetFusionViewData !");
    });
    Log("End CKeloPanewright::SetFusionViewData !");
}

void CKeloPanewright::EliminateBedplate(int viewId) {
    Change(viewId, [](auto& view) {
        // The statistics are measured after the series manager has done its work and before the
        // render is requested, so the redraw can show the new figures.
        CSeriesManager::GetInstance().EliminateBedplate(view.GetSeries());
        MeasureROIsAgain(view);
        view.RequestRender();
    });
}

}  // namespace KELOLUMAREX
