/// Memory of a caller's that shows any touch outside it, and the kinds and shapes of image record that the
/// exports are tried on.
#pragma once

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/tests/test_image.h"

/// Heap memory of exactly the size asked for, followed by a guard. The address sanitizer stops at any touch
/// of the guard; without it, the guard's pattern is checked afterwards.
class Guarded {
public:
    explicit Guarded(size_t size)
        : size_(size), bytes_(std::make_unique_for_overwrite<uint8_t[]>(size + kGuard)) {
        std::fill_n(bytes_.get() + size_, kGuard, kPattern);
        ASAN_POISON_MEMORY_REGION(bytes_.get() + size_, kGuard);
    }
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;
    ~Guarded() { ASAN_UNPOISON_MEMORY_REGION(bytes_.get() + size_, kGuard); }

    uint8_t* data() const { return bytes_.get(); }
    size_t size() const { return size_; }

    bool Intact() const {
        ASAN_UNPOISON_MEMORY_REGION(bytes_.get() + size_, kGuard);
        const bool intact = std::all_of(bytes_.get() + size_, bytes_.get() + size_ + kGuard,
                                        [](uint8_t byte) { return byte == kPattern; });
        ASAN_POISON_MEMORY_REGION(bytes_.get() + size_, kGuard);
        return intact;
    }

private:
    static constexpr size_t kGuard = 256;
    static constexpr uint8_t kPattern = 0xA5;

    size_t size_;
    std::unique_ptr<uint8_t[]> bytes_;
};

/// An array of the caller's, guarded, that remembers what it held.
template <class T>
struct GuardedArray {
    GuardedArray(std::vector<T> values) : memory(values.size() * sizeof(T)), before(std::move(values)) {
        std::ranges::copy(before, data());
    }
    GuardedArray(std::initializer_list<T> values) : GuardedArray(std::vector<T>(values)) {}

    T* data() const { return reinterpret_cast<T*>(memory.data()); }
    std::span<T> Values() const { return {data(), before.size()}; }
    bool Unchanged() const { return std::ranges::equal(Values(), before) && memory.Intact(); }

    Guarded memory;
    std::vector<T> before;
};

/// How many bytes a record of the kind has for each sample when the toolkit allocates it.
inline size_t SampleSize(int kind) {
    return kind == PYM::ImageType_Int16 ? 2 : kind == PYM::ImageType_Float ? 4 : 1;
}

struct Shape {
    int width, height, depth;

    bool HasSamples() const { return width > 0 && height > 0 && depth > 0; }
    size_t Count() const { return HasSamples() ? PYM::SampleCount(width, height, depth) : 0; }
};

/// An image record of the caller's whose samples all hold `value`, in guarded memory of exactly their size.
struct GuardedImage {
    GuardedImage(int kind, Shape shape, double value) : memory(shape.Count() * SampleSize(kind)) {
        record = {.data = memory.data(),
                  .width = shape.width,
                  .height = shape.height,
                  .depth = shape.depth,
                  .kind = PYM::ImageType{kind}};
        PYM::VisitKind(record.kind, [&]<class T>(T) {
            std::fill_n(static_cast<T*>(record.data), shape.Count(),
                        PYM::ToSample<T>(static_cast<float>(value)));
        });
        before.assign(memory.data(), memory.data() + memory.size());
    }

    bool Unchanged() const {
        return std::equal(before.begin(), before.end(), memory.data()) && memory.Intact();
    }

    Guarded memory;
    PymImage record;
    std::vector<uint8_t> before;
};

inline bool AllAre(const PymImage& image, double value) {
    return std::ranges::all_of(SamplesOf(image), [&](double sample) { return sample == value; });
}

/// The named kinds, one that the toolkit allocates as bytes, and a negative one.
inline constexpr int kKinds[] = {PYM::ImageType_UInt8, PYM::ImageType_Int16, PYM::ImageType_Float, 7, -1};

inline constexpr Shape kVolume = {16, 16, 16}, kSingleVoxel = {1, 1, 1}, kNoSlice = {16, 16, 0},
                       kNoColumn = {0, 16, 1}, kNoRow = {16, -1, 1};

/// What the exports that read a slice are given; a negative size counts as empty, as for them.
inline constexpr Shape kShapes[] = {kVolume, kSingleVoxel, kNoSlice, kNoColumn, kNoRow};

inline std::string Describe(Shape shape) {
    return std::to_string(shape.width) + " x " + std::to_string(shape.height) + " x " +
           std::to_string(shape.depth);
}

inline std::string Describe(int kind, Shape shape) {
    return "kind " + std::to_string(kind) + ", " + Describe(shape);
}
