/// The one interface through which the view manager, the view windows, the interaction styles and the
/// composite views drive every kind of view.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "glasspane/command_records.h"
#include "interaction/interactor_event.h"
#include "interaction/ui_command.h"
#include "keelbase/image.h"
#include "keelbase/object.h"
#include "keelbase/vec3.h"
#include "panewright/types.h"
#include "windowing/pixels.h"

namespace KELOLUMAREX {

class CKeloSeries;
class CKeloView;
class CStatusNotifier;
struct ViewMessage;

/// A captured pixel is red, green and blue.
inline constexpr std::size_t kBytesPerPixel = 3;

/// The most pixel bytes that one capture hands to the host, all its frames together.
inline constexpr std::size_t kMaxCaptureBytes = std::size_t{2} << 30;

/// Whether a capture of `frames` RGB frames of `size` may be taken: no side larger than the largest window,
/// and no more than kMaxCaptureBytes in all. Every capture asks this before it allocates its pixels.
constexpr bool CaptureFits(int frames, windowing::Size size) {
    const auto fits = [](int value) { return value > 0 && value <= windowing::kMaxWindowExtent; };
    if (frames <= 0 || !fits(size.width) || !fits(size.height)) return false;
    const std::size_t frameBytes = kBytesPerPixel * size.width * size.height;
    return static_cast<std::size_t>(frames) <= kMaxCaptureBytes / frameBytes;
}

/// One step of a touch gesture, and what its two values mean.
enum class ViewGesture : int32_t {
    Pan,           ///< pixels that the fingers moved to the left, and downwards
    Zoom,          ///< the previous distance between the fingers over the current one
    Rotate,        ///< degrees, counter-clockwise
    TwoFingerTap,  ///< no values
    PressAndTap,   ///< as `Pan`
};

/// What a cine run steps through. From 4 on the numbers differ from those of `KVE_CineMode`.
enum class CineMode : int32_t {
    Slices,
    PlaneShift,
    PlaneRotateX,
    PlaneRotateY,
    VolumeTilt,  ///< about the screen's horizontal axis
    VolumeSpin,  ///< about the screen's vertical axis
    PETTime,
    PETLocation,
};

/// A view is a single render view (`CKeloViewObject`) or a composite of views, at most three levels deep.
/// Its owner calls `Initialize` once the window exists, and `Destroy` before deleting it.
///
/// No operation reports an error: one that lacks what it needs does nothing and leaves its outputs alone.
/// Operations request a render; the caller then calls `Render`.
class CKeloViewBase : public CKeloObject {
public:
    virtual ~CKeloViewBase();

    // Life cycle and data.
    virtual bool Initialize() = 0;
    /// Overrides call this last. A second call does nothing.
    virtual void Destroy();
    /// Null clears the view. `update` requests a render.
    virtual void SetViewData(CKeloSeries* series, bool update) = 0;
    virtual void SetViewData(CKeloSeries* series) = 0;
    virtual void SetFusionViewData(CKeloSeries* series, bool update) = 0;
    virtual void SetFusionViewData(CKeloSeries* series) = 0;
    /// The series last set; null without one.
    virtual CKeloSeries* GetSeries() const = 0;
    virtual CKeloSeries* GetFusionSeries() const = 0;

    // Identity and place in the tree of views.
    CKeloView* GetWindow() const { return m_pWindow; }
    void SetViewName(std::string name) { m_strName = std::move(name); }
    const std::string& GetViewName() const { return m_strName; }
    /// The names from the outermost view inwards, joined with "."; corner overlays are configured by it.
    std::string GetViewPath() const;
    /// Also the id under which the status notifier reports.
    void SetViewID(int id);
    int GetViewID() const { return m_nViewID; }
    /// Null after `Destroy`.
    CStatusNotifier* GetStatusNotifier() const { return m_pStatusNotifier.get(); }
    void SetParentView(CKeloViewBase* parent) { m_pParent = parent; }
    CKeloViewBase* GetParentView() const { return m_pParent; }
    /// The outermost ancestor; null for a top-level view.
    CKeloViewBase* GetRootView() const;
    /// The outermost ancestor's type; `None` for a top-level view.
    InteractorStyleType GetTopViewType() const;
    /// The parent's type when the parent is the top-level view, else `None`.
    InteractorStyleType GetParentViewType() const;
    virtual InteractorStyleType GetViewType() const { return m_nViewType; }
    void SetViewType(InteractorStyleType type) { m_nViewType = type; }
    bool IsMultiView() const { return m_bMultiView; }
    bool IsSameView(const CKeloViewBase* other) const { return other && other->GetID() == GetID(); }
    virtual bool ContainsSubView(const CKeloViewBase*) const { return false; }
    /// The place of a view among a composite's valid sub-views; -1 when it is not one of them.
    virtual int GetSubViewIndex(const CKeloViewBase*) const { return -1; }

    // Events and messages, which climb the tree.
    /// Hands the event to every ancestor from the parent outwards; a top-level view takes it itself.
    void DispatchEvent(EventId id, const InteractorEvent& event);
    virtual void OnInteractorEvent(EventId, const InteractorEvent&) {}
    /// Passes a message from this view or one of its sub-views to the parent, as this view's own.
    /// Overrides call this last.
    virtual void SendViewMessage(ViewMessage& message);
    virtual void BroadcastViewMessage(ViewMessage& message) = 0;
    /// While suspended a single view keeps its messages to itself, and a composite its sub-views'.
    virtual void SuspendMessage() { m_bForwardMessage = false; }
    virtual void ResumeMessage() { m_bForwardMessage = true; }

    // Callbacks into the host; null switches one off.
    virtual void SetContextMenuCallBack(ContextMenuCallback callback) = 0;
    virtual void SetStatusNotifyCallBack(StatusCallback callback) = 0;
    virtual void SetCursorCallBack(CursorCallback callback) = 0;

    // Rendering.
    /// Paints when forced, or when a render was requested and the view is active.
    virtual void Render(bool force) = 0;
    virtual void RequestRender() = 0;
    virtual void EndRender() = 0;
    virtual bool IsRenderRequested() const = 0;
    virtual void StartInteraction() = 0;
    virtual void EndInteraction() = 0;
    /// Captures a rectangle of the window. The pixels are the caller's to delete[].
    virtual void CaptureViewRect(int x, int y, int cx, int cy, KVS_CaptureView& capture) = 0;
    virtual void CaptureView(KVE_CaptureView kind, KVS_CaptureView& capture) = 0;

    // Placement. Rectangles are pixels with y downwards, relative to the parent view or else the window.
    /// Places the view and makes it active.
    virtual void SetViewRect(int x, int y, int cx, int cy) = 0;
    virtual windowing::Rect GetViewRect() const { return m_rcView; }
    virtual windowing::Rect GetRectInWindow() const;
    virtual bool PtInView(windowing::Point point) const = 0;
    /// The window's client size changed.
    virtual void OnSize(int cx, int cy) = 0;
    /// An inactive view keeps its state but has no share of the window.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual bool IsActive() const = 0;
    /// A hidden view keeps its share of the window and leaves it blank.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Shown and active.
    virtual bool IsVisible() const = 0;

    // Window input. Points are relative to the view's top left corner; flags are the window layer's.
    virtual void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) = 0;
    virtual void OnKeyUp(unsigned key, unsigned repeat, unsigned flags) = 0;
    virtual void OnLButtonDown(unsigned flags, windowing::Point point) = 0;
    virtual void OnLButtonUp(unsigned flags, windowing::Point point) = 0;
    virtual void OnLButtonDblClk(unsigned flags, windowing::Point point) = 0;
    virtual void OnRButtonDown(unsigned flags, windowing::Point point) = 0;
    virtual void OnRButtonUp(unsigned flags, windowing::Point point) = 0;
    virtual void OnRButtonDblClk(unsigned flags, windowing::Point point) = 0;
    virtual void OnMButtonDown(unsigned flags, windowing::Point point) = 0;
    virtual void OnMButtonUp(unsigned flags, windowing::Point point) = 0;
    virtual void OnMouseWheel(unsigned flags, int16_t delta, windowing::Point point) = 0;
    virtual void OnMouseMove(unsigned flags, windowing::Point point) = 0;
    virtual void OnMouseLeave() = 0;
    virtual void OnTimer(int timerId) = 0;
    virtual void OnGesture(ViewGesture kind, double a, double b) = 0;
    /// A context-menu choice.
    virtual void OnCommand(UICommand command) = 0;
    /// A command with its parameter, usually `{button}`.
    virtual void SetMouseAction(UICommand command, const UICommandParam& param) = 0;
    /// A drag that began in this view is under way; a composite routes the mouse to it.
    virtual bool IsMouseCaptured() const { return m_bMouseCaptured; }
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;

    // Camera.
    virtual void ResetView() = 0;
    virtual void SetViewOrientation(KVE_ViewOrientation orientation) = 0;
    virtual void FlipX() = 0;
    virtual void FlipY() = 0;
    /// Counter-clockwise as seen.
    virtual void Rotate(int degrees) = 0;
    virtual void SetCamera(const KVS_Status_CameraProperty& camera) = 0;
    virtual void GetCamera(KVS_Status_CameraProperty& camera) = 0;
    /// Sets the share of the view that a fitted image fills.
    virtual void SendCommand36(float share) = 0;

    // Slices and the cross, for the kinds of view that have them. Points are world millimetres.
    virtual KVE_ViewOrientation GetViewOrientation() const { return KVEAxial; }
    virtual int GetSliceNumber() const { return 0; }
    virtual void GetImageIndex(int& /*index*/) const {}
    virtual void SetImageIndex(int /*index*/) {}
    virtual void MoveToNextSlice() {}
    virtual void MoveToPriorSlice() {}
    virtual void SetSliceIndexByNearPoint(const Vec3&) {}
    virtual void SetCrossPosition(const Vec3&) {}
    virtual void GetCrossPosition(Vec3&) {}

    // Window and colour. Widths and levels are stored pixel values, whatever the pixel unit, and are kept
    // exactly: they need not be whole numbers.
    virtual void SetWWWL(double width, double level) = 0;
    virtual void GetWWWL(double& width, double& level) = 0;
    virtual void SetFusionWWWL(double width, double level) = 0;
    virtual void GetFusionWWWL(double& width, double& level) = 0;
    virtual void SetDefaultWWWL() = 0;
    virtual void GetValueRange(ValueRange&) {}
    virtual void SetFusionRatio(float ratio) = 0;
    virtual void SetOpacityMode(KVE_OpacityMode mode) = 0;
    virtual void SetFusionOpacityMode(KVE_OpacityMode mode) = 0;
    /// The background takes the colour of the table's first entry.
    virtual void SetLookupTable(const KVS_LookupTable& table) = 0;
    virtual void SetLookupTable(KVE_LookupTable table) = 0;
    virtual void SetFusionLookupTable(const KVS_LookupTable& table) = 0;
    virtual void SetFusionLookupTable(KVE_LookupTable table) = 0;
    virtual void SetImageFilter(KVE_ImageFilter filter) = 0;
    virtual void GetImageProperty(KVS_Status_ImageProperty& property) = 0;
    virtual void SetImageProperty(const KVS_Status_ImageProperty& property) = 0;
    /// The same record for the fusion image.
    virtual void GetImageProperty2(KVS_Status_ImageProperty& property) = 0;
    virtual void SetImageProperty2(const KVS_Status_ImageProperty& property) = 0;

    // Pixel units. The base stores every unit but the stored-value one.
    virtual void SetPixelUnit(KVE_PixelWWWLUnit unit);
    virtual KVE_PixelWWWLUnit GetPixelUnit() const { return m_nPixelUnit; }
    virtual void SetFusionPixelUnit(KVE_PixelWWWLUnit unit);
    virtual KVE_PixelWWWLUnit GetFusionPixelUnit() const { return m_nFusionPixelUnit; }
    /// Converts two values of a PET series, each by itself; true when either changed. With the stored-value
    /// unit on either side, or any other series, they are copied.
    virtual bool ConvertWWWLByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to,
                                   double& outA, double& outB) = 0;
    /// The same between any two units; any other series leaves the outputs alone.
    virtual bool ConvertPETDoseRangeByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to,
                                           double& outA, double& outB) = 0;

    // Decorations and corner overlays.
    virtual void ShowSelectionBox(bool show) = 0;
    virtual void ShowRuler(bool show) = 0;
    virtual void ShowGreyBar(bool show) = 0;
    virtual void ShowFusionGreyBar(bool show) = 0;
    bool IsSelectionBoxShown() const { return m_bSelectionBoxShown; }
    bool IsRulerVisible() const { return m_bRulerVisible; }
    bool IsGreyBarVisible() const { return m_bGreyBarVisible; }
    bool IsFusionGreyBarVisible() const { return m_bFusionGreyBarVisible; }
    virtual void ShowCursorRalativeValue(bool show, KVE_CursorValue value) = 0;
    /// Adds the item, or replaces the one with its id.
    virtual void SetOverlay(const KVS_OverlayText& item) = 0;
    virtual void RemoveOverlay(int id) = 0;
    virtual void RemoveAllOverlay() = 0;
    virtual void HideOverlay() = 0;
    virtual void ShowOverlay() = 0;

    // 2-D ROIs.
    /// Arms the left button with the tool for that type, 3-D types included.
    virtual void CreateROI(KVE_ROIType type) = 0;
    virtual void RemoveSelectedROI() = 0;
    virtual void RemoveAllROI() = 0;
    virtual void CopySelectedROI() = 0;
    virtual void ShowROI() = 0;
    virtual void HideROI() = 0;
    virtual void ShowROICaption() = 0;
    virtual void HideROICaption() = 0;
    virtual void SetROICommonViewStyle(KVS_ROI_Common_ViewStyle style) = 0;

    // 3-D ROIs.
    virtual void RemoveSelected3DROI() = 0;
    virtual void RemoveAll3DROI() = 0;
    /// Deletes the flat and solid ROIs of every image that the view has shown, without telling the host. Only
    /// while it has no data.
    virtual void DiscardROIs() = 0;
    virtual void CopySelected3DROI() = 0;
    virtual void Show3DROI() = 0;
    virtual void Hide3DROI() = 0;
    virtual void SetSelected3DROIColor(KVS_RGB color) = 0;
    virtual void GetSelected3DROIColor(KVS_RGB& color) = 0;
    virtual void SetSelected3DROIProperty(const KVS_3DROI_Property& property) = 0;
    virtual void GetSelected3DROIProperty(KVE_3DROI_Type& type, KVS_3DROI_Property& property) = 0;
    virtual void GetSelected3DROIType(KVE_3DROI_Type& type) = 0;

    // Cine.
    virtual void SetCineParam(KVE_CineMode mode, const KVS_Cine_Param& param) = 0;
    virtual void SetCineMode(CineMode mode) = 0;
    virtual void CineRange(int begin, int end, int step) = 0;
    virtual void CineEnableCyclePlay(bool cycle) = 0;
    /// The view ignores the mouse and the keys while it plays forwards.
    virtual void CineStart() = 0;
    virtual void CineStartInverse() = 0;
    /// Ends a run and puts the view back as it was at the start.
    virtual void CineStop() = 0;
    virtual void CineGoBegin() = 0;
    virtual void CinePause() = 0;
    virtual void CinePauseResume() = 0;
    /// One step while paused, against the direction of the run.
    virtual void CineForward() = 0;
    /// One step while paused, in the direction of the run.
    virtual void CineBackward() = 0;

protected:
    explicit CKeloViewBase(CKeloView* window);

    /// The colour table that the settings name for a kind of image.
    static KVE_LookupTable ConfiguredLookupTable(ENUM_IMG_SOURCE source);
    /// The fusion unit stays for a new fusion series, unless that series cannot give it.
    void KeepFusionUnitFor(const CKeloSeries* series);

    CKeloView* m_pWindow;  ///< sub-views share their composite's
    std::unique_ptr<CStatusNotifier> m_pStatusNotifier;
    bool m_bMultiView = false;
    windowing::Rect m_rcView;
    KVE_PixelWWWLUnit m_nPixelUnit = KVEPixelUnitBase;
    KVE_PixelWWWLUnit m_nFusionPixelUnit = KVEPixelUnitSUVbw;
    bool m_bMouseCaptured = false;
    bool m_bSelectionBoxShown = false;
    KVE_LookupTable m_nLookupTable = KVELUTBW;  ///< the built-in table chosen last
    bool m_bRulerVisible;
    bool m_bGreyBarVisible;
    bool m_bFusionGreyBarVisible;

private:
    int m_nViewID = -1;
    CKeloViewBase* m_pParent = nullptr;
    bool m_bForwardMessage = true;
    std::string m_strName;
    InteractorStyleType m_nViewType = InteractorStyleType::None;
};

/// Suspends a view's messages for one scope.
class MessageSuspension {
public:
    explicit MessageSuspension(CKeloViewBase& view) : view_(view) { view_.SuspendMessage(); }
    ~MessageSuspension() { view_.ResumeMessage(); }
    MessageSuspension(const MessageSuspension&) = delete;
    MessageSuspension& operator=(const MessageSuspension&) = delete;

private:
    CKeloViewBase& view_;
};

}  // namespace KELOLUMAREX
