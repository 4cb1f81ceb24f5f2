/// The window of a localizer view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "control/view_window.h"
#include "keelbase/records.h"
#include "localizer/interactor_style_locator.h"

namespace KELOLUMAREX {

class CKeloSeries;
class CKeloViewObject;

/// Shows the scout in its plain view object, and owns the manager of the locators on it. The operations with
/// the name of a controller method do what that method promises.
///
/// Reach it through `VisitLocalizer`: showing a scout calls the host, who may destroy the window.
class CKeloViewLocator final : public CKeloView {
public:
    CKeloViewLocator();
    ~CKeloViewLocator() override;

    bool Create(HWND parent) override;
    void Render(bool force);

    // The scout.
    /// Null takes the scout away. The locators stay in either case.
    void SetLocatorImage(CKeloSeries* series);
    /// Shows a copy of the image. Over a scout, that keeps the zoom, the pan and the corner texts.
    void UpdateLocatorImageData(const MED_STRUCT_IMAGE& image);
    /// Removes all that is drawn over the scout.
    void ClearLocatorImage();
    /// Removes the locators and the guide lines, and blanks the scout. The view still counts as having one.
    void ClearLocalizer();

    void InitLocalizer(const KVS_LOCATION_CFG& config);
    bool SetLocalizerOperateCommand(int command, int32_t parameter);
    void SetScanningSeriesPos(float position, float tiltDegrees);
    void SetReconstructionPos(float, float) {}

    // The series. All but `GetLocationSeriesParam` need a scout.
    bool AddLocationSeries(const KVS_LOCATION_PARAM& param);
    bool RemoveLocationSeries(const std::string& key);
    bool RemoveAllLocationSeries();
    bool ReverseLocationSeries(const std::string& key);
    bool ReverseLocationDirection(const std::string& key);
    bool GetReverseLocationDirectionState(const std::string& key);
    bool SetLocationSeriesParam(const std::string& key, const KVS_LOCATION_PARAM& param);
    bool GetLocationSeriesParam(const std::string& key, KVS_LOCATION_PARAM& param);
    void SetLocationSeriesViewStyle(const std::string& key, const KVS_LOCATION_VIEWSTYLE& style);
    bool GetLocationSeriesViewStyle(const std::string& key, KVS_LOCATION_VIEWSTYLE& style);
    void SetLocationSeriesStatus(const std::string& key, const KVS_LOCATION_SERIESSTATUS& status);
    bool GetLocationSeriesStatus(const std::string& key, KVS_LOCATION_SERIESSTATUS& status);
    void ResetPETLocation(const std::string& key);
    void SetPETBedHighLight(const std::string& key, int bed);

    // The host's callbacks.
    void RegisterAddLocationSeriesCallBack(LocalizerCallback call) {
        m_style->SetAddLocationSeriesCallBack(call);
    }
    void RegisterCopySeriesCallBack(LocationSeriesCallback call) { m_style->SetCopySeriesCallBack(call); }
    void RegisterRemoveLocationSeriesCallBack(LocationSeriesCallback call) {
        m_style->SetRemoveLocationSeriesCallBack(call);
    }
    void RegisterRemoveAllLocationSeriesCallBack(LocalizerCallback call) {
        m_style->SetRemoveAllLocationSeriesCallBack(call);
    }
    void RegisterLocationSeriesParamChangedCallBack(LocationSeriesParamCallback call) {
        m_style->SetLocationSeriesParamChangedCallBack(call);
    }
    void RegisterLocationSeriesSelectedCallBack(LocationSeriesCallback call) {
        m_style->SetLocationSeriesSelectedCallBack(call);
    }
    void RegisterPETLocationMatchCallBack(LocationParamCallback call) {
        m_style->SetPETLocationMatchCallBack(call);
    }
    void RegisterPETLocationWideChangeCallBack(LocationParamCallback call) {
        m_style->SetPETLocationWideChangeCallBack(call);
    }
    void RegisterLocationMoveFinishCallBack(LocationParamCallback call) {
        m_style->SetLocationMoveFinishCallBack(call);
    }

private:
    void OnDestroy() override;

    /// Null once the window has been destroyed.
    CKeloViewObject* Scout() const;
    bool HasScout() const;
    /// `kNoLocator` also for an empty key, and without a scout.
    int IdentityOf(const std::string& key) const;
    void UpdateManagerGeometry(const MED_STRUCT_IMAGE& image);
    void RemovePlan();
    /// Acts as if the user had chosen that item of the menu.
    void RunCommand(UICommand command) { OnCommand(static_cast<int>(command)); }

    // From `Create` until the window is destroyed.
    std::unique_ptr<CLocatorManager> m_manager;
    CInteractorStyleLocator* m_style = nullptr;  ///< the interactor's

    bool m_blanked = false;  ///< by `ClearLocalizer`, so that the next image is a new scout
};

/// Runs `action` on the window of the live localizer with that id, if there is one.
void VisitLocalizer(int viewId, const std::function<void(CKeloViewLocator&)>& action);

}  // namespace KELOLUMAREX
