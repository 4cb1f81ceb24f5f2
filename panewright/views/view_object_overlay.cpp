// The corner overlays of the single view and of the single-slice view.

#include "annotation/overlay_config.h"
#include "annotation/overlay_manager.h"
#include "control/view_agency.h"
#include "interaction/window_interactor.h"
#include "keelbase/config_mgr.h"
#include "views/view_single_slice.h"
#include "windowing/timer.h"

namespace KELOLUMAREX {
namespace {

// PET series have a colour of their own, and every other source uses the CT entry. The fallbacks
// are 0 for PET and 0x010101 for the rest.
KELOGEOMETRY::Color ConfiguredOverlayColor(const CKeloSeries& series) {
    CConfigMgr config;
    return ColorFractions(series.GetImageType() == IMG_SOURCE_PET
                              ? config.ReadRGB("General", "OverlayColorPET", 0)
                              : config.ReadRGB("General", "OverlayColorCT", 0x010101));
}

/// Has the bridge post the values that describe the shown slice.
void AnnounceSlice(CViewAgency& agency) {
    agency.RefreshSliceIndex();
    agency.NotifyOrientationLabels();
    agency.NotifyZoom();
}

}  // namespace

// With reload the texts are thrown away and built anew from the configuration. Without it they
// stay, and the agency only posts the values again that fill them. A view without a series loses
// its texts in both cases.
void CKeloViewObject::LoadOverlay(bool reload) {
    if (!m_pOverlayManager) return;
    RequestRender();
    const uint64_t begin = windowing::TickCount();
    Log("LoadOverlay begin time:" + std::to_string(begin));
    if (!m_pSeries) return RemoveOverlayTexts();
    const uint64_t checked = windowing::TickCount();
    Log("(!m_pSeries DeleteAllText()  time:" + std::to_string(checked - begin));

    CViewAgency& agency = *GetViewAgency();
    if (!reload) {
        agency.NotifyWWWL();
        agency.NotifyPixelUnit();
        return AnnounceSlice(agency);
    }
    m_pOverlayManager->SetColor(ConfiguredOverlayColor(*m_pSeries));
    // With nothing configured there is no text to fill, so the zoom is not announced.
    if (!RebuildOverlayTexts()) return;
    Log("loadOverlay !overlays.empty() AddOverlayText() time:" +
        std::to_string(windowing::TickCount() - checked));
    agency.NotifyZoom();
}

// Announces the values unless a reload found no texts to fill. Visibility is touched only on a
// reload: the overlay is shown with a series and hidden without one, even if the list of texts was
// empty.
void CKeloViewSingleSlice::LoadOverlay(bool reload) {
    if (!GetOverlayManager()) return;
    RequestRender();
    if (!reload || RebuildOverlayTexts()) {
        GetViewAgency()->NotifyWWWL();
        AnnounceSlice(*GetViewAgency());
    }
    if (!reload) return;
    if (GetSeries()) {
        ShowOverlay();
    } else {
        HideOverlay();
    }
}

// Returns whether there was any text to add. The old texts go even if the new list is empty. The
// caller must have made sure of an overlay manager, because the loop uses it unchecked.
bool CKeloViewObject::RebuildOverlayTexts() {
    std::vector<KVS_OverlayText> items;
    COverlayConfig::GetInstance().GetOverlays(GetViewPath(), items);
    COverlayConfig::GetInstance().GetCustomOverlays(items);
    RemoveOverlayTexts();
    for (const KVS_OverlayText& item : items) m_pOverlayManager->AddOverlayText(item);
    return !items.empty();
}

void CKeloViewObject::RemoveOverlayTexts() {
    if (m_pOverlayManager) m_pOverlayManager->DeleteAllText();
}

void CKeloViewObject::UpdateWindowTexts() {
    if (!SeriesAgency()) return;
    double width = 0, level = 0;
    GetWWWL(width, level);
    CHybirdData payload = CHybirdData::Of(width, level);
    // Sent to the overlay style directly and not through SendViewMessage. The host therefore gets
    // no report from here, and the payload can do without the origin that ReportWindow reads.
    m_pInteractor->GetStyle(StyleRole::Overlay)->OnMessage({VM_WWWLChanged, this, &payload});
}

void CKeloViewObject::SetOverlay(const KVS_OverlayText& item) {
    // IDs start at 0, so an item with the ID -1 is ignored and not stored either.
    if (!m_pOverlayManager || item.ID < 0) return;
    // Stored in the configuration first, since RebuildOverlayTexts takes its texts from there and
    // would otherwise lose this one at the next reload.
    COverlayConfig::GetInstance().SetOverlay(item);
    Change(GetOverlayManager(), &COverlayManager::AddOverlayText, item);
}

void CKeloViewObject::RemoveOverlay(int id) {
    Change(GetOverlayManager(), &COverlayManager::RemoveOverlay, id);
}

void CKeloViewObject::RemoveAllOverlay() {
    if (!m_pOverlayManager) return;
    // The configuration is emptied along with the screen, or the next reload would bring the texts
    // back. The path limits the first call to this view's items, while the custom items are
    // cleared without regard to a view.
    COverlayConfig::GetInstance().RemoveOverlays(GetViewPath());
    COverlayConfig::GetInstance().ClearCustomOverlays();
    Change(GetOverlayManager(), &COverlayManager::DeleteAllText);
}

void CKeloViewObject::HideOverlay() {
    Change(GetOverlayManager(), &COverlayManager::Hide);
}

void CKeloViewObject::ShowOverlay() {
    Change(GetOverlayManager(), &COverlayManager::Show);
}

}  // namespace KELOLUMAREX
