/*
 * Forwards VR settings to the shared controller; table and opacity are taken by value rather than
 * by pointer, so no null case arises for them.
 */
#include "src/flat.h"

#include "lumarex/volume.h"

void KV_SetVRMode(int viewId, KVE_VRMode mode) {
    Call(&CLumarexController::SetVRMode, viewId, mode);
}

void KV_SetVRClut(int viewId, KVS_LookupTable table) {
    Call(&CLumarexController::SetVRClut, viewId, table);
}

void KV_SetVROpacity(int viewId, KVS_VROpacity opacity) {
    Call(&CLumarexController::SetVROpacity, viewId, opacity);
}

void KV_SetVRLOD(int viewId, double level) {
    Call(&CLumarexController::SetVRLOD, viewId, level);
}
