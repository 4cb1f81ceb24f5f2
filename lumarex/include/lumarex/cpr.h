/// Curved planar reformation: the volume unrolled along a path that the user draws.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Three orthogonal planes, the unrolled picture, and cross-sections at 20, 40 and 60 percent of its length;
/// arranged as `KVECPR2x2` or `KVECPRT3B1`. With the left button on `KVECPRMouseActionDrawCurve`, each click
/// on a plane extends the path, and from the third on renews the pictures. New data drop the path.
///
/// The pictures hold the series' own values. A float series reaches the toolkit spread over 22000 levels of
/// 16 bits and comes back as floats, within 1/44000 of its range; outside the volume the pictures read -1024.
KIT_API int KV_CreateViewCPR(HWND parent);

/// Turns the direction in which the picture crosses the path. Takes effect at the next reconstruction.
KIT_API void KV_SetCPRRotationAngle(int viewId, float degrees);

/// Reconstructs anew, and frees the left button. Straightened, as at first, the path becomes the picture's
/// centre line; stretched, it keeps its shape.
KIT_API void KV_SetCPRReconAlgorithm(int viewId, KVE_CPRReconAlgorithm algorithm);

/// Removes the path and its pictures.
KIT_API void KV_ClearCPRReconResult(int viewId);

KIT_END_C
