/// The view manager: makes, parks and destroys views, and takes each of the controller's operations to its
/// view.
#pragma once

#include <list>
#include <memory>

#include "control/view_handler.h"
#include "control/view_window.h"
#include "keelbase/records.h"
#include "panewright/types.h"
#include "views/view_base.h"

namespace KELOLUMAREX {

/// What a creation call answers when it fails.
inline constexpr int kNoView = -1;

template <class View>
std::unique_ptr<CKeloViewBase> MakeViewObject(CKeloView* window) {
    return std::make_unique<View>(window);
}

template <class Window>
std::shared_ptr<CKeloView> MakeViewWindow() {
    return std::make_shared<Window>();
}

/// How one creation call builds its view.
struct ViewRecipe {
    ENUM_VIEW_KIND kind = ViewType_Default;
    /// The two MPR views share a kind, but a parked one cannot stand in for the other.
    bool isVRMPR = false;
    std::shared_ptr<CKeloView> (*makeWindow)() = MakeViewWindow<CKeloView>;
    /// Null keeps the window's own plain view object.
    std::unique_ptr<CKeloViewBase> (*makeObject)(CKeloView* window) = nullptr;
    /// Runs once the view is initialised and has its id; not again when it is revived.
    void (*setUp)(CKeloViewBase& view) = nullptr;
};

/// Operations with the name of a controller method do what that method promises. For an id of no live view
/// they do nothing, and leave their outputs alone.
class CKeloPanewright : public CKeloObject {
public:
    /// The library's one manager. Its end, when the library unloads, destroys the views that are left; so
    /// the other singletons that a view needs while it is destroyed are themselves never destroyed.
    static CKeloPanewright& GetInstance();

    /// The live view with that id, or null. The record lasts until the host, perhaps from a callback, removes
    /// it.
    const KeloViewHandler* FindViewHandler(int viewId) const;

    /// Runs `action` on the live view with that id if it is of one of these kinds, and its view object a
    /// `View`.
    template <class View = CKeloViewBase, class Action>
    void Visit(int viewId, ViewKinds kinds, Action&& action) {
        const Record* record = FindLive(viewId);
        if (!record || !kinds.Contains(record->kind)) return;
        record->window->WithViewObject([&](CKeloViewBase& object) {
            if (View* view = dynamic_cast<View*>(&object)) action(*view);
        });
    }
    template <class View = CKeloViewBase, class Action>
    void Visit(int viewId, Action&& action) {
        Visit<View>(viewId, kAllKinds, action);
    }

    /// `Visit`, and then a render of the view that was visited.
    template <class View = CKeloViewBase, class Action>
    void Change(int viewId, ViewKinds kinds, Action&& action) {
        Visit<View>(viewId, kinds, [&](View& view) {
            action(view);
            view.Render(false);
        });
    }
    template <class View = CKeloViewBase, class Action>
    void Change(int viewId, Action&& action) {
        Change<View>(viewId, kAllKinds, action);
    }

    // Creating views: a parked view of the same kind and parent is revived if there is one.
    int CreateView(HWND parent);
    int CreateSingleSliceView(HWND parent);
    int CreateSingleVRView(HWND parent);
    int CreateBrowser(HWND parent);
    int CreateSliceBrowser(HWND parent);
    int CreateViewCPR(HWND parent);

    // Windows and callbacks (view_manager.cpp).
    /// Parks the view, hidden and without data, for the next creation call; or destroys it.
    void RemoveView(int viewId, bool destroy = false);
    void RemoveAllView(HWND parent, bool destroy = false);
    void RemoveAll();
    void MoveView(int viewId, int x, int y, int width, int height);
    void ShowView(int viewId);
    void HideView(int viewId);
    void ResetView(int viewId);
    void Render(int viewId);
    HWND GetSafeHWND(int viewId);
    void SetStatusNotifyCallBack(int viewId, StatusCallback callback);
    void SetContextMenuCallBack(int viewId, ContextMenuCallback callback);
    void SetCursorCallBack(int viewId, CursorCallback callback);
    /// Queues a UI command for the view's window, which hands it over as it does a choice from its menu.
    void PostViewCommand(int viewId, int command);

    // Data (view_manager_data.cpp). The view holds the series for as long as it shows it; null clears.
    // No view lays one patient's images over another's: of a main and a fusion series of two patients, the
    // older goes.
    void SetViewData(int viewId, CKeloSeries* series);
    void SetFusionViewData(int viewId, CKeloSeries* series);
    /// Before a view takes a series of which `coming` is the first slice: lets go of its other series, the
    /// main one when the new one is `fused`, if that is another patient's.
    void KeepPatientsApart(int viewId, const Med_ImageHeader* coming, bool fused);
    void EliminateBedplate(int viewId);

    // Slices and orientation (view_manager_slices.cpp).
    void SetViewOrientation(int viewId, KVE_ViewOrientation orientation);
    void GetViewOrientation(int viewId, KVE_ViewOrientation& orientation);
    void GetSliceNumber(int viewId, int& count);
    void SetImageIndex(int viewId, int index);
    void GetImageIndex(int viewId, int& index);
    void MoveToNextSlice(int viewId);
    void MoveToPriorSlice(int viewId);
    void SetSliceIndexByNearPoint(int viewId, const double point[3]);
    void GetSliceCenterPoint(int viewId, double point[3]);
    void SetCrossPosition(int viewId, const double point[3]);
    void GetCrossPosition(int viewId, double point[3]);

    // Layouts and sub-views (view_manager_layout.cpp).
    void SetLayout(int viewId, KVE_Layout layout);
    void GetLayout(int viewId, KVE_Layout& layout);
    void GetLayoutProperty(int viewId, int& rows, int& columns);
    void MaximizeSelectedView(int viewId, bool maximize, KVS_RECT* rect);
    void ShowMultiViewSelectionBox(int viewId, int subView, bool show);
    void SetMultiViewSelectionState(int viewId, int subView);
    void SetSliceIndexByNearPoint(int viewId, int subView, const double point[3]);
    void GetSliceCenterPoint(int viewId, int subView, double point[3]);

    // Curved reformation (view_manager_cpr.cpp).
    void SetCPRRotationAngle(int viewId, float degrees);
    void SetCPRReconAlgorithm(int viewId, KVE_CPRReconAlgorithm algorithm);
    void ClearCPRReconResult(int viewId);

    // Window, colour, camera and capture (view_manager_display.cpp).
    void SetWWWL(int viewId, int width, int level);
    void GetWWWL(int viewId, int& width, int& level);
    void SetDefaultWWWL(int viewId);
    void SetFusionWWWL(int viewId, int width, int level);
    void GetFusionWWWL(int viewId, int& width, int& level);
    void SetLookupTable(int viewId, KVE_LookupTable table);
    void SetLookupTable(int viewId, const KVS_LookupTable& table);
    void SetFusionLookupTable(int viewId, KVE_LookupTable table);
    void SetFusionLookupTable(int viewId, const KVS_LookupTable& table);
    void SetImageFilter(int viewId, KVE_ImageFilter filter);
    void SetOpacityMode(int viewId, KVE_OpacityMode mode);
    void SetFusionOpacityMode(int viewId, KVE_OpacityMode mode);
    void SetFusionRatio(int viewId, float ratio);
    void ShowRuler(int viewId, bool show);
    void ShowGreyBar(int viewId, bool show);
    void ShowFusionGreyBar(int viewId, bool show);
    void ShowSelectionBox(int viewId, bool show);
    void FlipX(int viewId);
    void FlipY(int viewId);
    void Rotate(int viewId, int degrees);
    void SetCamera(int viewId, const KVS_Status_CameraProperty* camera);
    void GetCamera(int viewId, KVS_Status_CameraProperty* camera);
    void SetImageProperty(int viewId, const KVS_Status_ImageProperty* property);
    void GetImageProperty(int viewId, KVS_Status_ImageProperty* property);
    void CaptureView(int viewId, KVE_CaptureView kind, KVS_CaptureView* capture);

    // The dynamic PET browser (view_manager_dynamic_pet.cpp).
    int CreateDynamicPETBrowser(HWND parent);
    void SetDynamicPETSeries(int viewId, const MED_STRUCT_DYNAMICPETDATASETS* sets);
    void SetPlotType(int viewId, KVE_DYNAMICPET_VIEWTYPE type);
    void SetDynamicPETFristSubView(int viewId, KVS_DynamicPETView first);
    void MoveToNextSeries(int viewId);
    void MoveToPriorSeries(int viewId);
    void GetLayoutTimeRange(int viewId, KVE_DynamicPET_RollUnit unit, int& last);
    void GetLayoutLocationRange(int viewId, KVE_DynamicPET_RollUnit unit, int& last);
    void RollTimeToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position);
    void RollLocationToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position);
    void GetTimePositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                   KVE_DynamicPET_RollUnit unit, int& position);
    void GetLocationPositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                       KVE_DynamicPET_RollUnit unit, int& position);
    void ROIPropagate(int viewId, bool on);
    void GetDynamicPETROIStatisticsData(int viewId, const KVS_Status_DynamicPETROIProperty& group,
                                        KVS_StatisticsData& data);
    void SetROIDynamicPETName(int viewId, const KVS_Status_DynamicPETROIProperty& group);
    void SetDynamicPETROISelected(int viewId, const KVS_Status_DynamicPETROIIdentify& member);

    // Pixel units (view_manager_units.cpp).
    void SetPixelUnit(int viewId, KVE_PixelWWWLUnit unit);
    void GetPixelUnit(int viewId, KVE_PixelWWWLUnit& unit);
    void SetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit unit);
    void GetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit& unit);
    void SetPETDoseRange(int viewId, double low, double high);
    void SetFusionPETDoseRange(int viewId, double low, double high);
    int ConvertWWWLByUnit(int viewId, KVE_PixelWWWLUnit from, double width, double level,
                          KVE_PixelWWWLUnit to, double& widthOut, double& levelOut);
    int ConvertPETDoseRangeByUnit(int viewId, KVE_PixelWWWLUnit from, double low, double high,
                                  KVE_PixelWWWLUnit to, double& lowOut, double& highOut);
    int ValidateUnit(const MED_STRUCT_SERIES* series, KVE_PixelWWWLUnit unit);

    // Overlay texts (view_manager_overlays.cpp).
    void SetOverlay(int viewId, const KVS_OverlayText* text);
    void RemoveOverlay(int viewId, int id);
    void RemoveAllOverlay(int viewId);
    void HideOverlay(int viewId);
    void ShowOverlay(int viewId);
    void ShowCursorRalativeValue(int viewId, bool show, KVE_CursorValue what);

    // Regions of interest (view_manager_roi.cpp).
    void CreateROI(int viewId, KVE_ROIType type);
    void RemoveSelectedROI(int viewId);
    void RemoveAllROI(int viewId);
    void CopySelectedROI(int viewId);
    void ShowROI(int viewId);
    void HideROI(int viewId);
    void ShowROICaption(int viewId);
    void HideROICaption(int viewId);
    void SetROICommonViewStyle(int viewId, KVS_ROI_Common_ViewStyle style);
    void RemoveSelected3DROI(int viewId);
    void RemoveAll3DROI(int viewId);
    void CopySelected3DROI(int viewId);
    void Show3DROI(int viewId);
    void Hide3DROI(int viewId);
    void SetSelected3DROIColor(int viewId, KVS_RGB color);
    void GetSelected3DROIColor(int viewId, KVS_RGB& color);
    void SetSelected3DROIProperty(int viewId, const KVS_3DROI_Property& property);
    void GetSelected3DROIProperty(int viewId, KVE_3DROI_Type& type, KVS_3DROI_Property& property);
    void GetSelected3DROIType(int viewId, KVE_3DROI_Type& type);

    // The MPR views and the slab (view_manager_mpr.cpp).
    int CreateOrthoMPR(HWND parent);
    int CreateVRMPR(HWND parent);
    void SetSlabThickness(int viewId, double thickness);
    void GetSlabThickness(int viewId, double& thickness);
    void GetSlabThicknessMax(int viewId, double& thickness);
    void SetSlabStatisticMode(int viewId, int mode);
    void GetSliceRange(int viewId, int plane, double& low, double& high);
    void SetSlicePosition(int viewId, int plane, double position);
    void GetSlicePosition(int viewId, int plane, double& position);
    void SetMPROriginPosition(int viewId, const double point[3]);
    void SetMPRCoordinate(int viewId, const double origin[3], double axisX[3], double axisY[3],
                          double axisZ[3]);
    void GetMPRCoordinate(int viewId, double origin[3], double axisX[3], double axisY[3], double axisZ[3]);
    void SetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle color);
    void GetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle& color);
    void SetMPRAxisVisibility(int viewId, bool visible);
    void SetSubViewCamera(int viewId, int subView, const KVS_Status_CameraProperty* camera);
    void GetSubViewCamera(int viewId, int subView, KVS_Status_CameraProperty* camera);

    // Mouse actions (view_manager_mouse.cpp).
    void SetBrowserViewMouseAction(int viewId, KVE_MouseButton button, KVE_BrowserMouseAction action);
    void SetMPRViewMouseAction(int viewId, KVE_MouseButton button, KVE_MPRMouseAction action);
    void SetCPRViewMouseAction(int viewId, KVE_MouseButton button, KVE_CPRMouseAction action);
    void SetAlignmentViewMouseAction(int viewId, KVE_MouseButton button, KVE_AlignmentMouseAction action);

    // Fusion and alignment (view_manager_fusion.cpp).
    int CreateFusionView(HWND parent);
    int CreateAlignmentView(HWND parent);
    void SetFusionViewMouseAction(int viewId, KVE_MouseButton button, KVE_FusionMouseAction action);
    void SetFusionCrossLineVisibility(int viewId, bool visible);
    bool GetAlignmentCTZEnd(int viewId, double& z);

    // The localizer (view_manager_localizer.cpp).
    int CreateLocatorView(HWND parent);
    void InitLocalizer(int viewId, const KVS_LOCATION_CFG& config);
    int SetLocalizerOperateCommand(int viewId, int command, int32_t parameter);
    void ClearLocalizer(int viewId);
    void SetScanningSeriesPos(int viewId, float position, float tiltDegrees);
    void SetReconstructionPos(int viewId, float start, float end);
    int AddLocationSeries(int viewId, const KVS_LOCATION_PARAM& param);
    int RemoveLocationSeries(int viewId, const std::string& key);
    int RemoveAllLocationSeries(int viewId);
    int ReverseLocationSeries(int viewId, const std::string& key);
    int ReverseLocationDirection(int viewId, const std::string& key);
    int GetReverseLocationDirectionState(int viewId, const std::string& key);
    int SetLocationSeriesParam(int viewId, const std::string& key, const KVS_LOCATION_PARAM& param);
    int GetLocationSeriesParam(int viewId, const std::string& key, KVS_LOCATION_PARAM& param);
    void SetLocationSeriesViewStyle(int viewId, const std::string& key, const KVS_LOCATION_VIEWSTYLE& style);
    int GetLocationSeriesViewStyle(int viewId, const std::string& key, KVS_LOCATION_VIEWSTYLE& style);
    void SetLocationSeriesStatus(int viewId, const std::string& key, const KVS_LOCATION_SERIESSTATUS& status);
    int GetLocationSeriesStatus(int viewId, const std::string& key, KVS_LOCATION_SERIESSTATUS& status);
    void ResetPETLocation(int viewId, const std::string& key);
    void SetPETBedHighLight(int viewId, const std::string& key, int bed);
    void RegisterAddLocationSeriesCallBack(int viewId, LocalizerCallback callback);
    void RegisterCopySeriesCallBack(int viewId, LocationSeriesCallback callback);
    void RegisterRemoveLocationSeriesCallBack(int viewId, LocationSeriesCallback callback);
    void RegisterRemoveAllLocationSeriesCallBack(int viewId, LocalizerCallback callback);
    void RegisterLocationSeriesParamChangedCallBack(int viewId, LocationSeriesParamCallback callback);
    void RegisterLocationSeriesSelectedCallBack(int viewId, LocationSeriesCallback callback);
    void RegisterPETLocationMatchCallBack(int viewId, LocationParamCallback callback);
    void RegisterPETLocationWideChangeCallBack(int viewId, LocationParamCallback callback);
    void RegisterLocationMoveFinishCallBack(int viewId, LocationParamCallback callback);

    // Cine (view_manager_cine.cpp).
    void SetCineParam(int viewId, KVE_CineMode mode, const KVS_Cine_Param& param);
    void CineRange(int viewId, int begin, int end, int step);
    void CineEnableCyclePlay(int viewId, bool cycle);
    void CineStart(int viewId);
    void CineStartInverse(int viewId);
    void CineStop(int viewId);
    void CinePause(int viewId);
    void CinePauseResume(int viewId);
    void CineGoBegin(int viewId);
    void CineForward(int viewId);
    void CineBackward(int viewId);

    // Volume rendering (view_manager_volume.cpp).
    void SetVRMode(int viewId, KVE_VRMode mode);
    void SetVRClut(int viewId, const KVS_LookupTable& table);
    void SetVROpacity(int viewId, const KVS_VROpacity& opacity);
    void SetVRLOD(int viewId, double level);

private:
    struct Record : KeloViewHandler {
        std::shared_ptr<CKeloView> window;
        bool isVRMPR = false;

        /// The window, and the view object with it, also goes when the host destroys its parent.
        bool IsGone() const { return !window->IsCreated(); }
    };

    CKeloPanewright() = default;
    ~CKeloPanewright();

    int NextViewID() { return ++lastViewId; }
    int Create(HWND parent, const ViewRecipe& recipe);
    int Activate(Record& record);
    const Record* FindLive(int viewId) const;

    std::list<Record> handlers;  ///< in the order of creation
    int lastViewId = 1000;
};

inline CKeloPanewright& Views() {
    return CKeloPanewright::GetInstance();
}

/// Runs a creation call; whatever it throws, the host gets `kNoView`.
template <class Creation>
int CreateOrFail(Creation&& create) {
    try {
        return create();
    } catch (...) {
        return kNoView;
    }
}

}  // namespace KELOLUMAREX
