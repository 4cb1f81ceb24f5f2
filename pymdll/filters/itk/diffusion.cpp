/*
 * Smooths grey and colour images by anisotropic diffusion, which evens out small differences while
 * holding back at strong edges. Both routes build their ITK filter from the caller's settings in
 * one shared helper. Grey images then leave the run to the common pipeline. Colour images are
 * diffused as vectors of three floats, and their route allocates the result, runs the filter into
 * it and hands it over itself.
 */
#include <itkCurvatureAnisotropicDiffusionImageFilter.h>
#include <itkGradientAnisotropicDiffusionImageFilter.h>
#include <itkVectorCurvatureAnisotropicDiffusionImageFilter.h>
#include <itkVectorGradientAnisotropicDiffusionImageFilter.h>

#include "filters/itk/pipeline.h"
#include "pymdll/filters.h"

using namespace PYM;
using namespace PYM::Filter;

namespace {

constexpr unsigned kChannels = 3;
using Colour = itk::Vector<float, kChannels>;
// The float buffer is read and written as these vectors, so padding would shift the channels.
static_assert(sizeof(Colour) == kChannels * sizeof(float));

template <template <class...> class Diffusion, class Image>
auto MakeDiffusion(const PymDiffusion& settings) {
    auto filter = Diffusion<Image, Image>::New();
    // Calling the setter is what switches ITK to a fixed average; without the call it works out
    // the average from the image.
    if (settings.useFixedAverageGradientMagnitude)
        filter->SetFixedAverageGradientMagnitude(settings.fixedAverageGradientMagnitude);
    filter->SetConductanceParameter(settings.conductance);
    filter->SetTimeStep(settings.timeStep);
    filter->SetNumberOfIterations(settings.iterations);
    return filter;
}

template <template <class...> class Diffusion>
bool DiffuseGrey(const char* name, const PymImage* in, PymImage* out, const PymDiffusion* settings) {
    return ForEachDimension(
        name, in, out, [&]<class Image>(Image&) { return MakeDiffusion<Diffusion, Image>(Given(settings)); });
}

template <template <class...> class Diffusion>
bool DiffuseColour(const char* name, const PymImageRGB* in, PymImageRGB* out, const PymDiffusion* settings) {
    // Null settings are not tested here; Given refuses them under the guard, so they end in an
    // exception instead of false.
    if (!HasSamples(in) || !out) return false;
    const PymImageRGB source = WithResultSpacing(*in);
    PymImageRGB result = source;
    // Owned here until the release below, so that a throwing filter frees it and leaves the output
    // alone.
    auto samples = NewSamples<float>(kChannels * SampleCount(result));
    result.data = samples.get();
    const auto run = [&]<class Image>(const itk::SmartPointer<Image>& image) {
        RunInto(*MakeDiffusion<Diffusion, Image>(Given(settings)), *image, result);
    };
    Guarded(name, [&] {
        if (DimensionOf(source) == 2)
            run(ToItkImage<itk::Image<Colour, 2>>(source));
        else
            run(ToItkImage<itk::Image<Colour, 3>>(source));
    });
    // Must follow the run, as the output may be the input, and source still points at its samples.
    ReleaseSamples(*out);
    CopyGrid(result, *out);
    out->data = samples.release();
    return true;
}

}  // namespace

bool pymCurvatureAnisotropicDiffusion(const PymImage* in, PymImage* out, const PymDiffusion* diffusion) {
    return DiffuseGrey<itk::CurvatureAnisotropicDiffusionImageFilter>(
        "Smooth::pymCurvatureAnisotropicDiffusion", in, out, diffusion);
}

bool pymGradientAnisotropicDiffusion(const PymImage* in, PymImage* out, const PymDiffusion* diffusion) {
    return DiffuseGrey<itk::GradientAnisotropicDiffusionImageFilter>(
        "Smooth::pymGradientAnisotropicDiffusion", in, out, diffusion);
}

bool pymVectorCurvatureAnisotropicDiffusion(const PymImageRGB* in, PymImageRGB* out,
                                            const PymDiffusion* diffusion) {
    return DiffuseColour<itk::VectorCurvatureAnisotropicDiffusionImageFilter>(
        "Smooth::pymVectorCurvatureAnisotropicDiffusion", in, out, diffusion);
}

bool pymVectorGradientAnisotropicDiffusion(const PymImageRGB* in, PymImageRGB* out,
                                           const PymDiffusion* diffusion) {
    return DiffuseColour<itk::VectorGradientAnisotropicDiffusionImageFilter>(
        "Smooth::pymVectorGradientAnisotropicDiffusion", in, out, diffusion);
}
