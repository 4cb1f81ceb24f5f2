#pragma once

#include <vtkImageData.h>
#include <vtkSmartPointer.h>

#include "pymdll/records.h"

namespace PYM {

/// A VTK image over the record's own samples, which it must neither outlive nor change. With several
/// `components`, each pixel is that many samples in a row.
vtkSmartPointer<vtkImageData> BorrowAsVtkImage(const PymImage& image, int components = 1);

}  // namespace PYM
