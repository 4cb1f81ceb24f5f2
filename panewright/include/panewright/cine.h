/// What cine playback steps through.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

KIT_ENUM(KVE_CineMode){
    KVECineNormal,              ///< the slices
    KVECineMPRSlice,            ///< shifts an MPR plane along its normal
    KVECineMPRRotateX,          ///< turns an MPR plane about its frame's X axis
    KVECineMPRRotateY,          ///< turns an MPR plane about its frame's Y axis
    KVECineDynamicPETTime,      ///< the time frames of one location
    KVECineDynamicPETLocation,  ///< the locations of one time frame
    KVECineVRAboutVertical,     ///< turns a volume about the screen's vertical
    KVECineVRAboutHorizontal,   ///< turns a volume about the screen's horizontal
};

/// Slice indexes.
typedef struct KVS_Cine_Normal {
    int32_t begin, end, step;
} KVS_Cine_Normal;

/// Millimetres along the viewing direction, counted from the volume's near boundary.
typedef struct KVS_Cine_MPRSlice {
    float begin, end, step;
} KVS_Cine_MPRSlice;

/// Degrees. Only the step counts.
typedef struct KVS_Cine_MPRRotate {
    float begin, end, step;
} KVS_Cine_MPRRotate;

typedef struct KVS_Cine_DynamicPET {
    int32_t reserved[2];
} KVS_Cine_DynamicPET;

/// Degrees, cut to whole numbers.
typedef struct KVS_Cine_VR {
    float begin, end, step;
} KVS_Cine_VR;

/// The range of a run. Only the member for the chosen mode counts.
typedef struct KVS_Cine_Param {
    int32_t frameRate;  ///< steps a second in the dynamic PET browser; the other views step every 33 ms
    KVS_Cine_Normal normal;
    KVS_Cine_MPRSlice mprSlice;
    KVS_Cine_MPRRotate mprRotate;
    KVS_Cine_DynamicPET dynamicPET;
    KVS_Cine_VR vr;
} KVS_Cine_Param;
KIT_ASSERT_SIZE(KVS_Cine_Param, 60);
KIT_ASSERT_OFFSET(KVS_Cine_Param, mprSlice, 16);
KIT_ASSERT_OFFSET(KVS_Cine_Param, mprRotate, 28);
KIT_ASSERT_OFFSET(KVS_Cine_Param, vr, 48);

KIT_END_NAMESPACE
