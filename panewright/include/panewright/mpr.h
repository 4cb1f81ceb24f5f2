/// Multiplanar and curved reformation.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

/// A plane of the crosshair's frame, named by the two axes in it. These are not pane numbers.
KIT_ENUM(KVE_MPRCutPlane){
    KVEMPRCutPlaneXY,  ///< initially coronal
    KVEMPRCutPlaneYZ,  ///< initially sagittal
    KVEMPRCutPlaneXZ,  ///< initially axial
};

/// The colour of a cut plane's traces.
typedef struct KVS_MPR_AxisViewStyle {
    uint8_t r, g, b;
} KVS_MPR_AxisViewStyle;
KIT_ASSERT_SIZE(KVS_MPR_AxisViewStyle, 3);

/// How the samples across a slab become one pixel.
KIT_ENUM(KVE_SlabMode){KVESlabMaximum, KVESlabMean, KVESlabMinimum};

KIT_ENUM(KVE_CPRReconAlgorithm){KVECPRStraightened, KVECPRStretched};

KIT_END_NAMESPACE
