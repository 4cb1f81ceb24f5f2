/*
 * Erodes and dilates single-slice images with a flat ball or box, acting either on one foreground
 * value or on grey levels. Each export only picks an ITK filter template and a name. Binary and
 * Gray wrap the template in a callback that checks the parameters and builds the filter, and
 * ForSlices hands that callback to ForOne, which runs the filter on float slices.
 */
#include <itkBinaryDilateImageFilter.h>
#include <itkBinaryErodeImageFilter.h>
#include <itkFlatStructuringElement.h>
#include <itkGrayscaleDilateImageFilter.h>
#include <itkGrayscaleErodeImageFilter.h>

#include "filters/itk/pipeline.h"
#include "pymdll/filters.h"

using namespace PYM::Filter;

namespace {

using Element = itk::FlatStructuringElement<2>;

// Truncating first lets -0.5 count as 0, while -1 and NaN are refused. The radius excludes the
// centre pixel, so a box of radius 2 covers 5 by 5 pixels. A shape other than the ball gives a
// box.
Element MakeElement(int32_t shape, float radius) {
    Require(std::trunc(radius) >= 0);
    const auto reach = Element::RadiusType::Filled(KELOLUMAREX::ClampedCast(radius));
    return shape == PymElementShape_Ball ? Element::Ball(reach) : Element::Box(reach);
}

// A ball has a lower limit because ITK's line-based algorithms need an element that decomposes
// into lines, which its plain ball does not. The range is checked before any replacement, so a bad
// request fails even where Basic would have been used.
int32_t CheckedAlgorithm(const PymGrayMorphology& element, const PymImage& image) {
    const int32_t last = element.shape == PymElementShape_Ball ? PymMorphologyAlgorithm_MovingHistogram
                                                               : PymMorphologyAlgorithm_VanHerkGilWerman;
    Require(element.algorithm >= PymMorphologyAlgorithm_Basic && element.algorithm <= last);
    // All should give one result. But only the basic algorithm copes with an element or an image that is one
    // pixel wide, and those that work line by line go wrong where the element reaches across the image.
    const int32_t side = std::min(image.width, image.height);
    if (element.radius < 1 || side == 1) return PymMorphologyAlgorithm_Basic;
    // With radius 5 on an image of 100 by 4 pixels, 5 < 4 fails and the moving histogram takes
    // over; radius 3 keeps the requested algorithm.
    return element.radius < float(side) ? element.algorithm : PymMorphologyAlgorithm_MovingHistogram;
}

template <class Make>
bool ForSlices(const char* name, const PymImage* in, PymImage* out, const Make& make) {
    // A null input or a volume of several slices ends here, so the callbacks below can dereference
    // `in`.
    return in && in->depth == 1 && ForOne<FloatSlice>(name, in, out, make);
}

/// Eroded pixels get the lowest float, which saturates to the lowest value of any kind.
template <template <class...> class Operation>
bool Binary(const char* name, const PymImage* in, PymImage* out, const PymBinaryMorphology* element) {
    return ForSlices(name, in, out, [&]<class Image>(Image&) {
        const auto& [shape, radius, foreground] = Given(element);
        auto filter = Operation<Image, Image, Element>::New();
        filter->SetKernel(MakeElement(shape, radius));
        // The filter sees floats, so the kind has to come from the caller's record for the
        // foreground to match converted pixels.
        filter->SetForegroundValue(AsSampleOf(in->kind, foreground));
        return filter;
    });
}

template <template <class...> class Operation>
bool Gray(const char* name, const PymImage* in, PymImage* out, const PymGrayMorphology* element) {
    return ForSlices(name, in, out, [&]<class Image>(Image&) {
        // This stays first: it passes the pointer through Given before the plain `element->` reads
        // below.
        const int32_t algorithm = CheckedAlgorithm(Given(element), *in);
        auto filter = Operation<Image, Image, Element>::New();
        filter->SetKernel(MakeElement(element->shape, element->radius));
        // The number is carried over unchanged, so the toolkit's enumerators must keep ITK's
        // numbering.
        filter->SetAlgorithm(static_cast<itk::MathematicalMorphologyEnums::Algorithm>(algorithm));
        return filter;
    });
}

}  // namespace

bool pymBinaryErode(const PymImage* in, PymImage* out, const PymBinaryMorphology* element) {
    return Binary<itk::BinaryErodeImageFilter>("Morphologic::pymBinaryErode", in, out, element);
}

bool pymBinaryDilate(const PymImage* in, PymImage* out, const PymBinaryMorphology* element) {
    return Binary<itk::BinaryDilateImageFilter>("Morphologic::pymBinaryDilate", in, out, element);
}

bool pymGrayErode(const PymImage* in, PymImage* out, const PymGrayMorphology* element) {
    return Gray<itk::GrayscaleErodeImageFilter>("Morphologic::pymGrayErode", in, out, element);
}

bool pymGrayDilate(const PymImage* in, PymImage* out, const PymGrayMorphology* element) {
    return Gray<itk::GrayscaleDilateImageFilter>("Morphologic::pymGrayDilate", in, out, element);
}
