/// Regions of interest, flat and solid. Lengths are millimetres.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

/// The drawing tools.
KIT_ENUM(KVE_ROIType){
    KVEROIRect = 0,
    KVEROICircle,
    KVEROIEllipse,
    KVEROIFreehandClosed,
    KVEROIFreehandClosedBspline,
    KVEROIPolygon,
    KVEROIPolygonBspline,
    KVEROIPolygonClosed,
    KVEROIPolygonClosedBspline,
    KVEROILength,
    KVEROIAngle,
    KVEROIArrow,
    KVEROIText,
    KVEROIPoint,
    KVEROIBrush,

    KVEROI3DSphere = 15,
    KVEROI3DEllipsoid,
    KVEROI3DCylinder,
    KVEROI3DAlignment,  ///< a sphere that reports the weighted centre of what it holds
};

typedef struct KVS_ROI_Common_ViewStyle {
    uint32_t color;  ///< 0x00BBGGRR
} KVS_ROI_Common_ViewStyle;
KIT_ASSERT_SIZE(KVS_ROI_Common_ViewStyle, 4);

/// Accepted and ignored.
typedef struct KVS_ROI_ViewStyle {
    uint8_t reserved[2848];
} KVS_ROI_ViewStyle;
KIT_ASSERT_SIZE(KVS_ROI_ViewStyle, 2848);

KIT_ENUM(KVE_3DROI_Type){KVE_3DROI_Sphere, KVE_3DROI_Ellipsoid, KVE_3DROI_Cylinder, KVE_3DROI_None};

typedef struct KVS_3DROI_SphereProperty {
    double radius;
} KVS_3DROI_SphereProperty;

typedef struct KVS_3DROI_EllipsoidProperty {
    double radius[3];  ///< along the solid's own three axes
} KVS_3DROI_EllipsoidProperty;

typedef struct KVS_3DROI_CylinderProperty {
    double radius;
    double height;
} KVS_3DROI_CylinderProperty;

/// The size of a solid. Only the member for its type counts.
typedef struct KVS_3DROI_Property {
    KVS_3DROI_SphereProperty sphere;
    KVS_3DROI_EllipsoidProperty ellipsoid;
    KVS_3DROI_CylinderProperty cylinder;
} KVS_3DROI_Property;
KIT_ASSERT_SIZE(KVS_3DROI_Property, 48);
KIT_ASSERT_OFFSET(KVS_3DROI_Property, cylinder, 32);

KIT_END_NAMESPACE
