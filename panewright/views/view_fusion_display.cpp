// The windows, units and colours of the fusion view's two series.

#include "views/pet_units.h"
#include "views/view_fusion.h"

namespace KELOLUMAREX {

// Keeps one window and one unit for each series in all the panes that show it. The CT's go to the
// CT pane and the base image of the fused pane; the PET's go to the PET pane, the volume and the
// overlay of the fused pane. `FollowWindowOf` starts from one pane and picks the setter that
// reaches the others, and `ShareWindows` does this for both series.
void CKeloViewFusion::SetWWWL(double width, double level) {
    for (const int index : {kCTPane, kFusedPane}) {
        WithPane(index, [&](auto& pane) { pane.SetWWWL(width, level); });
    }
}

void CKeloViewFusion::SetFusionWWWL(double width, double level) {
    {
        // The inner block ends the suspension before the fused pane is set, so that only that last
        // step can send a message.
        const MessageSuspension quiet(*this);
        for (const int index : {kPETPane, kVolumePane}) {
            WithPane(index, [&](auto& pane) { pane.SetWWWL(width, level); });
        }
    }
    // The fused pane's message tells the host.
    WithPane(kFusedPane, [&](auto& pane) { pane.SetFusionWWWL(width, level); });
}

void CKeloViewFusion::GetFusionWWWL(double& width, double& level) {
    // Without a PET pane, `width` and `level` keep what the caller put in them.
    WithPane(kPETPane, [&](auto& pane) { pane.GetWWWL(width, level); });
}

void CKeloViewFusion::SetDefaultWWWL() {
    CKeloViewMulti::SetDefaultWWWL();
    ShareWindows();  // over an MR image, the fused pane restores only that image's window
}

void CKeloViewFusion::FollowWindowOf(CKeloViewObject& leader) {
    const MessageSuspension quiet(*this);
    double width = 0, level = 0;
    leader.GetWWWL(width, level);
    // By the pane and not by its modality, so that NM can take the PET's place.
    const int index = GetSubViewIndex(&leader);
    // Panes 1 and 3 have the PET as their own series, so their window goes to the PET's panes.
    // Panes 0 and 2 go on below: a fused leader passes on the window of its base image, not that
    // of its overlay.
    if (index == kPETPane || index == kVolumePane) return SetFusionWWWL(width, level);
    SetWWWL(width, level);
    WithPane(kFusedPane, [&](auto& fused) { fused.SetPerImageWindow(leader.HasPerImageWindow()); });
}

void CKeloViewFusion::ShareWindows() {
    const MessageSuspension quiet(*this);
    for (const int index : {kCTPane, kPETPane}) WithPane(index, [this](auto& pane) { FollowWindowOf(pane); });
    // Not a no-op: the getter reads one pane, the PET pane if there is one, and the setter writes
    // that unit to all three that show the PET.
    SetFusionPixelUnit(GetFusionPixelUnit());
}

void CKeloViewFusion::SetPixelUnit(KVE_PixelWWWLUnit unit) {
    CKeloViewBase::SetPixelUnit(unit);
    for (const int index : {kCTPane, kFusedPane}) {
        WithPane(index, [&](auto& pane) { pane.SetPixelUnit(unit); });
    }
}

KVE_PixelWWWLUnit CKeloViewFusion::GetPixelUnit() const {
    const CKeloViewObject* ct = GetPane(kCTPane);
    // The view's own unit answers only while there is no CT pane.
    return ct ? ct->GetPixelUnit() : m_nPixelUnit;
}

void CKeloViewFusion::SetFusionPixelUnit(KVE_PixelWWWLUnit unit) {
    {
        const MessageSuspension quiet(*this);
        for (const int index : {kPETPane, kVolumePane}) {
            WithPane(index, [&](auto& pane) { pane.SetPixelUnit(unit); });
        }
    }
    WithPane(kFusedPane, [&](auto& pane) { pane.SetFusionPixelUnit(unit); });
}

KVE_PixelWWWLUnit CKeloViewFusion::GetFusionPixelUnit() const {
    if (const CKeloViewObject* pet = GetPane(kPETPane)) return pet->GetPixelUnit();
    // A layout without the PET's own pane shows it only fused.
    const CKeloViewObject* fused = GetPane(kFusedPane);
    // A fused pane without a fusion series has no unit to give, so the view's own is used.
    return fused && fused->GetFusionSeries() ? fused->GetFusionPixelUnit() : m_nFusionPixelUnit;
}

bool CKeloViewFusion::ConvertWWWLByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to,
                                        double& outA, double& outB) {
    return ConvertPETWindow(m_pFusionSeries, from, a, b, to, outA, outB);
}

bool CKeloViewFusion::ConvertPETDoseRangeByUnit(KVE_PixelWWWLUnit from, double a, double b,
                                                KVE_PixelWWWLUnit to, double& outA, double& outB) {
    return ConvertPETRange(m_pFusionSeries, from, a, b, to, outA, outB);
}

bool CKeloViewFusion::GetPETDoseRange(double& low, double& high) {
    CKeloViewObject* pet = GetPane(kPETPane);
    // False without a PET pane, and then `low` and `high` are left untouched.
    return pet && pet->GetPETDoseRange(low, high);
}

void CKeloViewFusion::SetLookupTable(const KVS_LookupTable& table) {
    Selected([&](CKeloViewBase& pane) { pane.SetLookupTable(table); });
}

void CKeloViewFusion::SetLookupTable(KVE_LookupTable table) {
    Selected([&](CKeloViewBase& pane) { pane.SetLookupTable(table); });
}

}  // namespace KELOLUMAREX
