/// CT scan ranges and PET beds on a scout image. Lengths and positions are world millimetres.
/// A location series is named by a std::string, so most of this is C++ only.
#pragma once

#include "keelbase/api.h"

#ifdef __cplusplus
#include <string>
#endif

KIT_BEGIN_NAMESPACE

typedef struct KVS_LOCATION_CFG {
    int32_t localizerConfig;  ///< kept, without effect
    bool reserved;
    bool showScanningLine;
} KVS_LOCATION_CFG;
KIT_ASSERT_SIZE(KVS_LOCATION_CFG, 8);
KIT_ASSERT_OFFSET(KVS_LOCATION_CFG, showScanningLine, 5);

KIT_ENUM(KVE_LOCATION_OPERATE_COMMAND){KVE_LOCATION_SHOW_CENTRALLINE = 1, KVE_LOCATION_HIDE_CENTRALLINE = 2};

/// How a locator is drawn. Colours are red, green and blue in 0..1.
typedef struct KVS_LOCATION_VIEWSTYLE {
    float lineColor[3];  ///< of the outline and the central line, like the thickness and the opacity
    int32_t lineThickness;
    float lineOpacity;
    int32_t reserved;
    int32_t captionFontSize;
    float captionColor[3];
    float bedHighlightColor[3];
    bool centralLineShape;
    float selectPrecision;  ///< how near a click must be, in pixels
} KVS_LOCATION_VIEWSTYLE;
KIT_ASSERT_SIZE(KVS_LOCATION_VIEWSTYLE, 60);
KIT_ASSERT_OFFSET(KVS_LOCATION_VIEWSTYLE, captionFontSize, 24);
KIT_ASSERT_OFFSET(KVS_LOCATION_VIEWSTYLE, selectPrecision, 56);

/// The results of all the localizer's callbacks are ignored.
typedef int64_t (*LocalizerCallback)(int viewId);

#ifdef __cplusplus

/// The geometry of one location series.
struct KVS_LOCATION_PARAM {
    std::string seriesID;            ///< its key, and the locator's caption
    uint8_t locatorType = 0;         ///< 1: a CT range; anything else: PET beds
    bool scanningDirection = false;  ///< true: it extends from `position` towards smaller Y
    uint8_t tiltStatus = 0;          ///< 1: frontal; anything else: lateral, sheared by `tiltAngle`
    float tiltAngle = 0;             ///< the gantry's, in degrees
    float position = 0;              ///< where the scan starts, world Y
    float length = 0;                ///< along the scan axis
    float reconInterval = 0;
    float centerX = 0;     ///< the centre across a frontal locator, world X
    float centerY = 0;     ///< the centre across a lateral locator, world Z
    float width = 0;       ///< across the scan axis
    float bedHeight = 0;   ///< PET only
    float bedOverlap = 0;  ///< PET only
};
KIT_ASSERT_SIZE(KVS_LOCATION_PARAM, 72);
KIT_ASSERT_OFFSET(KVS_LOCATION_PARAM, tiltAngle, 36);

/// The flags of one location series, here as a new series has them.
struct KVS_LOCATION_SERIESSTATUS {
    std::string seriesID;
    int32_t seriesState = 0;  ///< kept for the host
    bool visible = true;
    bool seriesFlag = true;  ///< kept for the host
    int32_t lockState = 0;   ///< not 0: the mouse cannot pick or drag it
    bool selected = true;    ///< highlighted, and preferred by a click
    bool directionIconVisible = true;
    bool centralLineVisible = true;
};
KIT_ASSERT_SIZE(KVS_LOCATION_SERIESSTATUS, 48);
KIT_ASSERT_OFFSET(KVS_LOCATION_SERIESSTATUS, lockState, 40);

using LocationSeriesCallback = int64_t (*)(int viewId, std::string seriesID);
using LocationParamCallback = int64_t (*)(int viewId, const KVS_LOCATION_PARAM& param);
using LocationSeriesParamCallback = int64_t (*)(int viewId, std::string seriesID,
                                                const KVS_LOCATION_PARAM& param);

#endif

KIT_END_NAMESPACE
