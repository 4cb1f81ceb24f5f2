// Compiling this checks that the public types are valid C11 and have the same layout there.
#include "panewright/types.h"
