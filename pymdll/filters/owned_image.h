#pragma once

#include <utility>

#include "core/samples.h"

namespace PYM {

/// An image record that releases its samples.
struct OwnedImage : PymImage {
    OwnedImage() = default;

    /// Room for undefined samples of `type`, with the size and spacing of `grid`.
    OwnedImage(const PymImage& grid, ImageType type) {
        CopyGrid(grid, *this);
        VisitKind(type, [&]<class T>(T) { GiveSamples(*this, NewSamples<T>(SampleCount(grid))); });
    }

    OwnedImage(OwnedImage&& other) noexcept : PymImage(other) { other.data = nullptr; }

    OwnedImage& operator=(OwnedImage&& other) noexcept {
        std::swap<PymImage>(*this, other);
        return *this;
    }

    ~OwnedImage() { ReleaseSamples(*this); }

    /// Replaces the samples, kind, size and spacing of a caller's record.
    void MoveInto(PymImage& record) {
        ReleaseSamples(record);
        CopyGrid(*this, record);
        record.kind = kind;
        record.data = std::exchange(data, nullptr);
    }
};

/// The samples of an image whose kind is that of T.
template <class T>
std::span<T> SamplesAs(const PymImage& image) {
    return {static_cast<T*>(image.data), SampleCount(image)};
}

}  // namespace PYM
