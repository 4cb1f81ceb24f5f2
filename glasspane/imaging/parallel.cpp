/*
 * Spreads numbered jobs, or the tiles of a picture, over TBB's threads.
 */
#include "imaging/parallel.h"

#include <oneapi/tbb/parallel_for.h>

#include <algorithm>

namespace glasspane {

void ParallelFor(int count, const std::function<void(int)>& work) {
    oneapi::tbb::parallel_for(0, count, work);
}

// Calls overlap in time and come in no fixed order, so `work` must write only to its own tile.
void ParallelTiles(windowing::Size picture, windowing::Size tile,
                   const std::function<void(const windowing::Rect&)>& work) {
    // Rounds up: 100 pixels in tiles of 32 make 4 columns, the last 4 pixels wide.
    const int columns = (picture.width + tile.width - 1) / tile.width;
    const int rows = (picture.height + tile.height - 1) / tile.height;
    ParallelFor(columns * rows, [&](int index) {
        const int left = index % columns * tile.width, top = index / columns * tile.height;
        work({left, top, std::min(left + tile.width, picture.width),
              std::min(top + tile.height, picture.height)});
    });
}

}  // namespace glasspane
