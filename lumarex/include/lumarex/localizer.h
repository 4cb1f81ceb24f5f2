/// Planning scans on a scout image.
///
/// Each location series is drawn as a locator, a CT range or a row of PET beds, and is named by its key. The
/// view never changes one by itself: it reports what the user does through the callbacks, and the host
/// answers with the functions below, usually from inside the callback. A null callback switches one off.
///
/// A locator's caption shows only while the view's corner texts are not hidden.
///
/// Results are 1 for done, and 0 for another kind of view, a view without a scout, or an unknown key.
#pragma once

#include "lumarex/types.h"

KIT_BEGIN_C

/// A localizer view. Give it its scout with `KV_SetSeries` or the next function; the locators outlast a
/// change of scout, but not `KV_RemoveView`.
KIT_API int KV_CreateLocatorView(HWND parent);

/// Shows a copy of the record's first image, as while a scout is being acquired: over an earlier image it
/// keeps the zoom and the pan. Null takes the scout away.
KIT_API void KV_UpdateLocatorImageData(int viewId, MED_STRUCT_SERIES* series);

/// Says whether the scanning line is shown, as it is at first.
KIT_API void KV_InitLocalizer(int viewId, KIT_REF(const KVS_LOCATION_CFG) config);

/// Carries out a `KVE_LOCATION_OPERATE_COMMAND`; other numbers do nothing, and `parameter` is not used.
/// Answers 0 only without a scout.
KIT_API int KV_SetLocalizerOperateCommand(int viewId, int command, int32_t parameter);

/// Removes every locator and both guide lines, and blanks the scout. The view keeps hold of the record that
/// it was given, until `KV_ClearViewData` or the next scout.
KIT_API void KV_ClearLocalizer(int viewId);

/// Lays the scanning line across the scout, tilted like a locator. It has that world Y in the middle of the
/// scout, whereas a locator has its `position` in its own middle. "Enable ParamConvert" does not apply to it.
/// Nothing while the line is switched off.
KIT_API void KV_SetScanningSeriesPos(int viewId, float position, float tiltDegrees);

/// Has no effect.
KIT_API void KV_SetReconstructionPos(int viewId, float start, float end);

/// Answers 0 only without a scout. Binds the left button to the selector.
KIT_API int KV_RemoveAllLocationSeries(int viewId);

/// The user chose "Create Locator": answer with `KV_AddLocationSeries`.
KIT_API void KV_RegisterAddLocationSeriesCallBack(int viewId, LocalizerCallback callback);

/// The user chose "Delete All Locator": answer with `KV_RemoveAllLocationSeries`.
KIT_API void KV_RegisterRemoveAllLocationSeriesCallBack(int viewId, LocalizerCallback callback);

#ifdef __cplusplus

/// Adds a locator, and binds the left button to the selector, which picks and drags locators. A key that
/// exists answers 1 and changes no locator. An outline that is not finite, or lies a kilometre away, is
/// refused. Every new series is selected.
KIT_API int KV_AddLocationSeries(int viewId, KIT_REF(const KVS_LOCATION_PARAM) param);

/// Binds the left button to the selector.
KIT_API int KV_RemoveLocationSeries(int viewId, std::string key);

/// Flips `scanningDirection` and keeps the outline, so that `position` becomes its other end. Binds the left
/// button to the selector.
KIT_API int KV_ReverseLocationSeries(int viewId, std::string key);

/// Turns a CT locator's direction icon round, or numbers the beds backwards. No parameter changes.
KIT_API int KV_ReverseLocationDirection(int viewId, std::string key);

/// 1 after an odd number of `KV_ReverseLocationDirection`.
KIT_API int KV_GetReverseLocationDirectionState(int viewId, std::string key);

/// Moves the locator, and renames it to the record's `seriesID`. A CT locator never becomes a PET locator,
/// nor the other way round. Refuses the outlines that `KV_AddLocationSeries` refuses.
KIT_API int KV_SetLocationSeriesParam(int viewId, std::string key, KIT_REF(const KVS_LOCATION_PARAM) param);

/// Reads the outline as it is drawn. A frontal locator has no `centerY` or `tiltAngle`, a lateral one no
/// `centerX`, and a CT locator no beds: those read 0. Needs no scout.
KIT_API int KV_GetLocationSeriesParam(int viewId, std::string key, KIT_REF(KVS_LOCATION_PARAM) param);

/// `centralLineShape` dots the central line.
KIT_API void KV_SetLocationSeriesViewStyle(int viewId, std::string key,
                                           KIT_REF(const KVS_LOCATION_VIEWSTYLE) style);

/// A CT locator leaves `bedHighlightColor` as it was.
KIT_API int KV_GetLocationSeriesViewStyle(int viewId, std::string key, KIT_REF(KVS_LOCATION_VIEWSTYLE) style);

/// Shows, selects and locks. The record's own `seriesID` is not read.
KIT_API void KV_SetLocationSeriesStatus(int viewId, std::string key,
                                        KIT_REF(const KVS_LOCATION_SERIESSTATUS) status);

/// The flags as last set, with the key as `seriesID`.
KIT_API int KV_GetLocationSeriesStatus(int viewId, std::string key,
                                       KIT_REF(KVS_LOCATION_SERIESSTATUS) status);

/// Draws a PET locator's beds anew.
KIT_API void KV_ResetPETLocation(int viewId, std::string key);

/// Highlights one bed, counted from 0 at `position`. Any other number clears the highlight.
KIT_API void KV_SetPETBedHighLight(int viewId, std::string key, int bed);

/// Kept, but never called.
KIT_API void KV_RegisterCopySeriesCallBack(int viewId, LocationSeriesCallback callback);

/// The user chose "Delete Locator", or pressed Delete, for the series that they last clicked: answer with
/// `KV_RemoveLocationSeries`. A hidden series is never named.
KIT_API void KV_RegisterRemoveLocationSeriesCallBack(int viewId, LocationSeriesCallback callback);

/// One step of a drag, with the parameters that it leads to. Answer at once with `KV_SetLocationSeriesParam`,
/// within the scanner's limits: the next step starts from the locator as it is then. A drag acts on the
/// series that it started on, and stops when the host hides or locks it. A PET locator's body moves only
/// across the table.
KIT_API void KV_RegisterLocationSeriesParamChangedCallBack(int viewId, LocationSeriesParamCallback callback);

/// A click, with the series under it, or else the first selected one that is shown, or else an empty key:
/// answer with `KV_SetLocationSeriesStatus`. The drags, keys and commands that follow act on that series.
/// Also follows "Delete Locator", with the deleted key, and "Delete All Locator".
KIT_API void KV_RegisterLocationSeriesSelectedCallBack(int viewId, LocationSeriesCallback callback);

/// The user let go of an end of a locator, CT or PET. Like the next two, it gives what is drawn now.
KIT_API void KV_RegisterPETLocationMatchCallBack(int viewId, LocationParamCallback callback);

/// The user let go of a side.
KIT_API void KV_RegisterPETLocationWideChangeCallBack(int viewId, LocationParamCallback callback);

/// The user let go of the body.
KIT_API void KV_RegisterLocationMoveFinishCallBack(int viewId, LocationParamCallback callback);

#endif

KIT_END_C
