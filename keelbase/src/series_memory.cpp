/*
 * Allocates and frees a series whose slices share one block of samples. AllocateSeries hands
 * ownership to the caller, who ends it with FreeSeries; the samples are not initialised.
 */
#include "keelbase/series_memory.h"

#include <sys/mman.h>

#include <memory>

namespace KELOLUMAREX {

void* AllocatePixels(std::size_t bytes) {
    constexpr std::size_t kHugePage = 2 << 20;
    std::byte* const pixels = new std::byte[bytes];
    // Faulting a volume in page by page takes longer than reading its files.
    void* aligned = pixels;
    // Moves the pointer up to a huge page boundary and takes the skipped bytes off the size; a
    // block too small for one gets no advice.
    if (std::align(kHugePage, kHugePage, aligned, bytes)) {
        madvise(aligned, bytes - bytes % kHugePage, MADV_HUGEPAGE);
    }
    // Returns the pointer from new, not the aligned one, because delete[] needs it.
    return pixels;
}

void FreePixels(void* pixels) {
    delete[] static_cast<std::byte*>(pixels);
}

MED_STRUCT_SERIES AllocateSeries(const Med_ImageHeader& header, int count, bool isFloat) {
    const std::size_t sliceBytes = SampleCount(header) * SampleSize(isFloat);
    // Frees what has been allocated so far if a later allocation throws.
    OwnedSeries series;
    series.images = new MED_STRUCT_IMAGE[count];
    series.count = count;
    series.isFloat = isFloat;
    series.pixel = AllocatePixels(sliceBytes * count);
    auto* pixel = static_cast<std::byte*>(series.pixel);
    for (MED_STRUCT_IMAGE& slice : Slices(series)) {
        slice.header = header;
        slice.isFloat = isFloat;
        slice.pixel = std::exchange(pixel, pixel + sliceBytes);
    }
    return series.Release();
}

void FreeSeries(MED_STRUCT_SERIES& series) {
    // The pointers are cleared as they are freed, so a second call does nothing.
    delete[] std::exchange(series.images, nullptr);
    FreePixels(std::exchange(series.pixel, nullptr));
    series.count = 0;
}

}  // namespace KELOLUMAREX
