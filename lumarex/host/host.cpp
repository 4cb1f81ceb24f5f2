/*
 * Forwards flat C calls to the windowing layer, the file list loader and the view controller, and
 * allocates or frees records on the C++ side.
 */
#include "lumarex/host.h"

#include <new>
#include <vector>

#include "lumarex/data.h"
#include "panewright/controller.h"
#include "windowing/application.h"

void KH_ProcessEvents(void) {
    windowing::ProcessEvents();
}

HWND KH_CreateWindow(int width, int height) {
    return windowing::CreateHostWindow({width, height});
}

void KH_DestroyWindow(HWND window) {
    windowing::DestroyHostWindow(window);
}

MED_STRUCT_SERIES* KH_NewSeries(void) {
    // The parentheses zero the record, as the loaders expect, and `nothrow` turns a failed
    // allocation into null.
    return new (std::nothrow) MED_STRUCT_SERIES();
}

MED_STRUCT_IMAGE* KH_NewImage(void) {
    return new (std::nothrow) MED_STRUCT_IMAGE();
}

void KH_LoadDicomFileList(const char16_t* const* files, int count, MED_STRUCT_SERIES* series) try {
    std::vector<char16_t*> list;
    // Only pointers are gathered, not text; a null array or a count of 0 or less gives an empty
    // list.
    for (int i = 0; files && i < count; ++i) list.push_back(const_cast<char16_t*>(files[i]));
    KV_LoadDicomFileList(list, series);
} catch (const std::bad_alloc&) {
    // A zero count is how the loaders report failure.
    if (series) series->count = 0;
}

void KH_FreeCapture(KVS_CaptureView* capture) {
    if (!capture) return;
    // Zeroing afterwards makes a second call harmless, since deleting null does nothing.
    delete[] capture->pixel;
    *capture = {};
}

void KH_PostViewCommand(int viewId, int command) try {
    KELOLUMAREX::CLumarexController().PostViewCommand(viewId, command);
} catch (...) {  // the host hears of no exception, and the command is lost as if never posted
}
