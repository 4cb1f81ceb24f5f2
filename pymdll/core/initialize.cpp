#include <itkObject.h>
#include <vtkNew.h>
#include <vtkObject.h>

#include "pymdll/image.h"

void pymInitialize() {
    vtkObject::GlobalWarningDisplayOff();
    // Making the first object of each library sets up its object factory.
    const vtkNew<vtkObject> firstVtkObject;
    itk::Object::New();
}
