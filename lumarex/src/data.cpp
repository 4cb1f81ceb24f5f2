/*
 * Takes the host's paths and records to the controller, either to show them in a view or to fill a
 * record from files. Each path is converted inside the guarded lambda, so a conversion that throws
 * is handled like a failure of the call it feeds. The loading functions share one handler that
 * leaves an empty record behind an exception.
 */
#include "src/flat.h"

#include <cstring>
#include <string>
#include <utility>

#include "keelbase/series_memory.h"
#include "keelbase/text.h"
#include "lumarex/data.h"

namespace {

// The result is UTF-8, whatever the name says. A null path becomes an empty string, since a view
// cannot be built from null.
std::string WideToAnsiPath(const char16_t* path) {
    return path ? ToUtf8(std::u16string_view(path)) : std::string();
}

/// A loader that throws may have written a count already.
template <class Loader>
void Load(MED_STRUCT_SERIES* series, Loader&& load) {
    try {
        load();
    } catch (...) {
        // The test keeps the handler itself from failing when the host passed a null record.
        if (series) series->count = 0;
    }
}

}  // namespace

void KV_SetViewData(int viewId, const char16_t* folder) {
    // The name has several overloads, so its address alone would be ambiguous; the arguments in
    // the lambda choose one. The temporary string lives until the call returns.
    Guarded([&] { controller.SetViewData(viewId, WideToAnsiPath(folder).c_str()); });
}

void KV_SetViewDataByRawData(int viewId, const int dims[3], const double spacing[3], const char16_t* file) {
    Guarded([&] { controller.SetViewData(viewId, dims, spacing, WideToAnsiPath(file).c_str()); });
}

void KV_SetSeries(int viewId, MED_STRUCT_SERIES* series) {
    Guarded([&] { controller.SetViewData(viewId, series); });
}

void KV_SetFusionSeries(int viewId, MED_STRUCT_SERIES* series) {
    Call(&CLumarexController::SetFusionViewData, viewId, series);
}

void KV_SetFusionMatrix(MED_STRUCT_SERIES* series, const double matrix[4][4]) {
    Call(&CLumarexController::SetFusionMatrix, series, matrix);
}

void KV_ClearViewData(int viewId) {
    Call(&CLumarexController::ClearViewData, viewId);
}

void KV_EliminateBedplate(int viewId) {
    Call(&CLumarexController::EliminateBedplate, viewId);
}

void KV_LoadDicomSeries(const char16_t* folder, MED_STRUCT_SERIES* series) {
    Load(series, [&] { controller.LoadDicomSeries(WideToAnsiPath(folder).c_str(), series); });
}

void KV_LoadDicomSeriesForAlignment(const char16_t* folder, MED_STRUCT_SERIES* series) {
    Load(series, [&] { controller.LoadDicomSeriesForAlignment(WideToAnsiPath(folder).c_str(), series); });
}

void KV_LoadDicomFile(const char16_t* file, MED_STRUCT_SERIES* series) {
    Load(series, [&] { controller.LoadDicomFile(WideToAnsiPath(file).c_str(), series); });
}

void KV_LoadDicomFile2(const char16_t* file, MED_STRUCT_IMAGE* image) {
    if (!image) return;
    // A local record receives the file, so that one image can be lifted out of it.
    OwnedSeries series;
    KV_LoadDicomFile(file, &series);
    if (series.count > 0) {
        image->header = series.images->header;
        image->isFloat = series.isFloat;
        // The pixels change owner instead of being copied: the local record is left with null and
        // no longer refers to them. The old pointer in the image is overwritten, not released.
        image->pixel = std::exchange(series.pixel, nullptr);
    } else {
        std::memset(static_cast<void*>(&image->header), 0, sizeof image->header);
        image->pixel = nullptr;
    }
}

void KV_LoadDicomFileList(std::vector<char16_t*>& files, MED_STRUCT_SERIES* series) {
    Load(series, [&] {
        std::vector<std::string> paths;
        // The order of the files is kept, and a null entry becomes an empty path.
        for (const char16_t* file : files) paths.push_back(WideToAnsiPath(file));
        controller.LoadDicomFileList(paths, series);
    });
}

void KV_ReleaseMedSeries(MED_STRUCT_SERIES* series) {
    Call(&CLumarexController::ReleaseMedSeries, series);
}

void KV_ReleaseMedImage(MED_STRUCT_IMAGE* image) {
    Call(&CLumarexController::ReleaseMedImage, image);
}
