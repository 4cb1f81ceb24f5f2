// Feeds a file to the readers of binary and raw volumes, bitmaps, presets and colour tables.
#include "keelbase/text.h"
#include "kelodicom/dcm_reader.h"
#include "mosslib/image_convertor.h"
#include "mosslib/lookup_table_reader.h"
#include "mosslib/preset.h"
#include "support/temp_folder.h"

using namespace KELOLUMAREX;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const support::TempFolder folder;
    const std::string path = folder.Write("input", {reinterpret_cast<const char*>(data), size});

    CImageConvertor convertor;
    OwnedSeries record;
    convertor.ReadBinaryFile(path.c_str(), &record);
    CKeloSeries series;
    // A record that the reader filled must also load, so a nonzero result counts as a failure.
    // Without images the series stays empty, and the next call runs on it all the same.
    if (record.count > 0 && series.Load(&record, true) != 0) std::abort();
    series.GetBoundaryPoints();

    // One row of as many whole floats as the input holds: 10 bytes give 2, and fewer than 4 give
    // 0.
    const int32_t dims[] = {static_cast<int32_t>(size / sizeof(float)), 1, 1};
    const double spacing[] = {1, 1, 1};
    delete convertor.LoadRawDataFile(dims, spacing, path.c_str());

    if (const dcmSDK::ClImage* image = dcmSDK::dcmReader::readBmp(data, static_cast<int>(size))) {
        // The samples go first, since their pointer is in the image.
        delete[] image->data;
        delete image;
    }

    C3DPreset().Read(ToUtf16(path));
    uint32_t colors[CLookupTableReader::kMaxColors];
    int count = 0;
    // The call passes no capacity, so the array has the reader's own maximum size.
    CLookupTableReader().ReadXMLFile(path, colors, count);
    return 0;
}
