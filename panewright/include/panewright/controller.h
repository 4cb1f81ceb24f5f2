/// The viewer as a C++ class. The flat interface (lumarex/lumarex.h) is a thin layer over it, and documents
/// each operation at the function of the same name.
#pragma once

#include <string>
#include <vector>

#include "keelbase/object.h"
#include "keelbase/records.h"
#include "panewright/types.h"

namespace KELOLUMAREX {

/// Has no state of its own: all controllers drive the same views. Call it on the thread that owns the host's
/// windows. Paths are UTF-8. An id of no live view, or a null record, does nothing and leaves outputs alone.
class KIT_API CLumarexController : public CKeloObject {
public:
    bool Initialize();

    // Creating views. Each answers the view's id, or -1.
    int CreateView(HWND parent);
    // CKeloView::Create leaves its window hidden, and its MoveView places the window by a
    // rectangle in the parent, as this overload's four numbers do.
    int CreateView(HWND parent, int x, int y, int width, int height);
    int CreateSingleSliceView(HWND parent);
    int CreateSingleVRView(HWND parent);
    int CreateBrowser(HWND parent);
    int CreateSliceBrowser(HWND parent);
    int CreateViewCPR(HWND parent);

    // Windows and callbacks.
    void RemoveView(int viewId);
    // Picks the views by their parent window, so the host needs no ids. The ids it still holds for
    // them name no live view afterwards, and later calls with those ids do nothing.
    void RemoveAllView(HWND parent);
    void RemoveAll();
    // CKeloView::MoveView returns without rendering when the window already has this rectangle, so
    // repeating a move is no way to refresh a picture. Use Render for that.
    void MoveView(int viewId, int x, int y, int width, int height);
    void ShowView(int viewId);
    // The window keeps its place on the screen and goes on covering what lies below it, because
    // only the picture is blanked. A host that needs the area for something else has to move or
    // remove the view.
    void HideView(int viewId);
    void ResetView(int viewId);
    void Render(int viewId);
    // The window and its view object end together: when this window or the host's parent is
    // destroyed, CKeloView drops the object. Do not keep the handle beyond that.
    HWND GetSafeHWND(int viewId);
    // A callback may remove its own view. CKeloView::WithViewObject holds shared pointers to the
    // window and the view object until the running action returns, so neither is freed beneath it.
    void SetStatusNotifyCallBack(int viewId, StatusCallback callback);
    void SetContextMenuCallBack(int viewId, ContextMenuCallback callback);
    void SetCursorCallBack(int viewId, CursorCallback callback);
    /// `KH_PostViewCommand` (lumarex/host.h).
    void PostViewCommand(int viewId, int command);

    // Data. The loaders throw when memory runs out.
    void LoadDicomSeries(const char* folder, MED_STRUCT_SERIES* series);
    void LoadDicomSeriesForAlignment(const char* folder, MED_STRUCT_SERIES* series);
    void LoadDicomFile(const char* file, MED_STRUCT_SERIES* series);
    void LoadDicomFileList(const std::vector<std::string>& files, MED_STRUCT_SERIES* series);
    // A series that is a frame of a dynamic PET study has to outlive its display: the browser
    // needs every frame alive and unchanged while it shows the study, so take the study off the
    // screen first.
    void ReleaseMedSeries(MED_STRUCT_SERIES* series);
    void ReleaseMedImage(MED_STRUCT_IMAGE* image);
    void SetFusionMatrix(MED_STRUCT_SERIES* series, const double matrix[4][4]);
    void SetViewData(int viewId, MED_STRUCT_SERIES* series);
    // A bare nullptr as the second argument does not compile, since it converts equally well to
    // this folder and to the series pointer of the overload above. Pass a typed null pointer
    // instead.
    void SetViewData(int viewId, const char* folder);
    void SetViewData(int viewId, const int dims[3], const double spacing[3], const char* file);
    void SetFusionViewData(int viewId, MED_STRUCT_SERIES* series);
    void AddSlice(int viewId, const MED_STRUCT_IMAGE* image, bool show);
    void ClearViewData(int viewId);
    void EliminateBedplate(int viewId);

    // Slices and orientation.
    void SetViewOrientation(int viewId, KVE_ViewOrientation orientation);
    void GetViewOrientation(int viewId, KVE_ViewOrientation& orientation);
    // Set `count` to an impossible value such as -1 beforehand. The call returns nothing, so an
    // unchanged output is the one sign that the id named no live view. The same goes for the other
    // void getters.
    void GetSliceNumber(int viewId, int& count);
    void SetImageIndex(int viewId, int index);
    void GetImageIndex(int viewId, int& index);
    void MoveToNextSlice(int viewId);
    void MoveToPriorSlice(int viewId);
    void SetSliceIndexByNearPoint(int viewId, const double point[3]);
    void GetSliceCenterPoint(int viewId, double point[3]);
    void SetCrossPosition(int viewId, const double point[3]);
    void GetCrossPosition(int viewId, double point[3]);

    // Layouts and sub-views.
    void SetLayout(int viewId, KVE_Layout layout);
    void GetLayout(int viewId, KVE_Layout& layout);
    // The two numbers do not identify a layout: KVEBrowser2x2, KVEOrthoMPR2x2, KVECPR2x2,
    // KVEDynamicPET2x2 and KVEFusion2x2 are all two by two. Use GetLayout to save a layout and
    // restore it.
    void GetLayoutProperty(int viewId, int& rows, int& columns);
    void MaximizeSelectedView(int viewId, bool maximize, KVS_RECT* rect);
    void ShowMultiViewSelectionBox(int viewId, int subView, bool show);
    void SetMultiViewSelectionState(int viewId, int subView);
    void SetSliceIndexByNearPoint(int viewId, int subView, const double point[3]);
    void GetSliceCenterPoint(int viewId, int subView, double point[3]);

    // Curved reformation.
    void SetCPRRotationAngle(int viewId, float degrees);
    void SetCPRReconAlgorithm(int viewId, KVE_CPRReconAlgorithm algorithm);
    void ClearCPRReconResult(int viewId);

    // Window, colour, camera and capture.
    void SetWWWL(int viewId, int width, int level);
    void GetWWWL(int viewId, int& width, int& level);
    void SetDefaultWWWL(int viewId);
    void SetFusionWWWL(int viewId, int width, int level);
    void GetFusionWWWL(int viewId, int& width, int& level);
    // KVELUTBW and KVELUTBWInverse are computed, but the other values depend on their files being
    // present in Data/LookupTable.
    void SetLookupTable(int viewId, KVE_LookupTable table);
    // The table is passed by value, 256 entries of 3 bytes or 768 bytes in all, so the host may
    // change or free its own once the call returns.
    void SetLookupTable(int viewId, KVS_LookupTable table);
    void SetFusionLookupTable(int viewId, KVE_LookupTable table);
    void SetFusionLookupTable(int viewId, KVS_LookupTable table);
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
    // Success shows in `pixel`, which stays null in a zeroed record when the capture fails. Before
    // reusing a record, free the pixels and zero it, or a failure looks like the old picture and
    // the old frame size is taken as the size wanted. Frame k of a turntable starts at k * width *
    // height * 3: at 512 x 512 a frame has 786432 bytes, and frame 18, the half turn, starts at
    // 14155776. Do not size a whole-view picture by `count`, which counts panes there.
    void CaptureView(int viewId, KVE_CaptureView kind, KVS_CaptureView* capture);

    // The dynamic PET browser.
    int CreateDynamicPETBrowser(HWND parent);
    // The order of the series matters because curve times are counted from the first one: frames
    // that start 0, 60 and 180 seconds into the study have to be listed in that order.
    void SetDynamicPETSeries(int viewId, MED_STRUCT_DYNAMICPETDATASETS* sets);
    void SetPlotType(int viewId, KVE_DYNAMICPET_VIEWTYPE type);
    // Both positions count from 0. With KVEDynamicPETMatrix, time 2 and location 5 in a 3x4
    // layout, the columns show frames 2 to 5 and the rows locations 5 to 7, if the study has that
    // many.
    void SetDynamicPETFristSubView(int viewId, KVS_DynamicPETView first);
    void MoveToNextSeries(int viewId);
    void MoveToPriorSeries(int viewId);
    // `last` counts in the unit asked for, so pass it on to RollTimeToPosition with the same unit.
    // Four columns of a matrix make one page but four lines.
    void GetLayoutTimeRange(int viewId, KVE_DynamicPET_RollUnit unit, int& last);
    void GetLayoutLocationRange(int viewId, KVE_DynamicPET_RollUnit unit, int& last);
    void RollTimeToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position);
    void RollLocationToPosition(int viewId, KVE_DynamicPET_RollUnit unit, int position);
    // A frame index is not a scroll position. Where the grid shows consecutive frames of one
    // location in four columns, a line holds four frames and a page holds a whole grid of them.
    void GetTimePositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                   KVE_DynamicPET_RollUnit unit, int& position);
    void GetLocationPositionByImageKey(int viewId, KVS_Status_DynamicPETImageKey key,
                                       KVE_DynamicPET_RollUnit unit, int& position);
    void ROIPropagate(int viewId, bool on);
    // `data.values` points into the browser's own memory, and the next request ends its validity
    // even when that request fills another record. To compare two groups, copy the first group's
    // `valueCount` points before asking for the second.
    void GetDynamicPETROIStatisticsData(int viewId, KVS_Status_DynamicPETROIProperty group,
                                        KVS_StatisticsData& data);
    // The name has 128 bytes including its closing zero, which leaves 127 for UTF-8 text. Shorten
    // a longer name at a character boundary, as one character may take several bytes.
    void SetROIDynamicPETName(int viewId, KVS_Status_DynamicPETROIProperty group);
    void SetDynamicPETROISelected(int viewId, KVS_Status_DynamicPETROIIdentify member);
    void AddDynamicPETSliceSum(int viewId, KVE_DynamicPETSliceSum sum);
    void DeleteDynamicPETSliceSum(int viewId, KVE_DynamicPETSliceSum sum);

    // Pixel units.
    void SetPixelUnit(int viewId, KVE_PixelWWWLUnit unit);
    void GetPixelUnit(int viewId, KVE_PixelWWWLUnit& unit);
    void SetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit unit);
    void GetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit& unit);
    void SetPETDoseRange(int viewId, double low, double high);
    void SetFusionPETDoseRange(int viewId, double low, double high);
    // The results are doubles, but SetWWWL takes whole numbers and an implicit conversion cuts the
    // fraction off: a width of 7.5 arrives as 7 and one of 0.8 as 0.
    int ConvertWWWLByUnit(int viewId, KVE_PixelWWWLUnit from, double width, double level,
                          KVE_PixelWWWLUnit to, double& widthOut, double& levelOut);
    int ConvertPETDoseRangeByUnit(int viewId, KVE_PixelWWWLUnit from, double low, double high,
                                  KVE_PixelWWWLUnit to, double& lowOut, double& highOut);
    // Takes a series instead of a view id, so a host can ask before it has created a view.
    int ValidateUnit(const MED_STRUCT_SERIES* series, KVE_PixelWWWLUnit unit);

    // Overlay texts.
    void SetOverlay(int viewId, const KVS_OverlayText* text);
    void RemoveOverlay(int viewId, int id);
    void RemoveAllOverlay(int viewId);
    void HideOverlay(int viewId);
    void ShowOverlay(int viewId);
    void ShowCursorRalativeValue(int viewId, bool show, KVE_CursorValue what);

    // Regions of interest.
    void CreateROI(int viewId, KVE_ROIType type);
    void RemoveSelectedROI(int viewId);
    void RemoveAllROI(int viewId);
    void CopySelectedROI(int viewId);
    void ShowROI(int viewId);
    void HideROI(int viewId);
    void ShowROICaption(int viewId);
    void HideROICaption(int viewId);
    void SetROICommonViewStyle(int viewId, KVS_ROI_Common_ViewStyle style);
    void SetROIViewStyle(int viewId, KVS_ROI_ViewStyle style);
    void RemoveSelected3DROI(int viewId);
    void RemoveAll3DROI(int viewId);
    void CopySelected3DROI(int viewId);
    void Show3DROI(int viewId);
    void Hide3DROI(int viewId);
    void SetSelected3DROIColor(int viewId, KVS_RGB color);
    void GetSelected3DROIColor(int viewId, KVS_RGB& color);
    void SetSelected3DROIProperty(int viewId, KVS_3DROI_Property property);
    void GetSelected3DROIProperty(int viewId, KVE_3DROI_Type& type, KVS_3DROI_Property& property);
    void GetSelected3DROIType(int viewId, KVE_3DROI_Type& type);

    // The MPR views and the slab.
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
    // Only `origin` is const, so axes held in const arrays have to be copied before the call.
    void SetMPRCoordinate(int viewId, const double origin[3], double axisX[3], double axisY[3],
                          double axisZ[3]);
    // Each array parameter is a plain pointer to the compiler, which does not check its length.
    // Every one needs room for three doubles.
    void GetMPRCoordinate(int viewId, double origin[3], double axisX[3], double axisY[3], double axisZ[3]);
    void SetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle color);
    void GetMPRCutPlaneColor(int viewId, KVE_MPRCutPlane plane, KVS_MPR_AxisViewStyle& color);
    void SetMPRAxisVisibility(int viewId, bool visible);
    void SetSubViewCamera(int viewId, int subView, const KVS_Status_CameraProperty* camera);
    void GetSubViewCamera(int viewId, int subView, KVS_Status_CameraProperty* camera);

    // Mouse actions.
    void SetBrowserViewMouseAction(int viewId, KVE_MouseButton button, KVE_BrowserMouseAction action);
    void SetMPRViewMouseAction(int viewId, KVE_MouseButton button, KVE_MPRMouseAction action);
    void SetCPRViewMouseAction(int viewId, KVE_MouseButton button, KVE_CPRMouseAction action);
    void SetAlignmentViewMouseAction(int viewId, KVE_MouseButton button, KVE_AlignmentMouseAction action);

    // Fusion and alignment.
    int CreateFusionView(HWND parent);
    int CreateAlignmentView(HWND parent);
    void SetFusionViewMouseAction(int viewId, KVE_MouseButton button, KVE_FusionMouseAction action);
    void SetFusionCrossLineVisibility(int viewId, bool visible);
    bool GetAlignmentCTZEnd(int viewId, double& z);

    // The localizer.
    int CreateLocatorView(HWND parent);
    void UpdateLocatorImageData(int viewId, MED_STRUCT_SERIES* series);
    void InitLocalizer(int viewId, const KVS_LOCATION_CFG& config);
    // `command` is a plain int that takes the values of KVE_LOCATION_OPERATE_COMMAND. These start
    // at 1, so a zeroed variable names no command.
    int SetLocalizerOperateCommand(int viewId, int command, int32_t parameter);
    void ClearLocalizer(int viewId);
    void SetScanningSeriesPos(int viewId, float position, float tiltDegrees);
    void SetReconstructionPos(int viewId, float start, float end);
    // Set `locatorType` to 1 for a CT range, since the default 0 means PET beds.
    // `scanningDirection` decides to which side of `position` the range lies: with position 100
    // and length 300 it runs from Y 100 to -200 when true, and from 100 to 400 when false.
    int AddLocationSeries(int viewId, const KVS_LOCATION_PARAM& param);
    // The key becomes a std::string before the call begins. A null char pointer is therefore not
    // ignored as a null record is: building a string from it is undefined behaviour.
    int RemoveLocationSeries(int viewId, std::string key);
    int RemoveAllLocationSeries(int viewId);
    int ReverseLocationSeries(int viewId, std::string key);
    int ReverseLocationDirection(int viewId, std::string key);
    int GetReverseLocationDirectionState(int viewId, std::string key);
    // Start from the record that GetLocationSeriesParam fills and change what is needed. A fresh
    // record also hands over its defaults, among them a length of 0 and a type that means PET
    // beds.
    int SetLocationSeriesParam(int viewId, std::string key, const KVS_LOCATION_PARAM& param);
    int GetLocationSeriesParam(int viewId, std::string key, KVS_LOCATION_PARAM& param);
    // Colours here are fractions, unlike the bytes of KVS_RGB, so divide by 255: red 255, green
    // 128, blue 0 becomes 1, 0.502, 0.
    void SetLocationSeriesViewStyle(int viewId, std::string key, const KVS_LOCATION_VIEWSTYLE& style);
    int GetLocationSeriesViewStyle(int viewId, std::string key, KVS_LOCATION_VIEWSTYLE& style);
    // Read the present flags with GetLocationSeriesStatus first. A fresh record has `visible` and
    // `selected` set, so using one just to lock a series would also ask for it to be shown and
    // highlighted.
    void SetLocationSeriesStatus(int viewId, std::string key, const KVS_LOCATION_SERIESSTATUS& status);
    int GetLocationSeriesStatus(int viewId, std::string key, KVS_LOCATION_SERIESSTATUS& status);
    void ResetPETLocation(int viewId, std::string key);
    void SetPETBedHighLight(int viewId, std::string key, int bed);
    // The callback can't refuse or alter anything through its result, which the localizer ignores.
    void RegisterAddLocationSeriesCallBack(int viewId, LocalizerCallback callback);
    // The callback gets the series id as its own string, which it may keep after it returns.
    void RegisterCopySeriesCallBack(int viewId, LocationSeriesCallback callback);
    void RegisterRemoveLocationSeriesCallBack(int viewId, LocationSeriesCallback callback);
    void RegisterRemoveAllLocationSeriesCallBack(int viewId, LocalizerCallback callback);
    void RegisterLocationSeriesParamChangedCallBack(int viewId, LocationSeriesParamCallback callback);
    void RegisterLocationSeriesSelectedCallBack(int viewId, LocationSeriesCallback callback);
    // The callback gets the parameters by reference. Copy the record if it is needed after the
    // callback returns.
    void RegisterPETLocationMatchCallBack(int viewId, LocationParamCallback callback);
    void RegisterPETLocationWideChangeCallBack(int viewId, LocationParamCallback callback);
    void RegisterLocationMoveFinishCallBack(int viewId, LocationParamCallback callback);

    // Cine.
    void SetCineParam(int viewId, KVE_CineMode mode, KVS_Cine_Param param);
    // Takes whole numbers only. A range in fractions, such as an MPR shift of 0.5 mm a step, has
    // to go through SetCineParam.
    void CineRange(int viewId, int begin, int end, int step);
    void CineEnableCyclePlay(int viewId, bool cycle);
    // Outside the dynamic PET browser, which steps at `frameRate`, a step comes every 33 ms or
    // about 30 times a second. Speed is therefore set by the step size: 60 slices take about 2
    // seconds at step 1 and about 1 second at step 2.
    void CineStart(int viewId);
    void CineStartInverse(int viewId);
    void CineStop(int viewId);
    void CinePause(int viewId);
    void CinePauseResume(int viewId);
    void CineGoBegin(int viewId);
    void CineForward(int viewId);
    void CineBackward(int viewId);

    // Volume rendering.
    void SetVRMode(int viewId, KVE_VRMode mode);
    void SetVRClut(int viewId, KVS_LookupTable table);
    void SetVROpacity(int viewId, KVS_VROpacity opacity);
    void SetVRLOD(int viewId, double level);
};

}  // namespace KELOLUMAREX
