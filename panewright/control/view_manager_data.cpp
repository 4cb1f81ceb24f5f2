#include "control/series_manager.h"
#include "control/view_manager.h"
#include "localizer/view_locator.h"
#include "views/view_multi.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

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

void CKeloPanewright::SetViewData(int viewId, CKeloSeries* series) {
    Log("CKeloPanewright::SetViewData");
    Visit(viewId, [&](auto& view) {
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
    Visit(viewId, [&](auto& view) {
        view.SetFusionViewData(series);
        view.Render(false);
        Log("succful:End CKeloPanewright::SetFusionViewData !");
    });
    Log("End CKeloPanewright::SetFusionViewData !");
}

void CKeloPanewright::EliminateBedplate(int viewId) {
    Change(viewId, [](auto& view) {
        CSeriesManager::GetInstance().EliminateBedplate(view.GetSeries());
        MeasureROIsAgain(view);
        view.RequestRender();
    });
}

}  // namespace KELOLUMAREX
