/// The public records and enumerations that a render view reads and fills. Valid C11 and C++.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

/// The patient's standard planes.
KIT_ENUM(KVE_ViewOrientation){KVEAxial = 0, KVESagittal = 1, KVECoronal = 2};

/// A 3 x 3 display filter. It changes the picture only, never a measured value.
KIT_ENUM(KVE_ImageFilter){KVEFilterNone = 0, KVEFilterMean = 1, KVEFilterGauss = 2, KVEFilterSharpen = 3};

/// How a windowed value t in 0..1 selects its colour: by t, or by ln(1 + 255 t) / ln 256.
KIT_ENUM(KVE_OpacityMode){KVEOpacityLinear = 0, KVEOpacityLog = 1};

/// Shaded compositing, or maximum intensity projection.
KIT_ENUM(KVE_VRMode){KVEVRComposite = 0, KVEVRMaximumIntensity = 1};

/// A parallel camera, in world millimetres.
typedef struct KVS_Status_CameraProperty {
    double position[3];
    double focalPoint[3];  ///< At the centre of the pane; focalPoint - position is the viewing direction.
    double viewUp[3];
    double extra[3];  ///< [2] is half the pane's height in millimetres; [0] and [1] are only kept.
} KVS_Status_CameraProperty;

/// How an image is shown. In a fusion image's record camera.position[0] carries the fusion ratio, and
/// the rest of the camera is unused.
typedef struct KVS_Status_ImageProperty {
    KVS_Status_CameraProperty camera;
    int32_t windowWidth;
    int32_t windowLevel;
    KVE_ImageFilter filter;
    KVE_OpacityMode opacityMode;
    uint32_t colours[256];  ///< 0x00BBGGRR
} KVS_Status_ImageProperty;

/// The opacity, 0 to 1, of one millimetre of tissue in volume rendering, spread evenly over the window.
typedef struct KVS_VROpacity {
    float opacity[1024];
} KVS_VROpacity;

static_assert(sizeof(KVS_Status_CameraProperty) == 96, "public layout");
static_assert(sizeof(KVS_Status_ImageProperty) == 1136, "public layout");
static_assert(offsetof(KVS_Status_ImageProperty, windowWidth) == 96, "public layout");
static_assert(offsetof(KVS_Status_ImageProperty, colours) == 112, "public layout");
static_assert(sizeof(KVS_VROpacity) == 4096, "public layout");

KIT_END_NAMESPACE
