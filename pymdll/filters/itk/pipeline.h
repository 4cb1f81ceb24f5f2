/// Runs ITK filters on the toolkit's image records.
///
/// Every instance of an ITK filter takes seconds to compile, so a wrapper asks for as few as give the right
/// answer: it treats a 2-D image as a volume of one slice, or it works on floats, which hold every sample.
#pragma once

#include <itkImage.h>
#include <itkImageToImageFilter.h>
#include <itkInPlaceImageFilter.h>

#include <cstring>

#include "filters/frame.h"

namespace PYM::Filter {

template <class T>
using Volume = itk::Image<T, 3>;
using FloatSlice = itk::Image<float, 2>;
using FloatVolume = Volume<float>;

/// Makes `image` use the record's own samples, which it must not outlive.
template <class Image, class Record>
void LendSamples(const Record& record, Image& image) {
    auto* pixels = static_cast<typename Image::PixelType*>(static_cast<void*>(record.data));
    image.GetPixelContainer()->SetImportPointer(pixels, SampleCount(record));
}

/// Inside a guard: an image over the record's own samples, which it must neither outlive nor change.
template <class Image, class Record>
typename Image::Pointer ToItkImage(const Record& record) {
    // ITK only warns of a negative spacing, and aborts the process for one that is not finite.
    Require(HasSpacing(record));
    const int32_t counts[] = {record.width, record.height, record.depth};
    typename Image::SizeType size;
    std::copy_n(counts, Image::ImageDimension, size.begin());
    auto image = Image::New();
    image->SetRegions(size);
    image->SetSpacing(record.spacing);
    LendSamples(record, *image);
    return image;
}

/// Runs the filter and leaves its result in `result`, which has room for it.
template <class In, class Out, class Record>
void RunInto(itk::ImageToImageFilter<In, Out>& filter, const In& input, const Record& result) {
    filter.SetInput(&input);
    LendSamples(result, *filter.GetOutput());
    filter.Update();
    // A filter that is made of others may answer in a buffer of theirs.
    const void* pixels = filter.GetOutput()->GetBufferPointer();
    if (pixels != result.data)
        std::memcpy(result.data, pixels, SampleCount(result) * sizeof(typename Out::PixelType));
}

/// Runs on `source` the filter that `make` returns when it is shown the image.
template <class Image, class Make>
OwnedImage Run(const PymImage& source, const Make& make) {
    const auto image = ToItkImage<Image>(source);
    OwnedImage result(source, source.kind);
    RunInto<Image>(*make(*image), *image, result);
    return result;
}

/// Runs the filter on a volume of the source's own kind.
template <class Make>
OwnedImage RunOnKind(const PymImage& source, const Make& make) {
    return VisitKind(source.kind, [&]<class T>(T) { return Run<Volume<T>>(source, make); });
}

/// An export whose filter takes a volume of each kind, for filters to which a slice is just a thin volume.
template <class Make>
bool ForEachKind(const char* name, const PymImage* in, PymImage* out, const Make& make) {
    return Apply(name, in, out, [&](const PymImage& source) { return RunOnKind(source, make); });
}

/// An export whose filter takes floats in 2-D and in 3-D.
template <class Make>
bool ForEachDimension(const char* name, const PymImage* in, PymImage* out, const Make& make) {
    return ApplyInFloat(name, in, out, [&](const PymImage& floats) {
        return DimensionOf(floats) == 2 ? Run<FloatSlice>(floats, make) : Run<FloatVolume>(floats, make);
    });
}

/// An export whose filter takes one type of float image.
template <class Image, class Make>
bool ForOne(const char* name, const PymImage* in, PymImage* out, const Make& make) {
    return ApplyInFloat(name, in, out, [&](const PymImage& floats) { return Run<Image>(floats, make); });
}

/// A parameter that stands for a sample of the image.
template <class Image>
auto ToPixel(float value) {
    return ToSample<typename Image::PixelType>(value);
}

}  // namespace PYM::Filter

/// What the filters of several files are built on; pipeline.cpp compiles it once for all.
#define PYM_ITK_BASES(instantiate, T, D)                                     \
    instantiate itk::Image<T, D>;                                            \
    instantiate itk::ImageSource<itk::Image<T, D>>;                          \
    instantiate itk::ImageToImageFilter<itk::Image<T, D>, itk::Image<T, D>>; \
    instantiate itk::InPlaceImageFilter<itk::Image<T, D>, itk::Image<T, D>>
#define PYM_ITK_SHARED(instantiate)         \
    instantiate itk::ImageBase<2>;          \
    instantiate itk::ImageBase<3>;          \
    PYM_ITK_BASES(instantiate, uint8_t, 3); \
    PYM_ITK_BASES(instantiate, int16_t, 3); \
    PYM_ITK_BASES(instantiate, float, 2);   \
    PYM_ITK_BASES(instantiate, float, 3)

PYM_ITK_SHARED(extern template class);
