/// Playback: a step every 33 ms through slices, planes, frames or angles. It needs the host's event loop.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// Chooses what is played, and its range. A slice view always plays `normal` and a volume view `vr`. The
/// slice browser and the CPR and alignment views ignore it.
KIT_API void KV_SetCineParam(int viewId, KVE_CineMode mode, KVS_Cine_Param param);

/// Sets the range alone, in the units of the current mode.
KIT_API void KV_CineRange(int viewId, int begin, int end, int step);

/// Whether a run wraps around. One that does not raises KVE_Status_CineFinished at its end.
KIT_API void KV_CineEnableCyclePlay(int viewId, bool cycle);

/// Plays forwards. The view ignores the mouse and the keys meanwhile.
KIT_API void KV_CineStart(int viewId);

/// Plays backwards, and leaves the mouse and the keys working.
KIT_API void KV_CineStartInverse(int viewId);

/// Ends a run and puts the view back as it was at the start.
KIT_API void KV_CineStop(int viewId);

/// Holds a run where it is.
KIT_API void KV_CinePause(int viewId);

/// Lets a paused run go on. Without a run it does nothing.
KIT_API void KV_CinePauseResume(int viewId);

/// Goes back to the beginning of the range.
KIT_API void KV_CineGoBegin(int viewId);

/// One step while paused, against the direction of the run.
KIT_API void KV_CineForward(int viewId);

/// One step while paused, in the direction of the run.
KIT_API void KV_CineBackward(int viewId);

KIT_END_C
