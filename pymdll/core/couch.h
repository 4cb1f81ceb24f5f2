/// What the two ways of removing the couch share.
#pragma once

#include "core/matrix.h"
#include "core/samples.h"
#include "keelbase/vec3.h"

namespace PYM {

/// What a removed voxel becomes, in Hounsfield units.
constexpr int16_t kAir = -1024;

/// Both ways read and write 16-bit samples, so they refuse any other kind rather than run past a buffer.
inline bool CanRemoveCouch(const PymImage* volume, const PymImage* result, const double matrix[16]) {
    return HasSamples(volume) && HasSamples(result) && volume->kind == ImageType_Int16 &&
           result->kind == ImageType_Int16 && SameSize(*volume, *result) && matrix;
}

/// Takes points and directions from the scanner's frame to volume millimetres.
class ScannerToVolume {
public:
    explicit ScannerToVolume(const double volumeToScanner[16])
        : matrix_(Matrix(4, 4, volumeToScanner).Inverse()) {}

    KELOLUMAREX::Vec3 Direction(KELOLUMAREX::Vec3 direction) const {
        const auto row = [&](int index) { return Dot(KELOLUMAREX::Vec3::From(matrix_[index]), direction); };
        return {row(0), row(1), row(2)};
    }

    KELOLUMAREX::Vec3 Point(KELOLUMAREX::Vec3 point) const {
        return Direction(point) + KELOLUMAREX::Vec3{matrix_[0][3], matrix_[1][3], matrix_[2][3]};
    }

private:
    Matrix matrix_;
};

}  // namespace PYM
