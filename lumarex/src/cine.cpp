/*
 * Turns each flat cine call into a call of one controller method. Nothing is remembered or checked
 * here: the view id goes first, the other arguments follow in the order given, and the state of
 * play is kept behind the controller.
 */
#include "src/flat.h"

#include "lumarex/cine.h"

void KV_SetCineParam(int viewId, KVE_CineMode mode, KVS_Cine_Param param) {
    Call(&CLumarexController::SetCineParam, viewId, mode, param);
}

// A step of 0, or a begin past the end, is handed on as it comes.
void KV_CineRange(int viewId, int begin, int end, int step) {
    Call(&CLumarexController::CineRange, viewId, begin, end, step);
}

void KV_CineEnableCyclePlay(int viewId, bool cycle) {
    Call(&CLumarexController::CineEnableCyclePlay, viewId, cycle);
}

void KV_CineStart(int viewId) {
    Call(&CLumarexController::CineStart, viewId);
}

void KV_CineStartInverse(int viewId) {
    Call(&CLumarexController::CineStartInverse, viewId);
}

void KV_CineStop(int viewId) {
    Call(&CLumarexController::CineStop, viewId);
}

void KV_CinePause(int viewId) {
    Call(&CLumarexController::CinePause, viewId);
}

void KV_CinePauseResume(int viewId) {
    Call(&CLumarexController::CinePauseResume, viewId);
}

void KV_CineGoBegin(int viewId) {
    Call(&CLumarexController::CineGoBegin, viewId);
}

void KV_CineForward(int viewId) {
    Call(&CLumarexController::CineForward, viewId);
}

void KV_CineBackward(int viewId) {
    Call(&CLumarexController::CineBackward, viewId);
}
