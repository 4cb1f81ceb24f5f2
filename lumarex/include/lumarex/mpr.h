/// Multiplanar reformation: three orthogonal planes of one series that meet at a crosshair.
///
/// Planes 0, 1 and 2 start axial, sagittal and coronal; `KVEOrthoMPR2x2` adds a volume rendering as pane 3.
/// Lengths are millimetres, and points and directions are the world's. New data, `KV_ResetView` and a change
/// of size put the crosshair back in the middle of the series, unturned and without a slab.
///
/// From a click on the volume pane until the next click on a plane, the functions here neither act nor
/// answer, except those that set the slab, the origin and the crosshair's visibility.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// An MPR view whose cine plays the selected plane. Its volume pane turns by itself. Answers the id, or -1.
KIT_API int KV_CreateOrthoMPR(HWND parent);

/// An MPR view whose cine turns the volume pane, which otherwise stands still. Answers the id, or -1.
KIT_API int KV_CreateVRMPR(HWND parent);

/// Projects a slab of this thickness, centred on each plane, in an MPR, CPR or fusion view or a 2-D browser.
/// 0 shows single slices.
KIT_API void KV_SetSlabThickness(int viewId, double thickness);

/// The slab of an MPR view or a 2-D browser.
KIT_API void KV_GetSlabThickness(int viewId, KIT_REF(double) thickness);

/// A limit for the host's slab control: the distance from the crosshair to the series' farther boundary,
/// along the axis where that is least. At most 500.
KIT_API void KV_GetSlabThicknessMax(int viewId, KIT_REF(double) thickness);

/// A `KVE_SlabMode`, for an MPR or fusion view or a 2-D browser. An MPR view starts with the mean.
KIT_API void KV_SetSlabStatisticMode(int viewId, int mode);

/// The positions at which the plane cuts the series: from 0 to the series' extent along the plane's axis.
KIT_API void KV_GetSliceRange(int viewId, int plane, KIT_REF(double) low, KIT_REF(double) high);

/// Shifts one plane, also beyond its range, and reports the crosshair. Draws at the next render.
KIT_API void KV_SetSlicePosition(int viewId, int plane, double position);

/// How far the plane lies from the series' low boundary along its axis.
KIT_API void KV_GetSlicePosition(int viewId, int plane, KIT_REF(double) position);

/// Brings all three planes through the point.
KIT_API void KV_SetMPROriginPosition(int viewId, const double point[3]);

/// Moves and turns the crosshair. The axes are first normalised and made perpendicular, in the caller's
/// arrays: a perpendicular pair is kept (X with Y before Y with Z), or else X. Axes from which no frame can
/// be made are ignored.
KIT_API void KV_SetMPRCoordinate(int viewId, const double origin[3], double axisX[3], double axisY[3],
                                 double axisZ[3]);

/// The crosshair's origin and its three unit axes, which start as the world's.
KIT_API void KV_GetMPRCoordinate(int viewId, double origin[3], double axisX[3], double axisY[3],
                                 double axisZ[3]);

/// The colour in which that plane is traced in the other two.
KIT_API void KV_SetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle color);

/// That colour.
KIT_API void KV_GetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KIT_REF(KVS_MPR_AxisViewStyle) color);

/// Shows or hides the crosshair of an MPR or CPR view. A hidden one follows the mouse only under
/// `KVEMPRMouseAction_MoveOrigin` and `KVEMPRMouseAction_RotateAxis`.
KIT_API void KV_SetMPRAxisVisibility(int viewId, bool visible);

/// Sets one plane's camera. For a view of one pane and a 2-D browser it is `KV_SetCamera`.
KIT_API void KV_SetSubViewCamera(int viewId, int subView, const KVS_Status_CameraProperty* camera);

/// That camera; all zero for any other view or pane.
KIT_API void KV_GetSubViewCamera(int viewId, int subView, KVS_Status_CameraProperty* camera);

KIT_END_C
