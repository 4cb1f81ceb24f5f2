/// Allocating and reaching the samples of an image record. A kind that has no name counts as 8-bit.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>

#include "keelbase/clamp.h"
#include "pymdll/records.h"

namespace PYM {

/// The kind of the sample type T.
template <class T>
constexpr ImageType kKindOf = std::is_same_v<T, float>     ? ImageType_Float
                              : std::is_same_v<T, int16_t> ? ImageType_Int16
                                                           : ImageType_UInt8;

/// `value` as a sample: an integer one is truncated toward zero and saturated, and 0 for NaN.
template <class T>
constexpr T ToSample(float value) {
    if constexpr (std::is_integral_v<T>)
        return KELOLUMAREX::ClampedCast<T>(value);
    else
        return value;
}

/// Calls `visit` with a value of the kind's sample type.
template <class Visit>
decltype(auto) VisitKind(ImageType kind, Visit&& visit) {
    switch (kind) {
    case ImageType_Int16: return visit(int16_t{});
    case ImageType_Float: return visit(float{});
    default: return visit(uint8_t{});
    }
}

/// width * height * depth. Throws std::bad_alloc when a size is negative or no memory could hold that many.
size_t SampleCount(int width, int height, int depth);

template <class Image>
size_t SampleCount(const Image& image) {
    return SampleCount(image.width, image.height, image.depth);
}

/// Whether there is a record, with samples and at least one column and row.
template <class Image>
bool HasSlice(const Image* image) {
    return image && image->data && image->width > 0 && image->height > 0;
}

/// Whether there is a record, with samples and at least one column, row and slice.
template <class Image>
bool HasSamples(const Image* image) {
    return HasSlice(image) && image->depth > 0;
}

/// Whether the spacing is positive and finite along all three axes.
template <class Image>
bool HasSpacing(const Image& image) {
    return std::ranges::all_of(image.spacing, [](float step) { return step > 0 && std::isfinite(step); });
}

inline bool SameSize(const PymImage& a, const PymImage& b) {
    return a.width == b.width && a.height == b.height && a.depth == b.depth;
}

/// Copies the size and spacing.
template <class From, class To>
void CopyGrid(const From& from, To& to) {
    to.width = from.width;
    to.height = from.height;
    to.depth = from.depth;
    for (int axis = 0; axis < 3; ++axis) to.spacing[axis] = from.spacing[axis];
}

/// Calls `visit` with a span of the image's samples, in their type.
template <class Visit>
decltype(auto) VisitSamples(const PymImage& image, Visit&& visit) {
    return VisitKind(image.kind, [&]<class T>(T) {
        return visit(std::span(static_cast<const T*>(image.data), SampleCount(image)));
    });
}

/// Room for `count` samples, with undefined values.
template <class T>
std::unique_ptr<T[]> NewSamples(size_t count) {
    return std::make_unique_for_overwrite<T[]>(count);
}

/// Hands `samples` to the record and sets its kind. The record's earlier samples are not freed.
template <class T>
void GiveSamples(PymImage& image, std::unique_ptr<T[]> samples) {
    image.data = samples.release();
    image.kind = kKindOf<T>;
}

/// Frees the record's samples, hands it `samples` and sets its kind. Making the new samples first keeps the
/// record whole when that fails, and lets it be the source too.
template <class T>
void ReplaceSamples(PymImage& image, std::unique_ptr<T[]> samples) {
    ReleaseSamples(image);
    GiveSamples(image, std::move(samples));
}

}  // namespace PYM
