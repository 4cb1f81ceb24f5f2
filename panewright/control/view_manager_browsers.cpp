/*
 * Creates the two kinds of browser view by handing Create a view kind with a matching object
 * factory, and returns what Create answers.
 */
#include "control/view_manager.h"
#include "views/view_browser.h"
#include "views/view_slice_browser.h"

namespace KELOLUMAREX {

int CKeloPanewright::CreateBrowser(HWND parent) {
    return Create(parent, {.kind = ViewType_Browser, .makeObject = MakeViewObject<CKeloViewBrowser>});
}

int CKeloPanewright::CreateSliceBrowser(HWND parent) {
    return Create(parent, {.kind = ViewType_SliceBrowser, .makeObject = MakeViewObject<CKeloSliceBrowser>});
}

}  // namespace KELOLUMAREX
