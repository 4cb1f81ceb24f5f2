/*
 * Emits the shared ITK base classes that the header declares extern.
 */
#include "filters/itk/pipeline.h"

PYM_ITK_SHARED(template class);
