/*
 * Creates the CPR view and passes reconstruction settings to it. Each operation visits the view as
 * CKeloViewCPR and then calls Render by id, after the change so that it can show, and whether or
 * not the visit found such a view.
 */
#include "control/view_manager.h"
#include "views/view_cpr.h"

namespace KELOLUMAREX {

int CKeloPanewright::CreateViewCPR(HWND parent) {
    return Create(parent, {.kind = ViewType_CPR, .makeObject = MakeViewObject<CKeloViewCPR>});
}

void CKeloPanewright::SetCPRRotationAngle(int viewId, float degrees) {
    Visit<CKeloViewCPR>(viewId, [&](auto& view) { view.SetCPRRotationAngle(degrees); });
    Render(viewId);
}

void CKeloPanewright::SetCPRReconAlgorithm(int viewId, KVE_CPRReconAlgorithm algorithm) {
    Visit<CKeloViewCPR>(viewId, [&](auto& view) { view.SetCPRReconAlgorithm(algorithm); });
    Render(viewId);
}

void CKeloPanewright::ClearCPRReconResult(int viewId) {
    Visit<CKeloViewCPR>(viewId, [](auto& view) { view.ClearCPRReconResult(); });
    Render(viewId);
}

}  // namespace KELOLUMAREX
