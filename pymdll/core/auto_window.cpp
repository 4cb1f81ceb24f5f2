/*
 * Derives two display windows from one histogram pass over an image, one spanning its full sample
 * range and the other VTK's automatic range. A null pointer or an image without samples leaves the
 * outputs untouched.
 */
#include <vtkImageHistogramStatistics.h>
#include <vtkNew.h>

#include "core/samples.h"
#include "core/vtk_image.h"
#include "pymdll/image.h"

namespace {

// A range from -100 to 300 gives width 400 and centre 100.
void WriteWindow(double low, double high, float* width, float* centre) {
    *width = static_cast<float>(high - low);
    *centre = static_cast<float>(low + (high - low) / 2);
}

}  // namespace

void pymAutoGetWWWL(const PymImage* image, float* width, float* centre, float* autoWidth, float* autoCentre) {
    if (!PYM::HasSamples(image) || !width || !centre || !autoWidth || !autoCentre) return;
    const vtkNew<vtkImageHistogramStatistics> statistics;
    statistics->SetInputData(PYM::BorrowAsVtkImage(*image));
    statistics->Update();
    WriteWindow(statistics->GetMinimum(), statistics->GetMaximum(), width, centre);
    WriteWindow(statistics->GetAutoRange()[0], statistics->GetAutoRange()[1], autoWidth, autoCentre);
}
