/*
 * Wraps a filter's computation so that the caller's image changes only on success. The shared path
 * checks the input, computes under a guard that replaces the exception, then gives the result the
 * source's grid and moves it into the output. The float variant adds widening before and
 * saturation after. Input with nothing to filter yields false, whereas a failed computation
 * throws.
 */
#include "filters/frame.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "pymdll/image.h"

namespace PYM::Filter {
namespace {

OwnedImage Widened(const PymImage& image) {
    OwnedImage floats;
    pymConvertImageToFloat(&image, &floats);
    return floats;
}

OwnedImage Narrowed(const PymImage& floats, ImageType kind) {
    OwnedImage result(floats, kind);
    VisitKind(kind, [&]<class T>(T) {
        std::ranges::transform(SamplesAs<const float>(floats), SamplesAs<T>(result).begin(),
                               [](float sample) { return ToSample<T>(sample); });
    });
    return result;
}

}  // namespace

// Relies on the enumeration holding no other kinds between UInt8 and Float.
bool IsNamed(ImageType kind) {
    return kind >= ImageType_UInt8 && kind <= ImageType_Float;
}

bool IsFilterable(const PymImage* image) {
    return HasSamples(image) && IsNamed(image->kind);
}

void Guarded(const char* name, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        throw std::runtime_error(std::string("failed to call PYM::Filter::") + name + " function.");
    }
}

void Require(bool condition) {
    if (!condition) throw std::invalid_argument("filter parameter");
}

float KernelVariance(float sigma, const PymImage& image, bool useImageSpacing) {
    // The kernel is made of Bessel functions that grow like exp(variance), and overflow a double beyond this.
    constexpr float kWidestSigma = 26;
    // Only the axes in use count. Sigma 13 at a spacing of 0.5 is 26 pixels and passes; at 0.4 it
    // is 32.5 and is refused, as is NaN.
    for (int axis = 0; axis < DimensionOf(image); ++axis)
        Require(std::abs(useImageSpacing ? sigma / image.spacing[axis] : sigma) <= kWidestSigma);
    return sigma * sigma;
}

bool Apply(const char* name, const PymImage* in, PymImage* out, const Computation& compute) {
    if (!IsFilterable(in) || !out) return false;
    const PymImage source = WithResultSpacing(*in);
    OwnedImage result;
    Guarded(name, [&] { result = compute(source); });
    CopyGrid(source, result);
    // The output is first touched here, after the source has been read, which matters when in and
    // out are the same image.
    result.MoveInto(*out);
    return true;
}

bool ApplyInFloat(const char* name, const PymImage* in, PymImage* out, const Computation& compute) {
    return Apply(name, in, out, [&](const PymImage& source) {
        if (source.kind == ImageType_Float) return compute(source);
        const OwnedImage floats = compute(Widened(source));
        return Narrowed(floats, source.kind);
    });
}

float AsSampleOf(ImageType kind, float value) {
    return VisitKind(kind, [&]<class T>(T) -> float { return ToSample<T>(value); });
}

}  // namespace PYM::Filter
