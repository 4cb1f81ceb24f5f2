/// What the curved reformation and its cross-sections share. Positions are volume millimetres.
#pragma once

#include "core/path_curve.h"
#include "pymdll/viewer_services.h"

namespace PYM {

/// Millimetres within which two positions count as one.
constexpr double kPositionTolerance = 1e-4;

inline bool IsNegligible(Vec3 vector) {
    return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)}) < kPositionTolerance;
}

/// The working state of one reformation. Its status only moves away from PymStatus_Done.
struct PymReformatContext {
    /// `vector` at unit length. One that is too short comes back as it is and sets PymStatus_Degenerate.
    Vec3 Unit(Vec3 vector);

    /// The part of `p` that is perpendicular to `q`, at unit length in the same way.
    Vec3 InPlaneDirection(Vec3 p, Vec3 q) { return Unit(p * Dot(q, q) - q * Dot(p, q)); }

    bool Failed() const { return status != PymStatus_Done; }

    PymStatus status = PymStatus_Done;
    Vec3 samplingDirection;  ///< Unit; down the image's columns.
    Vec3 pathDirection;      ///< Unit, and perpendicular to the sampling direction.
    Vec3 origin;             ///< The image's first sample.
};

/// Whether the record has 16-bit samples and positive, finite spacings.
bool IsVolume(const PymImage* volume);

/// The first `count` points of a path. Empty when it has fewer, or one of them is not finite.
Polyline PointsOf(const PymPath& path);

/// Writes a 4x4 matrix, row after row, from its columns.
template <class Number>
void WriteFrame(Vec3 x, Vec3 y, Vec3 z, Vec3 origin, Number matrix[16]) {
    for (int row = 0; row < 3; ++row) {
        Vec3{x[row], y[row], z[row]}.CopyTo(matrix + 4 * row);
        matrix[4 * row + 3] = static_cast<Number>(origin[row]);
    }
    std::ranges::copy(std::initializer_list<Number>{0, 0, 0, 1}, matrix + 12);
}

}  // namespace PYM
