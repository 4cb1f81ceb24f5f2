/// Smoothing over a rectangular neighbourhood.
#include <itkBinomialBlurImageFilter.h>
#include <itkMeanImageFilter.h>
#include <itkMedianImageFilter.h>

#include "filters/itk/pipeline.h"
#include "pymdll/filters.h"

using namespace PYM::Filter;

namespace {

// A 2-D image ignores the z radius, even a negative one: radii 2, 1, 3 become 2, 1, 0, a box of 5
// by 3 by 1 pixels. The sign is checked before the copy because ITK's sizes are unsigned and a
// negative value would turn huge.
itk::Size<3> Reach(const PymRadius& radius, const PymImage& image) {
    const int32_t reaches[] = {radius.x, radius.y, DimensionOf(image) == 3 ? radius.z : 0};
    Require(std::ranges::min(reaches) >= 0);
    itk::Size<3> size;
    std::ranges::copy(reaches, size.begin());
    return size;
}

template <template <class...> class Statistic>
bool OverBox(const char* name, const PymImage* in, PymImage* out, const PymRadius* radius) {
    return ForEachKind(name, in, out, [&]<class Image>(Image&) {
        auto filter = Statistic<Image, Image>::New();
        filter->SetRadius(Reach(Given(radius), *in));
        return filter;
    });
}

}  // namespace

bool pymMean(const PymImage* in, PymImage* out, const PymRadius* radius) {
    return OverBox<itk::MeanImageFilter>("Smooth::pymMean", in, out, radius);
}

bool pymMedian(const PymImage* in, PymImage* out, const PymRadius* radius) {
    return OverBox<itk::MedianImageFilter>("Smooth::Median", in, out, radius);
}

bool pymBinomialBlur(const PymImage* in, PymImage* out, int repetitions) {
    return ForOne<FloatVolume>("Smooth::pymBinomialBlur", in, out, [&]<class Image>(Image&) {
        auto filter = itk::BinomialBlurImageFilter<Image, Image>::New();
        // Zero or a negative count still blurs once.
        filter->SetRepetitions(std::max(repetitions, 1));
        return filter;
    });
}
