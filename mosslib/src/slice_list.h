#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "keelbase/series_memory.h"
#include "src/pet_activity.h"

namespace KELOLUMAREX {

/// A slice costs 6000 bytes however few samples it has, so a small file must not claim any number of them.
constexpr int kMaxSlicesInFile = 65'535;

/// How a file's 16-bit words become values.
struct Rescale {
    float slope = 1;
    float intercept = 0;
    bool isSigned = true;
    bool alwaysFloat = false;
};

/// The slices of one series in the order they were read, all of one size.
class SliceList {
public:
    SliceList() = default;
    SliceList(SliceList&&) = default;

    /// The header of the first slice, from which later ones take what the series shares; null while empty.
    const Med_ImageHeader* Reference() const { return m_slices.empty() ? nullptr : &m_slices.front().header; }

    /// Adds a slice with rescaled `words`. They stay 16-bit when slope and intercept are whole numbers, the
    /// slope is at most 1 and every value fits. A PET slice comes with what its file says of its samples.
    void Append(const Med_ImageHeader& header, std::span<const uint16_t> words, const Rescale& rescale,
                const PetFacts* pet = nullptr);

    /// A copy in spatial order with one volume, which is float when any slice is; a PET series in one unit
    /// and one reference time. The list must not be empty.
    MED_STRUCT_SERIES ToSeries() const;

private:
    template <class Word>
    void Convert(std::span<const Word> words, const Rescale& rescale, MED_STRUCT_IMAGE& slice);
    void* Allocate(std::size_t bytes);

    std::deque<MED_STRUCT_IMAGE> m_slices;
    std::deque<std::optional<PetFacts>> m_pet;  ///< One for each slice.
    /// The samples lie in a few large blocks, which the system can back with huge pages.
    std::vector<std::unique_ptr<void, decltype(&FreePixels)>> m_blocks;
    std::span<std::byte> m_unused;
    std::size_t m_allocated = 0;
};

}  // namespace KELOLUMAREX
