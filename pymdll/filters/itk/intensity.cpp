/// Filters that look at one sample at a time: the intensity mappings and the thresholds.
#include <itkBinaryThresholdImageFilter.h>
#include <itkRescaleIntensityImageFilter.h>
#include <itkShiftScaleImageFilter.h>
#include <itkSigmoidImageFilter.h>
#include <itkThresholdImageFilter.h>

#include "filters/itk/pipeline.h"
#include "pymdll/filters.h"

using namespace PYM::Filter;

namespace {

// Stands for an open end. The lower end needs its negative, as the min() of a float is the
// smallest positive normal number.
constexpr float kLargest = std::numeric_limits<float>::max();

bool KeepWithin(const char* name, const PymImage* in, PymImage* out, const float bounds[2], float outside) {
    return ForEachKind(name, in, out, [&]<class Image>(Image&) {
        // Needed before the bounds are read; only pymThreshold passes on a caller's pointer.
        Require(bounds != nullptr);
        auto filter = itk::ThresholdImageFilter<Image>::New();
        // Samples equal to a bound are kept, and those beyond it are replaced. ITK throws when the
        // lower bound exceeds the upper.
        filter->ThresholdOutside(ToPixel<Image>(bounds[0]), ToPixel<Image>(bounds[1]));
        filter->SetOutsideValue(ToPixel<Image>(outside));
        return filter;
    });
}

}  // namespace

bool pymRescaleIntensity(const PymImage* in, PymImage* out, float minimum, float maximum) {
    // Through floats, because ITK truncates its doubles, and a maximum of 255 would often come out as 254.
    return ForOne<FloatVolume>("Intensity::pymRescaleIntensity", in, out, [&]<class Image>(Image&) {
        auto filter = itk::RescaleIntensityImageFilter<Image, Image>::New();
        // The limits are fitted to the image's kind before the mapping. For 8-bit samples a
        // maximum of 300 becomes 255, so the brightest sample lands on 255 and no band below it is
        // cut off.
        filter->SetOutputMinimum(AsSampleOf(in->kind, minimum));
        filter->SetOutputMaximum(AsSampleOf(in->kind, maximum));
        return filter;
    });
}

bool pymShiftScale(const PymImage* in, PymImage* out, float shift, float scale) {
    return ForEachKind("Intensity::pymShiftScale", in, out, [&]<class Image>(Image&) {
        auto filter = itk::ShiftScaleImageFilter<Image, Image>::New();
        // ITK adds the shift before it multiplies: a sample of 10 with shift 5 and scale 2 becomes
        // 30, not 25.
        filter->SetShift(shift);
        filter->SetScale(scale);
        return filter;
    });
}

bool pymSigmoid(const PymImage* in, PymImage* out, float minimum, float maximum, float alpha, float beta) {
    return ForEachKind("Intensity::pymSigmoid", in, out, [&]<class Image>(Image&) {
        auto filter = itk::SigmoidImageFilter<Image, Image>::New();
        filter->SetOutputMinimum(ToPixel<Image>(minimum));
        filter->SetOutputMaximum(ToPixel<Image>(maximum));
        // Beta is the sample that maps halfway, to 100 for outputs from 0 to 200. Alpha sets the
        // width of the rise, and a negative one turns it into a fall.
        filter->SetAlpha(alpha);
        filter->SetBeta(beta);
        return filter;
    });
}

bool pymBinary(const PymImage* in, PymImage* out, const PymBinaryThreshold* threshold) {
    return ForEachKind("Threshold::pymBinary", in, out, [&]<class Image>(Image&) {
        const auto& [lower, upper, inside, outside] = Given(threshold);
        auto filter = itk::BinaryThresholdImageFilter<Image, Image>::New();
        // Both thresholds belong to the inside: with 100 and 200, samples of 100 and 200 get the
        // inside value and 99 the outside one.
        filter->SetLowerThreshold(ToPixel<Image>(lower));
        filter->SetUpperThreshold(ToPixel<Image>(upper));
        filter->SetInsideValue(ToPixel<Image>(inside));
        filter->SetOutsideValue(ToPixel<Image>(outside));
        return filter;
    });
}

// With a threshold of 50, a sample of 49 is replaced and 50 stays.
bool pymBelow(const PymImage* in, PymImage* out, float threshold, float outside) {
    const float bounds[] = {threshold, kLargest};
    return KeepWithin("Threshold::pymThresholdBelow", in, out, bounds, outside);
}

bool pymAbove(const PymImage* in, PymImage* out, float threshold, float outside) {
    const float bounds[] = {-kLargest, threshold};
    return KeepWithin("Threshold::pymThresholdAbove", in, out, bounds, outside);
}

bool pymThreshold(const PymImage* in, PymImage* out, const float bounds[2], float outside) {
    return KeepWithin("Threshold::pymThreshold", in, out, bounds, outside);
}
