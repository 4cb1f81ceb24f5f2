// The 2-D browser and the slice browser.
#include "control/view_manager.h"
#include "panewright/controller.h"

namespace KELOLUMAREX {

int CLumarexController::CreateBrowser(HWND parent) {
    Log("LumarexController::CreateBrowser");
    return CreateOrFail([&] { return Views().CreateBrowser(parent); });
}

int CLumarexController::CreateSliceBrowser(HWND parent) {
    return CreateOrFail([&] { return Views().CreateSliceBrowser(parent); });
}

}  // namespace KELOLUMAREX
