/// What the mouse buttons do in each kind of view, and the cursors that show it.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

/// The wheel button's action is also what turning the wheel does.
KIT_ENUM(KVE_MouseButton){KVELeftMouseButton, KVERightMouseButton, KVEMouseWheelButton};

/// For the views of one pane and the browsers.
KIT_ENUM(KVE_BrowserMouseAction){
    KVEBrowserMouseActionSelector, KVEBrowserMouseActionMove,       KVEBrowserMouseActionZoom,
    KVEBrowserMouseActionSlicing,  KVEBrowserMouseActionWWWL,       KVEBrowserMouseActionRotate,
    KVEBrowserMouseActionMagnify,  KVEBrowserMouseActionVolumeSeed, KVEBrowserMouseActionNone,
};

KIT_ENUM(KVE_MPRMouseAction){
    KVEMPRMouseAction_Selector,   KVEMPRMouseAction_Move,       KVEMPRMouseAction_Zoom,
    KVMPRMouseAction_WWWL,        KVEMPRMouseAction_Rotate,     KVEMPRMouseAction_MoveOrigin,
    KVEMPRMouseAction_RotateAxis, KVEMPRMouseAction_VolumeSeed, KVEMPRMouseAction_Slicing,
    KVEMPRMouseAction_None,
};

KIT_ENUM(KVE_CPRMouseAction){
    KVECPRMouseActionSelector,   KVECPRMouseActionMove,      KVECPRMouseActionZoom,
    KVECPRMouseActionWWWL,       KVECPRMouseActionRotate,    KVECPRMouseActionMoveOrigin,
    KVECPRMouseActionRotateAxis, KVECPRMouseActionDrawCurve, KVECPRMouseActionNone,
};

KIT_ENUM(KVE_AlignmentMouseAction){
    KVEAlignmentMouseActionSelector, KVEAlignmentMouseActionMove, KVEAlignmentMouseActionZoom,
    KVEAlignmentMouseActionWWWL,     KVEAlignmentMouseActionNone,
};

KIT_ENUM(KVE_FusionMouseAction){
    KVEFusionMouseActionSelector,   KVEFusionMouseActionMove,   KVEFusionMouseActionZoom,
    KVEFusionMouseActionWWWL,       KVEFusionMouseActionRotate, KVEFusionMouseActionSlicing,
    KVEFusionMouseActionVolumeSeed, KVEFusionMouseActionNone,
};

/// The cursor a view asks for. The selector, the magnifier and every unnamed code show the arrow.
KIT_ENUM(KVE_CURSOR){
    KVECursorArrow = 0,
    KVECursorSelector = 2,
    KVECursorMove = 7,
    KVECursorSlice = 8,
    KVECursorWWWL = 9,
    KVECursorRotate = 10,
    KVECursorZoom = 11,
    KVECursorMagnifier = 12,

    // Over the current ROI.
    KVECursorOverHandle = 13,
    KVECursorOverEdge = 14,
    KVECursorOverROI = 15,

    // The 2-D ROI tools.
    KVECursorRectangle = 16,
    KVECursorCircle = 17,
    KVECursorEllipse = 18,
    KVECursorPoint = 19,
    KVECursorLine = 20,
    KVECursorAngle = 21,
    KVECursorArrowROI = 22,
    KVECursorPolygon = 23,
    KVECursorClosedPolygon = 25,
    KVECursorText = 27,
    KVECursorBrush = 28,

    // The 3-D ROI tools.
    KVECursorSphere = 30,
    KVECursorEllipsoid = 31,
    KVECursorCylinder = 32,

    KVECursorSeed = 33,
    KVECursorCross = 34,
    KVECursorVolumeRotate = 35,
};

/// Told a view's cursor when the mouse leaves the view, if it changed since the last report. By then it is
/// usually the arrow again.
typedef void (*CursorCallback)(KVE_CURSOR cursor);

KIT_END_NAMESPACE
