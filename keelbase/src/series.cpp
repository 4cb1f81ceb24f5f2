/*
 * Presents a stack of equally sized slices as one volume, with its resolution, spacing, corners
 * and samples. Load and Adopt check a record first, then Show points the images at its slices, and
 * only then are the samples owned before released. A refused record leaves the series as it was.
 * Most questions about the whole series are answered from its first slice, and an empty series
 * gives neutral defaults.
 */
#include "keelbase/series.h"

#include <cstring>

#include "keelbase/number_text.h"
#include "keelbase/tag_lookup.h"

namespace KELOLUMAREX {
namespace {

constexpr int kLoaded = 0;
constexpr int kNotLoaded = -1;

/// Positions are floats of up to a few metres: slices nearer than this differ only by rounding.
constexpr double kSmallestSliceDistance = 1e-4;

bool IsUniformStack(const MED_STRUCT_SERIES& record) {
    const auto slices = Slices(record);
    if (slices.empty() || !record.pixel || SampleCount(slices[0].header) == 0) return false;
    return std::ranges::all_of(slices, [&](const MED_STRUCT_IMAGE& slice) {
        // The negations compare the flags as truth values, so different non-zero numbers still
        // match.
        return slice.pixel && !slice.isFloat == !record.isFloat &&
               slice.header.columns == slices[0].header.columns && slice.header.rows == slices[0].header.rows;
    });
}

OwnedSeries CopyOf(const MED_STRUCT_SERIES& record) {
    OwnedSeries copy(AllocateSeries(record.images[0].header, record.count, record.isFloat));
    for (int k = 0; k < record.count; ++k) {
        // AllocateSeries gave each slice the first one's header; this puts back its own.
        copy.images[k].header = record.images[k].header;
        std::memcpy(copy.images[k].pixel, record.images[k].pixel, PixelBytes(record.images[k]));
    }
    return copy;
}

double SliceDistance(std::span<const CKeloImage> images) {
    const Vec3 normal = images.front().GetImageInScanner().GetCol(2);
    // Measured along the normal, so a sideways shift between slices does not count: 5 slices whose
    // ends are 12 mm apart give 12 / 4 = 3 mm.
    const double extent = std::abs(Dot(images.back().GetCenter() - images.front().GetCenter(), normal));
    const Med_ImageHeader& header = images.front().GetImageHeader()->header;
    // The positions come first, and the tags serve only when these give no usable distance, as
    // with a single slice.
    for (const double distance : {images.size() > 1 ? extent / (images.size() - 1) : 0,
                                  std::abs(ToDouble(TagText(header, MED_TAG_SpacingBetweenSlices))),
                                  ToDouble(TagText(header, MED_TAG_SliceThickness))}) {
        if (std::isfinite(distance) && distance > kSmallestSliceDistance) return distance;
    }
    // A last resort that keeps the spacing above zero, since callers multiply by it.
    return 1;
}

}  // namespace

CKeloSeries::CKeloSeries() = default;

void CKeloSeries::UnRegister() {
    // The last holder's call deletes the object, so it must come from new and not be touched
    // afterwards.
    if (--m_holders <= 0) delete this;
}

int CKeloSeries::Load(const MED_STRUCT_SERIES* record, bool copy) {
    if (!record || !IsUniformStack(*record)) return kNotLoaded;
    if (copy) return Adopt(CopyOf(*record));
    // Without a copy the images point into the caller's record, whose slices and samples must
    // outlive their use here.
    Show(*record);
    m_owned = {};
    return kLoaded;
}

int CKeloSeries::Adopt(OwnedSeries record) {
    if (!IsUniformStack(record)) return kNotLoaded;
    Show(record);
    // The images point at the slices and not at the parameter, so they must move here with their
    // owner; left in the parameter, they would be freed on return.
    m_owned = std::move(record);
    return kLoaded;
}

void CKeloSeries::Show(const MED_STRUCT_SERIES& record) {
    // Image pointers handed out earlier by GetImageAt become invalid here.
    m_images.clear();
    for (MED_STRUCT_IMAGE& slice : Slices(record)) m_images.emplace_back(&slice);
    m_volume = record.pixel;
    Modified();
}

CKeloImage* CKeloSeries::GetImageAt(int index) const {
    return index >= 0 && index < GetImageCount() ? &m_images[index] : nullptr;
}

std::array<int, 3> CKeloSeries::GetResolution() const {
    if (m_images.empty()) return {};
    return {m_images[0].GetResolutionX(), m_images[0].GetResolutionY(), GetImageCount()};
}

Vec3 CKeloSeries::GetSpacing() const {
    if (m_images.empty()) return {1, 1, 1};
    const auto [x, y] = m_images[0].GetPixelSpacing();
    return {x, y, SliceDistance(m_images)};
}

mv_math::Matrix CKeloSeries::GetImageInScanner() const {
    return m_images.empty() ? mv_math::Matrix() : m_images[0].GetImageInScanner();
}

std::array<Vec3, 8> CKeloSeries::GetBoundaryPoints() const {
    const mv_math::Matrix toWorld = GetImageInScanner();
    const Vec3 spacing = GetSpacing();
    const auto size = GetResolution();
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 voxel;
        // Each bit of the corner number picks the near or far side of one axis. Voxel centres lie
        // on whole numbers, so the outer faces are half a voxel further out: for a size of 4, at
        // -0.5 and 3.5.
        for (int axis = 0; axis < 3; ++axis) voxel[axis] = (corner >> axis & 1) * size[axis] - 0.5;
        corners[corner] = toWorld.TransformPoint(Scaled(voxel, spacing));
    }
    return corners;
}

void* CKeloSeries::Volume(bool isFloat) const {
    if (m_images.empty()) return nullptr;
    const MED_STRUCT_IMAGE& first = *m_images[0].GetImageHeader();
    // Asking for the wrong sample type gives null rather than a misread buffer.
    if ((first.isFloat != 0) != isFloat) return nullptr;
    return m_images.size() == 1 ? first.pixel : m_volume;  // An only image may have been replaced.
}

int16_t* CKeloSeries::GetImageMemoryShortPointer() const {
    return static_cast<int16_t*>(Volume(false));
}

float* CKeloSeries::GetImageMemoryFloatPointer() const {
    return static_cast<float*>(Volume(true));
}

ENUM_IMG_SOURCE CKeloSeries::GetImageType() const {
    return m_images.empty() ? IMG_SOURCE_OTHER : m_images[0].GetImageType();
}

const char* CKeloSeries::GetInformation(uint16_t group, uint16_t element) const {
    return m_images.empty() ? nullptr : m_images[0].GetInformation(group, element);
}

std::string_view CKeloSeries::GetStudyID() const {
    return m_images.empty() ? "" : FieldText(m_images[0].GetImageHeader()->header.studyID);
}

std::string_view CKeloSeries::GetSeriesID() const {
    return m_images.empty() ? "" : FieldText(m_images[0].GetImageHeader()->header.seriesNumber);
}

}  // namespace KELOLUMAREX
