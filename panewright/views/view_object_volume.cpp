// The single view as a volume rendering, and its seed.

#include "control/view_agency.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

void CKeloViewObject::SetVRClut(const KVS_LookupTable& table) {
    Change(GetViewAgency(), &CViewAgency::SetVRClut, table);
}

void CKeloViewObject::SetVRMode(KVE_VRMode mode) {
    Change(GetViewAgency(), &CViewAgency::SetVRMode, mode);
}

void CKeloViewObject::SetVROpacity(const KVS_VROpacity& opacity) {
    Change(GetViewAgency(), &CViewAgency::SetVROpacity, opacity);
}

void CKeloViewObject::SetVRLOD(double detail) {
    Change(GetViewAgency(), &CViewAgency::SetVRLOD, detail);
}

void CKeloViewObject::SendCommand139() {
    Change(SeriesAgency(), &CViewAgency::SendCommand139);
}

void CKeloViewObject::SendCommand140() {
    Change(SeriesAgency(), &CViewAgency::SendCommand140);
}

void CKeloViewObject::SendCommand147() {
    // Goes straight to the agency, whereas commands 139 and 140 pass through Change.
    if (CViewAgency* agency = GetViewAgency()) agency->SendCommand147();
}

// Does nothing unless the series' agency is rendering a volume. Commands 139 and 140 go out first,
// and only then is the view turned to the front.
void CKeloViewObject::ResetVRCoordinate() {
    const CViewAgency* agency = SeriesAgency();
    if (!agency || agency->GetRenderType() != RenderType::Volume) return;
    SendCommand139();
    SendCommand140();
    FaceVolumeFront();
}

void CKeloViewObject::FaceVolumeFront() {
    // The middle is count / 2 rounded down, so five images give index 2. Without a series or that
    // image the coordinate stays as it was.
    const CKeloImage* middle = m_pSeries ? m_pSeries->GetImageAt(m_pSeries->GetImageCount() / 2) : nullptr;
    if (!middle) return;
    // Looks down the columns of the images, with the stack's normal up.
    const mv_math::Matrix axes = m_pSeries->GetFusionCoord() * m_pSeries->GetImageInScanner();
    SetMPRCoordinate(
        mv_math::Matrix::FromAxes(-axes.GetCol(0), -axes.GetCol(2), axes.GetCol(1), middle->GetCenter()));
}

void CKeloViewObject::SetCrossPosition(const Vec3& point) {
    Change(GetViewAgency(), &CViewAgency::SetVolumeSeedPosition, point);
}

// Without an agency the point keeps the caller's value, but a render is requested either way.
void CKeloViewObject::GetCrossPosition(Vec3& point) {
    if (const CViewAgency* agency = GetViewAgency()) point = agency->GetVolumeSeedPosition();
    RequestRender();
}

void CKeloViewObject::ShowVolumeSeed(bool show) {
    Change(GetViewAgency(), &CViewAgency::ShowVolumeSeed, show);
}

bool CKeloViewObject::IsVolumeSeedShown() const {
    const CViewAgency* agency = GetViewAgency();
    return agency && agency->IsVolumeSeedShown();
}

void CKeloViewObject::SetSeedAtDisplayPoint(int x, int y, Vec3& point) {
    // The seed is read back only if Change yields true, since the display point alone does not
    // tell where in the volume the seed landed. Otherwise the caller's point is left untouched.
    if (Change(GetViewAgency(), &CViewAgency::SetSeedAtDisplayPoint, windowing::Point{x, y}))
        GetCrossPosition(point);
}

bool CKeloViewObject::HitTestVolumeSeed(int x, int y) {
    CViewAgency* agency = GetViewAgency();
    // Without an agency no position counts as a hit.
    return agency && agency->HitTestVolumeSeed({x, y});
}

}  // namespace KELOLUMAREX
