/// The one view that draws: a render view with its interactor, corner overlays and cursors.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "keelbase/series.h"
#include "views/view_base.h"

class COpensView;

namespace KELOLUMAREX {

class CCursorManager;
class CInteractorStyleImage;
class CInteractorStyleROI;
class CInteractorStyleROI3D;
struct CineState;
class COverlayManager;
class CViewAgency;
class CWindowInteractor;

/// How window drags and pixel units treat a view's series.
enum class ViewModality : int32_t { Other = 0, PET = 1, NM = 2 };

/// The least and the greatest coordinate along each axis of a frame.
struct FrameExtent {
    Vec3 min;
    Vec3 max;
};

/// The top-level view of the plain and the volume view, and the pane of every composite.
///
/// Nearly every operation needs the interactor, which `Initialize` makes, and most need a series. Each hands
/// its request to the render bridge and requests a render. The view holds (registers) the series it shows.
class CKeloViewObject : public CKeloViewBase {
public:
    explicit CKeloViewObject(CKeloView* window);
    ~CKeloViewObject() override;

    // Life cycle, data, rendering and placement (view_object.cpp).
    /// Input stays disabled until the view has a series. False when a part could not be made.
    bool Initialize() override;
    void Destroy() override;
    /// Shows the series with its modality's colour table and default window; nothing for the one shown
    /// already.
    void SetViewData(CKeloSeries* series, bool update) override;
    void SetViewData(CKeloSeries* series) override { SetViewData(series, true); }
    void SetFusionViewData(CKeloSeries* series, bool update) override;
    void SetFusionViewData(CKeloSeries* series) override { SetFusionViewData(series, true); }
    /// Removes the corner texts and hides the ROIs.
    virtual void ClearAnnotations();

    void Render(bool force) override;
    void RequestRender() override;
    void EndRender() override;
    bool IsRenderRequested() const override;
    void StartInteraction() override;
    void EndInteraction() override;
    void CaptureViewRect(int x, int y, int cx, int cy, KVS_CaptureView& capture) override;
    void CaptureView(KVE_CaptureView kind, KVS_CaptureView& capture) override;

    void SetViewRect(int x, int y, int cx, int cy) override;
    bool PtInView(windowing::Point point) const override { return m_rcView.Contains(point); }
    void OnSize(int cx, int cy) override;
    void Activate() override;
    void Deactivate() override;
    bool IsActive() const override { return m_bActive; }
    void Show() override;
    void Hide() override;
    bool IsVisible() const override { return m_bShown && m_bActive; }

    CKeloSeries* GetSeries() const override { return m_pSeries; }
    CKeloSeries* GetFusionSeries() const override { return m_pFusionSeries; }
    /// The text of a DICOM tag of the series; null without a series.
    const char* GetSeriesInformation(uint16_t group, uint16_t element) const;
    ViewModality GetImageKind() const { return m_nModality; }
    /// Which plane of its composite this view shows; -1 when it is not such a pane.
    int GetPlaneNumber() const { return m_nPlaneNumber; }
    void SetPlaneNumber(int plane) { m_nPlaneNumber = plane; }

    // The view's parts: null before `Initialize` and after `Destroy`.
    COpensView* GetRenderView() const { return m_pRenderView; }
    CWindowInteractor* GetInteractor() const { return m_pInteractor; }
    int GetInteractorID() const { return m_nInteractorID; }
    CViewAgency* GetViewAgency() const;
    CInteractorStyleImage* GetImageStyle() const;
    CInteractorStyleROI* GetROIStyle() const;
    CInteractorStyleROI3D* GetROI3DStyle() const;
    COverlayManager* GetOverlayManager() const { return m_pOverlayManager.get(); }

    // Input, commands and messages (view_object_events.cpp).
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnKeyUp(unsigned key, unsigned repeat, unsigned flags) override;
    void OnLButtonDown(unsigned flags, windowing::Point point) override;
    void OnLButtonUp(unsigned flags, windowing::Point point) override;
    void OnLButtonDblClk(unsigned flags, windowing::Point point) override;
    void OnRButtonDown(unsigned flags, windowing::Point point) override;
    void OnRButtonUp(unsigned flags, windowing::Point point) override;
    void OnRButtonDblClk(unsigned flags, windowing::Point point) override;
    void OnMButtonDown(unsigned flags, windowing::Point point) override;
    void OnMButtonUp(unsigned flags, windowing::Point point) override;
    void OnMouseWheel(unsigned flags, int16_t delta, windowing::Point point) override;
    void OnMouseMove(unsigned flags, windowing::Point point) override;
    void OnMouseLeave() override;
    void OnTimer(int timerId) override;
    void OnGesture(ViewGesture kind, double a, double b) override;
    void CaptureMouse() override { m_bMouseCaptured = true; }
    void ReleaseMouse() override { m_bMouseCaptured = false; }

    void OnCommand(UICommand command) override { SetMouseAction(command, {}); }
    void SetMouseAction(UICommand command, const UICommandParam& param) override;
    /// For a composite binding its panes' buttons. The magnifier is not among the actions it can bind.
    void SetBrowserMouseAction(KVE_MouseButton button, KVE_BrowserMouseAction action);
    void ResetView() override { OnCommand(UICommand::ResetView); }
    void ShowCursorRalativeValue(bool show, KVE_CursorValue value) override;
    void CreateROI(KVE_ROIType type) override;

    /// Gives the message to those of the view's own styles that follow its kind, then passes it up.
    void SendViewMessage(ViewMessage& message) override;
    void BroadcastViewMessage(ViewMessage&) override {}
    void SetContextMenuCallBack(ContextMenuCallback callback) override;
    void SetStatusNotifyCallBack(StatusCallback callback) override;
    void SetCursorCallBack(CursorCallback callback) override;
    void SetCursor(int priority, KVE_CURSOR cursor);
    void ApplyStillUpdateRate();

    // One image at a time (view_object_image.cpp).
    /// Shows a copy of the image; null clears the view. An image of the size, orientation and sample type of
    /// the last one keeps the window, zoom and pan. `loadOverlay` is handed to `LoadOverlay`.
    virtual void SetImageData(const MED_STRUCT_IMAGE* image, bool loadOverlay);
    /// Replaces the shown pixels and takes the image's window, but keeps the series and its header.
    virtual void UpdateImageData(const MED_STRUCT_IMAGE& image);

    // Corner overlays (view_object_overlay.cpp).
    /// Rebuilds the corner texts, or with `reload` false only brings their live values up to date.
    virtual void LoadOverlay(bool reload);
    void SetOverlay(const KVS_OverlayText& item) override;
    void RemoveOverlay(int id) override;
    void RemoveAllOverlay() override;
    void HideOverlay() override;
    void ShowOverlay() override;

    // Camera, slices and render types (view_object_slices.cpp). Points are world millimetres.
    void SetCamera(const KVS_Status_CameraProperty& camera) override;
    void GetCamera(KVS_Status_CameraProperty& camera) override;
    void FlipX() override;
    void FlipY() override;
    void Rotate(int degrees) override;
    void SendCommand36(float share) override;
    /// Millimetres that the shorter side of the window spans at this view's scale; of a pane, the shorter
    /// side of its own rectangle in the window.
    double GetViewWorldSize() const;
    /// The shown plane: Z is the viewing direction, Y points down, the origin lies under the view's centre.
    mv_math::Matrix GetPlaneFrame();
    /// The box around the series, in the coordinates of a frame; all zero without a series.
    FrameExtent GetSeriesExtentInFrame(const mv_math::Matrix& frame) const;

    KVE_ViewOrientation GetViewOrientation() const override;
    void SetViewOrientation(KVE_ViewOrientation orientation) override;
    /// Shows that slice in the orientation in which the series was acquired.
    void SetOrientation(int slice);
    void SetOrientationAtPoint(KVE_ViewOrientation plane, const Vec3& point);
    void SetOrientationAtSlice(KVE_ViewOrientation plane, int slice);

    // These act only while the view renders slices; otherwise the counts are 0.
    int GetSliceNumber() const override;
    int GetImageIndex() const;
    void GetImageIndex(int& index) const override;
    void SetImageIndex(int index) override;
    void MoveToNextSlice() override;
    void MoveToPriorSlice() override;
    void SetSliceByNearPoint(const Vec3& point);
    /// Lets a browser that shows one image at a time announce that image's place in its series.
    void NotifySliceIndex(int index, int count);

    /// In any render type, and without applying the image's own window.
    void SetSliceIndexByNearPoint(const Vec3& point) override;
    virtual void GetSliceCenterPoint(Vec3& point);
    void SetSeriesIndex(int index);
    /// Whether paging applies the window stored in each image, for series whose images have their own.
    bool HasPerImageWindow() const { return m_bPerImageWindow; }
    void SetPerImageWindow(bool on) { m_bPerImageWindow = on; }

    void SetSlabThickness(double thickness);
    double GetSlabThickness() const { return m_dSlabThickness; }
    void SetSlabStatisticMode(SlabMode mode);
    /// Shows the plane through the frame's origin, seen along its Z with its Y down.
    void SetMPRCoordinate(const mv_math::Matrix& frame);
    void ChangeResampleInterval(double delta);

    // The view's name follows its render type: "Reslice", "General" or "VR".
    void InitResliceView();
    void InitGeneralView();
    /// Also without a series; the volume appears with the next one.
    void InitVRView();
    bool IsVRView() const { return GetViewName() == "VR"; }

    // Window, colour and units (view_object_display.cpp).
    void SetWWWL(double width, double level) override;
    /// Answers 10 and 10 without a series.
    void GetWWWL(double& width, double& level) override;
    void SetFusionWWWL(double width, double level) override;
    void GetFusionWWWL(double& width, double& level) override;
    void SetDefaultWWWL() override;
    void SetFusionRatio(float ratio) override;
    void SetOpacityMode(KVE_OpacityMode mode) override;
    void SetFusionOpacityMode(KVE_OpacityMode mode) override;
    void SetLookupTable(const KVS_LookupTable& table) override;
    void SetLookupTable(KVE_LookupTable table) override;
    void SetFusionLookupTable(const KVS_LookupTable& table) override;
    void SetFusionLookupTable(KVE_LookupTable table) override;
    void SetImageFilter(KVE_ImageFilter filter) override;
    void GetImageProperty(KVS_Status_ImageProperty& property) override;
    void SetImageProperty(const KVS_Status_ImageProperty& property) override;
    void GetImageProperty2(KVS_Status_ImageProperty& property) override;
    void SetImageProperty2(const KVS_Status_ImageProperty& property) override;
    void GetValueRange(ValueRange& range) override;
    void ShowSelectionBox(bool show) override;
    void ShowRuler(bool show) override;
    void ShowGreyBar(bool show) override;
    void ShowFusionGreyBar(bool show) override;
    /// 0x00BBGGRR.
    uint32_t GetBackgroundColor() const { return m_nBackgroundColor; }
    void SetBackgroundColor(uint32_t color);

    // Pixel units (view_object_units.cpp).
    /// Only a view of a PET takes a unit, and only one that the PET honours; 0 too.
    void SetPixelUnit(KVE_PixelWWWLUnit unit) override;
    void SetFusionPixelUnit(KVE_PixelWWWLUnit unit) override;
    bool ConvertWWWLByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to, double& outA,
                           double& outB) override;
    bool ConvertPETDoseRangeByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to,
                                   double& outA, double& outB) override;
    /// The window's bounds in the pixel unit, or its width and level in the stored-value unit. False unless
    /// PET.
    virtual bool GetPETDoseRange(double& low, double& high);
    virtual bool GetFusionPETDoseRange(double& low, double& high);
    /// The record that reports a new window of this view to the host, with the dose range when it shows PET.
    KVS_Status_WWWL WindowStatus(double width, double level) const;
    KVS_Status_WWWL FusionWindowStatus(double width, double level) const;

    // Cine (view_object_cine.cpp).
    void SetCineParam(KVE_CineMode mode, const KVS_Cine_Param& param) override;
    void SetCineMode(CineMode mode) override;
    void CineRange(int begin, int end, int step) override { SetCineRangeValues(begin, end, step, 0); }
    virtual void SetCineRangeValues(double begin, double end, double step, double current);
    void CineEnableCyclePlay(bool cycle) override;
    void CineStart() override;
    void CineStartInverse() override;
    void CineStop() override;
    void CineGoBegin() override;
    void CinePause() override;
    void CinePauseResume() override;
    void CineForward() override;
    void CineBackward() override;
    /// Shows the cine's current position; a volume is turned by `degrees` instead.
    void ShowCinePosition(int degrees);

    // Volume rendering (view_object_volume.cpp). Display points count y from the view's bottom row.
    virtual void SetVRClut(const KVS_LookupTable& table);
    virtual void SetVRMode(KVE_VRMode mode);
    virtual void SetVROpacity(const KVS_VROpacity& opacity);
    virtual void SetVRLOD(double detail);
    /// Enters volume rendering, and fits the volume with room to turn.
    void SendCommand139();
    void SendCommand140();
    /// Tells the render view that it shows a curved reformation.
    void SendCommand147();
    /// In a volume view: renders the whole series, seen from the front.
    void ResetVRCoordinate();

    /// The cross of a volume view is its seed.
    void SetCrossPosition(const Vec3& point) override;
    void GetCrossPosition(Vec3& point) override;
    void ShowVolumeSeed(bool show);
    bool IsVolumeSeedShown() const;
    /// `point` gets the new seed, or the old one when nothing lies under the display point.
    void SetSeedAtDisplayPoint(int x, int y, Vec3& point);
    bool HitTestVolumeSeed(int x, int y);

    // 2-D ROIs (view_object_roi.cpp). The last four request no render.
    void RemoveSelectedROI() override;
    void RemoveAllROI() override;
    void DiscardROIs() override;
    void CopySelectedROI() override;
    void ShowROI() override;
    void HideROI() override;
    void ShowROICaption() override;
    void HideROICaption() override;
    void SetROICommonViewStyle(KVS_ROI_Common_ViewStyle style) override;
    void UpdateROIStatistics();
    /// Despite its name: the curves, and whatever else was drawn on this series while reslicing.
    void RemoveROIsOfCurrentImage();
    void AddCurve(std::span<const Vec3> points, bool closed, bool bspline);
    /// No 2-D or 3-D ROI is being drawn or edited.
    bool IsROIIdle() const { return IsROIStyleIdle() && IsROI3DStyleIdle(); }

    // 3-D ROIs (view_object_roi3d.cpp). Showing, colours and sizes need a visible view.
    void RemoveSelected3DROI() override;
    void RemoveAll3DROI() override;
    void Update3DROIStatistics();
    void CopySelected3DROI() override;
    void Show3DROI() override;
    void Hide3DROI() override;
    void SetSelected3DROIColor(KVS_RGB color) override;
    void GetSelected3DROIColor(KVS_RGB& color) override;
    void SetSelected3DROIProperty(const KVS_3DROI_Property& property) override;
    void GetSelected3DROIProperty(KVE_3DROI_Type& type, KVS_3DROI_Property& property) override;
    void GetSelected3DROIType(KVE_3DROI_Type& type) override;

protected:
    /// How an image given to `SetImageData` relates to the one shown before.
    enum class ImageChange { Cleared, NewSeries, NewIdentity, SameIdentity };

    /// Makes the view's private one-image series hold a copy of the image, and the render view show it.
    ImageChange TakeImage(const MED_STRUCT_IMAGE* image, bool loadOverlay);
    /// Takes the series' modality, and starts in the unit that `StartingUnit` gives: stored values but for
    /// PET.
    void ReadModality();
    /// Replaces the corner texts by the configured items and the host's. False when there are none.
    bool RebuildOverlayTexts();
    /// Sets the colour table that the settings name for that kind of image, and the unit as `ReadModality`.
    void ApplySourceDefaults(ENUM_IMG_SOURCE source);
    /// Tells the render view of the ruler and the colour bar, which an empty view does not pass on.
    void ApplyDecorations();
    /// The bridge when the view has a series to work on, else null.
    CViewAgency* SeriesAgency() const { return m_pSeries ? GetViewAgency() : nullptr; }

    bool m_bLoadOverlay = true;

private:
    /// Edges as fractions of the window's client area, origin bottom left.
    struct Viewport {
        double left, bottom, right, top;
    };

    /// Calls an operation of the bridge or another helper and requests a render; false when `helper` is null.
    template <class Helper, class Operation, class... Arguments>
    bool Change(Helper* helper, Operation operation, const Arguments&... arguments) {
        if (!helper) return false;
        std::invoke(operation, helper, arguments...);
        RequestRender();
        return true;
    }
    CViewAgency* FusionAgency() const { return m_pFusionSeries ? GetViewAgency() : nullptr; }
    /// As `SeriesAgency`, but only while the view renders slices.
    CViewAgency* SliceAgency() const;
    bool AcceptsInput() const { return m_pInteractor && !m_bCinePlaying; }
    /// Nothing without an interactor or a client area.
    std::optional<Viewport> ViewportOf(const windowing::Rect& rectInWindow) const;

    void ClearViewData();
    void ShowNewSeries(bool update);
    void SendPixels(const MED_STRUCT_IMAGE& image);
    void BuildImageSeries(const MED_STRUCT_IMAGE& image);
    /// One picture of this view; its `pixel` is null on failure.
    KVS_CaptureView CaptureFrame(windowing::Size size);
    void CaptureTurntable(KVS_CaptureView& capture);
    void ReportWindow(const ViewMessage& message);
    void ReportTwoFingerTap();
    /// Moves to another slice by a bridge operation, and applies that image's own window.
    template <class Operation, class Argument>
    void Page(Operation operation, const Argument& argument);
    /// The shown image's header when it is of a kind that brings its own window, and has one.
    const Med_ImageHeader* OwnWindowHeader() const;
    void ApplyHeaderWindow(const Med_ImageHeader& header);
    void ChangeRenderType(CViewAgency* agency, void (CViewAgency::*setType)(), const char* name);
    void FaceVolumeFront();

    /// Null without a series.
    CineState* Cine() const;
    void BeginCineRun(CineState& cine, bool reverse);
    void RestoreAfterCine(const CineState& cine);

    // What the view itself asks of its ROI styles, whether it is visible or not.
    void ShowROIsOfImage();
    void HideROIsOfImage();
    void RedrawROIs();
    void FollowImageWithROIs();
    void FollowViewWithSolids();
    bool IsROIStyleIdle() const;
    bool IsROI3DStyleIdle() const;

    void RemoveOverlayTexts();
    /// For a change of window that no message announces.
    void UpdateWindowTexts();

    ViewModality m_nModality = ViewModality::Other;
    COpensView* m_pRenderView = nullptr;         ///< the registry's
    CWindowInteractor* m_pInteractor = nullptr;  ///< the factory's
    int m_nInteractorID = 0;
    std::unique_ptr<COverlayManager> m_pOverlayManager;
    std::unique_ptr<CCursorManager> m_pCursorManager;
    double m_dSlabThickness = 0;
    SeriesRef m_pSeries;
    SeriesRef m_pFusionSeries;
    bool m_bPerImageWindow = true;
    bool m_bActive = false;
    bool m_bShown = false;
    int m_nPlaneNumber = -1;
    uint32_t m_nBackgroundColor = 0;
    bool m_bCinePlaying = false;
};

}  // namespace KELOLUMAREX
