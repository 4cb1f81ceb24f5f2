// Where three orthogonal planes differ from any other composite.

#include "views/view_ortho_mpr.h"

#include "control/status_notifier.h"
#include "interaction/interactor_style_ortho_mpr.h"
#include "keelbase/config_mgr.h"
#include "keelbase/lookup.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

/// What one of the host's actions asks of the planes' own styles, and before or after that of all styles.
struct ActionRecipe {
    // Left empty, no command is sent at this stage.
    std::optional<UICommand> before;
    KVE_BrowserMouseAction inPlanes;
    std::optional<UICommand> after;
};

// Each row is run by SetMPRMouseAction from left to right. Zoom, for instance, sends NoAction and
// then binds Zoom in the planes, while RotateAxis binds the selector in the planes and then sends
// the RotateAxis command. An action without a row changes nothing.
constexpr std::pair<KVE_MPRMouseAction, ActionRecipe> kActions[] = {
    {KVEMPRMouseAction_Selector, {{}, KVEBrowserMouseActionSelector, {}}},
    {KVEMPRMouseAction_Move, {UICommand::NoAction, KVEBrowserMouseActionMove, {}}},
    {KVEMPRMouseAction_Zoom, {UICommand::NoAction, KVEBrowserMouseActionZoom, {}}},
    {KVMPRMouseAction_WWWL, {UICommand::NoAction, KVEBrowserMouseActionWWWL, {}}},
    {KVEMPRMouseAction_Rotate, {UICommand::NoAction, KVEBrowserMouseActionRotate, {}}},
    {KVEMPRMouseAction_MoveOrigin, {{}, KVEBrowserMouseActionSelector, UICommand::MoveOrigin}},
    {KVEMPRMouseAction_RotateAxis, {{}, KVEBrowserMouseActionSelector, UICommand::RotateAxis}},
    {KVEMPRMouseAction_Slicing, {{}, KVEBrowserMouseActionSlicing, UICommand::RotateAxis}},
    {KVEMPRMouseAction_None, {{}, KVEBrowserMouseActionNone, UICommand::NoAction}},
};

}  // namespace

CKeloViewOrthoMPR::CKeloViewOrthoMPR(CKeloView* window) : CKeloViewMulti(window) {
    m_pStyle = std::make_unique<CInteractorStyleOrthoMPR>(*this);
    m_nInitialSubViews = kPlaneCount;
    SetViewName("MPR");
    CConfigMgr config;
    m_bSelectedViewAxesVisible = config.Read("MPR", "SelectedViewAxesVisible", true);
    // When true, ResetCrosshair puts the origin at the zero point instead of the centre of the
    // middle image.
    m_bDefaultOrigin = config.Read("MPR", "DefalutOrigin", false);
    m_dResliceMoveStep = config.Read("MPR", "ResliceMoveStep", 1.0);
}

// The cast is valid because the constructor puts this very type into m_pStyle; anything else
// stored there would break it. Callers still test for null.
CInteractorStyleOrthoMPR* CKeloViewOrthoMPR::Style() const {
    return static_cast<CInteractorStyleOrthoMPR*>(m_pStyle.get());
}

bool CKeloViewOrthoMPR::Initialize() {
    const bool initialized = CKeloViewMulti::Initialize();
    // The layout has to come after the base class's set-up and before the loop, which uses the
    // three panes without testing them. The plane number given there is what ResetCrosshair later
    // turns into the pane's orientation.
    SetLayout(KVEOrthoMPR1x3);
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        GetPane(plane)->SetPlaneNumber(plane);
        m_axes.SetAxesVisibleExcept(*GetPane(plane), true);
    }
    return initialized;
}

void CKeloViewOrthoMPR::Destroy() {
    m_axes.ClearAxisLines();
    CKeloViewMulti::Destroy();
}

void CKeloViewOrthoMPR::SetViewData(CKeloSeries* series, bool update) {
    Log("KeloViewMPR fuction SetViewData() begin.");
    {
        // Messages stay suspended only to the end of this block, so the selector command below
        // runs with them on again.
        const MessageSuspension quiet(*this);
        Each(&CKeloViewBase::CineStop);  // a run sweeps the frame that it began in
        m_axes.ClearAxisLines();
        if (Style()) Style()->ClearCPRPath();
        CKeloViewMulti::SetViewData(series, update);
        Log("call SetDefault() int the fuction SetViewData() ");
    }
    // A null series still clears the old lines, path and data, but neither rebinds the button nor
    // resets the view.
    if (!series) return;
    OnCommand(UICommand::Selector);
    ResetView();
    Log("KeloViewMPR fuction SetViewData() end.");
}

void CKeloViewOrthoMPR::ResetView() {
    // Runs before the suspension starts, unlike the rest of the reset.
    for (CKeloViewObject* plane : Panes()) plane->RemoveROIsOfCurrentImage();
    const MessageSuspension quiet(*this);
    CKeloViewMulti::ResetView();
    ResetCrosshair();
}

void CKeloViewOrthoMPR::SetLayout(KVE_Layout layout) {
    // The range test relies on the MPR layouts having consecutive enum values from 1x3 to 2x2. A
    // new layout placed between them would be accepted too.
    const bool suits = (layout >= KVEOrthoMPR1x3 && layout <= KVEOrthoMPR2x2) || layout == KVECPR2x2;
    if (!suits || layout == m_nLayout) return;
    CKeloViewMulti::SetLayout(layout);
    ShowSelectionBox(true);
}

void CKeloViewOrthoMPR::MaximizeSelectedView(bool maximize, KVS_RECT& rect) {
    PlaceSelectedView(maximize, rect);
}

void CKeloViewOrthoMPR::OnLButtonDown(unsigned flags, windowing::Point point) {
    CKeloViewMulti::OnLButtonDown(flags, point);
    RequestRender();
}

void CKeloViewOrthoMPR::Deselect() {
    // The exchange sets the index to -1 before the call, which gets the old index and so can still
    // take the box off the right plane.
    ShowMultiViewSelectionBox(std::exchange(m_nSelectedIndex, -1), false);
}

void CKeloViewOrthoMPR::SetStatusNotifyCallBack(StatusCallback callback) {
    // Without a notifier nothing is passed on and nothing is silenced.
    if (!m_pStatusNotifier) return;
    CKeloViewMulti::SetStatusNotifyCallBack(callback);
    SilenceSubViews({KVE_Status_WWWL, KVE_Status_ViewSelected, KVE_Status_CameraProperty});
    SilenceSelf(
        {KVE_Status_MouseDBClick, KVE_Status_ImageIndex, KVE_Status_MouseWheel, KVE_Status_CineFinished});
}

void CKeloViewOrthoMPR::CineStop() {
    CKeloViewMulti::CineStop();
    // The selection may be -1 after Deselect, hence the test for a pane.
    if (CKeloViewObject* plane = GetPane(m_nSelectedIndex)) m_axes.ApplyToView(*plane);
}

void CKeloViewOrthoMPR::FlipX() {
    FlipSelectedPlane(&CKeloViewBase::FlipX);
}

void CKeloViewOrthoMPR::FlipY() {
    FlipSelectedPlane(&CKeloViewBase::FlipY);
}

// The member pointer still dispatches virtually, so the pane's own flip runs. The flip changes the
// plane's frame behind the crosshair's back, so the cut plane is updated from the pane afterwards.
void CKeloViewOrthoMPR::FlipSelectedPlane(void (CKeloViewBase::*flip)()) {
    CKeloViewObject* plane = GetPane(m_nSelectedIndex);
    if (!plane) return;
    const MessageSuspension quiet(*this);
    (plane->*flip)();
    m_axes.UpdateCutPlane(*plane);
}

// Does not update the cut plane as a flip does, so the crosshair never learns of the turn.
void CKeloViewOrthoMPR::Rotate(int degrees) {
    const MessageSuspension quiet(*this);
    Selected(&CKeloViewBase::Rotate, degrees);
}

void CKeloViewOrthoMPR::SetSubViewCamera(int plane, const KVS_Status_CameraProperty& camera) {
    CKeloViewObject* view = GetPane(plane);
    if (!view) return;
    view->SetCamera(camera);
    // Must follow SetCamera, because the crosshair takes its cut plane from the view as it now
    // stands.
    m_axes.UpdateCutPlane(*view);
    RequestRender();
}

void CKeloViewOrthoMPR::GetSubViewCamera(int plane, KVS_Status_CameraProperty& camera) {
    if (CKeloViewObject* view = GetPane(plane)) view->GetCamera(camera);
}

void CKeloViewOrthoMPR::SetMPRMouseAction(KVE_MouseButton button, KVE_MPRMouseAction action) {
    const std::optional<ActionRecipe> recipe = Lookup(kActions, action);
    if (!recipe) return;
    if (recipe->before) OnCommand(*recipe->before);
    // Only this binding uses the button; the commands before and after it are sent without one.
    // Keeping the order matters, since a recipe's commands and bindings may act on the same
    // styles.
    for (CKeloViewObject* plane : Panes()) plane->SetBrowserMouseAction(button, recipe->inPlanes);
    if (recipe->after) OnCommand(*recipe->after);
}

std::vector<Vec3> CKeloViewOrthoMPR::GetCPRPathPoints() const {
    return Style() ? Style()->GetCPRPathPoints() : std::vector<Vec3>{};
}

void CKeloViewOrthoMPR::GetPlaneAxes(double (&axes)[3][3]) const {
    // Without a style the caller's array is not written, so it should be filled beforehand.
    if (Style()) Style()->GetAxes(axes);
}

}  // namespace KELOLUMAREX
