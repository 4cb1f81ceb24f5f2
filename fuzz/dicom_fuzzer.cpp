// Feeds a file to the DICOM reader and to every way of loading it, and uses what comes out.
#include "keelbase/unit_conversion.h"
#include "kelodicom/dcm_reader.h"
#include "mosslib/image_convertor.h"
#include "support/temp_folder.h"

using namespace KELOLUMAREX;

namespace {

// Volatile, so the compiler must keep each store, and with it the pixel reads whose results
// nothing else uses.
volatile double g_sink;

void ReadPixels(const std::string& path) {
    dcmSDK::dcmReader reader;
    reader.setFile(path.c_str());
    dcmSDK::DcmPixelType kind{};
    int count = 0;
    const uint8_t* samples = reader.readDicomPixelPointer(kind, count);
    // Bytes per pixel, because `count` is in pixels: 10 RGB pixels make byte 29 the last one read
    // below.
    const std::size_t size = kind == dcmSDK::DcmPixelType_RGB     ? 3
                             : kind == dcmSDK::DcmPixelType_16Bit ? 2
                                                                  : 1;
    if (samples) g_sink = samples[0] + samples[count * size - 1];
}

void UseSeries(const CImageConvertor& convertor) {
    const SeriesRef series(convertor.GetSeriesAt(0));
    if (!series) return;
    g_sink = series->GetBoundaryPoints()[7].x;
    // Both ends of the unit range are included. Whatever the file's header holds, a stored 1 must
    // convert to a finite number, and aborting makes libFuzzer report the input.
    for (int unit = KVEPixelUnitBase; unit <= KVEPixelUnitSUVbsa; ++unit) {
        if (!std::isfinite(PixelValueToUnit(1, series, unit))) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const support::TempFolder folder;
    const std::string path = folder.Write("input", {reinterpret_cast<const char*>(data), size});
    ReadPixels(path);

    CImageConvertor convertor;
    // Listing one file twice makes the reader handle two identical images.
    convertor.ReadFileList({path, path});
    UseSeries(convertor);
    // Reuses the convertor, so this load meets the previous one's state.
    convertor.ReadDCMFolderForAlignment(folder.c_str());
    UseSeries(convertor);
    return 0;
}
