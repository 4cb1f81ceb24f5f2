/// A synthetic chest and upper abdomen to look at: 400 mm long, centred on the origin, on a couch, with a
/// tumour in the right lung. All series show the same patient in one frame of reference.
#pragma once

#include "support/phantom.h"

namespace support {

/// Contrast-enhanced CT of 256 x 200 x 160 voxels of 1.5 x 1.5 x 2.5 mm.
Phantom DemoCt();

/// FDG PET in Bq/ml, 96 x 76 x 100 voxels of 4 mm. The liver's SUV is about 2.2 and the tumour's about 9.
Phantom DemoPet();

/// One of `frames` time frames, a minute apart, of 24 PET slices through the heart and the tumour: the tracer
/// leaves the blood and gathers in the tissues. Each frame is a series of its own.
Phantom DemoDynamicPet(int frame, int frames = 8);

/// The projection of the CT, 256 x 266 pixels of 1.5 mm.
Phantom DemoScout(ScoutView view = ScoutView::Frontal);

/// Points along the middle of the aorta, from the heart over the arch into the abdomen, in patient
/// coordinates.
std::vector<Vec3> DemoAortaPath();

}  // namespace support
