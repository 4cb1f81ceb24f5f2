// Cine over the frames or the locations of a dynamic PET study. The style holds the state and takes the
// ticks.

#include "interaction/interactor_style_dynamic_pet.h"
#include "views/dynamic_pet_browser.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

// Plays the frames or the locations of the study through the selected pane and the panes that
// share its frame or location. Setting the mode, or starting, writes the range and the start
// position into the state that the style holds, and `ShowCineFrame` turns the current position
// into images. The grid itself does not move meanwhile, so a stop only has to give the panes their
// grid images again. While the study is empty there is no state, and the calls that need it do
// nothing.
CineState* CKeloDynamicPETBrowser::Cine() const {
    return m_study.IsEmpty() ? nullptr : &Style().GetCineState();
}

void CKeloDynamicPETBrowser::SetCineParam(KVE_CineMode mode, const KVS_Cine_Param& param) {
    CineState* cine = Cine();
    if (!cine) return;
    if (mode == KVECineDynamicPETTime || mode == KVECineDynamicPETLocation) {
        cine->mode = mode == KVECineDynamicPETTime ? CineMode::PETTime : CineMode::PETLocation;
        SetupCine(*cine);
    }
    // A rate of 30 gives a period of 1000 / 30 = 33. Rates above 1000 would divide down to 0 and
    // are held at 1; a rate of 0 or less keeps the former period.
    if (param.frameRate > 0) cine->period = std::max(1000 / param.frameRate, 1);
}

void CKeloDynamicPETBrowser::SetupCine(CineState& cine) {
    // A run under way has put its own images in the panes. The grid's come back first, or a pane
    // that takes no part in the new run would keep its last cine image.
    if (cine.running) GiveGridImages();
    const auto [frame, location] = SelectedKey();
    const int count = cine.mode == CineMode::PETTime ? m_grid.FrameCount() : m_grid.LocationCount();
    // `end` is inclusive: 20 frames give 19. The whole record is replaced, so `current` falls back
    // to its default too.
    cine.dynamicPET = {
        .subView = m_nSelectedIndex, .location = location, .timeFrame = frame, .end = count - 1};
}

void CKeloDynamicPETBrowser::CineEnableCyclePlay(bool cycle) {
    if (CineState* cine = Cine()) cine->cycle = cycle;
}

void CKeloDynamicPETBrowser::CineStart() {
    CineState* cine = Cine();
    if (!cine) return;
    // The user may have paged, or chosen another pane, since the parameters were set.
    if (!cine->running || cine->dynamicPET.subView != m_nSelectedIndex) SetupCine(*cine);
    All(&CKeloViewBase::EndInteraction);
    Selected(&CKeloViewBase::StartInteraction);
    if (cine->running) return;
    BeginCineRun(*cine, false);
    cine->GoBegin();
}

void CKeloDynamicPETBrowser::CineStartInverse() {
    if (CineState* cine = Cine(); cine && !cine->running) BeginCineRun(*cine, true);
}

void CKeloDynamicPETBrowser::BeginCineRun(CineState& cine, bool reverse) {
    cine.running = true;
    cine.finished = false;
    cine.reverse = reverse;
    cine.RequestTimer(m_pWindow);
}

void CKeloDynamicPETBrowser::CineStop() {
    CineState* cine = Cine();
    if (!cine) return;
    cine->ReleaseTimer(m_pWindow);
    // `BeginCineRun` does not touch `paused`, so it is cleared here; otherwise the next run would
    // begin paused.
    cine->running = cine->paused = false;
    cine->finished = true;
    GiveGridImages();
}

void CKeloDynamicPETBrowser::CineGoBegin() {
    CineState* cine = Cine();
    if (!cine) return;
    cine->GoBegin();
    ShowCineFrame();
}

void CKeloDynamicPETBrowser::CinePause() {
    if (CineState* cine = Cine()) cine->paused = true;
}

void CKeloDynamicPETBrowser::CinePauseResume() {
    if (CineState* cine = Cine()) cine->paused = false;
}

void CKeloDynamicPETBrowser::NudgeCine(bool upwards) {
    CineState* cine = Cine();
    if (!cine || !cine->running || !cine->paused) return;
    cine->NudgeStudy(upwards);
    ShowCineFrame();
}

void CKeloDynamicPETBrowser::OnTimer(int timerId) {
    InteractorEvent tick;
    tick.timerId = timerId;
    OnInteractorEvent(EventId::Timer, tick);
}

void CKeloDynamicPETBrowser::ShowCineFrame() {
    const CineState* cine = Cine();
    if (!cine || !cine->PlaysStudy()) return;
    const auto played = cine->mode == CineMode::PETTime ? &ImageKey::timeIndex : &ImageKey::locationIndex;
    // Taken from the grid and not from the picture on screen, so the set of playing panes stays
    // the same from tick to tick.
    const ImageKey lead = m_grid.KeyAt(cine->dynamicPET.subView);
    GiveImages([&](int index) -> std::optional<ImageKey> {
        ImageKey key = m_grid.KeyAt(index);
        if (!GetPane(index)->IsVisible() || key.*played != lead.*played) return std::nullopt;
        // Only the played index changes. In a 2 by 2 matrix that starts at frame 0 and location 0,
        // a run over time in pane 0 also plays in pane 2, which keeps location 1.
        key.*played = cine->dynamicPET.current;
        return key;
    });
}

}  // namespace KELOLUMAREX
