/*
 * Passes localizer requests to the shared controller through Call, so an exception becomes 0 where
 * an int is returned and goes unreported where nothing is. Requests that name a series carry a key
 * beside the viewId, and callbacks are registered per viewId. The key is a std::string by value,
 * which ties callers to C++ code built with a compatible standard library. Call hands on the
 * function's own copy, which ends when the function returns.
 */
#include "src/flat.h"

#include "lumarex/localizer.h"

// A window handle is itself a pointer, yet it is passed on without being dereferenced, null
// included, because the method does not take it by reference.
int KV_CreateLocatorView(HWND parent) {
    return Call(&CLumarexController::CreateLocatorView, parent);
}

void KV_UpdateLocatorImageData(int viewId, MED_STRUCT_SERIES* series) {
    Call(&CLumarexController::UpdateLocatorImageData, viewId, series);
}

// The record stays the caller's and is not copied here, so it has to be valid at least until the
// call returns.
void KV_InitLocalizer(int viewId, const KVS_LOCATION_CFG* config) {
    Call(&CLumarexController::InitLocalizer, viewId, config);
}

int KV_SetLocalizerOperateCommand(int viewId, int command, int32_t parameter) {
    return Call(&CLumarexController::SetLocalizerOperateCommand, viewId, command, parameter);
}

void KV_ClearLocalizer(int viewId) {
    Call(&CLumarexController::ClearLocalizer, viewId);
}

void KV_SetScanningSeriesPos(int viewId, float position, float tiltDegrees) {
    Call(&CLumarexController::SetScanningSeriesPos, viewId, position, tiltDegrees);
}

// The two values go on in the order given; nothing here swaps them when start is the greater, as
// with 120 and 80.
void KV_SetReconstructionPos(int viewId, float start, float end) {
    Call(&CLumarexController::SetReconstructionPos, viewId, start, end);
}

int KV_AddLocationSeries(int viewId, const KVS_LOCATION_PARAM* param) {
    return Call(&CLumarexController::AddLocationSeries, viewId, param);
}

int KV_RemoveLocationSeries(int viewId, std::string key) {
    return Call(&CLumarexController::RemoveLocationSeries, viewId, key);
}

int KV_RemoveAllLocationSeries(int viewId) {
    return Call(&CLumarexController::RemoveAllLocationSeries, viewId);
}

int KV_ReverseLocationSeries(int viewId, std::string key) {
    return Call(&CLumarexController::ReverseLocationSeries, viewId, key);
}

int KV_ReverseLocationDirection(int viewId, std::string key) {
    return Call(&CLumarexController::ReverseLocationDirection, viewId, key);
}

// A 0 that stands for an exception looks the same as a state of 0, so this result alone does not
// prove that the series was found.
int KV_GetReverseLocationDirectionState(int viewId, std::string key) {
    return Call(&CLumarexController::GetReverseLocationDirectionState, viewId, key);
}

int KV_SetLocationSeriesParam(int viewId, std::string key, const KVS_LOCATION_PARAM* param) {
    return Call(&CLumarexController::SetLocationSeriesParam, viewId, key, param);
}

// Here param is the output, while KV_SetLocationSeriesParam only reads it. Preset the record if
// its content matters after a result of 0.
int KV_GetLocationSeriesParam(int viewId, std::string key, KVS_LOCATION_PARAM* param) {
    return Call(&CLumarexController::GetLocationSeriesParam, viewId, key, param);
}

// Returns nothing, so a caller that must know whether the style was taken has to read it back with
// KV_GetLocationSeriesViewStyle.
void KV_SetLocationSeriesViewStyle(int viewId, std::string key, const KVS_LOCATION_VIEWSTYLE* style) {
    Call(&CLumarexController::SetLocationSeriesViewStyle, viewId, key, style);
}

int KV_GetLocationSeriesViewStyle(int viewId, std::string key, KVS_LOCATION_VIEWSTYLE* style) {
    return Call(&CLumarexController::GetLocationSeriesViewStyle, viewId, key, style);
}

void KV_SetLocationSeriesStatus(int viewId, std::string key, const KVS_LOCATION_SERIESSTATUS* status) {
    Call(&CLumarexController::SetLocationSeriesStatus, viewId, key, status);
}

int KV_GetLocationSeriesStatus(int viewId, std::string key, KVS_LOCATION_SERIESSTATUS* status) {
    return Call(&CLumarexController::GetLocationSeriesStatus, viewId, key, status);
}

void KV_ResetPETLocation(int viewId, std::string key) {
    Call(&CLumarexController::ResetPETLocation, viewId, key);
}

void KV_SetPETBedHighLight(int viewId, std::string key, int bed) {
    Call(&CLumarexController::SetPETBedHighLight, viewId, key, bed);
}

// The guard covers the registration only: an exception thrown when the callback runs later is not
// caught by this call.
void KV_RegisterAddLocationSeriesCallBack(int viewId, LocalizerCallback callback) {
    Call(&CLumarexController::RegisterAddLocationSeriesCallBack, viewId, callback);
}

void KV_RegisterCopySeriesCallBack(int viewId, LocationSeriesCallback callback) {
    Call(&CLumarexController::RegisterCopySeriesCallBack, viewId, callback);
}

void KV_RegisterRemoveLocationSeriesCallBack(int viewId, LocationSeriesCallback callback) {
    Call(&CLumarexController::RegisterRemoveLocationSeriesCallBack, viewId, callback);
}

void KV_RegisterRemoveAllLocationSeriesCallBack(int viewId, LocalizerCallback callback) {
    Call(&CLumarexController::RegisterRemoveAllLocationSeriesCallBack, viewId, callback);
}

void KV_RegisterLocationSeriesParamChangedCallBack(int viewId, LocationSeriesParamCallback callback) {
    Call(&CLumarexController::RegisterLocationSeriesParamChangedCallBack, viewId, callback);
}

void KV_RegisterLocationSeriesSelectedCallBack(int viewId, LocationSeriesCallback callback) {
    Call(&CLumarexController::RegisterLocationSeriesSelectedCallBack, viewId, callback);
}

// This and the next two registrations share one callback type, so the compiler cannot tell when
// one of them is forwarded to the wrong method.
void KV_RegisterPETLocationMatchCallBack(int viewId, LocationParamCallback callback) {
    Call(&CLumarexController::RegisterPETLocationMatchCallBack, viewId, callback);
}

void KV_RegisterPETLocationWideChangeCallBack(int viewId, LocationParamCallback callback) {
    Call(&CLumarexController::RegisterPETLocationWideChangeCallBack, viewId, callback);
}

void KV_RegisterLocationMoveFinishCallBack(int viewId, LocationParamCallback callback) {
    Call(&CLumarexController::RegisterLocationMoveFinishCallBack, viewId, callback);
}
