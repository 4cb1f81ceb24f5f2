/// The mouse and the menu commands of a localizer view.
#pragma once

#include <string>

#include "interaction/interactor_style.h"
#include "panewright/localizer.h"

namespace KELOLUMAREX {

class CLocatorManager;

/// Part of every view's chain, but idle without a manager, which only a localizer view gives it.
///
/// It changes no locator itself: it tells the host what the user asks for, and the host answers through the
/// localizer's operations. The host may do anything from inside a callback, so the style remembers locators
/// by identity alone.
///
/// Drags, the Delete key and the menu's commands act on the locator that the user pressed or last clicked,
/// whichever others the host has selected, and never on one that is hidden.
class CInteractorStyleLocator final : public CInteractorStyle {
public:
    CInteractorStyleLocator();

    /// Null when the manager goes, which also ends the callbacks.
    void SetLocatorManager(CLocatorManager* newManager);
    /// Kept, without effect.
    void SetLocatorConfig(int32_t config) { locatorConfig = config; }
    void SetShowScanningLine(bool show);
    /// Forgets a drag whose release may never arrive.
    void CancelDrag() { drag = Drag::None; }

    // The host's callbacks; null is not registered.
    void SetAddLocationSeriesCallBack(LocalizerCallback call) { callbacks.addLocationSeries = call; }
    void SetCopySeriesCallBack(LocationSeriesCallback call) { callbacks.copySeries = call; }
    void SetRemoveLocationSeriesCallBack(LocationSeriesCallback call) {
        callbacks.removeLocationSeries = call;
    }
    void SetRemoveAllLocationSeriesCallBack(LocalizerCallback call) {
        callbacks.removeAllLocationSeries = call;
    }
    void SetLocationSeriesSelectedCallBack(LocationSeriesCallback call) {
        callbacks.locationSeriesSelected = call;
    }
    void SetPETLocationMatchCallBack(LocationParamCallback call) { callbacks.petLocationMatch = call; }
    void SetPETLocationWideChangeCallBack(LocationParamCallback call) {
        callbacks.petLocationWideChange = call;
    }
    void SetLocationMoveFinishCallBack(LocationParamCallback call) { callbacks.locationMoveFinish = call; }
    /// The manager keeps and raises this one.
    void SetLocationSeriesParamChangedCallBack(LocationSeriesParamCallback call);

    void OnMessage(const ViewMessage& message) override;
    void OnUICommand(UICommand command, const UICommandParam& param) override;
    void OnWindowSize(int width, int height) override;

private:
    enum class Drag { None, Body, Edge };

    struct Callbacks {
        LocalizerCallback addLocationSeries = nullptr;
        LocationSeriesCallback copySeries = nullptr;  ///< kept, but never raised
        LocationSeriesCallback removeLocationSeries = nullptr;
        LocalizerCallback removeAllLocationSeries = nullptr;
        LocationSeriesCallback locationSeriesSelected = nullptr;
        LocationParamCallback petLocationMatch = nullptr;
        LocationParamCallback petLocationWideChange = nullptr;
        LocationParamCallback locationMoveFinish = nullptr;
    };

    void BuildContextMenu(int x, int y) override;
    void OnLeftButtonDown() override;
    void OnMouseMove() override;
    void OnLeftButtonUp() override;
    void OnKeyUp() override;

    bool IsSelecting() const { return enabled && manager && leftAction == MouseActionCode::Selector; }
    bool CanDrag(int identity) const;
    void ShowCursorOverLocator();

    void CreateLocator();
    void DeleteLocator();
    void DeleteAllLocators();
    void NotifySelected(const std::string& key, const std::string& logLine) const;

    CLocatorManager* manager = nullptr;
    int selectedIdentity;  ///< the locator acted on
    Drag drag = Drag::None;
    int draggedEdge = 0;  ///< as picked at the press: passing over another edge does not change it
    int32_t locatorConfig = 0;
    Callbacks callbacks;
};

}  // namespace KELOLUMAREX
