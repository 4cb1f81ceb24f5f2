/// The base of every view of several panes.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "keelbase/series.h"
#include "views/view_base.h"

namespace KELOLUMAREX {

class CInteractorStyle;
class CKeloViewObject;

/// Draws nothing itself: it lays out its sub-views, which are single views ("panes") or other composites, and
/// passes each operation on to them. The mouse goes to the sub-view under it and the keys to the selected
/// one.
///
/// A layout that needs fewer sub-views parks the last ones, inactive and without data, until one needs them
/// again; the others are "valid", and an index counts only those. Each kind of composite gives new and
/// revived sub-views their data in its own `SetLayout`.
class CKeloViewMulti : public CKeloViewBase {
    using Base = CKeloViewBase;

public:
    ~CKeloViewMulti() override;

    // Life cycle, data and sub-views (view_multi.cpp).
    /// Makes the first sub-view, or with `m_nInitialSubViews` above 1 also parked ones.
    bool Initialize() override;
    void Destroy() override;
    /// Null also forgets the fusion series.
    void SetViewData(CKeloSeries* series, bool update) override;
    void SetViewData(CKeloSeries* series) override { SetViewData(series, false); }
    void SetFusionViewData(CKeloSeries* series, bool update) override;
    void SetFusionViewData(CKeloSeries* series) override { SetFusionViewData(series, true); }
    CKeloSeries* GetSeries() const override { return m_pSeries; }
    CKeloSeries* GetFusionSeries() const override { return m_pFusionSeries; }

    /// Appends a view that the kind has built and initialised itself.
    void AddSubView(std::unique_ptr<CKeloViewBase> view);
    /// Hands a sub-view back, not destroyed; null when it is none of ours.
    std::unique_ptr<CKeloViewBase> RemoveSubView(const CKeloViewBase* view);
    int GetSubViewCount() const { return static_cast<int>(SubViews().size()); }
    /// Null for an index of no valid sub-view.
    virtual CKeloViewBase* GetSubView(int index) const;
    int GetSubViewIndex(const CKeloViewBase* view) const override;
    /// Parked ones count too.
    bool ContainsSubView(const CKeloViewBase* view) const override;
    /// The valid sub-views now; the host may change the layout from a callback while they are walked.
    std::vector<CKeloViewBase*> SubViews() const;
    /// Those of them that are single views.
    std::vector<CKeloViewObject*> Panes() const;
    /// Null also when the sub-view at that index is a composite.
    CKeloViewObject* GetPane(int index) const;

    /// One paint brings the whole window up to date, so at most one sub-view paints.
    void Render(bool force) override;
    void SetViewRect(int x, int y, int cx, int cy) override;
    bool PtInView(windowing::Point point) const override;

    // Layout, selection and capture (view_multi_layout.cpp).
    /// Nothing for the current layout and for one without an arrangement.
    virtual void SetLayout(KVE_Layout layout);
    KVE_Layout GetLayout() const { return m_nLayout; }
    /// Both 0 for a layout that is no grid; untouched for the fusion layout.
    virtual void GetLayoutProperty(int& rows, int& columns) const;
    /// Maximizing writes the selected sub-view's rectangle to `rect`; restoring reads it back, and gives
    /// every sub-view the selected one's camera. The caller remembers which comes next.
    virtual void MaximizeSelectedView(bool maximize, KVS_RECT& rect);

    int GetSelectedIndex() const { return m_nSelectedIndex; }
    virtual CKeloViewBase* GetSelectedSubView() const { return ValidAt(m_nSelectedIndex); }
    /// Frames the selected sub-view only, or none.
    void ShowSelectionBox(bool show) override;
    /// These two change one sub-view's frame, not the selection.
    virtual void ShowMultiViewSelectionBox(int index, bool show);
    void SelectSubView(int index) { CKeloViewMulti::ShowMultiViewSelectionBox(index, true); }

    /// The whole composite, or else the selected sub-view, without the selection frames. The frames, and
    /// what they gate, are as they were afterwards.
    void CaptureView(KVE_CaptureView kind, KVS_CaptureView& capture) override;
    /// The whole composite, whatever `x` and `y`. Nothing when the record asks for another size.
    void CaptureViewRect(int x, int y, int cx, int cy, KVS_CaptureView& capture) override;

    // Input, commands and messages (view_multi_events.cpp). Points are in the parent's coordinates.
    /// The sub-view that holds the mouse, or else lies under the point, which it converts for that sub-view.
    virtual CKeloViewBase* GetSubViewAtPoint(windowing::Point& point) const;
    /// A click on a pane other than the selected one only selects it.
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
    void CaptureMouse() override { m_bMouseCaptured = true; }
    void ReleaseMouse() override;

    void OnCommand(UICommand command) override;
    /// Also remembers the button's command for sub-views that a later layout adds.
    void SetMouseAction(UICommand command, const UICommandParam& param) override;
    void CreateROI(KVE_ROIType type) override;
    /// No ROI is being drawn or edited in any pane.
    bool IsROIIdle() const;

    InteractorStyleType GetViewType() const override;
    void OnInteractorEvent(EventId id, const InteractorEvent& event) override;
    /// The style hears the message before the parent does.
    void SendViewMessage(ViewMessage& message) override;
    /// These nest, and act on the sub-views: the composite's own messages still go up.
    void SuspendMessage() override;
    void ResumeMessage() override;
    /// The callbacks also hold for parked panes, and for those that a later layout makes.
    void SetStatusNotifyCallBack(StatusCallback callback) override;
    void SetContextMenuCallBack(ContextMenuCallback callback) override;
    void SetCursorCallBack(CursorCallback callback) override;

    // Settings and questions (view_multi_settings.cpp).
    void SetLookupTable(const KVS_LookupTable& table) override;
    void SetLookupTable(KVE_LookupTable table) override;
    void SetFusionLookupTable(const KVS_LookupTable& table) override;
    void SetFusionLookupTable(KVE_LookupTable table) override;
    /// Passes the unit on, then keeps the one that the sub-views show: not one that they refuse, and the
    /// stored values where they take them. Before any of them shows a series, it keeps any other unit for
    /// them.
    void SetPixelUnit(KVE_PixelWWWLUnit unit) override;
    /// That of the first sub-view that shows a series; without one, the unit kept for them.
    KVE_PixelWWWLUnit GetPixelUnit() const override;
    void SetFusionPixelUnit(KVE_PixelWWWLUnit unit) override;
    void ShowRuler(bool show) override;
    void ShowGreyBar(bool show) override;
    void ShowFusionGreyBar(bool show) override;
    void HideOverlay() override;
    void ShowOverlay() override;
    virtual void SetSlabThickness(double thickness);
    /// Only the kinds that report their slab answer.
    virtual void GetSlabThickness(double& /*thickness*/) const {}
    virtual void SetSlabStatisticMode(SlabMode mode);
    void SetViewOrientation(KVE_ViewOrientation) override {}
    /// Of the first sub-view.
    KVE_ViewOrientation GetViewOrientation() const override;
    bool ConvertWWWLByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to, double& outA,
                           double& outB) override;
    bool ConvertPETDoseRangeByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to,
                                   double& outA, double& outB) override;
    /// Of the selected sub-view.
    void GetValueRange(ValueRange& range) override;
    void SetCrossPosition(const Vec3& point) override;
    void GetCrossPosition(Vec3& point) override;
    void CineStart() override;
    void CineStop() override;
    /// Of the pane at that index.
    using Base::SetSliceIndexByNearPoint;
    virtual void SetSliceIndexByNearPoint(int index, const Vec3& point);
    virtual void GetSliceCenterPoint(int index, Vec3& point);

    // Passed on to each valid sub-view.
    void RequestRender() override { Each(&Base::RequestRender); }
    void EndRender() override { Each(&Base::EndRender); }
    void Hide() override { Each(&Base::Hide); }
    void Show() override { Each(&Base::Show); }
    void Activate() override { Each(&Base::Activate); }
    void Deactivate() override { Each(&Base::Deactivate); }
    void SetOverlay(const KVS_OverlayText& item) override { Each(&Base::SetOverlay, item); }
    void RemoveOverlay(int id) override { Each(&Base::RemoveOverlay, id); }
    void RemoveAllOverlay() override { Each(&Base::RemoveAllOverlay); }
    void ShowROICaption() override { Each(&Base::ShowROICaption); }
    void HideROICaption() override { Each(&Base::HideROICaption); }
    void RemoveAllROI() override { Each(&Base::RemoveAllROI); }
    void HideROI() override { Each(&Base::HideROI); }
    void ShowROI() override { Each(&Base::ShowROI); }
    void SetROICommonViewStyle(KVS_ROI_Common_ViewStyle style) override {
        Each(&Base::SetROICommonViewStyle, style);
    }
    void RemoveAll3DROI() override { Each(&Base::RemoveAll3DROI); }
    void DiscardROIs() override;
    void Hide3DROI() override { Each(&Base::Hide3DROI); }
    void Show3DROI() override { Each(&Base::Show3DROI); }
    void ShowCursorRalativeValue(bool show, KVE_CursorValue value) override {
        Each(&Base::ShowCursorRalativeValue, show, value);
    }
    void OnTimer(int timerId) override { Each(&Base::OnTimer, timerId); }
    void BroadcastViewMessage(ViewMessage& message) override { Each(&Base::BroadcastViewMessage, message); }

    // The same, and the messages that this causes stay in the sub-views.
    void ResetView() override { EachQuietly(&Base::ResetView); }
    void StartInteraction() override { EachQuietly(&Base::StartInteraction); }
    void EndInteraction() override { EachQuietly(&Base::EndInteraction); }
    void SetWWWL(double width, double level) override { EachQuietly(&Base::SetWWWL, width, level); }
    void SetFusionWWWL(double width, double level) override {
        EachQuietly(&Base::SetFusionWWWL, width, level);
    }
    void SetDefaultWWWL() override { EachQuietly(&Base::SetDefaultWWWL); }
    void SetFusionRatio(float ratio) override { EachQuietly(&Base::SetFusionRatio, ratio); }
    void FlipX() override { EachQuietly(&Base::FlipX); }
    void FlipY() override { EachQuietly(&Base::FlipY); }
    void Rotate(int degrees) override { EachQuietly(&Base::Rotate, degrees); }
    void SetOpacityMode(KVE_OpacityMode mode) override { EachQuietly(&Base::SetOpacityMode, mode); }
    void SetFusionOpacityMode(KVE_OpacityMode mode) override {
        EachQuietly(&Base::SetFusionOpacityMode, mode);
    }
    void SetImageFilter(KVE_ImageFilter filter) override { EachQuietly(&Base::SetImageFilter, filter); }
    void SetCamera(const KVS_Status_CameraProperty& camera) override {
        EachQuietly(&Base::SetCamera, camera);
    }
    void SetImageProperty(const KVS_Status_ImageProperty& property) override {
        EachQuietly(&Base::SetImageProperty, property);
    }
    void SetImageProperty2(const KVS_Status_ImageProperty& property) override {
        EachQuietly(&Base::SetImageProperty2, property);
    }
    void SendCommand36(float share) override { EachQuietly(&Base::SendCommand36, share); }

    // Passed on to parked sub-views too.
    void OnMouseLeave() override { All(&Base::OnMouseLeave); }
    void SetSelected3DROIColor(KVS_RGB color) override { All(&Base::SetSelected3DROIColor, color); }
    void SetSelected3DROIProperty(const KVS_3DROI_Property& property) override {
        All(&Base::SetSelected3DROIProperty, property);
    }

    // The first sub-view answers for all.
    void GetWWWL(double& width, double& level) override { First(&Base::GetWWWL, width, level); }
    void GetFusionWWWL(double& width, double& level) override { First(&Base::GetFusionWWWL, width, level); }
    void GetCamera(KVS_Status_CameraProperty& camera) override { First(&Base::GetCamera, camera); }
    void GetImageProperty(KVS_Status_ImageProperty& property) override {
        First(&Base::GetImageProperty, property);
    }
    void GetImageProperty2(KVS_Status_ImageProperty& property) override {
        First(&Base::GetImageProperty2, property);
    }
    void GetSelected3DROIColor(KVS_RGB& color) override { First(&Base::GetSelected3DROIColor, color); }
    void GetSelected3DROIProperty(KVE_3DROI_Type& type, KVS_3DROI_Property& property) override {
        First(&Base::GetSelected3DROIProperty, type, property);
    }
    void GetSelected3DROIType(KVE_3DROI_Type& type) override { First(&Base::GetSelected3DROIType, type); }
    void OnSize(int cx, int cy) override { First(&Base::OnSize, cx, cy); }

    // For the selected sub-view only.
    void RemoveSelectedROI() override { Selected(&Base::RemoveSelectedROI); }
    void CopySelectedROI() override { Selected(&Base::CopySelectedROI); }
    void RemoveSelected3DROI() override { Selected(&Base::RemoveSelected3DROI); }
    void CopySelected3DROI() override { Selected(&Base::CopySelected3DROI); }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override {
        Selected(&Base::OnKeyDown, key, repeat, flags);
    }
    void OnKeyUp(unsigned key, unsigned repeat, unsigned flags) override {
        Selected(&Base::OnKeyUp, key, repeat, flags);
    }
    void OnGesture(ViewGesture kind, double a, double b) override { Selected(&Base::OnGesture, kind, a, b); }
    void SetCineParam(KVE_CineMode mode, const KVS_Cine_Param& param) override {
        Selected(&Base::SetCineParam, mode, param);
    }
    void SetCineMode(CineMode mode) override { Selected(&Base::SetCineMode, mode); }
    void CineRange(int begin, int end, int step) override { Selected(&Base::CineRange, begin, end, step); }
    void CineEnableCyclePlay(bool cycle) override { Selected(&Base::CineEnableCyclePlay, cycle); }
    void CineStartInverse() override { Selected(&Base::CineStartInverse); }
    void CineGoBegin() override { Selected(&Base::CineGoBegin); }
    void CinePause() override { Selected(&Base::CinePause); }
    void CinePauseResume() override { Selected(&Base::CinePauseResume); }
    void CineForward() override { Selected(&Base::CineForward); }
    void CineBackward() override { Selected(&Base::CineBackward); }

    // True when it is of any valid sub-view.
    bool IsRenderRequested() const override { return Any(&Base::IsRenderRequested); }
    bool IsActive() const override { return Any(&Base::IsActive); }
    bool IsVisible() const override { return Any(&Base::IsVisible); }

protected:
    explicit CKeloViewMulti(CKeloView* window);

    /// Revives the first parked sub-view as it is, or else makes a new, inactive pane.
    void CreateSubView();
    /// As `AddSubView`, but the pane takes the composite's callbacks and reports like its first sub-view.
    void AddPane(std::unique_ptr<CKeloViewBase> pane);
    /// Places the sub-views by the current layout, provided there are as many as it has cells.
    void ArrangeSubViews();
    /// `MaximizeSelectedView` without its care for the cameras.
    void PlaceSelectedView(bool maximize, KVS_RECT& rect);
    void ReportSelection() const;
    /// Gives the sub-views the frame, mouse actions, unit, colours and bars that the composite remembers. A
    /// pane takes most of them only once it has data.
    void ReapplySettings();
    virtual void ReapplyLookupTable();
    /// For a pane just given an image by `SetImageData`, which starts it in the image's own unit.
    void KeepPixelUnitIn(CKeloViewObject& pane) const;
    /// For the kinds of status that the composite reports in its sub-views' place.
    void SilenceSubViews(std::initializer_list<KVE_StatusNotify> kinds);
    /// For the kinds that the composite itself is not to report; its sub-views still may.
    void SilenceSelf(std::initializer_list<KVE_StatusNotify> kinds);
    static bool ChoosesPlane(UICommand command) {
        return command == UICommand::Axial || command == UICommand::Sagittal || command == UICommand::Coronal;
    }
    /// Valid and parked.
    std::vector<CKeloViewBase*> AllSubViews() const;

    // The rules by which an operation is passed on. It is a member of `CKeloViewBase` or a lambda taking one.
    template <class Operation, class... Arguments>
    void Each(Operation operation, Arguments&&... arguments) {
        for (Base* view : SubViews()) std::invoke(operation, *view, arguments...);
    }
    template <class Operation, class... Arguments>
    void EachQuietly(Operation operation, Arguments&&... arguments) {
        const MessageSuspension quiet(*this);
        Each(operation, arguments...);
    }
    template <class Operation, class... Arguments>
    void All(Operation operation, Arguments&&... arguments) {
        for (Base* view : AllSubViews()) std::invoke(operation, *view, arguments...);
    }
    template <class Operation, class... Arguments>
    void First(Operation operation, Arguments&&... arguments) {
        if (Base* view = ValidAt(0)) std::invoke(operation, *view, arguments...);
    }
    template <class Operation, class... Arguments>
    void Selected(Operation operation, Arguments&&... arguments) {
        if (Base* view = GetSelectedSubView()) std::invoke(operation, *view, arguments...);
    }
    template <class Question, class... Arguments>
    bool Any(Question question, const Arguments&... arguments) const {
        return std::any_of(m_handlers.begin(), m_handlers.end(), [&](const Handler& handler) {
            return handler.valid && std::invoke(question, *handler.view, arguments...);
        });
    }

    std::unique_ptr<CInteractorStyle> m_pStyle;  ///< the kind's, set by its constructor
    SeriesRef m_pSeries;
    SeriesRef m_pFusionSeries;
    int m_nInitialSubViews = 1;
    /// All panes are seen through the first one's camera, which fits its pane until the first pan or zoom.
    bool m_bOneCamera = false;
    int m_nSelectedIndex = 0;
    KVE_Layout m_nLayout = KVEBrowser1x1;
    std::optional<KVS_LookupTable> m_customTable;  ///< the host's, in place of `m_nLookupTable`
    bool m_bOverlayShown = true;

private:
    struct Handler {
        std::unique_ptr<CKeloViewBase> view;
        bool valid = true;
    };

    int NextSubViewID() { return ++m_nLastSubViewID; }
    CKeloViewBase* ValidAt(int index) const;
    /// The first valid sub-view that shows a series, or null.
    CKeloViewBase* FirstWithSeries() const;
    void Adopt(std::unique_ptr<CKeloViewBase> view);
    CKeloViewObject& CreatePane();
    void ParkSubViewsBeyond(int count);
    /// After anything that may have fitted some cameras anew, and left others as they were.
    void MatchCameras();
    void ChangeSelection(int index);
    windowing::Point ToOwn(windowing::Point point) const {
        return {point.x - m_rcView.left, point.y - m_rcView.top};
    }
    void Route(void (Base::*handler)(unsigned, windowing::Point), unsigned flags, windowing::Point point);
    /// Whether each view of the tree shows its frame, this one first.
    using FrameFlag = std::pair<CKeloViewBase*, bool>;
    std::vector<FrameFlag> SelectionFrames();
    void RestoreSelectionFrames(const std::vector<FrameFlag>& frames);

    std::vector<Handler> m_handlers;  ///< in layout order
    int m_nSuspendDepth = 0;
    int m_nLastSubViewID = 1000;
    /// By `KVE_MouseButton`.
    std::array<UICommand, 3> m_buttonCommands{UICommand::Unbound, UICommand::Unbound, UICommand::Unbound};
    bool m_bForwardLeftButtonUp = true;
    ContextMenuCallback m_contextMenuCallback = nullptr;
    CursorCallback m_cursorCallback = nullptr;
};

}  // namespace KELOLUMAREX
