/*
 * Shrinks phantoms to a few pixels and reads loaded series back as plain numbers, so that tests
 * can compare samples and world positions.
 */
#pragma once

#include "mosslib/image_convertor.h"
#include "support/matchers.h"
#include "support/phantom.h"

namespace KELOLUMAREX {

using namespace support;

inline Phantom Small(Phantom phantom, int slices = 3) {
    phantom.columns = 6;
    phantom.rows = 4;
    phantom.slices = slices;
    return phantom;
}

inline OwnedSeries Take(const CImageConvertor& convertor, int index = 0) {
    OwnedSeries record;
    convertor.GetSeriesAt(index, &record);
    return record;
}

inline double SampleAt(const MED_STRUCT_IMAGE& slice, std::size_t index = 0) {
    // The buffer is untyped: isFloat decides how it is read, and index counts samples, not bytes.
    return slice.isFloat ? static_cast<float*>(slice.pixel)[index]
                         : static_cast<int16_t*>(slice.pixel)[index];
}

/// The first sample of every slice.
inline std::vector<double> FirstSamples(const MED_STRUCT_SERIES& record) {
    std::vector<double> samples;
    for (const MED_STRUCT_IMAGE& slice : Slices(record)) samples.push_back(SampleAt(slice));
    return samples;
}

/// The world position of the series' first voxel that has `value`.
inline Vec3 WorldPointOf(const CKeloSeries& series, double value) {
    const auto [columns, rows, slices] = series.GetResolution();
    for (int k = 0; k < slices; ++k) {
        for (int n = 0; n < columns * rows; ++n) {
            if (SampleAt(*series.GetImageAt(k)->GetImageHeader(), n) != value) continue;
            // Samples run along a row first: with 6 columns, n = 8 is column 2, row 1. Spacing is
            // applied before the matrix, which expects scaled offsets.
            const Vec3 index{1.0 * (n % columns), 1.0 * (n / columns), 1.0 * k};
            return series.GetImageInScanner().TransformPoint(Scaled(index, series.GetSpacing()));
        }
    }
    // NaN equals nothing, so a value that is not found fails a comparison.
    return {NAN, NAN, NAN};
}

}  // namespace KELOLUMAREX
