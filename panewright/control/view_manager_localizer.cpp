// Unlike the other operations, the localizer's go to the view's window and not to its view object.
#include "control/view_manager.h"
#include "localizer/view_locator.h"

namespace KELOLUMAREX {
namespace {

/// Calls an operation of the localizer with that id. 1 when there is one and the operation answers true.
template <class Result, class... Parameters, class... Arguments>
int Route(int viewId, Result (CKeloViewLocator::*operation)(Parameters...), Arguments&... arguments) {
    // Starting from false gives 0 when no localizer has the id, and also after an operation that
    // returns void, so 0 from one of those is no sign of failure. Other results are narrowed to
    // bool, so a 3 would come back as 1.
    bool result = false;
    VisitLocalizer(viewId, [&](CKeloViewLocator& localizer) {
        // A void call cannot be assigned to result. The choice has to be made at compile time,
        // because an ordinary if would compile both branches and fail for void operations.
        if constexpr (std::is_void_v<Result>) {
            (localizer.*operation)(arguments...);
        } else {
            result = (localizer.*operation)(arguments...);
        }
    });
    return result;
}

// Runs the operation through Route and then renders in a second visit, so the drawing follows the
// change. The render does not depend on the result: an operation that answers false is still
// followed by one. Arguments bind as lvalue references, so pass named variables and not literals.
// An overloaded localizer method would need a cast, since its type could not be deduced.
template <class Operation, class... Arguments>
int RouteAndRender(int viewId, Operation operation, Arguments&... arguments) {
    const int result = Route(viewId, operation, arguments...);
    VisitLocalizer(viewId, [](CKeloViewLocator& localizer) { localizer.Render(false); });
    return result;
}

}  // namespace

// Runs the action on the window of a SingleLocator view. The cast is unchecked and rests on the
// kind filter: CreateLocatorView pairs this kind with a CKeloViewLocator window, and registering
// the kind with another window class would make the cast undefined behaviour.
void VisitLocalizer(int viewId, const std::function<void(CKeloViewLocator&)>& action) {
    Views().Visit(viewId, {ViewType_SingleLocator},
                  [&](CKeloViewBase& view) { action(static_cast<CKeloViewLocator&>(*view.GetWindow())); });
}

// Supplies makeWindow where the other views supply makeObject, which is why the operations below
// look for the localizer in the window.
int CKeloPanewright::CreateLocatorView(HWND parent) {
    return Create(parent, {.kind = ViewType_SingleLocator, .makeWindow = MakeViewWindow<CKeloViewLocator>});
}

// The answer of Route is dropped here, as in the other void operations, so the host is not told
// when the id has no localizer.
void CKeloPanewright::InitLocalizer(int viewId, const KVS_LOCATION_CFG& config) {
    RouteAndRender(viewId, &CKeloViewLocator::InitLocalizer, config);
}

int CKeloPanewright::SetLocalizerOperateCommand(int viewId, int command, int32_t parameter) {
    return RouteAndRender(viewId, &CKeloViewLocator::SetLocalizerOperateCommand, command, parameter);
}

void CKeloPanewright::ClearLocalizer(int viewId) {
    RouteAndRender(viewId, &CKeloViewLocator::ClearLocalizer);
}

void CKeloPanewright::SetScanningSeriesPos(int viewId, float position, float tiltDegrees) {
    RouteAndRender(viewId, &CKeloViewLocator::SetScanningSeriesPos, position, tiltDegrees);
}

void CKeloPanewright::SetReconstructionPos(int viewId, float start, float end) {
    RouteAndRender(viewId, &CKeloViewLocator::SetReconstructionPos, start, end);
}

// Returns 1 when the localizer accepted the series and 0 otherwise. A 0 does not tell a refusal
// from an id without a localizer; the same holds for the other operations that return int.
int CKeloPanewright::AddLocationSeries(int viewId, const KVS_LOCATION_PARAM& param) {
    return RouteAndRender(viewId, &CKeloViewLocator::AddLocationSeries, param);
}

int CKeloPanewright::RemoveLocationSeries(int viewId, const std::string& key) {
    return RouteAndRender(viewId, &CKeloViewLocator::RemoveLocationSeries, key);
}

int CKeloPanewright::RemoveAllLocationSeries(int viewId) {
    return RouteAndRender(viewId, &CKeloViewLocator::RemoveAllLocationSeries);
}

int CKeloPanewright::ReverseLocationSeries(int viewId, const std::string& key) {
    return RouteAndRender(viewId, &CKeloViewLocator::ReverseLocationSeries, key);
}

int CKeloPanewright::ReverseLocationDirection(int viewId, const std::string& key) {
    return RouteAndRender(viewId, &CKeloViewLocator::ReverseLocationDirection, key);
}

// Goes through Route alone, so polling the state causes no drawing. The three getters further down
// use RouteAndRender and do cause it.
int CKeloPanewright::GetReverseLocationDirectionState(int viewId, const std::string& key) {
    return Route(viewId, &CKeloViewLocator::GetReverseLocationDirectionState, key);
}

int CKeloPanewright::SetLocationSeriesParam(int viewId, const std::string& key,
                                            const KVS_LOCATION_PARAM& param) {
    return RouteAndRender(viewId, &CKeloViewLocator::SetLocationSeriesParam, key, param);
}

// The localizer fills param directly through the reference. With no localizer under the id, param
// keeps the caller's contents and the answer is 0.
int CKeloPanewright::GetLocationSeriesParam(int viewId, const std::string& key, KVS_LOCATION_PARAM& param) {
    return RouteAndRender(viewId, &CKeloViewLocator::GetLocationSeriesParam, key, param);
}

void CKeloPanewright::SetLocationSeriesViewStyle(int viewId, const std::string& key,
                                                 const KVS_LOCATION_VIEWSTYLE& style) {
    RouteAndRender(viewId, &CKeloViewLocator::SetLocationSeriesViewStyle, key, style);
}

int CKeloPanewright::GetLocationSeriesViewStyle(int viewId, const std::string& key,
                                                KVS_LOCATION_VIEWSTYLE& style) {
    return RouteAndRender(viewId, &CKeloViewLocator::GetLocationSeriesViewStyle, key, style);
}

void CKeloPanewright::SetLocationSeriesStatus(int viewId, const std::string& key,
                                              const KVS_LOCATION_SERIESSTATUS& status) {
    RouteAndRender(viewId, &CKeloViewLocator::SetLocationSeriesStatus, key, status);
}

int CKeloPanewright::GetLocationSeriesStatus(int viewId, const std::string& key,
                                             KVS_LOCATION_SERIESSTATUS& status) {
    return RouteAndRender(viewId, &CKeloViewLocator::GetLocationSeriesStatus, key, status);
}

void CKeloPanewright::ResetPETLocation(int viewId, const std::string& key) {
    RouteAndRender(viewId, &CKeloViewLocator::ResetPETLocation, key);
}

void CKeloPanewright::SetPETBedHighLight(int viewId, const std::string& key, int bed) {
    RouteAndRender(viewId, &CKeloViewLocator::SetPETBedHighLight, key, bed);
}

// The callback goes straight to an existing localizer and is not kept for later, so register only
// after CreateLocatorView has made the view. Registrations use Route and therefore request no
// render.
void CKeloPanewright::RegisterAddLocationSeriesCallBack(int viewId, LocalizerCallback callback) {
    Route(viewId, &CKeloViewLocator::RegisterAddLocationSeriesCallBack, callback);
}

void CKeloPanewright::RegisterCopySeriesCallBack(int viewId, LocationSeriesCallback callback) {
    Route(viewId, &CKeloViewLocator::RegisterCopySeriesCallBack, callback);
}

void CKeloPanewright::RegisterRemoveLocationSeriesCallBack(int viewId, LocationSeriesCallback callback) {
    Route(viewId, &CKeloViewLocator::RegisterRemoveLocationSeriesCallBack, callback);
}

void CKeloPanewright::RegisterRemoveAllLocationSeriesCallBack(int viewId, LocalizerCallback callback) {
    Route(viewId, &CKeloViewLocator::RegisterRemoveAllLocationSeriesCallBack, callback);
}

void CKeloPanewright::RegisterLocationSeriesParamChangedCallBack(int viewId,
                                                                 LocationSeriesParamCallback callback) {
    Route(viewId, &CKeloViewLocator::RegisterLocationSeriesParamChangedCallBack, callback);
}

void CKeloPanewright::RegisterLocationSeriesSelectedCallBack(int viewId, LocationSeriesCallback callback) {
    Route(viewId, &CKeloViewLocator::RegisterLocationSeriesSelectedCallBack, callback);
}

// This and the two registrations below take the same callback type, so naming the wrong localizer
// method would still compile and the host would be called for a different event.
void CKeloPanewright::RegisterPETLocationMatchCallBack(int viewId, LocationParamCallback callback) {
    Route(viewId, &CKeloViewLocator::RegisterPETLocationMatchCallBack, callback);
}

void CKeloPanewright::RegisterPETLocationWideChangeCallBack(int viewId, LocationParamCallback callback) {
    Route(viewId, &CKeloViewLocator::RegisterPETLocationWideChangeCallBack, callback);
}

void CKeloPanewright::RegisterLocationMoveFinishCallBack(int viewId, LocationParamCallback callback) {
    Route(viewId, &CKeloViewLocator::RegisterLocationMoveFinishCallBack, callback);
}

}  // namespace KELOLUMAREX
