/// The records and enumerations of the flat interface, under the same unqualified names in C and C++.
#pragma once

#include "keelbase/records.h"
#include "panewright/types.h"

#ifdef __cplusplus
using namespace KELOLUMAREX;
#endif
