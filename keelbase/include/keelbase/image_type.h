#pragma once

#include <cstdint>

namespace PYM {

/// The sample kind of an image buffer, in the ROI statistics and in the toolkit.
enum ImageType : int32_t {
    ImageType_UInt8 = 0,
    ImageType_Int16 = 1,
    ImageType_Float = 2,
};

}  // namespace PYM
