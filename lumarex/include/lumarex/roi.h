/// Regions of interest and measurements, which the user draws with the mouse. A flat one belongs to the slice
/// and the pane that it was drawn in, and shows only there. Solid ones need a view of several panes.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Arms the left button with a drawing tool, flat or solid. Rectangles, circles and ellipses are dragged out;
/// the other flat kinds are clicked out, and a double click ends a polygon. The freehand and spline types do
/// nothing.
KIT_API void KV_CreateROI(int viewId, KVE_ROIType type);

/// Deletes the selected flat ROIs.
KIT_API void KV_RemoveSelectedROI(int viewId);

/// Deletes the flat ROIs of the shown slice.
KIT_API void KV_RemoveAllROI(int viewId);

/// Copies the selected flat ROIs 15 pixels up and right, and selects the copies.
KIT_API void KV_CopySelectedROI(int viewId);

/// Shows the flat ROIs.
KIT_API void KV_ShowROI(int viewId);

/// Hides them until the view pages.
KIT_API void KV_HideROI(int viewId);

/// Shows their captions.
KIT_API void KV_ShowROICaption(int viewId);

/// Hides their captions until the user picks an ROI.
KIT_API void KV_HideROICaption(int viewId);

/// Colours the selected flat ROIs, and those made from now on.
KIT_API void KV_SetROICommonViewStyle(int viewId, KVS_ROI_Common_ViewStyle style);

/// Has no effect.
KIT_API void KV_SetROIViewStyle(int viewId, KVS_ROI_ViewStyle style);

// Solids (spheres, cylinders and ellipsoids) exist in the composite views only. One is measured when it is
// made, moved, resized or copied, over the voxels of the pane's own series whose centres lie in it: in the
// fused pane that is the CT, and in a pane that holds one image at a time, that image alone. The three
// getters ask the first pane.

/// Deletes the selected solids.
KIT_API void KV_RemoveSelected3DROI(int viewId);

/// Deletes every solid.
KIT_API void KV_RemoveAll3DROI(int viewId);

/// Copies the selected solids 15 pixels up and right, and selects the copies.
KIT_API void KV_CopySelected3DROI(int viewId);

/// Shows the solids.
KIT_API void KV_Show3DROI(int viewId);

/// Hides the solids.
KIT_API void KV_Hide3DROI(int viewId);

/// Colours the selected solids, and those made from now on.
KIT_API void KV_SetSelected3DROIColor(int viewId, KVS_RGB color);

/// Reads the selected solid's colour.
KIT_API void KV_GetSelected3DROIColor(int viewId, KIT_REF(KVS_RGB) color);

/// Resizes the selected solid by the member for its type. Nothing while several are selected, or for a size
/// that is not above 0 and at most 100 m.
KIT_API void KV_SetSelected3DROIProperty(int viewId, KVS_3DROI_Property property);

/// Reads the selected solid's type and size.
KIT_API void KV_GetSelected3DROIProperty(int viewId, KIT_REF(KVE_3DROI_Type) type,
                                         KIT_REF(KVS_3DROI_Property) property);

/// Reads the selected solid's type; `KVE_3DROI_None` without one.
KIT_API void KV_GetSelected3DROIType(int viewId, KIT_REF(KVE_3DROI_Type) type);

KIT_END_C
