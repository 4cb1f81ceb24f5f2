/*
 * Combines a composite of orthogonal planes, which stays in the sub-view list, with a volume pane
 * that moves between that list and `m_pParkedVolume`. Whether that pointer is set decides what
 * `Volume()` returns, so operations passed through it skip a parked volume, while those on
 * `m_pVolume` reach it there too. `Initialize` has to run before the other operations, because
 * they use both raw pointers unchecked. New data goes through the base class first and then into
 * `SetupVolumeSubView`, which fits the volume again and may start its spin.
 */
#include "views/view_mpr.h"

#include "control/status_notifier.h"
#include "control/view_agency.h"
#include "interaction/interactor_style_mpr.h"
#include "keelbase/clamp.h"
#include "keelbase/config_mgr.h"
#include "views/pet_units.h"

namespace KELOLUMAREX {
namespace {

constexpr int kSpinDegreesPerTick = 5;
// `SetMouseAction` turns any command missing from this list into `NoAction` for the volume pane.
constexpr UICommand kVolumeCommands[] = {UICommand::Unbound, UICommand::NoAction, UICommand::Selector,
                                         UICommand::WindowLevel, UICommand::VolumeSeed};

}  // namespace

CKeloViewMPR::CKeloViewMPR(CKeloView* window)
    : CKeloViewMulti(window), m_bSynchronousWWWL(CConfigMgr().Read("MPR", "SynchronousWWWL", false)) {
    m_pStyle = std::make_unique<CInteractorStyleMPR>(*this);
    SetViewName("MPR");
}

bool CKeloViewMPR::Initialize() {
    auto planes = std::make_unique<CKeloViewOrthoMPR>(m_pWindow);
    m_pPlanes = planes.get();
    planes->Initialize();
    planes->Deactivate();
    AddSubView(std::move(planes));

    auto volume = std::make_unique<CKeloViewObject>(m_pWindow);
    m_pVolume = volume.get();
    volume->Initialize();
    volume->Deactivate();
    // The volume starts out parked and joins the sub-views only when `SetLayout` asks for the 2 x
    // 2 layout.
    m_pParkedVolume = std::move(volume);
    return true;
}

void CKeloViewMPR::Destroy() {
    // A parked volume is not in the base class's list, so its `Destroy` would miss it. The parent
    // pointer is cleared first because `RemoveSubView` leaves it set.
    if (const auto parked = std::move(m_pParkedVolume)) {
        parked->SetParentView(nullptr);
        parked->Destroy();
    }
    CKeloViewMulti::Destroy();
    m_pPlanes = nullptr;
    m_pVolume = nullptr;
}

void CKeloViewMPR::SetViewData(CKeloSeries* series, bool update) {
    const SeriesRef held(series);
    const MessageSuspension quiet(*this);
    // Goes through `m_pVolume` and not `Volume()`, so that it also reaches a parked pane.
    m_pVolume->CineStop();
    CKeloViewMulti::SetViewData(series, update);
    // Has to follow the base call, which sets the `m_pSeries` that this reads.
    SetupVolumeSubView();
    if (series) SetPixelUnit(StartingUnit(series));
}

void CKeloViewMPR::ResetView() {
    m_pPlanes->ResetView();
    m_pPlanes->ResetCrosshair();  // once more, for the host to hear of the cameras
    SetupVolumeSubView();
}

void CKeloViewMPR::SetViewRect(int x, int y, int cx, int cy) {
    // The rectangle is kept in the parent's coordinates, but the children are placed relative to
    // this view's own corner. At 800 x 600 the volume starts at (400, 300).
    m_rcView = {x, y, x + cx, y + cy};
    Pass(Volume(), &Base::SetViewRect, cx / 2, cy / 2, cx / 2, cy / 2);
    m_pPlanes->SetViewRect(0, 0, cx, cy);
    if (cx >= 1 && cy >= 1) m_pPlanes->ResetCrosshair();
}

void CKeloViewMPR::SetLayout(KVE_Layout layout) {
    // Compares with the planes' layout, since `m_nLayout` still holds the base class's default
    // before the first call.
    if (layout == m_pPlanes->GetLayout()) return;
    m_nLayout = layout;
    // Changing between two layouts without a volume is harmless, as `ParkVolumePane` returns at
    // once when the pane is already parked.
    layout == KVEOrthoMPR2x2 ? AddVolumePane() : ParkVolumePane();
    m_pPlanes->SetLayout(m_nLayout);
}

void CKeloViewMPR::AddVolumePane() {
    // The move empties `m_pParkedVolume`, and from then on `Volume()` returns the pane.
    // `SetupVolumeSubView` below would do nothing otherwise.
    if (m_pParkedVolume) AddPane(std::move(m_pParkedVolume));
    const int width = m_rcView.Width(), height = m_rcView.Height();
    m_pVolume->SetViewRect(width / 2, height / 2, width - width / 2, height - height / 2);
    SetupVolumeSubView();
    {
        // Its texts were made before the volume was fitted, a change of camera that nothing posts.
        const MessageSuspension quiet(*this);
        m_pVolume->GetViewAgency()->NotifyCamera();
    }
    // Comes after the pane has its data, because it takes most settings only then.
    ReapplySettings();
    m_bOverlayShown ? m_pVolume->ShowOverlay() : m_pVolume->HideOverlay();
}

void CKeloViewMPR::ParkVolumePane() {
    if (m_pParkedVolume) return;
    // Filling `m_pParkedVolume` first makes `Volume()` null, so a callback during the steps below
    // finds no volume pane.
    m_pParkedVolume = RemoveSubView(m_pVolume);
    m_pVolume->CineStop();
    m_pVolume->ReleaseMouse();
    m_pVolume->SetViewData(nullptr);
    m_pVolume->Deactivate();
}

void CKeloViewMPR::SetupVolumeSubView() {
    CKeloViewObject* volume = Volume();
    if (!volume) return;
    const MessageSuspension quiet(*this);  // or the planes would take the volume's default window
    volume->CineStop();
    volume->SetViewData(m_pSeries, true);
    volume->InitVRView();
    volume->ResetVRCoordinate();
    // Outside VR-MPR the cine commands go to the planes, so the volume's endless turn is started
    // here. One turn is 360 / 5 = 72 steps.
    if (m_bOrthogonalMode) {
        volume->SetCineMode(CineMode::VolumeSpin);
        volume->CineRange(0, 360, kSpinDegreesPerTick);
        volume->CineEnableCyclePlay(true);
        volume->CineStart();
    }
    volume->Render(false);
}

void CKeloViewMPR::MaximizeSelectedView(bool maximize, KVS_RECT& rect) {
    if (!Volume()) m_pPlanes->MaximizeSelectedView(maximize, rect);
}

void CKeloViewMPR::CaptureViewRect(int x, int y, int cx, int cy, KVS_CaptureView& capture) {
    // Only the wanted size is copied, so the caller's record stays untouched if the base class
    // produces no pixels.
    KVS_CaptureView whole{.width = capture.width, .height = capture.height};
    CKeloViewMulti::CaptureViewRect(x, y, cx, cy, whole);
    if (!whole.pixel) return;
    whole.count = CKeloViewOrthoMPR::kPlaneCount + (Volume() ? 1 : 0);
    // `std::exchange` stores the new record and returns the old one, whose buffer is freed here.
    // The caller's `pixel` must therefore be null or come from `new[]`.
    delete[] std::exchange(capture, whole).pixel;
}

CKeloViewBase* CKeloViewMPR::GetSubView(int index) const {
    return index == kVolumePane ? Volume() : m_pPlanes->GetSubView(index);
}

CKeloViewBase* CKeloViewMPR::GetSelectedSubView() const {
    return IsVolumeSelected() ? Volume() : static_cast<Base*>(m_pPlanes);
}

void CKeloViewMPR::ShowSelectionBox(bool show) {
    m_pPlanes->ShowSelectionBox(show);  // none of them is selected while the volume pane is
    m_pVolume->ShowSelectionBox(show && IsVolumeSelected());
    m_bSelectionBoxShown = show;
}

void CKeloViewMPR::OnLButtonDown(unsigned flags, windowing::Point point) {
    CaptureMouse();
    // Also converts `point` to the coordinates of the view it returns, so the handlers below need
    // no further conversion.
    Base* clicked = GetSubViewAtPoint(point);
    if (!clicked) return;
    if (clicked == m_pVolume) {
        m_pPlanes->Deselect();
        m_pVolume->OnLButtonDown(flags, point);
        m_nSelectedIndex = kVolumePane;
    } else {
        m_nSelectedIndex = 0;  // the host may ask about the planes while they handle the click
        m_pPlanes->OnLButtonDown(flags, point);
        // The planes' own indices 0 to 2 are also this view's pane numbers, so the value is taken
        // over unchanged.
        m_nSelectedIndex = m_pPlanes->GetSelectedIndex();
        if (m_bSelectionBoxShown) m_pPlanes->ShowMultiViewSelectionBox(m_nSelectedIndex, true);
    }
    // Covers both branches: it frames the volume when that was clicked and removes its frame when
    // a plane was.
    m_pVolume->ShowSelectionBox(m_bSelectionBoxShown && IsVolumeSelected());
    ReportSelection();
}

void CKeloViewMPR::SetMouseAction(UICommand command, const UICommandParam& param) {
    CKeloViewMulti::SetMouseAction(command, param);
    if (!std::ranges::count(kVolumeCommands, command)) m_pVolume->SetMouseAction(UICommand::NoAction, param);
}

void CKeloViewMPR::SetStatusNotifyCallBack(StatusCallback callback) {
    if (!m_pStatusNotifier) return;
    CKeloViewMulti::SetStatusNotifyCallBack(callback);
    // The first list leaves these kinds to the sub-views. The second does the reverse, and this
    // view reports them in their place.
    SilenceSelf({KVE_Status_WWWL, KVE_Status_CameraProperty, KVE_Status_ImageIndex, KVE_Status_MouseWheel,
                 KVE_Status_CineFinished, KVE_Status_MPRCoordinate, KVE_Status_VolumeSeedPosition});
    SilenceSubViews({KVE_Status_ViewSelected, KVE_Status_MouseDBClick});
}

void CKeloViewMPR::SetWWWL(double width, double level) {
    const MessageSuspension quiet(*this);
    m_pPlanes->SetWWWL(width, level);
    if (m_bSynchronousWWWL) Pass(Volume(), &Base::SetWWWL, width, level);
}

void CKeloViewMPR::SetCineParam(KVE_CineMode mode, const KVS_Cine_Param& param) {
    if (m_bOrthogonalMode) return m_pPlanes->SetCineParam(mode, param);
    if (!Volume() || (mode != KVECineVRAboutVertical && mode != KVECineVRAboutHorizontal)) return;
    Volume()->SetCineMode(mode == KVECineVRAboutVertical ? CineMode::VolumeSpin : CineMode::VolumeTilt);
    // A record without a step leaves the range that `CineRange` set.
    const auto [begin, end, step] = param.vr;
    // This view's own `CineRange` reaches the volume, because `Player()` is `Volume()` outside
    // orthogonal mode.
    if (step != 0) CineRange(ClampedCast(begin), ClampedCast(end), ClampedCast(step));
}

}  // namespace KELOLUMAREX
