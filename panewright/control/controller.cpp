// Start-up, and the life of views and their windows.
#include "panewright/controller.h"

#include <utility>

#include "annotation/overlay_config.h"
#include "control/magnifier.h"
#include "control/view_manager.h"
#include "glasspane/opens_view.h"
#include "keelbase/config_mgr.h"
#include "mosslib/image_convertor.h"
#include "windowing/application.h"

namespace KELOLUMAREX {

bool CLumarexController::Initialize() {
    // The version found decides only the result at the end; the set-up below is carried out even
    // when it is too old.
    const windowing::OpenGLVersion openGL = windowing::ProbeOpenGL();

    const std::filesystem::path folder = windowing::LibraryFolder();
    // Has to come before the next statement, which reads the overlay file's path from the
    // configuration and falls back on `CommonOverlays.xml` beside the library.
    CConfigMgr::SetINIFileName((folder / "Lumarex.INI").c_str());
    const std::string overlays =
        CConfigMgr().Read("General", "Default Overlay", (folder / "CommonOverlays.xml").c_str());
    COverlayConfig::GetInstance().Load(overlays);

    init_Glasspane();
    init_Mosslib();
    CMagnifier::GetInstance().LoadConfig();
    initLog();
    // Pairs compare the major version first: 2.9 and 3.1 give false, 3.2 and 4.0 give true.
    return std::pair(openGL.major, openGL.minor) >= std::pair(3, 2);
}

int CLumarexController::CreateView(HWND parent) {
    return CreateOrFail([&] { return Views().CreateView(parent); });
}

int CLumarexController::CreateView(HWND parent, int x, int y, int width, int height) {
    return CreateOrFail([&] {
        // The id must exist before the view can be moved, and the move comes before the show, so
        // that the view is already in place when it appears. If a step throws, the lambda returns
        // no id and the exception goes to `CreateOrFail`.
        const int viewId = Views().CreateView(parent);
        Views().MoveView(viewId, x, y, width, height);
        Views().ShowView(viewId);
        return viewId;
    });
}

int CLumarexController::CreateSingleSliceView(HWND parent) {
    Log("LumarexController::CreateSingleSliceView");
    return CreateOrFail([&] { return Views().CreateSingleSliceView(parent); });
}

int CLumarexController::CreateSingleVRView(HWND parent) {
    Log("LumarexController::CreateSingleVRView");
    return CreateOrFail([&] { return Views().CreateSingleVRView(parent); });
}

void CLumarexController::RemoveView(int viewId) {
    Log("LumarexController::RemoveView");
    Views().RemoveView(viewId);
    // Written only when the removal returns normally; a start line without this one means that an
    // exception passed through to the caller.
    Log("End LumarexController::RemoveView");
}

void CLumarexController::RemoveAllView(HWND parent) {
    Log("LumarexController::RemoveAllView");
    Views().RemoveAllView(parent);
    Log(" End LumarexController::RemoveAllView");
}

void CLumarexController::RemoveAll() {
    Views().RemoveAll();
}

void CLumarexController::MoveView(int viewId, int x, int y, int width, int height) {
    Log("LumarexController::MoveView");
    // An exception ends here with a log line as its only trace, since the method returns nothing.
    // `RemoveView` and `Render` have no such block and let theirs through to the caller.
    try {
        Views().MoveView(viewId, x, y, width, height);
        Log("End LumarexController::MoveView");
    } catch (...) {
        Log("catch end LumarexController::MoveView");
    }
}

void CLumarexController::ShowView(int viewId) {
    Views().ShowView(viewId);
}

void CLumarexController::HideView(int viewId) {
    Views().HideView(viewId);
}

void CLumarexController::ResetView(int viewId) {
    Log("LumarexController::ResetView");
    Views().ResetView(viewId);
    // Only the leading space tells this line from the one logged at the start.
    Log(" LumarexController::ResetView");
}

void CLumarexController::Render(int viewId) {
    Log("LumarexController::Render");
    Views().Render(viewId);
    Log("End LumarexController::Render");
}

HWND CLumarexController::GetSafeHWND(int viewId) {
    return Views().GetSafeHWND(viewId);
}

void CLumarexController::SetStatusNotifyCallBack(int viewId, StatusCallback callback) {
    Views().SetStatusNotifyCallBack(viewId, callback);
}

void CLumarexController::SetContextMenuCallBack(int viewId, ContextMenuCallback callback) {
    Views().SetContextMenuCallBack(viewId, callback);
}

void CLumarexController::SetCursorCallBack(int viewId, CursorCallback callback) {
    Views().SetCursorCallBack(viewId, callback);
}

void CLumarexController::PostViewCommand(int viewId, int command) {
    Views().PostViewCommand(viewId, command);
}

}  // namespace KELOLUMAREX
