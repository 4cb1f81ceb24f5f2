// The localizer.
#include "control/series_manager.h"
#include "control/view_manager.h"
#include "localizer/view_locator.h"
#include "panewright/controller.h"

namespace KELOLUMAREX {

// Creates the localizer view and passes location series, PET and callback requests on to the view
// manager. The view has to be created first, because the other calls need its id. A location
// series is addressed by view id plus a string key, which is the same for its parameter, style,
// status and reversal calls. UpdateLocatorImageData works differently: it visits the localizer
// itself, changes the image and redraws.
int CLumarexController::CreateLocatorView(HWND parent) {
    return CreateOrFail([&] { return Views().CreateLocatorView(parent); });
}

void CLumarexController::UpdateLocatorImageData(int viewId, MED_STRUCT_SERIES* series) {
    Log("LumarexController::UpdateLocatorImageData");
    VisitLocalizer(viewId, [&](CKeloViewLocator& localizer) {
        // A null series is still passed to LoadDCM and the result becomes the locator image. A
        // series that exists but has no slices matches neither branch, so no image is set for it.
        if (!series) {
            localizer.SetLocatorImage(CSeriesManager::GetInstance().LoadDCM(series));
        } else if (!Slices(*series).empty()) {
            // Only the first slice is used; of five slices, the other four are ignored.
            localizer.UpdateLocatorImageData(*series->images);
        }
        // Runs after either branch, and also when neither was taken.
        localizer.Render(true);
        Log("End LumarexController::UpdateLocatorImageData");
    });
}

void CLumarexController::InitLocalizer(int viewId, const KVS_LOCATION_CFG& config) {
    Views().InitLocalizer(viewId, config);
}

// The command and its parameter go through as plain numbers, so the compiler cannot catch a wrong
// command.
int CLumarexController::SetLocalizerOperateCommand(int viewId, int command, int32_t parameter) {
    return Views().SetLocalizerOperateCommand(viewId, command, parameter);
}

void CLumarexController::ClearLocalizer(int viewId) {
    Views().ClearLocalizer(viewId);
}

void CLumarexController::SetScanningSeriesPos(int viewId, float position, float tiltDegrees) {
    Views().SetScanningSeriesPos(viewId, position, tiltDegrees);
}

void CLumarexController::SetReconstructionPos(int viewId, float start, float end) {
    Views().SetReconstructionPos(viewId, start, end);
}

int CLumarexController::AddLocationSeries(int viewId, const KVS_LOCATION_PARAM& param) {
    return Views().AddLocationSeries(viewId, param);
}

// The key is a local copy that ends with this call, so code behind the view manager must copy it
// if it keeps it. The same holds for the other methods that take a key.
int CLumarexController::RemoveLocationSeries(int viewId, std::string key) {
    return Views().RemoveLocationSeries(viewId, key);
}

int CLumarexController::RemoveAllLocationSeries(int viewId) {
    return Views().RemoveAllLocationSeries(viewId);
}

int CLumarexController::ReverseLocationSeries(int viewId, std::string key) {
    return Views().ReverseLocationSeries(viewId, key);
}

int CLumarexController::ReverseLocationDirection(int viewId, std::string key) {
    return Views().ReverseLocationDirection(viewId, key);
}

// The state comes back only in the returned int; unlike the other getters for a series, there is
// no output parameter.
int CLumarexController::GetReverseLocationDirectionState(int viewId, std::string key) {
    return Views().GetReverseLocationDirectionState(viewId, key);
}

int CLumarexController::SetLocationSeriesParam(int viewId, std::string key, const KVS_LOCATION_PARAM& param) {
    return Views().SetLocationSeriesParam(viewId, key, param);
}

// Two results: the parameters go into the caller's param, and the int is the view manager's own
// return value.
int CLumarexController::GetLocationSeriesParam(int viewId, std::string key, KVS_LOCATION_PARAM& param) {
    return Views().GetLocationSeriesParam(viewId, key, param);
}

void CLumarexController::SetLocationSeriesViewStyle(int viewId, std::string key,
                                                    const KVS_LOCATION_VIEWSTYLE& style) {
    Views().SetLocationSeriesViewStyle(viewId, key, style);
}

int CLumarexController::GetLocationSeriesViewStyle(int viewId, std::string key,
                                                   KVS_LOCATION_VIEWSTYLE& style) {
    return Views().GetLocationSeriesViewStyle(viewId, key, style);
}

// The status is read through a const reference here, while GetLocationSeriesStatus writes into the
// caller's struct and also returns an int.
void CLumarexController::SetLocationSeriesStatus(int viewId, std::string key,
                                                 const KVS_LOCATION_SERIESSTATUS& status) {
    Views().SetLocationSeriesStatus(viewId, key, status);
}

int CLumarexController::GetLocationSeriesStatus(int viewId, std::string key,
                                                KVS_LOCATION_SERIESSTATUS& status) {
    return Views().GetLocationSeriesStatus(viewId, key, status);
}

void CLumarexController::ResetPETLocation(int viewId, std::string key) {
    Views().ResetPETLocation(viewId, key);
}

void CLumarexController::SetPETBedHighLight(int viewId, std::string key, int bed) {
    Views().SetPETBedHighLight(viewId, key, bed);
}

// The callback type depends on the event: this one and the remove-all event use LocalizerCallback,
// while copy, remove and selected use LocationSeriesCallback.
void CLumarexController::RegisterAddLocationSeriesCallBack(int viewId, LocalizerCallback callback) {
    Views().RegisterAddLocationSeriesCallBack(viewId, callback);
}

void CLumarexController::RegisterCopySeriesCallBack(int viewId, LocationSeriesCallback callback) {
    Views().RegisterCopySeriesCallBack(viewId, callback);
}

void CLumarexController::RegisterRemoveLocationSeriesCallBack(int viewId, LocationSeriesCallback callback) {
    Views().RegisterRemoveLocationSeriesCallBack(viewId, callback);
}

void CLumarexController::RegisterRemoveAllLocationSeriesCallBack(int viewId, LocalizerCallback callback) {
    Views().RegisterRemoveAllLocationSeriesCallBack(viewId, callback);
}

// The only event here with LocationSeriesParamCallback as its handler type.
void CLumarexController::RegisterLocationSeriesParamChangedCallBack(int viewId,
                                                                    LocationSeriesParamCallback callback) {
    Views().RegisterLocationSeriesParamChangedCallBack(viewId, callback);
}

void CLumarexController::RegisterLocationSeriesSelectedCallBack(int viewId, LocationSeriesCallback callback) {
    Views().RegisterLocationSeriesSelectedCallBack(viewId, callback);
}

// This event, the width change and the move finish share one handler type, so a handler registered
// for the wrong one of the three still compiles.
void CLumarexController::RegisterPETLocationMatchCallBack(int viewId, LocationParamCallback callback) {
    Views().RegisterPETLocationMatchCallBack(viewId, callback);
}

void CLumarexController::RegisterPETLocationWideChangeCallBack(int viewId, LocationParamCallback callback) {
    Views().RegisterPETLocationWideChangeCallBack(viewId, callback);
}

void CLumarexController::RegisterLocationMoveFinishCallBack(int viewId, LocationParamCallback callback) {
    Views().RegisterLocationMoveFinishCallBack(viewId, callback);
}

}  // namespace KELOLUMAREX
