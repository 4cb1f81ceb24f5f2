/// What the ITK filters share and can do without ITK's headers: which images they take, how they fail, and
/// how a result reaches the caller.
#pragma once

#include <functional>

#include "filters/owned_image.h"

namespace PYM::Filter {

using Computation = std::function<OwnedImage(const PymImage&)>;

/// Whether the kind is one of 8-bit, 16-bit and float. The toolkit allocates any other as bytes.
bool IsNamed(ImageType kind);

/// Whether there is an image with samples, of a kind that has a name.
bool IsFilterable(const PymImage* image);

template <class Image>
int DimensionOf(const Image& image) {
    return image.depth > 1 ? 3 : 2;
}

/// The record with the z spacing that results have: 1 for a 2-D image.
template <class Image>
Image WithResultSpacing(Image image) {
    if (DimensionOf(image) == 2) image.spacing[2] = 1;
    return image;
}

/// Runs `work`, and turns whatever it throws into the failure of the wrapper PYM::Filter::`name`.
void Guarded(const char* name, const std::function<void()>& work);

/// Inside a guard: refuses the parameters unless `condition` holds.
void Require(bool condition);

/// Inside a guard: the caller's parameters, which must be there.
template <class Parameters>
Parameters& Given(Parameters* parameters) {
    Require(parameters != nullptr);
    return *parameters;
}

/// Inside a guard: the variance for a discrete Gaussian kernel, refused when the kernel would be NaN.
float KernelVariance(float sigma, const PymImage& image, bool useImageSpacing);

/// Computes the samples of `out` from `in` under a guard. False when there is nothing to filter.
bool Apply(const char* name, const PymImage* in, PymImage* out, const Computation& compute);

/// The same for a computation from floats to floats: integers are widened first, and saturated afterwards.
bool ApplyInFloat(const char* name, const PymImage* in, PymImage* out, const Computation& compute);

/// A parameter that stands for a sample, as the nearest toward zero that an image of this kind can hold.
float AsSampleOf(ImageType kind, float value);

}  // namespace PYM::Filter
