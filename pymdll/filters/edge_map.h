#pragma once

#include "pymdll/records.h"

namespace PYM {

/// Thin edges in the manner of Canny. `out` has room for one byte for each pixel of the 2-D image `in`: an
/// edge pixel gets its strength, from 64 to 255, and every other pixel 0. The five pixels along each border
/// are never edges.
void DetectEdges(const PymImage& in, PymImage& out, double sigma);

}  // namespace PYM
