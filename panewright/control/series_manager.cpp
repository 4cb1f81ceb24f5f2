#include "control/series_manager.h"

#include "mosslib/image_convertor.h"

namespace KELOLUMAREX {
namespace {

/// Millimetres from the scanner's axis down to the couch's lowest point.
constexpr float kCouchOffset = 83;

const char* ReasonToRefuse(const MED_STRUCT_SERIES* record) {
    if (!record) return "failed:series== null !";
    if (!record->images) return "failed:series->image == null !";
    if (record->count <= 0) return "failed:series->size <= 0 !";
    return nullptr;
}

}  // namespace

CSeriesManager& CSeriesManager::GetInstance() {
    static CSeriesManager manager;
    return manager;
}

SeriesRef CSeriesManager::LoadDCM(const MED_STRUCT_SERIES* record) {
    Log("CSeriesManager::LoadDCM(MED_STRUCT_SERIES* series)");
    if (const char* reason = ReasonToRefuse(record)) {
        Log(reason);
        return {};
    }
    SeriesRef series = new CKeloSeries;
    if (series->Load(record, /*copy=*/false) != 0) return {};
    Log(" end CSeriesManager::LoadDCM(MED_STRUCT_SERIES* series) succful");
    return series;
}

SeriesRef CSeriesManager::LoadDCM(const char* folder) {
    Log("CSeriesManager::LoadDCM");
    CImageConvertor convertor;
    convertor.ReadDCMFolder(folder);
    SeriesRef series = convertor.GetSeriesAt(0);
    Log(series ? "End CSeriesManager::GetSeriesAt(i) succful" : "End CSeriesManager::LoadDCM failed!");
    return series;
}

SeriesRef CSeriesManager::LoadRawData(const int dims[3], const double spacing[3], const char* file) {
    Log("CSeriesManager::LoadRawData");
    SeriesRef series = CImageConvertor().LoadRawDataFile(dims, spacing, file);
    if (series) Log("CSeriesManager::LoadRawData");
    return series;
}

void CSeriesManager::EliminateBedplate(CKeloSeries* series) const {
    if (!toolkit.EliminateBedplateB || !series || series->GetImageType() != IMG_SOURCE_CT) return;
    int16_t* voxels = series->GetImageMemoryShortPointer();
    if (!voxels) return;

    const auto [columns, rows, slices] = series->GetResolution();
    PymImage volume{
        .data = voxels, .width = columns, .height = rows, .depth = slices, .kind = PYM::ImageType_Int16};
    series->GetSpacing().CopyTo(volume.spacing);
    double matrix[16];
    series->GetImageInScanner().CopyTo(matrix);

    toolkit.EliminateBedplateB(&volume, matrix, kCouchOffset, &volume);
    series->Modified();
}

}  // namespace KELOLUMAREX
