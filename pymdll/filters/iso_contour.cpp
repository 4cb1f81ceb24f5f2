/*
 * Draws the contour of an image at one value with VTK, keeps the connected piece closest to a seed
 * and appends its points to the caller's list. The samples are wrapped, not copied, so the image
 * has to stay alive while the pipeline runs.
 */
#include "filters/iso_contour.h"

#include <vtkContourFilter.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPolyDataConnectivityFilter.h>
#include <vtkUnsignedShortArray.h>

#include "core/vtk_image.h"

namespace PYM {
namespace {

vtkSmartPointer<vtkImageData> BorrowAsUnsigned(const PymImage& image) {
    const auto result = BorrowAsVtkImage(image);
    const vtkNew<vtkUnsignedShortArray> samples;
    // With this flag VTK leaves the memory to its owner; otherwise the array would free samples it
    // does not own.
    constexpr int kNeverFree = 1;
    samples->SetVoidArray(image.data, result->GetNumberOfPoints(), kNeverFree);
    // Replaces the scalars set by the borrowing, so that the same bytes are read as unsigned: a
    // stored -1 counts as 65535.
    result->GetPointData()->SetScalars(samples);
    return result;
}

}  // namespace

bool ExtractIsoContourPoints(const PymImage& image, KELOLUMAREX::Vec3 seed, double isoValue,
                             std::vector<ContourPoint>& points) {
    const vtkNew<vtkContourFilter> contour;
    contour->SetInputData(BorrowAsUnsigned(image));
    contour->SetValue(0, isoValue);
    const vtkNew<vtkPolyDataConnectivityFilter> nearest;
    nearest->SetInputConnection(contour->GetOutputPort());
    nearest->SetExtractionModeToClosestPointRegion();
    nearest->SetClosestPoint(seed.x, seed.y, seed.z);
    nearest->Update();

    vtkPolyData& piece = *nearest->GetOutput();
    if (piece.GetNumberOfPoints() <= 3) return false;
    for (vtkIdType i = 0; i < piece.GetNumberOfPoints(); ++i) {
        const double* point = piece.GetPoint(i);
        points.push_back({float(point[0]), float(point[1]), float(point[2])});
    }
    return true;
}

}  // namespace PYM
