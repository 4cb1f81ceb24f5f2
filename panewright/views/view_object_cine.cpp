// Cine playback in the single view. The image style holds the state and turns timer ticks into steps.

#include "control/view_agency.h"
#include "interaction/interactor_style_image.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

// Runs the cine by changing the state kept in the image style, which is reachable here only while
// the view has a series. A mode and range are set first; a start then records the present view,
// goes to the beginning and requests a timer, and a stop releases the timer and restores what was
// recorded. The state's `running` lasts from start to stop, across pauses, while `m_bCinePlaying`
// is what keeps input away from the view. Single steps work only during a pause and are drawn by
// `ShowCinePosition`.
CineState* CKeloViewObject::Cine() const {
    return SeriesAgency() ? &GetImageStyle()->GetCineState() : nullptr;
}

void CKeloViewObject::SetCineParam(KVE_CineMode mode, const KVS_Cine_Param& param) {
    if (!Cine()) return;
    if (mode == KVECineNormal) {
        SetCineMode(CineMode::Slices);
        CineRange(param.normal.begin, param.normal.end, param.normal.step);
    } else if (mode == KVECineMPRSlice) {
        // The range is given as depths from the near face of the series along the viewing
        // direction. If that face lies at -120, a range of 10 to 50 becomes -110 to -70 in the
        // plane's frame.
        const double near = GetSeriesExtentInFrame(GetPlaneFrame()).min.z;
        SetCineMode(CineMode::PlaneShift);
        SetCineRangeValues(near + param.mprSlice.begin, near + param.mprSlice.end, param.mprSlice.step, 0);
    } else if (mode == KVECineMPRRotateX || mode == KVECineMPRRotateY) {
        SetCineMode(mode == KVECineMPRRotateX ? CineMode::PlaneRotateX : CineMode::PlaneRotateY);
        SetCineRangeValues(param.mprRotate.begin, param.mprRotate.end, param.mprRotate.step, 0);
    }
}

void CKeloViewObject::SetCineMode(CineMode mode) {
    if (CInteractorStyleImage* style = GetImageStyle()) style->GetCineState().mode = mode;
}

void CKeloViewObject::SetCineRangeValues(double begin, double end, double step, double current) {
    if (CineState* cine = Cine()) cine->SetRange(begin, end, step, current);
}

void CKeloViewObject::CineEnableCyclePlay(bool cycle) {
    if (CineState* cine = Cine()) cine->cycle = cycle;
}

void CKeloViewObject::CineGoBegin() {
    if (CineState* cine = Cine()) cine->GoBegin();
}

void CKeloViewObject::CineStart() {
    CineState* cine = Cine();
    if (!cine || cine->running || m_bCinePlaying) return;
    // A pause can be set without a run, so an earlier one is cleared here.
    cine->paused = false;
    BeginCineRun(*cine, false);
    m_bCinePlaying = true;
}

void CKeloViewObject::CineStartInverse() {
    if (CineState* cine = Cine(); cine && !cine->running) BeginCineRun(*cine, true);
}

void CKeloViewObject::BeginCineRun(CineState& cine, bool reverse) {
    cine.running = true;
    cine.finished = false;
    cine.reverse = reverse;
    // Must be recorded before the switch to reslicing below, or `RestoreAfterCine` would return to
    // the wrong render type.
    cine.start = {.renderType = GetViewAgency()->GetRenderType(),
                  .sliceIndex = GetImageIndex(),
                  .frame = GetPlaneFrame()};
    GetCamera(cine.start.camera);

    // A rotation spans 0 to 360 degrees and shows oblique planes, so the view has to reslice while
    // it runs.
    if (cine.mode == CineMode::PlaneRotateX || cine.mode == CineMode::PlaneRotateY) {
        cine.plane.min = 0;
        cine.plane.max = 360;
        if (cine.start.renderType != RenderType::Reslice) InitResliceView();
    }
    cine.GoBegin();
    cine.RequestTimer(m_pWindow);
}

// Needs no series, so that a run whose series was taken away can still be ended.
void CKeloViewObject::CineStop() {
    CInteractorStyleImage* style = GetImageStyle();
    if (!style) return;
    CineState& cine = style->GetCineState();
    cine.ReleaseTimer(m_pWindow);
    cine.finished = true;
    cine.paused = false;
    m_bCinePlaying = false;
    if (std::exchange(cine.running, false)) RestoreAfterCine(cine);
}

void CKeloViewObject::RestoreAfterCine(const CineState& cine) {
    // The render type comes back first, because `SetImageIndex` below acts only while the view
    // renders slices.
    switch (cine.start.renderType) {
    case RenderType::General: InitGeneralView(); break;
    case RenderType::Reslice: InitResliceView(); break;
    case RenderType::Volume: FaceVolumeFront(); break;
    }
    if (cine.mode == CineMode::Slices) SetImageIndex(cine.start.sliceIndex);
    if (cine.MovesPlane()) SetMPRCoordinate(cine.start.frame);
    if (cine.TurnsVolume()) SetCamera(cine.start.camera);
    LoadOverlay(true);
    RequestRender();
}

// Leaves `running` set and the timer in place, so the run can resume and a later stop still
// restores the view. Clearing `m_bCinePlaying` lets the view take input meanwhile.
void CKeloViewObject::CinePause() {
    CineState* cine = Cine();
    if (!cine) return;
    cine->paused = true;
    m_bCinePlaying = false;
}

void CKeloViewObject::CinePauseResume() {
    CineState* cine = Cine();
    // Without a run there is nothing to resume, and the view would stop taking input.
    if (!cine || !cine->running) return;
    cine->paused = false;
    m_bCinePlaying = true;
}

void CKeloViewObject::CineForward() {
    // Forward means the direction of the run: in a reversed run this nudges in reverse, and
    // `CineBackward` does the opposite.
    if (CineState* cine = Cine(); cine && cine->paused) ShowCinePosition(cine->Nudge(cine->reverse));
}

void CKeloViewObject::CineBackward() {
    if (CineState* cine = Cine(); cine && cine->paused) ShowCinePosition(cine->Nudge(!cine->reverse));
}

// Only the two volume modes use `degrees`, as a turn relative to the present view. The slice and
// plane modes read their position from the state, which must therefore have been moved before this
// call, as `Nudge` does for the single steps.
void CKeloViewObject::ShowCinePosition(int degrees) {
    const CineState* cine = Cine();
    if (!cine) return;
    CViewAgency* agency = GetViewAgency();
    if (cine->mode == CineMode::Slices) agency->SetSliceIndex(cine->slices.current);
    if (cine->mode == CineMode::VolumeTilt) agency->StepCineMode4(degrees);
    if (cine->mode == CineMode::VolumeSpin) agency->StepCineMode5(degrees);
    if (cine->MovesPlane()) SetMPRCoordinate(cine->CurrentFrame());
    RequestRender();
}

}  // namespace KELOLUMAREX
