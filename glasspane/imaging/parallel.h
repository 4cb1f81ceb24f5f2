/// The pixel loops' only use of threads. Each call forks and joins.
#pragma once

#include <functional>

#include "windowing/pixels.h"

namespace glasspane {

/// Calls `work` for 0 to `count` - 1 on all cores.
void ParallelFor(int count, const std::function<void(int)>& work);

/// Calls `work` for each tile of a picture on all cores. Tiles at the right and bottom edges are smaller.
void ParallelTiles(windowing::Size picture, windowing::Size tile,
                   const std::function<void(const windowing::Rect&)>& work);

}  // namespace glasspane
