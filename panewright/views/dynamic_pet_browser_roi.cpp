// What the host does with the ROI groups of a dynamic PET browser, and the curves that it reads from them.

#include "annotation/interactor_style_roi.h"
#include "annotation/roi_measurement.h"
#include "control/status_notifier.h"
#include "interaction/interactor_style_dynamic_pet.h"
#include "keelbase/clamp.h"
#include "keelbase/config_mgr.h"
#include "keelbase/series_memory.h"
#include "keelbase/text.h"
#include "keelbase/unit_conversion.h"
#include "views/dynamic_pet_browser.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using KELOGEOMETRY::CROIBaseObject;

// Copies an outline onto the images of a study as one group, and names, colours, selects and
// measures the copies through that group. The shapes live in one shared store and are handed
// around as id pairs; the style knows which ids form a group and reports changes to the host.
// Calls from the host therefore go from a group number to the member ids, and from there to the
// shapes. A curve is measured anew on each request, by laying the outline from the selected pane
// on one image after another.
CROIManager& Store() {
    return *CROIManager::GetInstance();
}

// An area kind is not enough for a polygon, which may still be open; the other area kinds count as
// closed by their type alone.
bool IsClosedArea(const CROIBaseObject& shape) {
    const auto* polygon = dynamic_cast<const KELOGEOMETRY::CROIPolygon*>(&shape);
    return IsAreaKind(shape.GetROIType()) && (!polygon || polygon->GetClosedState());
}

ROIInfo MeasureOnImage(MED_STRUCT_IMAGE record, const std::vector<double>& ring) {
    const CKeloImage image(&record);
    const auto [spacingX, spacingY] = image.GetPixelSpacing();
    Image2D plane{.data = record.pixel,
                  .width = image.GetResolutionX(),
                  .height = image.GetResolutionY(),
                  .spacing = {spacingX, spacingY}};
    // Places the samples in scanner space, so that one ring can be laid on images of different
    // locations and frames.
    image.GetImageInScanner().CopyTo(plane.matrix);
    std::vector<float> converted;
    // The measurement is given float samples, so 16-bit ones are widened first. `converted` is
    // declared outside the branch because `plane.data` still points into it when `MeasureRing`
    // runs.
    if (!record.isFloat) {
        const auto* samples = static_cast<const int16_t*>(record.pixel);
        converted.assign(samples, samples + SampleCount(record.header));
        plane.data = converted.data();
    }
    return MeasureRing(plane, ring);
}

void FillStatisticsValue(const ROIInfo& info, const MED_STRUCT_IMAGE& image, KVE_PixelWWWLUnit unit,
                         KVS_ROIStatisticsValue& point) {
    // The conversion takes the image record as well as the unit, so each point is converted with
    // the data of its own image.
    const auto convert = [&](double value) { return ImagePixelValueToUnit(value, &image, unit); };
    point.min = convert(info.minValue);
    point.max = convert(info.maxValue);
    point.mean = convert(info.meanValue);
    point.stdDev = convert(info.stdDev);
    // Units from `KVEPixelUnitSUVbw` upwards get a sum of 0, so the order of the enumerators
    // matters here.
    point.sum = unit < KVEPixelUnitSUVbw ? convert(info.sum) : 0;  // uptake values do not add up
}

}  // namespace

CKeloDynamicPETBrowser::ROIList CKeloDynamicPETBrowser::SelectedROIs() const {
    const CKeloViewObject* pane = GetPane(m_nSelectedIndex);
    return pane ? pane->GetROIStyle()->GetSelectedROIList() : ROIList{};
}

CKeloDynamicPETBrowser::ROIList CKeloDynamicPETBrowser::ROIsOfSelectedPane() const {
    const CKeloViewObject* pane = GetPane(m_nSelectedIndex);
    // A pane can lie past the end of the study, where its key stands for no image. It then answers
    // an empty list.
    const bool hasImage = pane && m_grid.Contains(m_grid.KeyAt(m_nSelectedIndex));
    return hasImage ? pane->GetROIStyle()->GetROIIDsOfCurrentImage() : ROIList{};
}

void CKeloDynamicPETBrowser::ResetSelectedPane() {
    if (CKeloViewObject* pane = GetPane(m_nSelectedIndex)) pane->GetROIStyle()->ResetState();
}

void CKeloDynamicPETBrowser::ROIPropagate(bool on) {
    // Walks over a copy of the selection, so changes to the selection inside the loop do not
    // disturb it.
    for (const ROIIDPair roi : SelectedROIs()) {
        if (!on) {
            Style().DissolveGroupOf(roi);
        } else if (!Propagate(roi)) {
            return;
        }
    }
    if (CKeloViewObject* pane = GetPane(m_nSelectedIndex)) pane->UpdateROIStatistics();
    RequestRender();
}

/// False for an ROI that cannot have a group.
bool CKeloDynamicPETBrowser::Propagate(ROIIDPair roi) {
    CROIBaseObject* shape = Store().FindROI(roi);
    if (!shape || !IsClosedArea(*shape) || m_study.IsEmpty()) return false;
    // An ROI that is already in a group counts as done, so propagating it twice makes no second
    // set of copies.
    if (Style().GetROIGroupKey(roi) != kNoGroup) return true;

    const int key = Style().NewROIGroup();
    const std::string name = "ROI" + std::to_string(key);
    shape->Set3DTextContent(name);
    shape->SetStatisticsState(false);
    for (int frame = 0; frame < m_grid.FrameCount(); ++frame) {
        // Runs until the frame has no further image, not to `LocationCount()`, which outside the
        // frame plot is that of the shortest frame. Frames of 40 and 35 images thus get 75
        // members.
        for (int location = 0; m_study.Image({frame, location}); ++location) {
            // The series index is the frame + 1, as in the panes: frame 0 files its member under
            // series 1.
            Style().AddToROIGroup(key, Store().ConvertROIForDynamicPET(roi, frame + 1, location, name));
        }
    }
    ShowROI();
    Style().ReportGroup(KVE_Status_DynamicPETROIProperty, key);
    Style().ReportIdentity(Style().IdentityOf(roi));
    return true;
}

// With frame 3 first and 40 locations, the frame plot gives (3, 0) to (3, 39). The matrix plot
// gives no key, so its curve has no points, though the group's name and colour are still filled
// in.
std::vector<ImageKey> CKeloDynamicPETBrowser::CurveImages() const {
    std::vector<ImageKey> keys;
    const auto [frame, location] = m_grid.First();
    if (GetPlotType() == KVEDynamicPETFrame) {
        for (int i = 0; i < m_grid.LocationCount(); ++i) keys.push_back({frame, i});
    } else if (GetPlotType() == KVEDynamicPETLocation) {
        for (int i = 0; i < m_grid.FrameCount(); ++i) keys.push_back({i, location});
    }
    return keys;
}

void CKeloDynamicPETBrowser::GetDynamicPETROIStatisticsData(const KVS_Status_DynamicPETROIProperty& group,
                                                            KVS_StatisticsData& data) {
    const ROIList members = Style().FindROIGroup(group.roiKey), shown = ROIsOfSelectedPane();
    // The first ROI on the pane's image that is also in the group; its outline stands for the
    // whole group in the curve.
    const auto member = std::ranges::find_first_of(shown, members);
    if (member == shown.end()) return;

    const CROIBaseObject& shape = *Store().FindROI(*member);
    // Replaces the whole record, so an outline with too few points leaves the host with a count of
    // 0 and null values, not with an earlier curve.
    data = {
        .valueCount = 0, .roiKey = group.roiKey, .name = {}, .color = PackedColor(shape), .values = nullptr};
    SetField(data.name, shape.Get3DTextContent());
    const std::vector<double> ring = OutlineOf(shape, *GetPane(m_nSelectedIndex)->GetViewAgency());
    if (ring.size() < 3 * 3) return;  // fewer than three points

    const std::vector<ImageKey> keys = CurveImages();
    // The browser owns the points and `data` only borrows them: the next request that gets this
    // far frees them, as does the end of the browser. There is room for every image, even if some
    // give no point.
    m_curve = std::make_unique<KVS_ROIStatisticsValue[]>(keys.size());
    data.values = m_curve.get();
    for (const ImageKey key : keys) {
        // The dereference relies on `CurveImages` staying within the grid's counts, which are the
        // shown frame's own in the frame plot and the shortest frame's in the location plot.
        const MED_STRUCT_IMAGE& image = *m_study.Image(key);
        const ROIInfo info = MeasureOnImage(image, ring);
        if (!HasSamples(info)) continue;  // an image on which the outline holds no sample has no point
        // Points are packed without gaps. If 3 of 40 images hold no sample, the count ends at 37,
        // so an index in the array is not a location; the host has to read `location` and `time`.
        KVS_ROIStatisticsValue& point = m_curve[data.valueCount++];
        point.roiKey = group.roiKey;
        point.time = m_study.GetFrameTime(key.timeIndex);
        point.location = key.locationIndex;
        FillStatisticsValue(info, image, m_nPixelUnit, point);
    }
}

void CKeloDynamicPETBrowser::SetROIDynamicPETName(const KVS_Status_DynamicPETROIProperty& group) {
    const ROIList members = Style().FindROIGroup(group.roiKey);
    if (members.empty()) return;
    const std::string name(FieldText(group.name));
    // Relies on each member still being in the store, so an ROI that is deleted there must leave
    // its group as well.
    for (const ROIIDPair member : members) Store().FindROI(member)->Set3DTextContent(name);
    Style().ReportGroup(KVE_Status_DynamicPETROIName, group.roiKey);
    for (CKeloViewObject* pane : Panes()) {
        if (pane->IsVisible()) pane->UpdateROIStatistics();
    }
    RequestRender();
}

void CKeloDynamicPETBrowser::SetDynamicPETROISelected(const KVS_Status_DynamicPETROIIdentify& member) {
    ROIList members = Style().FindROIGroup(member.roiKey);
    // A time that matches no frame counts as frame 0. A location outside the study fails the test
    // below.
    const ImageKey key{m_study.FindTimeIndex(member.time).value_or(0), ClampedCast(member.location)};
    if (members.empty() || !m_grid.Contains(key)) return;
    RequestRender();
    if (GetPlotType() == KVEDynamicPETMatrix) return;

    // The group spans the study; only what lies on the wanted image remains.
    std::erase_if(members, [&](ROIIDPair roi) {
        const ImageKey own = ImageOf(roi);
        return own.timeIndex != key.timeIndex || own.locationIndex != key.locationIndex;
    });
    // Must come before `SelectMembersInPane`, which changes the selected index: the selection to
    // clear is the one in the old pane.
    ResetSelectedPane();
    if (const std::optional<int> pane = m_grid.PaneOf(key)) return SelectMembersInPane(*pane, members);
    // No pane shows the image, so its member is only highlighted, and the host gets the key of the
    // image to scroll to.
    for (const ROIIDPair roi : members) Store().FindROI(roi)->SetHighLight(true);
    m_pStatusNotifier->Notify(KVE_Status_DynamicPETImageKey, &key);
}

void CKeloDynamicPETBrowser::SelectMembersInPane(int index, const ROIList& members) {
    CKeloViewObject* pane = GetPane(index);
    if (!pane) return;
    m_nSelectedIndex = index;
    ShowSelectionBox(true);
    pane->GetROIStyle()->SelectROIs(members);
    const KVS_Status_ViewSelectedEvent status{index};
    m_pStatusNotifier->Notify(KVE_Status_ViewSelected, &status);
}

void CKeloDynamicPETBrowser::RemoveAllROI() {
    HideROI();  // in every pane, before the first one deletes what a second may show too
    CKeloViewMulti::RemoveAllROI();
    Style().RemoveAllROIGroups();
}

void CKeloDynamicPETBrowser::DiscardROIs() {
    Style().RemoveAllROIGroups();
    Store().RemoveROIsOfView(this);
    CKeloViewMulti::DiscardROIs();
}

void CKeloDynamicPETBrowser::OnCommand(UICommand command) {
    // The panes carry a command out with their messages suspended, so the style would not hear of a deletion.
    if (command == UICommand::DeleteROI) RemoveSelectedROI();
    if (command == UICommand::DeleteAllROI) RemoveAllROI();
    CKeloViewMulti::OnCommand(command);
}

void CKeloDynamicPETBrowser::SetROICommonViewStyle(KVS_ROI_Common_ViewStyle style) {
    CKeloViewMulti::SetROICommonViewStyle(style);
    for (const ROIIDPair roi : SelectedROIs()) {
        const ROIList members = Style().FindROIGroup(Style().GetROIGroupKey(roi));
        for (const ROIIDPair member : members) Store().FindROI(member)->SetColor(ColorFractions(style.color));
        for (CKeloViewObject* pane : Panes()) pane->GetROIStyle()->RedrawROIs();
        if (members.empty()) continue;
        KVS_Status_DynamicPETROIIdentify identity = Style().IdentityOf(roi);
        // The host gets back the very colour it sent, not one that went through fractions and
        // back.
        identity.color = static_cast<int32_t>(style.color);
        Style().ReportIdentity(identity);
    }
    RequestRender();
}

void CKeloDynamicPETBrowser::AnnounceGroups() {
    for (const ROIIDPair roi : ROIsOfSelectedPane()) {
        Style().ReportGroup(KVE_Status_DynamicPETROIProperty, Style().GetROIGroupKey(roi));
    }
}

void CKeloDynamicPETBrowser::AnnounceROIs() {
    if (const CKeloViewBase* pane = GetSelectedSubView(); !pane || !pane->IsVisible()) return;
    AnnounceGroups();
    for (const ROIIDPair roi : SelectedROIs()) {
        const CROIBaseObject* shape = Store().FindROI(roi);
        if (!shape) continue;
        // Here an ROI without a group counts as identified too.
        KVS_Status_DynamicPETROIIdentify identity = Style().IdentityOf(roi);
        identity.identified = 1;
        identity.color = PackedColor(*shape);
        Style().ReportIdentity(identity);
    }
}

void CKeloDynamicPETBrowser::ReleaseROISelection() {
    // The list is taken before the reset, which clears the selection, but the identities are asked
    // for after it, so they describe the ROIs as released.
    const ROIList released = SelectedROIs();
    ResetSelectedPane();
    for (const ROIIDPair roi : released) Style().ReportIdentity(Style().IdentityOf(roi));
}

}  // namespace KELOLUMAREX
