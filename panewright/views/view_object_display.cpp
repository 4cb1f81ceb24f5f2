// The single view's window, colours and decorations.

#include "control/view_agency.h"
#include "keelbase/clamp.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

/// The width and the level that a view without a series reports.
constexpr double kNoWindow = 10;

}  // namespace

// Without a series SeriesAgency gives null, and Change is handed that null. The setters below that
// keep a copy in the view store it only when Change returns true.
void CKeloViewObject::SetWWWL(double width, double level) {
    Change(SeriesAgency(), &CViewAgency::SetWWWL, width, level);
}

void CKeloViewObject::GetWWWL(double& width, double& level) {
    // Both outputs get a value before the agency is asked, so a caller may pass uninitialised
    // variables, as SetDefaultWWWL does. Without a series both read 10.
    width = level = kNoWindow;
    if (CViewAgency* agency = SeriesAgency()) agency->GetWWWL(width, level);
}

void CKeloViewObject::SetFusionWWWL(double width, double level) {
    Change(FusionAgency(), &CViewAgency::SetFusionWWWL, width, level);
}

void CKeloViewObject::GetFusionWWWL(double& width, double& level) {
    width = level = kNoWindow;
    if (CViewAgency* agency = SeriesAgency()) agency->GetFusionWWWL(width, level);
}

// Returns the header of the shown image when that image is of type IMG_SOURCE_OTHER and has a
// positive window width, otherwise null. GetImageIndex gives 0 outside a slice view, so the first
// image decides there. The pointer leads into the image's own record, so use it at once and do not
// store it.
const Med_ImageHeader* CKeloViewObject::OwnWindowHeader() const {
    const CKeloImage* image = m_pSeries ? m_pSeries->GetImageAt(GetImageIndex()) : nullptr;
    if (!image || image->GetImageType() != IMG_SOURCE_OTHER) return nullptr;
    const Med_ImageHeader& header = image->GetImageHeader()->header;
    return header.windowWidth > 0 ? &header : nullptr;
}

// A header with a width of 0 or less carries no window, and the current one then stays.
void CKeloViewObject::ApplyHeaderWindow(const Med_ImageHeader& header) {
    if (header.windowWidth > 0) SetWWWL(ClampedCast(header.windowWidth), ClampedCast(header.windowCenter));
}

void CKeloViewObject::SetDefaultWWWL() {
    CViewAgency* agency = GetViewAgency();
    if (!agency) return;
    // Set even if the shown image has no window of its own, because from now on Page applies the
    // header window of each image it reaches that has one.
    m_bPerImageWindow = true;
    const Med_ImageHeader* header = OwnWindowHeader();
    if (!header) {
        agency->SetDefaultWWWL();
        return RequestRender();
    }

    double width, level;
    GetWWWL(width, level);
    // The header values pass through the same ClampedCast as in ApplyHeaderWindow, so they are
    // compared in the form in which they would be set. If they match, setting them again is
    // replaced by a bare notification.
    if (width == ClampedCast(header->windowWidth) && level == ClampedCast(header->windowCenter)) {
        agency->NotifyWWWL();  // a series starts in this window, and the host is still to hear of it
    } else {
        ApplyHeaderWindow(*header);
    }
}

// Without a series the caller's range stays as it was.
void CKeloViewObject::GetValueRange(ValueRange& range) {
    if (CViewAgency* agency = SeriesAgency()) range = agency->GetValueRange();
}

void CKeloViewObject::SetFusionRatio(float ratio) {
    Change(FusionAgency(), &CViewAgency::SetFusionRatio, ratio);
}

void CKeloViewObject::SetOpacityMode(KVE_OpacityMode mode) {
    Change(SeriesAgency(), &CViewAgency::SetOpacityMode, mode);
}

void CKeloViewObject::SetFusionOpacityMode(KVE_OpacityMode mode) {
    Change(FusionAgency(), &CViewAgency::SetFusionOpacityMode, mode);
}

void CKeloViewObject::SetLookupTable(const KVS_LookupTable& table) {
    CViewAgency* agency = SeriesAgency();
    if (!agency) return;
    agency->SetLookupTableRGB(table);
    // The background takes the first entry of the table, so it has to be set again with each new
    // table.
    SetBackgroundColor(PackColor(table.table[0]));
}

void CKeloViewObject::SetLookupTable(KVE_LookupTable table) {
    CViewAgency* agency = SeriesAgency();
    if (!agency) return;
    m_nLookupTable = table;
    agency->SetLookupTable(table);
    // The RGB entries of a table chosen by its enum value are known only to the agency, so they
    // are read back after SetLookupTable has put the new table in place.
    SetBackgroundColor(PackColor(agency->GetLookupTableRGB().table[0]));
}

void CKeloViewObject::SetFusionLookupTable(const KVS_LookupTable& table) {
    Change(SeriesAgency(), &CViewAgency::SetFusionLookupTableRGB, table);
}

void CKeloViewObject::SetFusionLookupTable(KVE_LookupTable table) {
    if (Change(SeriesAgency(), &CViewAgency::SetFusionLookupTable, table)) m_nLookupTable = table;
}

// Takes the view's agency and not the one tied to a series, so an empty view can be coloured too.
void CKeloViewObject::SetBackgroundColor(uint32_t color) {
    if (Change(GetViewAgency(), &CViewAgency::SetBackgroundColor, color)) m_nBackgroundColor = color;
}

void CKeloViewObject::SetImageFilter(KVE_ImageFilter filter) {
    Change(SeriesAgency(), &CViewAgency::SetImageFilter, filter);
}

void CKeloViewObject::GetImageProperty(KVS_Status_ImageProperty& property) {
    if (CViewAgency* agency = SeriesAgency()) agency->GetImageProperty(property);
}

// The properties may bring another lookup table and another window, so the background and the
// window texts are brought into line afterwards. Both steps read the new state back from the
// agency and must therefore follow the change.
void CKeloViewObject::SetImageProperty(const KVS_Status_ImageProperty& property) {
    if (!Change(SeriesAgency(), &CViewAgency::SetImageProperty, property)) return;
    SetBackgroundColor(PackColor(GetViewAgency()->GetLookupTableRGB().table[0]));
    UpdateWindowTexts();
}

void CKeloViewObject::GetImageProperty2(KVS_Status_ImageProperty& property) {
    if (CViewAgency* agency = SeriesAgency()) agency->GetPropertyBlock(property);
}

void CKeloViewObject::SetImageProperty2(const KVS_Status_ImageProperty& property) {
    Change(SeriesAgency(), &CViewAgency::SetPropertyBlock, property);
}

void CKeloViewObject::ShowSelectionBox(bool show) {
    if (show == m_bSelectionBoxShown) return;
    // A frame outlives the series, so it can be taken away without one.
    CViewAgency* agency = show ? SeriesAgency() : GetViewAgency();
    // The flag changes only when the call went through. A refused request therefore does not count
    // as done, and the same call can be repeated without being stopped by the comparison at the
    // top.
    if (Change(agency, &CViewAgency::ShowSelectionBox, show)) m_bSelectionBoxShown = show;
}

void CKeloViewObject::ShowRuler(bool show) {
    if (Change(SeriesAgency(), &CViewAgency::ShowRuler, show)) m_bRulerVisible = show;
}

void CKeloViewObject::ShowGreyBar(bool show) {
    if (Change(SeriesAgency(), &CViewAgency::ShowGreyBar, show)) m_bGreyBarVisible = show;
}

void CKeloViewObject::ShowFusionGreyBar(bool show) {
    // The grey bar of the fusion needs the view's own series as well as the fusion agency.
    if (m_pSeries && Change(FusionAgency(), &CViewAgency::ShowFusionGreyBar, show))
        m_bFusionGreyBarVisible = show;
}

}  // namespace KELOLUMAREX
