/*
 * Passes three browser requests on to the controller; the two creation functions return its answer
 * to the host.
 */
#include "src/flat.h"

#include "lumarex/browsers.h"

int KV_CreateBrowser(HWND parent) {
    return Call(&CLumarexController::CreateBrowser, parent);
}

int KV_CreateSliceBrowser(HWND parent) {
    return Call(&CLumarexController::CreateSliceBrowser, parent);
}

void KV_AddSlice(int viewId, const MED_STRUCT_IMAGE* image, bool show) {
    Call(&CLumarexController::AddSlice, viewId, image, show);
}
