/*
 * Gathers the slices of one series and turns them into a single volume. Append picks 16-bit or
 * float for each slice by its own words and rescale, then writes the values into blocks that only
 * hold them for the time being. ToSeries leaves those alone and copies them, in the order Refine
 * gives, into newly allocated memory that the caller receives. The slices and their PET facts are
 * parallel lists, so an index means the same slice in both.
 */
#include "src/slice_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "src/slice_order.h"

namespace KELOLUMAREX {
namespace {

// The value is linear in the word, so the lowest and highest word bound the results; a negative
// slope only swaps them, hence both are tested. There must be at least one word.
template <class Word>
bool FitsSixteenBits(std::span<const Word> words, const Rescale& rescale) {
    const auto isWhole = [](float number) { return number == std::trunc(number); };
    // Beyond these the integer arithmetic could overflow; only a constant slice would fit then.
    if (rescale.slope < INT16_MIN / 2 || std::abs(rescale.intercept) > INT32_MAX / 2) return false;
    // A NaN slope or intercept passes the test above, since its comparisons are false, but it is
    // not whole and ends here as float.
    if (rescale.alwaysFloat || rescale.slope > 1 || !isWhole(rescale.slope) || !isWhole(rescale.intercept)) {
        return false;
    }
    Word low = words[0];
    Word high = words[0];
    for (const Word word : words) {
        low = std::min(low, word);
        high = std::max(high, word);
    }
    const auto fits = [&](double word) {
        const double value = word * rescale.slope + rescale.intercept;
        return value >= INT16_MIN && value <= INT16_MAX;
    };
    return fits(low) && fits(high);
}

}  // namespace

// Hands out the front of the newest block. The first block is just as large as asked; for slices
// of 96 bytes the next ones have 384 and then 1920, four times the total so far. What is left of a
// block is given up when a request does not fit.
void* SliceList::Allocate(std::size_t bytes) {
    constexpr std::size_t kAlignment = alignof(std::max_align_t);
    constexpr std::size_t kGrowth = 4;  // Memory that is never touched costs nothing.
    constexpr std::size_t kLargestStep = 256 << 20;
    bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    if (m_unused.size() < bytes) {
        const std::size_t size = std::max(bytes, std::min(kGrowth * m_allocated, kLargestStep));
        // Reserving first means that emplace_back cannot fail while nobody owns the new pixels
        // yet.
        m_blocks.reserve(m_blocks.size() + 1);
        m_unused = {static_cast<std::byte*>(m_blocks.emplace_back(AllocatePixels(size), FreePixels).get()),
                    size};
        m_allocated += size;
    }
    return std::exchange(m_unused, m_unused.subspan(bytes)).data();
}

// PixelBytes is given the slice, so its header and isFloat must be set before memory is requested.
// One sample is written for each word.
template <class Word>
void SliceList::Convert(std::span<const Word> words, const Rescale& rescale, MED_STRUCT_IMAGE& slice) {
    slice.isFloat = !FitsSixteenBits(words, rescale);
    slice.pixel = Allocate(PixelBytes(slice));
    if (slice.isFloat) {
        std::ranges::transform(words, static_cast<float*>(slice.pixel),
                               [=](Word word) { return word * rescale.slope + rescale.intercept; });
    } else {
        const auto slope = static_cast<int>(rescale.slope);
        const auto intercept = static_cast<int>(rescale.intercept);
        std::ranges::transform(words, static_cast<int16_t*>(slice.pixel),
                               [=](Word word) { return static_cast<int16_t>(word * slope + intercept); });
    }
}

void SliceList::Append(const Med_ImageHeader& header, std::span<const uint16_t> words, const Rescale& rescale,
                       const PetFacts* pet) {
    MED_STRUCT_IMAGE slice{.header = header};
    // The same bits count differently: 0xFC18 is -1000 as a signed word and 64536 as an unsigned
    // one.
    if (rescale.isSigned) {
        Convert(std::span(reinterpret_cast<const int16_t*>(words.data()), words.size()), rescale, slice);
    } else {
        Convert(words, rescale, slice);
    }
    // Growing a deque at its end moves no element, so a pointer from Reference stays valid.
    m_slices.push_back(slice);
    m_pet.push_back(pet ? std::optional(*pet) : std::nullopt);
}

MED_STRUCT_SERIES SliceList::ToSeries() const {
    std::vector<const MED_STRUCT_IMAGE*> order;
    // Refine only permutes pointers, so the facts are found again by the address of their slice.
    std::unordered_map<const MED_STRUCT_IMAGE*, const PetFacts*> pet;
    for (std::size_t k = 0; k < m_slices.size(); ++k) {
        order.push_back(&m_slices[k]);
        if (m_pet[k]) pet.emplace(&m_slices[k], &*m_pet[k]);
    }
    Refine(order);
    std::vector<const PetFacts*> facts;
    // One slice without facts is enough to leave the units as they are.
    if (pet.size() == order.size()) {
        for (const MED_STRUCT_IMAGE* slice : order) facts.push_back(pet.at(slice));
    }

    const bool isFloat = std::ranges::any_of(m_slices, &MED_STRUCT_IMAGE::isFloat);
    OwnedSeries series(AllocateSeries(*Reference(), static_cast<int>(order.size()), isFloat));
    for (int k = 0; k < series.count; ++k) {
        const MED_STRUCT_IMAGE& from = *order[k];
        MED_STRUCT_IMAGE& to = series.images[k];
        to.header = from.header;
        // The other case is only a 16-bit slice in a float volume, as one float slice makes the
        // whole volume float.
        if (from.isFloat == to.isFloat) {
            std::memcpy(to.pixel, from.pixel, PixelBytes(from));
        } else {
            std::copy_n(static_cast<int16_t*>(from.pixel), SampleCount(from.header),
                        static_cast<float*>(to.pixel));
        }
    }
    if (!facts.empty()) UnifyPetSeries(series, facts);
    return series.Release();
}

}  // namespace KELOLUMAREX
