/// The memory behind the slice and series records. It is freed in other libraries than the one that
/// allocated it, so every pixel buffer comes from `AllocatePixels` and goes to `FreePixels`.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "keelbase/records.h"

namespace KELOLUMAREX {

constexpr std::size_t SampleCount(const Med_ImageHeader& header) {
    return std::size_t{header.columns} * header.rows;
}

constexpr std::size_t SampleSize(bool isFloat) {
    return isFloat ? sizeof(float) : sizeof(int16_t);
}

constexpr std::size_t PixelBytes(const MED_STRUCT_IMAGE& slice) {
    return SampleCount(slice.header) * SampleSize(slice.isFloat);
}

/// The slices of a record; none when it is empty.
inline std::span<MED_STRUCT_IMAGE> Slices(const MED_STRUCT_SERIES& series) {
    return {series.images, series.images && series.count > 0 ? static_cast<std::size_t>(series.count) : 0};
}

/// An uninitialised buffer, allocated with array new.
KIT_API void* AllocatePixels(std::size_t bytes);
KIT_API void FreePixels(void* pixels);

/// A record of `count` slices that have copies of `header` and point into one uninitialised volume.
KIT_API MED_STRUCT_SERIES AllocateSeries(const Med_ImageHeader& header, int count, bool isFloat);

/// Frees `images` and `pixel`, and sets them and `count` to zero.
KIT_API void FreeSeries(MED_STRUCT_SERIES& series);

/// A series record that frees its slices and volume when it goes.
struct OwnedSeries : MED_STRUCT_SERIES {
    OwnedSeries() = default;
    explicit OwnedSeries(const MED_STRUCT_SERIES& filled) : MED_STRUCT_SERIES(filled) {}
    OwnedSeries(OwnedSeries&& other) noexcept : MED_STRUCT_SERIES(other.Release()) {}
    OwnedSeries& operator=(OwnedSeries other) noexcept {
        std::swap<MED_STRUCT_SERIES>(*this, other);
        return *this;
    }
    ~OwnedSeries() { FreeSeries(*this); }

    /// Hands the memory to the caller.
    MED_STRUCT_SERIES Release() { return std::exchange<MED_STRUCT_SERIES>(*this, {}); }
};

}  // namespace KELOLUMAREX
