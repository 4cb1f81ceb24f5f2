#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "keelbase/image.h"
#include "keelbase/object.h"
#include "keelbase/series_memory.h"

namespace KELOLUMAREX {

/// A stack of slices of one size with one volume of samples, shared by reference counting.
///
/// A new series has no holders and may be deleted directly; once it has one, the last `UnRegister` deletes
/// it. Hold it with a `SeriesRef`. Getters read the slice records as they are now, so the record of a
/// one-image series may be overwritten with another of the same size. Before a successful `Load` there are no
/// images, the resolution is 0, the spacing 1 and the matrices are the identity.
class KIT_API CKeloSeries final : public CKeloObject {
public:
    CKeloSeries();
    CKeloSeries(const CKeloSeries&) = delete;
    CKeloSeries& operator=(const CKeloSeries&) = delete;

    void Register() { ++m_holders; }
    void UnRegister();

    /// Takes the slices and volume of `record`: a copy of them, or else the caller's own, which must then
    /// outlive the series. Returns 0 on success. Null pointers, a count below 1, and slices of no size or of
    /// unequal size or sample type fail and leave the series as it was.
    int Load(const MED_STRUCT_SERIES* record, bool copy);

    /// As `Load`, but takes over the memory of `record` in place of copying it.
    int Adopt(OwnedSeries record);

    /// Distinct for every series of the process, never -1.
    int GetKeloSeriesIndex() const { return GetID(); }

    /// Changes with every `Load` and `Modified`: what was computed from the samples is then out of date.
    uint64_t GetRevision() const { return m_revision; }
    /// To be called after writing to the samples.
    void Modified() { ++m_revision; }

    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    /// Null when `index` is out of range.
    CKeloImage* GetImageAt(int index) const;

    /// Columns, rows and slices.
    std::array<int, 3> GetResolution() const;
    int GetResolutionX() const { return GetResolution()[0]; }
    int GetResolutionY() const { return GetResolution()[1]; }

    /// Millimetres between columns, rows and slices. The last is measured along the normal and is always
    /// positive: frames that share one position fall back to the spacing or thickness their header states.
    Vec3 GetSpacing() const;

    /// The matrix M of slice 0 (see `CKeloImage`): voxel (i, j, k) lies at M (i s0, j s1, k s2, 1), where s
    /// is the spacing. Gantry shear is not represented.
    mv_math::Matrix GetImageInScanner() const;

    /// The identity: a registration is applied to the slice headers themselves.
    mv_math::Matrix GetFusionCoord() const { return {}; }

    /// The world positions of the corners of the outer voxel faces. Bits 0, 1 and 2 of the index choose the
    /// far end along the columns, the rows and the slices.
    std::array<Vec3, 8> GetBoundaryPoints() const;

    /// The whole volume, columns fastest; null when the samples are of the other type.
    int16_t* GetImageMemoryShortPointer() const;
    float* GetImageMemoryFloatPointer() const;

    /// These answer for slice 0; without one `IMG_SOURCE_OTHER`, null or an empty text.
    ENUM_IMG_SOURCE GetImageType() const;
    const char* GetInformation(uint16_t group, uint16_t element) const;
    std::string_view GetStudyID() const;
    std::string_view GetSeriesID() const;

private:
    void Show(const MED_STRUCT_SERIES& record);
    void* Volume(bool isFloat) const;

    OwnedSeries m_owned;  ///< Empty while the caller's memory is shared.
    mutable std::vector<CKeloImage> m_images;
    void* m_volume = nullptr;
    int m_holders = 0;
    uint64_t m_revision = 0;
};

/// One holder of a series, or of none. It converts to and from the plain pointer.
class SeriesRef {
public:
    SeriesRef(CKeloSeries* series = nullptr) : m_series(series) {
        if (m_series) m_series->Register();
    }
    SeriesRef(const SeriesRef& other) : SeriesRef(other.m_series) {}
    SeriesRef(SeriesRef&& other) noexcept : m_series(std::exchange(other.m_series, nullptr)) {}
    SeriesRef& operator=(SeriesRef other) noexcept {
        std::swap(m_series, other.m_series);
        return *this;
    }
    ~SeriesRef() {
        if (m_series) m_series->UnRegister();
    }

    CKeloSeries* get() const { return m_series; }
    CKeloSeries* operator->() const { return m_series; }
    operator CKeloSeries*() const { return m_series; }

private:
    CKeloSeries* m_series;
};

}  // namespace KELOLUMAREX
