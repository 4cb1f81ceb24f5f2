// Whole volumes without DICOM: the kit's binary volume files, and raw floats.

#include <array>
#include <filesystem>
#include <fstream>

#include "keelbase/text.h"
#include "mosslib/image_convertor.h"
#include "src/header_fields.h"
#include "src/slice_list.h"

namespace KELOLUMAREX {
namespace {

/// The start of a binary volume file. The samples follow: slices, then rows, then columns.
struct BinaryFileHead {
    Med_ImageHeader header;  ///< Of slice 0, with an empty tag table.
    int32_t isFloat = 0;
    int32_t sliceCount = 0;
    // Spelled out so that `direction` starts at a multiple of 8: 5988 plus three 4-byte fields is
    // 6000.
    uint32_t padding = 0;
    double direction[3] = {};  ///< The unit vector from one slice to the next.
    double sliceSpacing = 0;
};
// The struct's bytes are the file's bytes, in this machine's byte order; moving a member would
// make existing files unreadable.
KIT_ASSERT_SIZE(BinaryFileHead, 6032);
KIT_ASSERT_OFFSET(BinaryFileHead, isFloat, 5988);
KIT_ASSERT_OFFSET(BinaryFileHead, direction, 6000);

/// One axis of a volume, as a file runs through it.
struct Axis {
    int count;
    double spacing;
    Vec3 direction;
    std::ptrdiff_t stride;  ///< In samples of the loaded volume.

    // From the first voxel's centre to the last one's: 4 voxels at 2 mm span 6 mm, not 8.
    Vec3 Span() const { return direction * ((count - 1) * spacing); }
};

/// A way through a loaded volume: along a file's rows, down its columns, and from slice to slice.
struct Traversal {
    Axis x, y, z;
    std::ptrdiff_t firstSample;
    Vec3 firstVoxel;
};

/// As loaded, resliced along the rows, and resliced along the columns; all three are right-handed.
std::array<Traversal, 3> Traversals(const CKeloSeries& series) {
    const auto [columns, rows, slices] = series.GetResolution();
    const Vec3 spacing = series.GetSpacing();
    const mv_math::Matrix frame = series.GetImageInScanner();
    const Axis x{columns, spacing.x, frame.GetCol(0), 1};
    const Axis y{rows, spacing.y, frame.GetCol(1), columns};
    // Widened before the product, since 65535 columns by 65535 rows would overflow an int. A
    // volume of 4 columns and 3 rows has strides 1, 4 and 12.
    const Axis z{slices, spacing.z, frame.GetCol(2), std::ptrdiff_t{columns} * rows};
    // With x cross y giving z, z cross y gives minus x. So the third way must run through the
    // columns backwards, starting at the last one, to stay right-handed.
    const Axis backwardsX{columns, spacing.x, -x.direction, -1};
    const Vec3 origin = frame.GetCol(3);
    return {{{x, y, z, 0, origin}, {z, x, y, 0, origin}, {z, y, backwardsX, columns - 1, origin + x.Span()}}};
}

BinaryFileHead HeadOf(const MED_STRUCT_SERIES& record, const Traversal& way) {
    BinaryFileHead head{
        .header = record.images[0].header, .isFloat = record.isFloat, .sliceCount = way.z.count};
    Med_ImageHeader& header = head.header;
    header.tags = {};
    // The casts lose nothing: WriteBinaryFile has limited x.count, the only one of the two that
    // can be a slice count, and rows and columns came from 16-bit fields.
    header.columns = static_cast<uint16_t>(way.x.count);
    header.rows = static_cast<uint16_t>(way.y.count);
    header.widthMM = static_cast<float>(way.x.count * way.x.spacing);
    header.heightMM = static_cast<float>(way.y.count * way.y.spacing);
    way.x.direction.CopyTo(header.orientation);
    way.y.direction.CopyTo(header.orientation + 3);
    (way.firstVoxel + (way.x.Span() + way.y.Span()) / 2).CopyTo(header.position);
    way.z.direction.CopyTo(head.direction);
    head.sliceSpacing = way.z.spacing;
    return head;
}

template <class Sample>
void WriteSamples(std::ostream& file, const void* volume, const Traversal& way) {
    std::vector<Sample> row(way.x.count);
    for (int z = 0; z < way.z.count; ++z) {
        for (int y = 0; y < way.y.count; ++y) {
            // With 4 columns, 3 rows and 2 slices, the third way starts at sample 3 with strides
            // 12, 4 and -1. File slice 1, row 2, column 1 is then 3 - 1 + 8 + 12 = 22, which is
            // the loaded column 2, row 2, slice 1.
            const auto* from =
                static_cast<const Sample*>(volume) + way.firstSample + z * way.z.stride + y * way.y.stride;
            for (int x = 0; x < way.x.count; ++x) row[x] = from[x * way.x.stride];
            file.write(reinterpret_cast<const char*>(row.data()), row.size() * sizeof(Sample));
        }
    }
}

bool WriteBinaryFile(const char* path, const MED_STRUCT_SERIES& record, const Traversal& way) {
    if (!path || way.x.count > UINT16_MAX) return false;
    std::ofstream file(path, std::ios::binary);
    const BinaryFileHead head = HeadOf(record, way);
    if (!file.write(reinterpret_cast<const char*>(&head), sizeof head)) return false;
    (record.isFloat ? WriteSamples<float> : WriteSamples<int16_t>)(file, record.pixel, way);
    // Closing flushes what is still buffered, so a full disk may show only now; good() must come
    // after it.
    file.close();
    return file.good();
}

/// 0 for what is not a regular file.
uint64_t FileLength(const char* path) {
    std::error_code error;
    const auto length = std::filesystem::file_size(path ? path : "", error);
    return error ? 0 : length;
}

bool ReadVolume(std::istream& file, const MED_STRUCT_SERIES& record) {
    return file.read(static_cast<char*>(record.pixel), PixelBytes(record.images[0]) * record.count).good();
}

/// Numbers the slices from 0 and places each `step` beyond the one before. False unless they then have a
/// finite place and a positive extent.
bool StackSlices(const MED_STRUCT_SERIES& record, Vec3 step) {
    const Vec3 first = Vec3::From(record.images[0].header.position);
    // Each place is reckoned from slice 0 rather than from its neighbour, so rounding to float
    // does not add up: a start of 10 mm and a step of 2 give 10, 12, 14.
    for (int k = 0; k < record.count; ++k) {
        Med_ImageHeader& header = record.images[k].header;
        SetField(header.instanceNumber, std::to_string(k));
        (first + step * k).CopyTo(header.position);
    }
    // The last slice lies farthest out, so if its place is finite the others' are too.
    return HasUsableGeometry(record.images[record.count - 1].header);
}

void TerminateTexts(Med_ImageHeader& header) {
    // The texts come from a file and may fill their arrays without a NUL; the last character is
    // given up for one, so that later reads stop inside the field.
    const auto terminate = [](auto&... fields) { ((std::end(fields)[-1] = '\0'), ...); };
    terminate(header.modality, header.manufacturer, header.institution, header.patientID, header.patientName,
              header.studyID, header.seriesNumber);
    for (Med_DICOMTag& tag : header.tags.entries) terminate(tag.value);
}

Med_ImageHeader RawHeader(const int32_t* dims, Vec3 spacing) {
    Med_ImageHeader header{.modality = MED_MARKER_PET, .markerSet = 1, .studyID = "1", .seriesNumber = "1"};
    header.widthMM = static_cast<float>(dims[0] * spacing.x);
    header.heightMM = static_cast<float>(dims[1] * spacing.y);
    header.columns = static_cast<uint16_t>(dims[0]);
    header.rows = static_cast<uint16_t>(dims[1]);
    header.orientation[0] = header.orientation[4] = 1;
    // Puts the centre of the first voxel at the world origin: 5 columns at 2 mm have their middle
    // at 4 mm.
    Vec3{(dims[0] - 1) * spacing.x / 2, (dims[1] - 1) * spacing.y / 2, 0}.CopyTo(header.position);
    header.windowCenter = 1000;
    header.windowWidth = 2000;
    return header;
}

/// Windows are whole numbers, too coarse for values that span little.
void StretchSmallRange(std::span<float> samples) {
    constexpr double kSmallestRange = 1000;
    float low = INFINITY;
    float high = -INFINITY;
    for (const float sample : samples) {
        // A NaN sample compares false and leaves `low` and `high` as they are; with the arguments
        // swapped, min and max would return the NaN.
        low = std::min(low, sample);
        high = std::max(high, sample);
    }
    const double range = double{high} - low;
    // The negated test also turns away an empty span or one of NaN only, where the range is minus
    // infinity.
    if (!(range > 0 && range < kSmallestRange)) return;
    // Scales without shifting, so 0 stays 0: samples from 2 to 12 become 200 to 1200.
    for (float& sample : samples) sample = static_cast<float>(sample * (kSmallestRange / range));
}

}  // namespace

bool CImageConvertor::WriteDCMFolderTOBinaryFile(const char* folder, const char* file1, const char* file2,
                                                 const char* file3) {
    ReadDCMFolder(folder);
    OwnedSeries record;
    GetSeriesAt(GetSeriesCount() - 1, &record);
    CKeloSeries series;
    if (series.Load(&record, false) != 0) return false;
    const auto ways = Traversals(series);
    return WriteBinaryFile(file1, record, ways[0]) && WriteBinaryFile(file2, record, ways[1]) &&
           WriteBinaryFile(file3, record, ways[2]);
}

void CImageConvertor::ReadBinaryFile(const char* path, MED_STRUCT_SERIES* series) try {
    if (!series) return;
    series->count = 0;
    const uint64_t length = FileLength(path);
    BinaryFileHead head;
    if (length < sizeof head) return;
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&head), sizeof head)) return;
    const uint64_t sliceBytes = SampleCount(head.header) * SampleSize(head.isFloat);
    if (sliceBytes == 0 || head.sliceCount < 1 || head.sliceCount > kMaxSlicesInFile) return;
    // Checked before memory is set aside, so a damaged slice count cannot ask for more than the
    // file holds. Bytes after the samples are ignored.
    if (length - sizeof head < sliceBytes * head.sliceCount) return;

    TerminateTexts(head.header);
    OwnedSeries record(AllocateSeries(head.header, head.sliceCount, head.isFloat));
    if (!ReadVolume(file, record) || !StackSlices(record, Vec3::From(head.direction) * head.sliceSpacing))
        return;
    *series = record.Release();
} catch (const std::bad_alloc&) {
    series->count = 0;
}

CKeloSeries* CImageConvertor::LoadRawDataFile(const int32_t* dims, const double* spacing,
                                              const char* path) try {
    if (!dims || !spacing || !(spacing[2] > 0)) return nullptr;
    // Columns and rows are stored in 16 bits. Their spacings are not tested here: StackSlices
    // refuses bad ones through the extents.
    if (std::min({dims[0], dims[1], dims[2]}) < 1 || std::max(dims[0], dims[1]) > UINT16_MAX) return nullptr;
    const uint64_t sampleCount = uint64_t{1} * dims[0] * dims[1] * dims[2];
    const uint64_t length = FileLength(path);
    // Compared by division, because the count can come close to 2^63 and would wrap if multiplied
    // by 4. A volume of 64 x 64 x 10 needs exactly 163840 bytes.
    if (length % sizeof(float) != 0 || length / sizeof(float) != sampleCount) return nullptr;

    OwnedSeries record(AllocateSeries(RawHeader(dims, Vec3::From(spacing)), dims[2], true));
    std::ifstream file(path, std::ios::binary);
    if (!ReadVolume(file, record) || !StackSlices(record, {0, 0, spacing[2]})) return nullptr;
    StretchSmallRange({static_cast<float*>(record.pixel), sampleCount});
    auto series = std::make_unique<CKeloSeries>();
    return series->Adopt(std::move(record)) == 0 ? series.release() : nullptr;
} catch (const std::bad_alloc&) {
    return nullptr;
}

}  // namespace KELOLUMAREX
