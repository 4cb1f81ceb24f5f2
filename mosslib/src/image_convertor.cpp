/*
 * Sorts DICOM files into lists of slices, one for each series, and turns a list into a volume when
 * GetSeriesAt asks for it. Loading starts with Clear, so only the latest load can be fetched.
 * Folders and file lists are grouped by the two UIDs of each file, and a filler chosen by modality
 * adds the slices. One DicomFile serves a whole load and holds the file opened last, so a file
 * must be used up before the next is opened.
 */
#include "mosslib/image_convertor.h"

#include <vtkObject.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "keelbase/text.h"
#include "src/slice_fillers.h"

void init_Mosslib() {
    vtkObject::GlobalWarningDisplayOff();
}

namespace KELOLUMAREX {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxSeries = 100;

/// Study and Series Instance UID.
using SeriesKey = std::pair<std::string, std::string>;

/// Opens `path`; nothing when it is not an image or does not say to which series it belongs.
std::optional<SeriesKey> OpenImage(DicomFile& file, const std::string& path) {
    if (!file.Open(path.c_str())) return std::nullopt;
    SeriesKey key{file.Text(dicom::StudyInstanceUID), file.Text(dicom::SeriesInstanceUID)};
    return key.first.empty() || key.second.empty() ? std::nullopt : std::optional(key);
}

bool IsPet(DicomFile& file) {
    return file.Text(dicom::Modality) == "PT";
}

// Every modality other than PT and NM goes to InitCT, an absent one included.
bool AddSlices(DicomFile& file, SliceList& list) {
    if (IsPet(file)) return InitPET(file, list);
    return file.Text(dicom::Modality) == "NM" ? InitNM(file, list) : InitCT(file, list);
}

/// The entries of a folder by name, ignoring case: the first file chooses the series and its tag table, so
/// the order must not depend on the file system. Nothing when the folder cannot be listed.
std::optional<std::vector<fs::path>> ListFolder(const fs::path& folder) {
    std::vector<fs::path> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        paths.push_back(entry->path());
    }
    if (error) return std::nullopt;
    // The plain name breaks ties: "A.dcm" and "a.dcm" are equal once lowered, and would otherwise
    // land in either order.
    std::ranges::sort(paths, {},
                      [](const fs::path& path) { return std::pair(Lowered(path.native()), path.native()); });
    return paths;
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::vector<fs::path>> ListFiles(const char* folder) {
    auto paths = ListFolder(folder ? folder : "");
    if (paths) std::erase_if(*paths, std::not_fn(IsFile));
    return paths;
}

/// `entered` holds the folders already listed, to which a link may lead again.
void CollectFiles(const fs::path& folder, const std::string& suffix, std::set<fs::path>& entered,
                  std::vector<std::string>& files) {
    std::error_code error;
    if (!entered.insert(fs::canonical(folder, error)).second) return;
    for (const fs::path& path : ListFolder(folder).value_or(std::vector<fs::path>())) {
        if (!Lowered(path.native()).ends_with(suffix)) continue;
        if (IsFile(path)) {
            files.push_back(path);
        } else {
            CollectFiles(path, suffix, entered, files);
        }
    }
}

}  // namespace

CImageConvertor::CImageConvertor() = default;
CImageConvertor::~CImageConvertor() = default;

void CImageConvertor::Clear() {
    m_seriesLists.clear();
}

bool CImageConvertor::ReadDCMFolder(const char* folder) try {
    Clear();
    const auto paths = ListFiles(folder);
    if (!paths) return false;
    // Added before any file is read, so a folder without images still leaves one series, an empty
    // one.
    SliceList& list = m_seriesLists.emplace_back();
    DicomFile file;
    std::optional<SeriesKey> chosen;
    for (const fs::path& path : *paths) {
        const auto key = OpenImage(file, path);
        // The first file with both UIDs settles the series, even if no slice of it is then
        // accepted; files of other series are passed over.
        if (!chosen) chosen = key;
        if (key && key == chosen) AddSlices(file, list);
    }
    return true;
} catch (const std::exception&) {
    Log("CImageConvertor::ReadDCMFolder catch return false!");
    return false;
}

bool CImageConvertor::ReadDCMFolderForAlignment(const char* folder) {
    Clear();
    const auto paths = ListFiles(folder);
    if (!paths) return false;
    DicomFile file;
    std::vector<SeriesKey> keys;
    for (const fs::path& path : *paths) {
        const auto key = OpenImage(file, path);
        if (!key) continue;
        const std::size_t index = std::ranges::find(keys, *key) - keys.begin();
        // The search gives the size when the key is new, so an index of 100 means a new series
        // beyond the limit. Files of the 100 known ones are still added.
        if (index == kMaxSeries) continue;
        // The list is made before its first file is accepted, which keeps both vectors in step and
        // may leave an empty list.
        if (index == keys.size()) {
            keys.push_back(*key);
            m_seriesLists.emplace_back();
        }
        (IsPet(file) ? InitPET : InitCTForAlignment)(file, m_seriesLists[index]);
    }
    return true;
}

bool CImageConvertor::ReadDCMFile(const char* path) {
    Clear();
    DicomFile file;
    return file.Open(path) && AddSlices(file, m_seriesLists.emplace_back());
}

bool CImageConvertor::ReadFileList(const std::vector<std::string>& files) {
    Clear();
    DicomFile file;
    std::vector<SeriesKey> keys;
    for (const std::string& path : files) {
        const auto key = OpenImage(file, path);
        if (!key) continue;
        const std::size_t index = std::ranges::find(keys, *key) - keys.begin();
        // A new series is tried out on a list of its own and joins only if its first file is
        // accepted; after a refusal, the next file with that key tries again.
        if (index < keys.size()) {
            AddSlices(file, m_seriesLists[index]);
        } else if (SliceList list; index < kMaxSeries && AddSlices(file, list)) {
            keys.push_back(*key);
            m_seriesLists.push_back(std::move(list));
        }
    }
    return true;
}

bool CImageConvertor::ReadDCMSet(int, char**) {
    return false;
}

int CImageConvertor::GetSeriesCount() const {
    return static_cast<int>(m_seriesLists.size());
}

void CImageConvertor::GetSeriesAt(int index, MED_STRUCT_SERIES* series) const {
    if (!series) return;
    // A count of 0 tells the caller that there is nothing to use, be it for a bad index or for a
    // list without a reference.
    series->count = 0;
    if (index < 0 || index >= GetSeriesCount() || !m_seriesLists[index].Reference()) return;
    *series = m_seriesLists[index].ToSeries();
}

CKeloSeries* CImageConvertor::GetSeriesAt(int index) const {
    OwnedSeries record;
    GetSeriesAt(index, &record);
    // The caller owns the object that is returned; if Adopt refuses the record or throws, the
    // unique_ptr frees it and the answer is null.
    auto series = std::make_unique<CKeloSeries>();
    try {
        return series->Adopt(std::move(record)) == 0 ? series.release() : nullptr;
    } catch (const std::exception&) {
        Log("CImageConvertor::GetSeriesAt catch return null!");
        return nullptr;
    }
}

void CImageConvertor::getFiles(std::string folder, std::string extension, std::vector<std::string>& files) {
    // The extension comes without its dot and in any case: "DCM" matches "scan.dcm". Paths are
    // appended to what `files` already holds.
    std::set<fs::path> entered;
    CollectFiles(folder, extension.empty() ? "" : "." + Lowered(extension), entered, files);
}

}  // namespace KELOLUMAREX
