/*
 * Sets up and steers cine playback for the view with a given id. SetCineParam picks the part of
 * the parameter block that suits the view's kind, while the other operations forward a single call
 * through Visit or Change. No playback state is kept in this code.
 */
#include "control/view_manager.h"
#include "keelbase/clamp.h"

namespace KELOLUMAREX {
namespace {

void PlaySlices(CKeloViewBase& view, const KVS_Cine_Normal& range) {
    view.SetCineMode(CineMode::Slices);
    view.CineRange(range.begin, range.end, range.step);
}

// Only the about-horizontal mode tilts the volume. Every other mode value spins it, so a newly
// added mode spins too until it gets a case here.
void PlayVolume(CKeloViewBase& view, KVE_CineMode mode, const KVS_Cine_VR& range) {
    view.SetCineMode(mode == KVECineVRAboutHorizontal ? CineMode::VolumeTilt : CineMode::VolumeSpin);
    view.CineRange(ClampedCast(range.begin), ClampedCast(range.end), ClampedCast(range.step));
}

}  // namespace

void CKeloPanewright::SetCineParam(int viewId, KVE_CineMode mode, const KVS_Cine_Param& param) {
    // SingleVR is taken out because the next call serves it from param.vr. Left in, it would first
    // be put in Slices mode with the normal range.
    Visit(viewId, kSingleKinds - ViewKinds{ViewType_SingleVR},
          [&](auto& view) { PlaySlices(view, param.normal); });
    Visit(viewId, {ViewType_SingleVR}, [&](auto& view) { PlayVolume(view, mode, param.vr); });
    // These views receive the mode and the whole block, so choosing between its parts is left to
    // their own SetCineParam.
    Visit(viewId, {ViewType_Browser, ViewType_MPR, ViewType_DynamicPETBrowser, ViewType_Fusion},
          [&](auto& view) { view.SetCineParam(mode, param); });
}

void CKeloPanewright::CineRange(int viewId, int begin, int end, int step) {
    Visit(viewId, [&](auto& view) { view.CineRange(begin, end, step); });
}

void CKeloPanewright::CineEnableCyclePlay(int viewId, bool cycle) {
    Visit(viewId, [&](auto& view) { view.CineEnableCyclePlay(cycle); });
}

void CKeloPanewright::CineStart(int viewId) {
    Visit(viewId, [](auto& view) { view.CineStart(); });
}

void CKeloPanewright::CineStartInverse(int viewId) {
    Visit(viewId, [](auto& view) { view.CineStartInverse(); });
}

void CKeloPanewright::CineStop(int viewId) {
    Change(viewId, [](auto& view) { view.CineStop(); });
}

void CKeloPanewright::CinePause(int viewId) {
    Visit(viewId, [](auto& view) { view.CinePause(); });
}

void CKeloPanewright::CinePauseResume(int viewId) {
    Visit(viewId, [](auto& view) { view.CinePauseResume(); });
}

void CKeloPanewright::CineGoBegin(int viewId) {
    Change(viewId, [](auto& view) { view.CineGoBegin(); });
}

void CKeloPanewright::CineForward(int viewId) {
    Visit(viewId, [](auto& view) { view.CineForward(); });
}

void CKeloPanewright::CineBackward(int viewId) {
    Visit(viewId, [](auto& view) { view.CineBackward(); });
}

}  // namespace KELOLUMAREX
