/// Every public record, enumeration and callback type of the viewer, for C11 and C++.
#pragma once

#include "glasspane/view_properties.h"
#include "panewright/capture.h"
#include "panewright/cine.h"
#include "panewright/display.h"
#include "panewright/dynamic_pet.h"
#include "panewright/layout.h"
#include "panewright/localizer.h"
#include "panewright/menu.h"
#include "panewright/mouse.h"
#include "panewright/mpr.h"
#include "panewright/overlay.h"
#include "panewright/roi.h"
#include "panewright/status.h"
