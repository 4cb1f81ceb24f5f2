/*
 * Passes the start-up, creation, placement and removal of views to the controller. That one object
 * is shared by all the flat functions, so a view created or removed here is created or removed for
 * the others too.
 */
#include "src/flat.h"

#include "lumarex/views.h"

// Returns the controller's result, or 0 when it throws.
int KV_Initialize() {
    return Call(&CLumarexController::Initialize);
}

int KV_CreateView(HWND parent, int x, int y, int width, int height) {
    return controller.CreateView(parent, x, y, width, height);
}

// The controller has one overloaded CreateView, where the arguments choose the form; the flat
// interface gives each form its own name.
int KV_CreateView2(HWND parent) {
    return controller.CreateView(parent);
}

int KV_CreateSingleSliceView(HWND parent) {
    return controller.CreateSingleSliceView(parent);
}

int KV_CreateSingleVRView(HWND parent) {
    return controller.CreateSingleVRView(parent);
}

void KV_RemoveView(int viewId) {
    Call(&CLumarexController::RemoveView, viewId);
}

// Goes by the parent window rather than a viewId, while KV_RemoveAll takes neither.
void KV_RemoveAllView(HWND parent) {
    Call(&CLumarexController::RemoveAllView, parent);
}

void KV_RemoveAll() {
    Call(&CLumarexController::RemoveAll);
}

// Five ints in a row: the compiler cannot notice a changed order, so it has to match the method's.
void KV_MoveView(int viewId, int x, int y, int width, int height) {
    Call(&CLumarexController::MoveView, viewId, x, y, width, height);
}

void KV_ShowView(int viewId) {
    Call(&CLumarexController::ShowView, viewId);
}

void KV_HideView(int viewId) {
    Call(&CLumarexController::HideView, viewId);
}

void KV_ResetView(int viewId) {
    Call(&CLumarexController::ResetView, viewId);
}

void KV_Render(int viewId) {
    Call(&CLumarexController::Render, viewId);
}

// An exception gives a null handle, so check the result before using it.
HWND KV_GetSafeHWND(int viewId) {
    return Call(&CLumarexController::GetSafeHWND, viewId);
}

void KV_SetStatusNotifyCallBack(int viewId, StatusCallback callback) {
    Call(&CLumarexController::SetStatusNotifyCallBack, viewId, callback);
}

void KV_SetCursorCallBack(int viewId, CursorCallback callback) {
    Call(&CLumarexController::SetCursorCallBack, viewId, callback);
}

void KV_SetContextMenuCallBack(int viewId, ContextMenuCallback callback) {
    Call(&CLumarexController::SetContextMenuCallBack, viewId, callback);
}
