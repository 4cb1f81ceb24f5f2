/*
 * Wraps an image record in a vtkImageData without copying samples, by giving a VTK array of the
 * matching type the record's own pointer. Only size and spacing are carried over, not the record's
 * matrix.
 */
#include "core/vtk_image.h"

#include <vtkDataArray.h>
#include <vtkPointData.h>
#include <vtkTypeTraits.h>

#include "core/samples.h"

namespace PYM {

vtkSmartPointer<vtkImageData> BorrowAsVtkImage(const PymImage& image, int components) {
    const int type = VisitKind(image.kind, []<class T>(T) { return vtkTypeTraits<T>::VTKTypeID(); });
    const auto samples = vtk::TakeSmartPointer(vtkDataArray::CreateDataArray(type));
    samples->SetNumberOfComponents(components);
    constexpr int kNeverFree = 1;
    // The length counts single values, not pixels: 100 pixels of 3 components are 300.
    samples->SetVoidArray(image.data, static_cast<vtkIdType>(SampleCount(image)) * components, kNeverFree);

    auto result = vtkSmartPointer<vtkImageData>::New();
    result->SetDimensions(image.width, image.height, image.depth);
    result->SetSpacing(image.spacing[0], image.spacing[1], image.spacing[2]);
    result->GetPointData()->SetScalars(samples);
    return result;
}

}  // namespace PYM
