#include "core/samples.h"

#include <limits>
#include <new>

namespace PYM {

size_t SampleCount(int width, int height, int depth) {
    // Leaves room to multiply by the widest sample, a triple of floats.
    constexpr size_t kMaxCount = std::numeric_limits<std::ptrdiff_t>::max() / (3 * sizeof(float));
    if (width < 0 || height < 0 || depth < 0) throw std::bad_array_new_length();
    const size_t area = static_cast<size_t>(width) * height;
    if (depth > 0 && area > kMaxCount / depth) throw std::bad_array_new_length();
    return area * depth;
}

}  // namespace PYM
