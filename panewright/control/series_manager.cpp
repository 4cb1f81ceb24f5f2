#include "control/series_manager.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "keelbase/voxel_runs.h"
#include "mosslib/image_convertor.h"

namespace KELOLUMAREX {
namespace {

/// Samples above this are tissue, or couch; air, foam and the lungs lie below it. Hounsfield units.
constexpr int16_t kTissueFloor = -500;
/// What a removed voxel becomes: air.
constexpr int16_t kAir = -1024;

/// A volume of zeros whose pages are made only when written, and large where the system allows: the couch
/// is a small part of a volume.
class ZeroedSamples {
public:
    explicit ZeroedSamples(size_t count) : bytes_(count * sizeof(int16_t)) {
        void* pages = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) return;
        samples_ = static_cast<int16_t*>(pages);
        madvise(pages, bytes_, MADV_HUGEPAGE);
    }
    ZeroedSamples(const ZeroedSamples&) = delete;
    ZeroedSamples& operator=(const ZeroedSamples&) = delete;
    ~ZeroedSamples() {
        if (samples_) munmap(samples_, bytes_);
    }

    int16_t* get() const { return samples_; }

private:
    size_t bytes_;
    int16_t* samples_ = nullptr;
};

/// The tissue that the couch removal would erase and keep, and all that it would erase.
struct CouchMarks {
    explicit CouchMarks(std::array<int, 3> size)
        : erased(size[1], size[2]), kept(size[1], size[2]), marked(size[1], size[2]) {}

    VoxelRuns erased, kept, marked;
};

/// Whether removing the marked voxels leaves every voxel of the body. The tissue erased must be whole pieces,
/// touching no tissue that is kept, and a larger piece must stay: the body.
bool SparesTheBody(const CouchMarks& marks) {
    const uint64_t erased = marks.erased.Voxels();
    if (erased == 0 || marks.kept.Voxels() <= erased) return false;
    const int height = marks.erased.Height(), slices = int(marks.erased.Rows() / height);
    for (size_t row = 0; row < marks.erased.Rows(); ++row) {
        if (marks.erased.Row(row).empty()) continue;
        const int y = int(row % height), z = int(row / height);
        for (int nearZ = std::max(z - 1, 0); nearZ <= std::min(z + 1, slices - 1); ++nearZ)
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
                bool touches = false;
                ForEachTouching(marks.erased.Row(row), marks.kept.Row(nearY + size_t(height) * nearZ),
                                [&](size_t, size_t) { touches = true; });
                if (touches) return false;
            }
    }
    const VoxelPieces kept(marks.kept);
    return std::ranges::any_of(kept.voxels, [&](uint64_t voxels) { return voxels > erased; });
}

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
    if (!toolkit.EliminateBedplateA || !series || series->GetImageType() != IMG_SOURCE_CT) return;
    int16_t* voxels = series->GetImageMemoryShortPointer();
    double matrix[16];
    series->GetImageInScanner().CopyTo(matrix);
    if (!voxels ||
        !std::all_of(std::begin(matrix), std::end(matrix), [](double v) { return std::isfinite(v); }))
        return;

    const std::array<int, 3> size = series->GetResolution();
    PymImage volume{
        .data = voxels, .width = size[0], .height = size[1], .depth = size[2], .kind = PYM::ImageType_Int16};
    series->GetSpacing().CopyTo(volume.spacing);

    // The toolkit finds the couch among the tissue and marks it in a volume of its own, which is then
    // checked against the body before anything of the series changes.
    CouchMarks marks(size);
    {
        const size_t count = size_t(size[0]) * size[1] * size[2];
        const ZeroedSamples scratch(count);
        if (!scratch.get()) return;
        PymImage onto = volume;
        onto.data = scratch.get();
        // A window of no width shows what lies above its level, the tissue, and nothing else.
        if (!toolkit.EliminateBedplateA(&volume, &onto, matrix, 0, kTissueFloor)) return;
        const size_t length = (size[0] + 63) / 64;
        std::vector<uint64_t> tissue(length), marked(length), row(length);
        for (size_t first = 0; first < count; first += size[0]) {
            SampleBits<false>(voxels + first, size[0], kTissueFloor, tissue.data());
            SampleBits<true>(scratch.get() + first, size[0], kAir, marked.data());
            const auto add = [&](VoxelRuns& runs, auto word) {
                for (size_t i = 0; i < length; ++i) row[i] = word(i);
                runs.AddRow(row.data(), size[0]);
            };
            add(marks.erased, [&](size_t i) { return tissue[i] & marked[i]; });
            add(marks.kept, [&](size_t i) { return tissue[i] & ~marked[i]; });
            marks.marked.AddRow(marked.data(), size[0]);
        }
    }
    if (!SparesTheBody(marks)) return;

    for (size_t row = 0; row < marks.marked.Rows(); ++row)
        for (const VoxelRun run : marks.marked.Row(row))
            std::fill(voxels + row * size[0] + run.begin, voxels + row * size[0] + run.end, kAir);
    series->Modified();
}

}  // namespace KELOLUMAREX
