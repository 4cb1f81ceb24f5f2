/// Samples on a regular grid placed in the world. Neither record owns its `data`.
#pragma once

#include <cstdint>

namespace KELOLUMAREX {

/// Pixel (i, j) is `data[j * width + i]`; its centre lies at `matrix` x (i s0, j s1, 0, 1).
struct Image2D {
    /// Rows first. The columns are the two directions in the plane, its normal, and the centre of pixel (0,
    /// 0).
    double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    void* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    double spacing[2] = {1, 1};  ///< Millimetres between columns, and between rows.
};

/// Voxel (i, j, k) is `data[(k * height + j) * width + i]`; its centre lies at `matrix` x (i s0, j s1, k s2,
/// 1).
struct Image3D {
    double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    void* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    double spacing[3] = {1, 1, 1};  ///< Millimetres between columns, rows and slices.
};

}  // namespace KELOLUMAREX
