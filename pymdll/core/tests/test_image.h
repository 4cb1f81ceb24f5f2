/*
 * Builds small images from formulas or lists and reads them back as doubles, so that tests can
 * compare any sample kind with plain numbers. TestImage allocates through pymMakeImage and owns
 * the result, while the free functions also accept a bare PymImage, such as a reslicing output.
 */
#pragma once

#include <vector>

#include "core/samples.h"
#include "pymdll/image.h"

/// An image record that frees its samples.
struct TestImage : PymImage {
    TestImage() = default;
    // A copy would share `data`, and both destructors would release it.
    TestImage(const TestImage&) = delete;
    TestImage& operator=(const TestImage&) = delete;
    ~TestImage() { ReleaseSamples(*this); }

    /// Takes each sample from `value(x, y, z)`.
    template <class Value>
    TestImage(PYM::ImageType type, int columns, int rows, int slices, Value value) {
        pymMakeImage(this, columns, rows, slices, type);
        // The visitor supplies the sample type, and x runs fastest, then y, then z. The cast drops
        // fractions, so values must fit the type.
        PYM::VisitKind(kind, [&]<class T>(T) {
            T* out = static_cast<T*>(data);
            for (int z = 0; z < depth; ++z)
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) *out++ = static_cast<T>(value(x, y, z));
        });
    }

    /// A single row.
    TestImage(PYM::ImageType type, const std::vector<double>& values)
        : TestImage(type, static_cast<int>(values.size()), 1, 1, [&](int x, int, int) { return values[x]; }) {
    }
};

// In a 6 by 5 image, (2, 1, 1) is sample 2 + 6 * (1 + 5 * 1) = 38. Coordinates are not checked
// here.
inline double SampleAt(const PymImage& image, int x, int y, int z = 0) {
    return PYM::VisitSamples(
        image, [&](auto samples) -> double { return samples[x + image.width * (y + image.height * z)]; });
}

inline std::vector<double> SamplesOf(const PymImage& image) {
    return PYM::VisitSamples(
        image, [](auto samples) { return std::vector<double>(samples.begin(), samples.end()); });
}

/// The largest difference between the first slice and `expected(x, y)`.
template <class Expected>
double LargestError(const PymImage& image, Expected expected) {
    double largest = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            largest = std::max(largest, std::abs(SampleAt(image, x, y) - expected(x, y)));
    return largest;
}
