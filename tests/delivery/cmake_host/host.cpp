// Prints the colour that the hot iron table gives to the middle of the window.
#include <iostream>

#include "lumarex/host.h"
#include "lumarex/lumarex.h"

int main() {
    KV_Initialize();
    const int view = KV_CreateView(KH_CreateWindow(256, 256), 0, 0, 256, 256);
    KV_SetViewData(view, u"测试 é");
    KV_SetSliceIndex(view, 10);
    KV_SetLookupTable(view, KELOLUMAREX::KVELUTHotIron);

    KELOLUMAREX::KVS_CaptureView capture;
    KV_CaptureView(view, KELOLUMAREX::KVECaptureWholeView, &capture);
    const uint8_t* centre = capture.pixel + 3 * (128 * 256 + 128);
    std::cout << (centre[0] == centre[2] ? "grey" : centre[0] > centre[2] ? "red" : "blue");
    delete[] capture.pixel;
}
