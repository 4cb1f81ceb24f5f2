/// The filters that VTK computes: halving with a windowed sinc, and the Butterworth low pass.
#include <vtkImageButterworthLowPass.h>
#include <vtkImageFFT.h>
#include <vtkImageRFFT.h>
#include <vtkImageResize.h>
#include <vtkImageSincInterpolator.h>
#include <vtkNew.h>

#include <cstring>
#include <optional>

#include "core/vtk_image.h"
#include "filters/frame.h"
#include "pymdll/filters.h"

using namespace PYM;

namespace {

using Result = std::optional<OwnedImage>;

constexpr int kFewestColumnsAndRows = 3;

/// Room for the output of a pipeline, which it runs. Nothing when that fails or its output is too small.
Result Update(vtkImageAlgorithm& pipeline, ImageType kind) {
    try {
        pipeline.Update();
    } catch (...) {
        return {};
    }
    vtkImageData& image = *pipeline.GetOutput();
    const int* size = image.GetDimensions();
    PymImage grid{.width = size[0], .height = size[1], .depth = size[2]};
    if (std::min(grid.width, grid.height) < kFewestColumnsAndRows || grid.depth < 1) return {};
    if (pipeline.GetErrorCode() != 0 || !image.GetScalarPointer()) return {};
    std::copy_n(image.GetSpacing(), 3, grid.spacing);
    return OwnedImage(grid, kind);
}

Result Halved(const PymImage& source, int window, double halfWidth) {
    // VTK takes a size below 1 to mean the input's.
    if (std::min(source.width, source.height) / 2 < kFewestColumnsAndRows) return {};
    const vtkNew<vtkImageResize> resize;
    resize->SetInputData(BorrowAsVtkImage(source));
    resize->SetOutputDimensions(source.width / 2, source.height / 2, source.depth);
    auto& sinc = *vtkImageSincInterpolator::SafeDownCast(resize->GetInterpolator());
    sinc.SetWindowHalfWidth(KELOLUMAREX::ClampedCast(halfWidth));
    sinc.SetWindowFunction(window);

    Result result = Update(*resize, source.kind);
    if (!result) return {};
    vtkImageData& halved = *resize->GetOutput();
    std::memcpy(result->data, halved.GetScalarPointer(), SampleCount(*result) * halved.GetScalarSize());
    return result;
}

Result LowPassed(const PymImage& source, int order, double cutoff) {
    const vtkNew<vtkImageFFT> forward;
    forward->SetInputData(BorrowAsVtkImage(source));
    const vtkNew<vtkImageButterworthLowPass> lowPass;
    lowPass->SetInputConnection(forward->GetOutputPort());
    lowPass->SetCutOff(cutoff);
    lowPass->SetOrder(order);
    const vtkNew<vtkImageRFFT> inverse;
    inverse->SetInputConnection(lowPass->GetOutputPort());

    Result result = Update(*inverse, source.kind);
    if (!result) return {};
    const auto* values = static_cast<const vtkImageComplex*>(inverse->GetOutput()->GetScalarPointer());
    VisitKind(source.kind, [&]<class T>(T) {
        for (T& sample : SamplesAs<T>(*result)) sample = ToSample<T>(static_cast<float>(values++->Real));
    });
    return result;
}

template <class Compute, class... Parameters>
bool Deliver(const PymImage* in, PymImage* out, Compute compute, Parameters... parameters) {
    // A kind that has no name is refused before anything is done: the toolkit allocates it as bytes, which
    // the pipelines have no type for.
    if (!out || (in && !Filter::IsNamed(in->kind))) return false;
    Result result = HasSamples(in) ? compute(*in, parameters...) : std::nullopt;
    if (!result) {
        if (out != in) ReleaseSamples(*out);
        return false;
    }
    result->kind = in->kind;
    result->MoveInto(*out);
    return true;
}

}  // namespace

bool pymHamming(const PymImage* in, PymImage* out, double halfWidth) {
    return Deliver(in, out, Halved, VTK_HAMMING_WINDOW, halfWidth);
}

bool pymHann(const PymImage* in, PymImage* out, double halfWidth) {
    return Deliver(in, out, Halved, VTK_HANN_WINDOW, halfWidth);
}

bool pymButterworthLowPass(const PymImage* in, PymImage* out, int order, double cutoff) {
    return Deliver(in, out, LowPassed, order, cutoff);
}
