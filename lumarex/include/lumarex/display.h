/// How a view shows its image. Window widths and levels are sample values (HU, Bq/ml), whatever the pixel
/// unit. Give the view its series first: an empty view ignores most of these. A view of several panes
/// answers for its first pane.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Sets the window: `width` values around `level` span the colour table. In an MR series the paging functions
/// replace it by each image's own, until the user drags the window.
KIT_API void KV_SetWWWL(int viewId, int width, int level);

/// Reads the window, rounded to whole numbers; 10 and 10 in an empty view. A PET or NM view keeps its window
/// exactly, and `KVE_Status_WWWL` gives a PET's exact range in its unit.
KIT_API void KV_GetWWWL(int viewId, KIT_REF(int) width, KIT_REF(int) level);

/// Goes back to the window that the image's header gives, or without one to the range of its values.
KIT_API void KV_SetDefaultWWWL(int viewId);

/// Sets the fusion image's window.
KIT_API void KV_SetFusionWWWL(int viewId, int width, int level);

/// Reads the fusion image's window, rounded.
KIT_API void KV_GetFusionWWWL(int viewId, KIT_REF(int) width, KIT_REF(int) level);

/// Chooses a built-in colour table. The background takes the colour of the table's first entry.
KIT_API void KV_SetLookupTable(int viewId, KVE_LookupTable table);

/// The same with the host's own table.
KIT_API void KV_SetLookupTable2(int viewId, KVS_LookupTable table);

/// Chooses a built-in colour table for the fusion image.
KIT_API void KV_SetFusionLookupTable(int viewId, KVE_LookupTable table);

/// The same with the host's own table.
KIT_API void KV_SetFusionLookupTable2(int viewId, KVS_LookupTable table);

/// Smooths or sharpens the picture. Measurements do not change.
KIT_API void KV_SetImageFilter(int viewId, KVE_ImageFilter filter);

/// Spreads the colour table over the window linearly or logarithmically.
KIT_API void KV_SetOpacityMode(int viewId, KVE_OpacityMode mode);

/// The same for the fusion image.
KIT_API void KV_SetFusionOpacityMode(int viewId, KVE_OpacityMode mode);

/// The fusion image's share of the blend, 0 to 1; initially a half.
KIT_API void KV_SetFusionRatio(int viewId, float ratio);

/// The scale ruler, whose divisions are 10 mm.
KIT_API void KV_ShowRuler(int viewId, bool show);

/// The bar that shows the image's colour table.
KIT_API void KV_ShowGreyBar(int viewId, bool show);

/// The bar that shows the fusion image's colour table.
KIT_API void KV_ShowFusionGreyBar(int viewId, bool show);

/// A frame around the view, or around its selected pane.
KIT_API void KV_ShowSelectionBox(int viewId, bool show);

/// Mirrors the picture left to right.
KIT_API void KV_FlipX(int viewId);

/// Mirrors the picture top to bottom.
KIT_API void KV_FlipY(int viewId);

/// Turns the picture, counter-clockwise as seen.
KIT_API void KV_Rotate(int viewId, int degrees);

/// Gives the view that zoom, pan, rotation and flip. A slice view stays on its own slice.
KIT_API void KV_SetCamera(int viewId, const KVS_Status_CameraProperty* camera);

/// Reads the camera; all zero when the view has none to give.
KIT_API void KV_GetCamera(int viewId, KVS_Status_CameraProperty* camera);

/// Sets camera, window, filter, opacity mode and colours at once.
KIT_API void KV_SetImageProperty(int viewId, const KVS_Status_ImageProperty* property);

/// Reads them at once, for example to show another view alike.
KIT_API void KV_GetImageProperty(int viewId, KVS_Status_ImageProperty* property);

/// Takes a picture, also of a view that was never shown and without a display. It is the view's own pixels;
/// with "CaptureScale" false in Lumarex.INI a pane is composed at the size that the record asks for, with its
/// texts and a scale bar drawn anew, but none wider or higher than 8192 pixels. A view of several panes
/// leaves the selection frames out of the picture, and on the screen as they were.
///
/// No capture hands the host more than 2 GiB of pixels, all frames together: a larger one, such as a
/// turntable of 36 frames at 8192 x 8192, is refused before anything is allocated.
///
/// The pixels are the host's to free. Zero the record before using it again, as `KH_FreeCapture` does: a
/// turntable and the whole of a view of several panes free what `pixel` points to, and the latter takes no
/// picture when asked for a size other than its own.
KIT_API void KV_CaptureView(int viewId, KVE_CaptureView kind, KVS_CaptureView* capture);

KIT_END_C
