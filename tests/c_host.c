// A host in C11, run in a folder that holds the standard phantom in "测试 é". It ends without removing its
// views.
#include <stdio.h>
#include <stdlib.h>

#include "lumarex/host.h"
#include "lumarex/lumarex.h"

// Unlike assert, this also works in a build with NDEBUG. It is a single expression, so it can
// stand wherever a statement can, and a failure ends the program with exit code 1.
#define CHECK(condition) ((condition) ? (void)0 : (fprintf(stderr, "failed: %s\n", #condition), exit(1)))

static int windowReports;

static void OnStatus(KVE_StatusNotify kind, int viewId, uint64_t a, uint64_t b) {
    CHECK(viewId == 1001 && b == 0);
    // For this kind, the first argument carries the address of the status structure.
    if (kind == KVE_Status_WWWL && ((const KVS_Status_WWWL*)a)->windowWidth == 510) ++windowReports;
}

int main(void) {
    const int hasOpenGL = KV_Initialize();
    CHECK(KV_Initialize() == hasOpenGL);
    HWND window = KH_CreateWindow(640, 480);
    const int view = KV_CreateView(window, 0, 0, 512, 384);
    CHECK(view == 1001);
    KV_SetStatusNotifyCallBack(view, OnStatus);

    KV_SetViewData(view, u"测试 é");
    KH_ProcessEvents();
    KV_SetSliceIndex(view, 3);
    KV_MoveToNextSlice(view);
    KV_SetWWWL(view, 510, 255);
    CHECK(windowReports == 1);

    int index = -1;
    KV_GetSliceIndex(view, &index);
    CHECK(index == 4);
    // Without a place for the second value nothing is written to the first either, so index keeps
    // the 4 from above.
    KV_GetWWWL(view, &index, NULL);
    CHECK(index == 4);

    KVS_CaptureView capture = {0};
    KV_CaptureView(view, KVECaptureWholeView, &capture);
    CHECK(capture.count == 1 && capture.width == 512 && capture.height == 384);
    // Three bytes make a pixel, and this one is at row 192, column 256, the middle of the picture.
    // Slice 4 has the value 200, and a window from 0 to 510 turns it into 200 / 510 * 255 = 100.
    CHECK(abs(capture.pixel[3 * (192 * 512 + 256)] - 100) <= 1);
    KH_FreeCapture(&capture);

    MED_STRUCT_SERIES series = {0};
    KV_LoadDicomSeries(u"测试 é", &series);
    CHECK(series.count == 20);
    const int second = KV_CreateView2(window);
    KV_SetSeries(second, &series);
    // The view goes before the series that it shows is released.
    KV_RemoveView(second);
    KV_ReleaseMedSeries(&series);

    MED_STRUCT_IMAGE* image = KH_NewImage();
    KV_LoadDicomFile2(u"测试 é/S1_00002.dcm", image);
    CHECK(image->pixel != NULL);
    KV_ReleaseMedImage(image);

    HWND other = KH_CreateWindow(64, 48);
    const int third = KV_CreateView2(other);
    CHECK(KV_GetSafeHWND(third) != NULL);
    // The window is destroyed behind the view's back, after which the view must no longer hand out
    // its handle.
    KH_DestroyWindow(other);
    CHECK(KV_GetSafeHWND(third) == NULL);
    return 0;
}
