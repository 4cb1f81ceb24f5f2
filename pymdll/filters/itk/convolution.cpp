/// The filters that convolve with a discrete kernel, and share ITK's code for it.
#include <itkCannyEdgeDetectionImageFilter.h>
#include <itkDerivativeImageFilter.h>
#include <itkDiscreteGaussianImageFilter.h>
#include <itkGradientMagnitudeImageFilter.h>
#include <itkLaplacianImageFilter.h>
#include <itkLaplacianSharpeningImageFilter.h>

#include "filters/itk/pipeline.h"
#include "pymdll/filters.h"
#include "pymdll/image.h"

using namespace PYM;
using namespace PYM::Filter;

namespace {

bool IsOfKind(const PymImage* image, ImageType kind) {
    return IsFilterable(image) && image->kind == kind;
}

// Looks for the first pair of unequal neighbours; without one the samples are equal throughout. A
// single sample is flat, while an image holding NaN beside another sample is not, since NaN
// differs even from itself.
bool IsFlat(const PymImage& image) {
    return VisitSamples(image, [](auto samples) {
        return std::ranges::adjacent_find(samples, std::not_equal_to()) == samples.end();
    });
}

// Gives the result samples of its own, since Apply moves them into the output.
OwnedImage Copied(const PymImage& image) {
    OwnedImage copy;
    pymCopyImage(&image, &copy);
    return copy;
}

/// ITK's Laplacians have a setting for the spacing but do not read it, so they are shown a spacing of 1.
template <template <class...> class Laplacian>
bool WithLaplacian(const char* name, const PymImage* in, PymImage* out, bool useImageSpacing) {
    return ForEachDimension(name, in, out, [&]<class Image>(Image& image) {
        // Differences are then taken per pixel instead of per millimetre.
        if (!useImageSpacing) image.SetSpacing(typename Image::SpacingType(1.0));
        return Laplacian<Image, Image>::New();
    });
}

}  // namespace

bool pymGaussian2(const PymImage* in, PymImage* out, const PymDiscreteGaussian* gaussian) {
    return ForEachDimension("Smooth::pymGaussian2", in, out, [&]<class Image>(Image&) {
        // The names bind to the record's fields by position, so they must keep the order of its
        // declaration. A null record throws here, before a field is read.
        const auto& [sigma, maximumError, maximumKernelWidth, useImageSpacing] = Given(gaussian);
        auto filter = itk::DiscreteGaussianImageFilter<Image, Image>::New();
        filter->SetVariance(KernelVariance(sigma, *in, useImageSpacing));
        filter->SetMaximumError(maximumError);
        // ITK stops widening the kernel at this width, even if the error limit is not yet met.
        filter->SetMaximumKernelWidth(KELOLUMAREX::ClampedCast(maximumKernelWidth));
        filter->SetFilterDimensionality(Image::ImageDimension);
        filter->SetUseImageSpacing(useImageSpacing);
        return filter;
    });
}

bool pymLaplacian(const PymImage* in, PymImage* out, bool useImageSpacing) {
    constexpr const char* kName = "Sharpen::pymLaplacian";
    // ITK divides by the range of the Laplacian, which a flat image does not have.
    if (IsFilterable(in) && IsFlat(*in)) return Apply(kName, in, out, Copied);
    // Input that cannot be filtered also arrives here, since the flat test must not read it.
    return WithLaplacian<itk::LaplacianSharpeningImageFilter>(kName, in, out, useImageSpacing);
}

bool pymDerivativeLaplacian(const PymImage* in, PymImage* out, bool useImageSpacing) {
    return IsOfKind(in, ImageType_Float) && WithLaplacian<itk::LaplacianImageFilter>(
                                                "Feature::pymDerivativeLaplacian", in, out, useImageSpacing);
}

bool pymMagnitude(const PymImage* in, PymImage* out) {
    return ForEachDimension("Gradient::pymGradientMagnitude", in, out, []<class Image>(Image&) {
        auto filter = itk::GradientMagnitudeImageFilter<Image, Image>::New();
        // A ramp that rises by 10 per column has magnitude 10, whatever its spacing.
        filter->SetUseImageSpacing(false);
        return filter;
    });
}

bool pymCanny(const PymImage* in, PymImage* out, const PymCannyEdge* edge) {
    if (!IsOfKind(in, ImageType_Float)) return false;
    return ForEachDimension("Feature::pymCanny", in, out, [&]<class Image>(Image&) {
        const auto& [lowerThreshold, upperThreshold, sigma] = Given(edge);
        auto filter = itk::CannyEdgeDetectionImageFilter<Image, Image>::New();
        // True has the width check measure sigma in pixels: 20 at a spacing of 0.5 makes 40 and is
        // refused.
        filter->SetVariance(KernelVariance(sigma, *in, true));
        filter->SetUpperThreshold(upperThreshold);
        filter->SetLowerThreshold(lowerThreshold);
        return filter;
    });
}

bool pymDerivative(const PymImage* in, PymImage* out, PymDirectionalDerivative* derivative) {
    if (!IsOfKind(in, ImageType_Float) && !IsOfKind(in, ImageType_Int16)) return false;
    // The clamped values are written back to the caller's record: order 5 becomes 2, and direction
    // 2 on a 2-D image becomes 1. A null record passes here and is refused by Given below.
    if (derivative) {
        derivative->order = std::clamp(derivative->order, 0, 2);
        derivative->direction = std::clamp(derivative->direction, 0, DimensionOf(*in) - 1);
    }
    return ForEachDimension("Feature::pymDerivative", in, out, [&]<class Image>(Image& image) {
        const auto& [order, direction, useImageSpacing] = Given(derivative);
        // ITK divides by the spacing once, whatever the order.
        auto divisors = image.GetSpacing();
        // Dividing once by the power equals dividing by the spacing as often as the order says:
        // for 0.5, order 2 gives 0.25 and order 0 gives 1, which leaves the values unscaled.
        divisors[direction] = std::pow(divisors[direction], order);
        image.SetSpacing(divisors);

        auto filter = itk::DerivativeImageFilter<Image, Image>::New();
        filter->SetDirection(direction);
        filter->SetOrder(order);
        filter->SetUseImageSpacing(useImageSpacing);
        return filter;
    });
}
