#include "src/slice_order.h"

#include "keelbase/number_text.h"
#include "keelbase/text.h"
#include "keelbase/vec3.h"

namespace KELOLUMAREX {
namespace {

using Slice = const MED_STRUCT_IMAGE*;

/// Scanners round the cosines of one stack differently from file to file, some to as few as four decimals.
constexpr double kSameDirection = 1e-3;

/// Millimetres: well above the rounding of a float position, well below the thinnest slice.
constexpr double kSamePosition = 1e-3;

Vec3 Normal(Slice slice) {
    return Normalized(
        Cross(Vec3::From(slice->header.orientation), Vec3::From(slice->header.orientation + 3)));
}

double Height(Slice slice, Vec3 normal) {
    return Dot(Vec3::From(slice->header.position), normal);
}

int64_t InstanceNumber(Slice slice) {
    std::string_view text = FieldText(slice->header.instanceNumber);
    return TakeNumber<int64_t>(text).value_or(0);
}

/// False, and `slices` untouched, when their positions do not decide their order.
bool SortByPosition(std::vector<Slice>& slices) {
    const Vec3 normal = Normal(slices.front());
    const auto isTurned = [&](Slice slice) { return Distance(Normal(slice), normal) > kSameDirection; };
    if (std::ranges::any_of(slices, isTurned)) return false;

    std::vector<Slice> sorted = slices;
    std::ranges::sort(sorted, {}, [&](Slice slice) { return Height(slice, normal); });
    const auto coincide = [&](Slice a, Slice b) {
        return Height(b, normal) - Height(a, normal) < kSamePosition;
    };
    if (std::ranges::adjacent_find(sorted, coincide) != sorted.end()) return false;
    slices = std::move(sorted);
    return true;
}

}  // namespace

void Refine(std::vector<Slice>& slices) {
    if (slices.size() < 2 || SortByPosition(slices)) return;
    // In the order they were taken: by instance number, then as read, a file's frames in frame order. Only a
    // stack that then descends is turned; images that all share one position keep that order.
    std::ranges::stable_sort(slices, {}, InstanceNumber);
    const Vec3 normal = Normal(slices.front());
    if (Height(slices.back(), normal) - Height(slices.front(), normal) <= -kSamePosition) {
        std::ranges::reverse(slices);
    }
}

}  // namespace KELOLUMAREX
