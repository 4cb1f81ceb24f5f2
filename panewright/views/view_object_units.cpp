// The units in which the single view shows and reports PET values.

#include "control/view_agency.h"
#include "keelbase/clamp.h"
#include "keelbase/unit_conversion.h"
#include "views/pet_units.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

KVS_Status_WWWL MakeWindowStatus(double width, double level, const CKeloSeries* series,
                                 KVE_PixelWWWLUnit unit, KVE_DoseRangeKind kind) {
    KVS_Status_WWWL status{.windowWidth = ClampedRound(width), .windowLevel = ClampedRound(level)};
    if (!IsPET(series)) return status;
    double low, high;
    WindowToRange(width, level, series, unit, &low, &high);
    return {status.windowWidth,      status.windowLevel,       kind,
            static_cast<float>(low), static_cast<float>(high), unit};
}

}  // namespace

/// Also for a PET image given by `SetImageData`, which is no PET to the mouse drag and the corner texts.
void CKeloViewObject::SetPixelUnit(KVE_PixelWWWLUnit unit) {
    if (!IsPET(m_pSeries) || !HonoursUnit(m_pSeries, unit)) return;
    m_nPixelUnit = unit;
    if (CViewAgency* agency = GetViewAgency()) {
        // Nothing changes in the picture, but every text that shows a value does.
        agency->NotifyWWWL();
        agency->NotifyPixelUnit();
        agency->PickPixel({-1, -1});
    }
    UpdateROIStatistics();
    RequestRender();
}

void CKeloViewObject::SetFusionPixelUnit(KVE_PixelWWWLUnit unit) {
    if (!IsPET(m_pFusionSeries)) {
        m_nFusionPixelUnit = KVEPixelUnitBase;
        return RequestRender();
    }
    if (!HonoursUnit(m_pFusionSeries, unit)) return;
    if (std::exchange(m_nFusionPixelUnit, unit) == unit) return;
    double width, level;
    GetFusionWWWL(width, level);
    SetFusionWWWL(width, level);  // announces the window, which is then shown in the new unit
    UpdateROIStatistics();
}

bool CKeloViewObject::ConvertWWWLByUnit(KVE_PixelWWWLUnit from, double a, double b, KVE_PixelWWWLUnit to,
                                        double& outA, double& outB) {
    return ConvertPETWindow(m_pSeries, from, a, b, to, outA, outB);
}

bool CKeloViewObject::ConvertPETDoseRangeByUnit(KVE_PixelWWWLUnit from, double a, double b,
                                                KVE_PixelWWWLUnit to, double& outA, double& outB) {
    return ConvertPETRange(m_pSeries, from, a, b, to, outA, outB);
}

bool CKeloViewObject::GetPETDoseRange(double& low, double& high) {
    if (!IsPET(m_pSeries)) return false;
    double width, level;
    GetWWWL(width, level);
    WindowToRange(width, level, m_pSeries, m_nPixelUnit, &low, &high);
    return true;
}

bool CKeloViewObject::GetFusionPETDoseRange(double& low, double& high) {
    if (!IsPET(m_pFusionSeries)) return false;
    double width, level;
    GetFusionWWWL(width, level);
    WindowToRange(width, level, m_pFusionSeries, m_nFusionPixelUnit, &low, &high);
    return true;
}

KVS_Status_WWWL CKeloViewObject::WindowStatus(double width, double level) const {
    return MakeWindowStatus(width, level, m_pSeries, m_nPixelUnit, KVEDoseRangeMain);
}

KVS_Status_WWWL CKeloViewObject::FusionWindowStatus(double width, double level) const {
    return MakeWindowStatus(width, level, m_pFusionSeries, m_nFusionPixelUnit, KVEDoseRangeFusion);
}

}  // namespace KELOLUMAREX
