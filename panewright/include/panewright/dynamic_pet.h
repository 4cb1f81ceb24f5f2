/// A dynamic PET study: time frames of the same locations, and the curves of its ROI groups.
/// Frames and locations (slice indexes within a frame) count from 0. Colours are 0x00BBGGRR.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

/// The frames, one series each. The host keeps all of it alive and unchanged while a browser shows it.
typedef struct MED_STRUCT_DYNAMICPETDATASETS {
    int32_t count KIT_DEFAULT(0);
    struct MED_STRUCT_SERIES** series KIT_DEFAULT(nullptr);  ///< `count` pointers, the earliest frame first
} MED_STRUCT_DYNAMICPETDATASETS;
KIT_ASSERT_SIZE(MED_STRUCT_DYNAMICPETDATASETS, 16);

/// What the browser's grid shows.
KIT_ENUM(KVE_DYNAMICPET_VIEWTYPE){
    KVEDynamicPETMatrix,    ///< locations down the rows, frames along the columns
    KVEDynamicPETFrame,     ///< consecutive locations of one frame
    KVEDynamicPETLocation,  ///< consecutive frames of one location
};

/// What a scroll position counts: lines of the grid, or whole screens.
KIT_ENUM(KVE_DynamicPET_RollUnit){KVEDynamicPETRollLine, KVEDynamicPETRollPage};

KIT_ENUM(KVE_DynamicPETSliceSum){KVEDynamicPETSliceSumTime, KVEDynamicPETSliceSumLocation};

/// The image in the browser's first pane.
typedef struct KVS_DynamicPETView {
    KVE_DYNAMICPET_VIEWTYPE viewType;
    int32_t timePosition;
    int32_t locationPosition;
} KVS_DynamicPETView;
KIT_ASSERT_SIZE(KVS_DynamicPETView, 12);

/// Names one image of the study.
typedef struct KVS_Status_DynamicPETImageKey {
    int32_t timeIndex;
    int32_t locationIndex;
} KVS_Status_DynamicPETImageKey;
KIT_ASSERT_SIZE(KVS_Status_DynamicPETImageKey, 8);

/// Names a group: the copies of one ROI on every image.
typedef struct KVS_Status_DynamicPETROIProperty {
    int32_t roiKey;
    char name[128];  ///< UTF-8, zero-terminated
} KVS_Status_DynamicPETROIProperty;
KIT_ASSERT_SIZE(KVS_Status_DynamicPETROIProperty, 132);

/// Names one member of a group.
typedef struct KVS_Status_DynamicPETROIIdentify {
    uint8_t identified;  ///< 1, or 0 when the record names no ROI
    int32_t roiKey;      ///< -1 for none
    char name[128];
    double time;  ///< seconds from the first frame to the ROI's
    double location;
    int32_t color;
} KVS_Status_DynamicPETROIIdentify;
KIT_ASSERT_SIZE(KVS_Status_DynamicPETROIIdentify, 160);
KIT_ASSERT_OFFSET(KVS_Status_DynamicPETROIIdentify, time, 136);
KIT_ASSERT_OFFSET(KVS_Status_DynamicPETROIIdentify, color, 152);

/// One point of a curve: the statistics of a group's member on one image.
typedef struct KVS_ROIStatisticsValue {
    int32_t roiKey KIT_DEFAULT(-1);
    double time KIT_DEFAULT(0);  ///< seconds from the first frame
    double location KIT_DEFAULT(0);
    double min KIT_DEFAULT(0);
    double max KIT_DEFAULT(0);
    double mean KIT_DEFAULT(0);
    double stdDev KIT_DEFAULT(0);  ///< of the sample (n - 1)
    double sum KIT_DEFAULT(0);
} KVS_ROIStatisticsValue;
KIT_ASSERT_SIZE(KVS_ROIStatisticsValue, 64);

/// A group's curve over time, or its profile over the locations.
typedef struct KVS_StatisticsData {
    int32_t valueCount;
    int32_t roiKey;
    char name[128];
    int32_t color;
    KVS_ROIStatisticsValue* values;  ///< the browser's own: valid until its next request or its end
} KVS_StatisticsData;
KIT_ASSERT_SIZE(KVS_StatisticsData, 152);
KIT_ASSERT_OFFSET(KVS_StatisticsData, values, 144);

KIT_END_NAMESPACE
