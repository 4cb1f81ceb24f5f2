#pragma once

#include <vector>

#include "keelbase/vec3.h"
#include "pymdll/records.h"

namespace PYM {

using ContourPoint = PymPoint3F;

/// Appends the points, in millimetres, of the connected piece of a contour that is nearest to `seed`. The
/// image's 16-bit samples are read as unsigned. False, and nothing appended, for three points or fewer.
bool ExtractIsoContourPoints(const PymImage& image, KELOLUMAREX::Vec3 seed, double isoValue,
                             std::vector<ContourPoint>& points);

}  // namespace PYM
