/// What a view tells its host.
#pragma once

#include "glasspane/view_properties.h"
#include "keelbase/api.h"
#include "panewright/display.h"
#include "panewright/dynamic_pet.h"
#include "panewright/roi.h"

KIT_BEGIN_NAMESPACE

/// The kinds of notification. Each comment names the record whose address comes as the callback's `a`.
KIT_ENUM(KVE_StatusNotify){
    KVE_Status_ImageIndex = 0,    ///< KVS_Status_ImageIndex: a browser paged
    KVE_Status_MouseWheel = 1,    ///< KVS_Status_MouseWheel
    KVE_Status_MouseDBClick = 2,  ///< KVS_Status_MouseDBClick: a double click of the right button
    /// KVS_Status_CameraProperty, from a 2-D browser, a fusion view or an MPR plane. From a plane, `b` is a
    /// KVS_Status_SubView.
    KVE_Status_CameraProperty = 3,
    KVE_Status_WWWL = 4,                    ///< KVS_Status_WWWL
    KVE_Status_MouseLeave = 5,              ///< none
    KVE_Status_MouseEnter = 6,              ///< none; a view of one pane reports it twice
    KVE_Status_ViewSelected = 7,            ///< KVS_Status_ViewSelectedEvent
    KVE_Status_MPRCoordinate = 8,           ///< KVS_Status_MPRCoordinate: the crosshair moved or turned
    KVE_Status_CineFinished = 9,            ///< none: a run that does not cycle reached its end
    KVE_Status_MPRSliceCinePosition = 10,   ///< KVS_Status_MPRSliceCinePosition: an MPR plane stepped
    KVE_Status_DynamicPETROIProperty = 12,  ///< KVS_Status_DynamicPETROIProperty: a group was made or changed
    KVE_Status_DynamicPETROIIdentify = 13,  ///< KVS_Status_DynamicPETROIIdentify
    KVE_Status_DynamicPETROIRemoved = 14,   ///< KVS_Status_DynamicPETROIProperty
    KVE_Status_DynamicPETImageKey = 15,     ///< KVS_Status_DynamicPETImageKey: the selected ROI is off screen
    KVE_Status_DynamicPETPlotType = 16,     ///< KVS_Status_DynamicPETImageKey
    KVE_Status_DynamicPETROIName = 17,      ///< KVS_Status_DynamicPETROIProperty: a group was renamed
    KVE_Status_SubViewIdentify = 18,        ///< KVS_Status_SubViewIdentify: a two-finger tap
    /// A uint64_t count of the selected solids; `b` is a KVS_Status_ROI3DSelected.
    KVE_Status_ROI3DSelected = 19,
    KVE_Status_VolumeSeedPosition = 20,  ///< KVS_Status_VolumeSeedPosition: the seed is being dragged
    KVE_Status_AlignmentSphere = 21,     ///< KVS_Status_AlignmentSphere
    KVE_Status_AlignmentDelete = 22,     ///< KVS_Status_AlignmentDelete

    // Other names for the same kinds.
    KVE_Status_SliceLimit = KVE_Status_CineFinished,
    KVE_Status_MPRSlicePosition = KVE_Status_MPRSliceCinePosition,
    KVE_Status_DynamicPETROIModified = KVE_Status_DynamicPETROIProperty,
    KVE_Status_DynamicPETROIRenamed = KVE_Status_DynamicPETROIName,
};

/// Called on the host's thread, inside the call or the input event that caused it.
/// `a` and `b` are 0 or addresses of records that last only until it returns.
typedef void (*StatusCallback)(KVE_StatusNotify kind, int viewId, uint64_t a, uint64_t b);

typedef struct KVS_Status_ImageIndex {
    int32_t index;  ///< what KV_GetSliceIndex now answers
} KVS_Status_ImageIndex;
KIT_ASSERT_SIZE(KVS_Status_ImageIndex, 4);

typedef struct KVS_Status_MouseWheel {
    int16_t delta;  ///< 120 a notch, forward positive
} KVS_Status_MouseWheel;
KIT_ASSERT_SIZE(KVS_Status_MouseWheel, 2);

/// Pixels of the pane, y counted from its bottom row.
typedef struct KVS_Status_MouseDBClick {
    uint16_t x, y;
} KVS_Status_MouseDBClick;
KIT_ASSERT_SIZE(KVS_Status_MouseDBClick, 4);

typedef struct KVS_Status_SubView {
    int32_t subView;  ///< the MPR plane, 0 to 2
} KVS_Status_SubView;
KIT_ASSERT_SIZE(KVS_Status_SubView, 4);

/// Whose PET display range a KVS_Status_WWWL carries.
KIT_ENUM(KVE_DoseRangeKind){KVEDoseRangeNone, KVEDoseRangeMain, KVEDoseRangeFusion};

typedef struct KVS_Status_WWWL {
    int32_t windowWidth;  ///< in sample values, like the level
    int32_t windowLevel;
    KVE_DoseRangeKind doseRangeKind;
    float doseLow;
    float doseHigh;
    KVE_PixelWWWLUnit unit;  ///< of doseLow and doseHigh
} KVS_Status_WWWL;
KIT_ASSERT_SIZE(KVS_Status_WWWL, 24);

typedef struct KVS_Status_ViewSelectedEvent {
    int32_t index;  ///< the selected pane; 0 in a view of one pane
} KVS_Status_ViewSelectedEvent;
KIT_ASSERT_SIZE(KVS_Status_ViewSelectedEvent, 4);

/// The crosshair's frame in the world: three unit directions and a point in millimetres.
typedef struct KVS_Status_MPRCoordinate {
    double axisX[3];
    double axisY[3];
    double axisZ[3];
    double origin[3];
} KVS_Status_MPRCoordinate;
KIT_ASSERT_SIZE(KVS_Status_MPRCoordinate, 96);

typedef struct KVS_Status_MPRSliceCinePosition {
    double position;  ///< millimetres along the plane's normal
} KVS_Status_MPRSliceCinePosition;
KIT_ASSERT_SIZE(KVS_Status_MPRSliceCinePosition, 8);

/// No notification carries this record.
typedef struct KVS_Status_MPRRotateCinePosition {
    double position;
} KVS_Status_MPRRotateCinePosition;
KIT_ASSERT_SIZE(KVS_Status_MPRRotateCinePosition, 8);

typedef struct KVS_Status_SubViewIdentify {
    int32_t viewId;
    int32_t subViewIndex;  ///< the tapped pane; 0 in a view of one pane
} KVS_Status_SubViewIdentify;
KIT_ASSERT_SIZE(KVS_Status_SubViewIdentify, 8);

/// All zero when no solid is selected.
typedef struct KVS_Status_ROI3DSelected {
    KVE_3DROI_Type type;
    KVS_3DROI_Property property;
} KVS_Status_ROI3DSelected;
KIT_ASSERT_SIZE(KVS_Status_ROI3DSelected, 56);

/// World millimetres.
typedef struct KVS_Status_VolumeSeedPosition {
    double x, y, z;
} KVS_Status_VolumeSeedPosition;
KIT_ASSERT_SIZE(KVS_Status_VolumeSeedPosition, 24);

typedef struct KVS_Status_AlignmentSphere {
    int32_t roiId;
    double center[3];  ///< the intensity-weighted centre: (x, -z, y) of its world position
} KVS_Status_AlignmentSphere;
KIT_ASSERT_SIZE(KVS_Status_AlignmentSphere, 32);

typedef struct KVS_Status_AlignmentDelete {
    int32_t roiId;
} KVS_Status_AlignmentDelete;
KIT_ASSERT_SIZE(KVS_Status_AlignmentDelete, 4);

KIT_END_NAMESPACE
