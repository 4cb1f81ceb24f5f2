/*
 * Passes volume rendering mode, lookup table, opacity and level of detail to a view addressed as
 * CKeloViewObject. No view kinds are listed, and none of these methods calls Render itself.
 */
#include "control/view_manager.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

void CKeloPanewright::SetVRMode(int viewId, KVE_VRMode mode) {
    Visit<CKeloViewObject>(viewId, [&](auto& view) { view.SetVRMode(mode); });
}

void CKeloPanewright::SetVRClut(int viewId, const KVS_LookupTable& table) {
    Visit<CKeloViewObject>(viewId, [&](auto& view) { view.SetVRClut(table); });
}

void CKeloPanewright::SetVROpacity(int viewId, const KVS_VROpacity& opacity) {
    Visit<CKeloViewObject>(viewId, [&](auto& view) { view.SetVROpacity(opacity); });
}

void CKeloPanewright::SetVRLOD(int viewId, double level) {
    Visit<CKeloViewObject>(viewId, [&](auto& view) { view.SetVRLOD(level); });
}

}  // namespace KELOLUMAREX
