/// The recursive Gaussian, and the derivatives that are made of it.
#include <itkGradientMagnitudeRecursiveGaussianImageFilter.h>
#include <itkLaplacianRecursiveGaussianImageFilter.h>
#include <itkRecursiveGaussianImageFilter.h>

#include "filters/itk/pipeline.h"
#include "pymdll/filters.h"

using namespace PYM;
using namespace PYM::Filter;

namespace {

/// An integer pixel that saturates where ITK's cast would wrap; even plain smoothing overshoots at an edge.
/// Rounding to float first keeps a flat 100 from being truncated to 99.
template <class T>
struct Saturating {
    Saturating() = default;
    explicit Saturating(double real) : value(ToSample<T>(static_cast<float>(real))) {}

    // The only member, so an image of these has the memory layout of plain T samples. LendSamples
    // relies on that when it lays the filter's output over the result record.
    T value;
};

// Floats need no saturation and stay unwrapped, which makes the input and output image types the
// same for them.
template <class T>
using ResultPixel = std::conditional_t<std::is_integral_v<T>, Saturating<T>, T>;

// NaN fails the first comparison and infinity the second.
double CheckedSigma(float sigma) {
    Require(sigma > 0 && std::isfinite(sigma));
    return sigma;
}

// Filters along a single axis and returns an image of the source's kind. A direction of 2 is
// refused for a 2-D image. ITK itself needs at least four pixels along the chosen axis.
OwnedImage AlongOneAxis(const PymImage& source, const PymGaussianDerivative& pass) {
    Require(pass.order >= 0 && pass.order <= 2);
    Require(pass.direction >= 0 && pass.direction < DimensionOf(source));
    return RunOnKind(source, [&]<class T>(Volume<T>&) {
        auto filter = itk::RecursiveGaussianImageFilter<Volume<T>, Volume<ResultPixel<T>>>::New();
        // The input image borrows the source's samples. Where both image types match, as for
        // floats, working in place could overwrite them.
        filter->InPlaceOff();
        filter->SetDirection(pass.direction);
        filter->SetOrder(static_cast<itk::GaussianOrderEnum>(pass.order));
        // Derivatives are thus not multiplied by a power of sigma. Sigma itself is in units of the
        // spacing, not in pixels.
        filter->SetNormalizeAcrossScale(false);
        filter->SetSigma(CheckedSigma(pass.sigma));
        return filter;
    });
}

// Builds one composite filter that covers every axis itself, in contrast to the separate passes of
// pymGaussian. It works on floats, so nothing is rounded between its inner steps.
template <template <class...> class Derivative>
bool AlongAllAxes(const char* name, const PymImage* in, PymImage* out, float sigma) {
    return ForEachDimension(name, in, out, [&]<class Image>(Image&) {
        auto filter = Derivative<Image, Image>::New();
        filter->SetSigma(CheckedSigma(sigma));
        filter->SetNormalizeAcrossScale(false);
        return filter;
    });
}

}  // namespace

bool pymGaussian(const PymImage* in, PymImage* out, float sigma) {
    return Apply("Smooth::pymGaussian", in, out, [&](const PymImage& source) {
        OwnedImage result = AlongOneAxis(source, {.sigma = sigma, .direction = 0});
        // The Gaussian is separable, so a slice takes two passes and a volume three. Each pass
        // reads the result of the one before, already brought back to the source's kind. The move
        // assignment swaps buffers, and the temporary then releases the old one.
        for (int axis = 1; axis < DimensionOf(source); ++axis)
            result = AlongOneAxis(result, {.sigma = sigma, .direction = axis});
        return result;
    });
}

bool pymDerivativeGaussian(const PymImage* in, PymImage* out, const PymGaussianDerivative* derivative) {
    return Apply("Feature::pymDerivativeGaussian", in, out,
                 [&](const PymImage& source) { return AlongOneAxis(source, Given(derivative)); });
}

bool pymMagnitudeWithGaussianSmooth(const PymImage* in, PymImage* out, float sigma) {
    return AlongAllAxes<itk::GradientMagnitudeRecursiveGaussianImageFilter>(
        "Gradient::pymGradientMagnitudeWithGaussianSmooth", in, out, sigma);
}

bool pymDerivativeLaplacianGaussian(const PymImage* in, PymImage* out, float sigma) {
    return AlongAllAxes<itk::LaplacianRecursiveGaussianImageFilter>("Feature::pymDerivativeLaplacianGaussian",
                                                                    in, out, sigma);
}
