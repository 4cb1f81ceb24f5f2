#include "control/series_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "mosslib/image_convertor.h"

namespace KELOLUMAREX {
namespace {

/// Samples above this are tissue, or couch; air, foam and the lungs lie below it. Hounsfield units.
constexpr int16_t kTissueFloor = -500;
/// What a removed voxel becomes: air.
constexpr int16_t kAir = -1024;

/// What the couch removal knows of a voxel.
enum VoxelFlag : uint8_t { kTissue = 1, kRemoved = 2, kReached = 4 };

/// The voxels of a volume and their 26 neighbours.
class Neighbourhood {
public:
    explicit Neighbourhood(std::array<int, 3> size) : size_(size) {}

    template <class Visit>
    void ForEach(size_t index, Visit&& visit) const {
        const size_t slice = size_t(size_[0]) * size_[1];
        const int x = int(index % size_[0]), y = int(index / size_[0] % size_[1]), z = int(index / slice);
        for (int dz = -1; dz <= 1; ++dz)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx | dy | dz) == 0 || !Holds(x + dx, 0) || !Holds(y + dy, 1) || !Holds(z + dz, 2))
                        continue;
                    visit(index + dx + ptrdiff_t(dy) * size_[0] + ptrdiff_t(dz) * ptrdiff_t(slice));
                }
    }

private:
    bool Holds(int value, int axis) const { return value >= 0 && value < size_[axis]; }

    std::array<int, 3> size_;
};

/// Marks `seeds` and all tissue connected to them as reached, as long as `admit` takes each voxel. Returns
/// how many it reached, or 0 when `admit` refused one. Stops once more than `enough` are reached.
template <class Admit>
size_t Flood(const Neighbourhood& around, std::vector<uint8_t>& flags, std::vector<size_t> seeds, Admit admit,
             size_t enough = SIZE_MAX) {
    for (const size_t seed : seeds) flags[seed] |= kReached;
    for (size_t next = 0; next < seeds.size() && seeds.size() <= enough; ++next) {
        bool refused = false;
        around.ForEach(seeds[next], [&](size_t voxel) {
            if ((flags[voxel] & (kTissue | kReached)) != kTissue || refused) return;
            if (!admit(flags[voxel])) refused = true;
            flags[voxel] |= kReached;
            seeds.push_back(voxel);
        });
        if (refused) return 0;
    }
    return seeds.size();
}

/// Whether removing the voxels flagged so leaves every voxel of the body. The tissue removed must be whole
/// pieces, touching no tissue that stays, and a larger piece must stay: the body.
bool SparesTheBody(const Neighbourhood& around, std::vector<uint8_t>& flags) {
    std::vector<size_t> removedTissue;
    for (size_t voxel = 0; voxel < flags.size(); ++voxel)
        if (flags[voxel] == (kTissue | kRemoved)) removedTissue.push_back(voxel);
    if (removedTissue.empty()) return false;

    const auto removedToo = [](uint8_t flag) { return (flag & kRemoved) != 0; };
    const auto anything = [](uint8_t) { return true; };
    const size_t removed = Flood(around, flags, std::move(removedTissue), removedToo);
    if (removed == 0) return false;
    for (size_t voxel = 0; voxel < flags.size(); ++voxel)
        if (flags[voxel] == kTissue && Flood(around, flags, {voxel}, anything, removed) > removed)
            return true;
    return false;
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
    std::vector<uint8_t> flags;
    {
        std::vector<int16_t> marks(size_t(size[0]) * size[1] * size[2]);
        PymImage marked = volume;
        marked.data = marks.data();
        // A window of no width shows what lies above its level, the tissue, and nothing else.
        if (!toolkit.EliminateBedplateA(&volume, &marked, matrix, 0, kTissueFloor)) return;
        flags.resize(marks.size());
        for (size_t voxel = 0; voxel < marks.size(); ++voxel)
            flags[voxel] =
                (voxels[voxel] > kTissueFloor ? kTissue : 0) | (marks[voxel] == kAir ? kRemoved : 0);
    }
    if (!SparesTheBody(Neighbourhood(size), flags)) return;

    for (size_t voxel = 0; voxel < flags.size(); ++voxel)
        if (flags[voxel] & kRemoved) voxels[voxel] = kAir;
    series->Modified();
}

}  // namespace KELOLUMAREX
