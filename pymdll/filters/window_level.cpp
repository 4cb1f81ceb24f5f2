/*
 * Maps samples linearly from a window about a level to greys from 0 to 255, building the result
 * apart so that input and output may be the same image.
 */
#include <algorithm>

#include "filters/frame.h"
#include "pymdll/filters.h"

using namespace PYM;

bool pymWWWL(const PymImage* in, PymImage* out, float width, float level) {
    if (!Filter::IsFilterable(in) || !out) return false;
    constexpr float kWhite = 255;
    const auto low = static_cast<float>(level - width * 0.5);
    const auto high = static_cast<float>(level + width * 0.5);
    const auto grey = [&](float sample) {
        // A width of 0 would divide by zero; instead samples above the level turn white and the
        // rest black.
        if (low == high) return sample > high ? kWhite : 0;
        return std::clamp((sample - low) * kWhite / (high - low), 0.f, kWhite);
    };

    OwnedImage result(*in, in->kind);
    VisitSamples(*in, [&]<class T>(std::span<const T> samples) {
        std::ranges::transform(samples, SamplesAs<T>(result).begin(),
                               [&](T sample) { return ToSample<T>(grey(sample)); });
    });
    result.MoveInto(*out);
    return true;
}
