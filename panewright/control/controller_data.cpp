// Loading series, handing them to views, and releasing them.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "control/series_manager.h"
#include "control/view_manager.h"
#include "keelbase/text.h"
#include "localizer/view_locator.h"
#include "mosslib/image_convertor.h"
#include "panewright/controller.h"
#include "views/view_object.h"
#include "views/view_slice_browser.h"

namespace KELOLUMAREX {
namespace {

// Moves series between disk, records held by the caller, and views. The load methods read through
// a local convertor and fill a record that the caller passes in; the release methods give back
// what a record or a single image holds. SetViewData looks up the kind of the view and picks one
// of the file-local helpers, which hand over either the record or a series obtained from the
// shared series manager. SetFusionMatrix rewrites slice geometry inside the caller's record and
// touches no view.
CSeriesManager& Series() {
    return CSeriesManager::GetInstance();
}

// A series without slices gives null, which callers either test for or pass on as "no image".
const MED_STRUCT_IMAGE* FirstSlice(const MED_STRUCT_SERIES& series) {
    return Slices(series).empty() ? nullptr : series.images;
}

// A null slice logs nothing, so the result of FirstSlice can be passed in unchecked. The label is
// taken by value because append writes the number onto its end.
void LogSeriesNumber(const MED_STRUCT_IMAGE* slice, std::string label = "series ID = ") {
    if (slice) CKeloObject::Log(label.append(FieldText(slice->header.seriesNumber)));
}

void ShowInSingleSlice(int viewId, const MED_STRUCT_SERIES& record) {
    CKeloObject::Log("LumarexController::SetViewData ViewType_SingleSlicer");
    if (const MED_STRUCT_IMAGE* slice = FirstSlice(record))
        Views().KeepPatientsApart(viewId, &slice->header, false);
    // FirstSlice is asked again here, so an empty record still reaches the view, as a null image,
    // although the step above was skipped.
    Views().Change<CKeloViewObject>(viewId,
                                    [&](auto& view) { view.SetImageData(FirstSlice(record), false); });
    CKeloObject::Log("End LumarexController::SetViewData ViewType_SingleSlicer");
}

void ShowAsVolume(int viewId, const MED_STRUCT_SERIES* record) {
    CKeloObject::Log("LumarexController::SetViewData ViewType_SingleVR");
    const SeriesRef series = Series().LoadDCM(record);
    // A null series, or one without a first image, skips this step, but the view below still
    // receives the series.
    if (const CKeloImage* first = series ? series->GetImageAt(0) : nullptr)
        Views().KeepPatientsApart(viewId, &first->GetImageHeader()->header, false);
    Views().Change<CKeloViewObject>(viewId, [&](auto& view) {
        // The series is set first, so that InitVRView runs on a view that already has its new
        // data.
        view.SetViewData(series);
        view.InitVRView();
        CKeloObject::Log("end LumarexController::SetViewData ViewType_SingleVR");
    });
}

// The browser gets the caller's record itself; unlike the volume, scout and general paths, nothing
// goes through the series manager.
void ListInSliceBrowser(int viewId, const MED_STRUCT_SERIES* record) {
    CKeloObject::Log("LumarexController::SetViewData ViewType_SliceBrowser");
    Views().Change<CKeloSliceBrowser>(viewId, [&](auto& view) { view.SetViewData(record); });
    CKeloObject::Log("End LumarexController::SetViewData ViewType_SliceBrowser");
}

void ShowAsScout(int viewId, const MED_STRUCT_SERIES* record) {
    CKeloObject::Log("LumarexController::SetViewData ViewType_SingleLocator");
    VisitLocalizer(viewId, [&](CKeloViewLocator& localizer) {
        localizer.SetLocatorImage(Series().LoadDCM(record));
        localizer.Render(false);
    });
    CKeloObject::Log("End LumarexController::SetViewData ViewType_SingleLocator");
}

void ShowAsSeries(int viewId, const MED_STRUCT_SERIES* record) {
    const SeriesRef series = Series().LoadDCM(record);
    series ? LogSeriesNumber(record->images) : CKeloObject::Log("set series NULL");
    Views().SetViewData(viewId, series);
    CKeloObject::Log("End LumarexController::SetViewData");
}

}  // namespace

void CLumarexController::LoadDicomSeries(const char* folder, MED_STRUCT_SERIES* series) {
    if (!series) return;
    Log("LumarexController::LoadDicomSeries ");
    CImageConvertor convertor;
    convertor.ReadDCMFolder(folder);
    Log("LumarexController::LoadDicomSeries ReadDCMFolder");
    // Only index 0 is asked for: if the folder yields three series, the other two are not
    // returned.
    convertor.GetSeriesAt(0, series);
    LogSeriesNumber(FirstSlice(*series));
    Log("End LumarexController::LoadDicomSeries ");
}

void CLumarexController::LoadDicomSeriesForAlignment(const char* folder, MED_STRUCT_SERIES* series) {
    if (!series) return;
    CImageConvertor convertor;
    convertor.ReadDCMFolderForAlignment(folder);
    convertor.GetSeriesAt(0, series);
}

void CLumarexController::LoadDicomFile(const char* file, MED_STRUCT_SERIES* series) {
    if (!series) return;
    Log("LumarexController::LoadDicomFile ");
    CImageConvertor convertor;
    // Zeroed before reading, so that a file that cannot be read leaves a count of 0 instead of the
    // count from an earlier load.
    series->count = 0;
    if (convertor.ReadDCMFile(file)) convertor.GetSeriesAt(0, series);
    LogSeriesNumber(FirstSlice(*series));
    Log("End LumarexController::LoadDicomFile ");
}

void CLumarexController::LoadDicomFileList(const std::vector<std::string>& files, MED_STRUCT_SERIES* series) {
    if (!series) return;
    CImageConvertor convertor;
    series->count = 0;
    if (convertor.ReadFileList(files)) convertor.GetSeriesAt(0, series);
}

void CLumarexController::ReleaseMedSeries(MED_STRUCT_SERIES* series) {
    if (series) {
        Log("LumarexController::ReleaseMedSeries ");
        if (!series->images) {
            series->pixel = nullptr;
            series->count = 0;
            return Log("Delete series :series->images was null;");
        }
        // The number is read from the slices, so it has to be logged before FreeSeries.
        LogSeriesNumber(FirstSlice(*series));
        Log(series->isFloat ? "Delete series  float pixeldatapoint "
                            : "Delete series  short pixeldatapoint ");
        Log("Delete images ");
        FreeSeries(*series);
        Log("Delete series ");
    }
    Log("End LumarexController::ReleaseMedSeries ");
}

// Takes ownership: the image must come from new, and the caller's pointer dangles afterwards. Null
// is accepted and only logs.
void CLumarexController::ReleaseMedImage(MED_STRUCT_IMAGE* image) {
    if (image) {
        Log("LumarexController::ReleaseMedImage ");
        LogSeriesNumber(image, "image series ID = ");
        FreePixels(image->pixel);
        delete image;
    }
    Log("End LumarexController::ReleaseMedImage ");
}

// Works in two passes, checking every slice before writing one, so the record changes completely
// or not at all. The result replaces the old geometry, so a second call applies its matrix on top
// of the first.
void CLumarexController::SetFusionMatrix(MED_STRUCT_SERIES* series, const double matrix[4][4]) {
    if (!series || !matrix) return;
    // A matrix that is not finite, or that moves a slice beyond what a header holds, leaves the record as it
    // was: later work on its geometry would meet NaN.
    const auto registration = mv_math::Matrix::FromRows(matrix);
    // Computes the new geometry without writing it. The orientation holds six numbers, the row
    // direction at 0 to 2 and the column direction at 3 to 5.
    const auto moved = [&](const Med_ImageHeader& header) {
        return std::array{registration.TransformDirection(Vec3::From(header.orientation)),
                          registration.TransformDirection(Vec3::From(header.orientation + 3)),
                          registration.TransformPoint(Vec3::From(header.position))};
    };
    // A comparison with NaN is false, so NaN fails here without a test of its own, and so does
    // infinity. A component of 1e39 is finite as a double but above the float limit of about
    // 3.4e38, so it fails too.
    const auto fits = [](Vec3 v) {
        return std::ranges::all_of(std::array{v.x, v.y, v.z},
                                   [](double c) { return std::abs(c) <= std::numeric_limits<float>::max(); });
    };
    for (const MED_STRUCT_IMAGE& slice : Slices(*series))
        if (!std::ranges::all_of(moved(slice.header), fits)) return;
    for (MED_STRUCT_IMAGE& slice : Slices(*series)) {
        Med_ImageHeader& header = slice.header;
        // All three vectors are computed before the first write, since the copies overwrite the
        // header they come from.
        const auto [row, column, position] = moved(header);
        row.CopyTo(header.orientation);
        column.CopyTo(header.orientation + 3);
        position.CopyTo(header.position);
    }
}

void CLumarexController::SetViewData(int viewId, MED_STRUCT_SERIES* series) {
    Log("LumarexController::SetViewData");
    const KeloViewHandler* handler = Views().FindViewHandler(viewId);
    // An unknown view id ends here, before any series is loaded.
    if (!handler) return;
    switch (handler->kind) {
    case ViewType_SingleSlicer:
        // ShowInSingleSlice takes a reference, so a null series goes down the general path
        // instead.
        return series ? ShowInSingleSlice(viewId, *series) : ShowAsSeries(viewId, series);
    case ViewType_SingleVR: return ShowAsVolume(viewId, series);
    case ViewType_SliceBrowser: return ListInSliceBrowser(viewId, series);
    case ViewType_SingleLocator: return ShowAsScout(viewId, series);
    default: return ShowAsSeries(viewId, series);
    }
}

// Does not switch on the view kind: the folder is loaded by the series manager and handed over as
// a whole series.
void CLumarexController::SetViewData(int viewId, const char* folder) {
    Views().SetViewData(viewId, Series().LoadDCM(folder));
}

void CLumarexController::SetViewData(int viewId, const int dims[3], const double spacing[3],
                                     const char* file) {
    Views().SetViewData(viewId, Series().LoadRawData(dims, spacing, file));
}

void CLumarexController::SetFusionViewData(int viewId, MED_STRUCT_SERIES* series) {
    Log("LumarexController::SetFusionViewData ");
    Views().SetFusionViewData(viewId, Series().LoadDCM(series));
    Log("end LumarexController::SetFusionViewData");
}

void CLumarexController::AddSlice(int viewId, const MED_STRUCT_IMAGE* image, bool show) {
    Log("LumarexController::AddSlice");
    Views().Visit<CKeloSliceBrowser>(viewId, [&](auto& view) {
        view.AddSlice(image, show);
        view.Render(false);
        Log("end LumarexController::AddSlice");
    });
}

// Calls the view manager directly: a bare nullptr would be ambiguous between this class's two
// pointer overloads of SetViewData.
void CLumarexController::ClearViewData(int viewId) {
    Views().SetViewData(viewId, nullptr);
}

void CLumarexController::EliminateBedplate(int viewId) {
    Views().EliminateBedplate(viewId);
}

}  // namespace KELOLUMAREX
