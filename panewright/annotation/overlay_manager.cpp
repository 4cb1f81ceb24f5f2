/*
 * Places a view's overlay items in nine corners and mirrors each as a 2-D text of the render view.
 * `AddOverlayText` registers an item; its words then pass through `SetText`, which composes them,
 * has the agency measure them and lays the corner out again. Live values arrive through
 * `SetLiveText`, which finds the item by way of `liveIds_`. An item's id is the key in `parts_`,
 * in its corner and in the agency, so the three must gain and lose it together. A text has to be
 * created before it gets content, and measured before its corner is laid out.
 */
#include "annotation/overlay_manager.h"

#include <algorithm>

#include "annotation/overlay_texts.h"
#include "annotation/roi_measurement.h"
#include "control/view_agency.h"
#include "keelbase/config_mgr.h"
#include "keelbase/text.h"
#include "keelbase/unit_conversion.h"
#include "views/pet_units.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using KELOGEOMETRY::CCornerBase2D;
using KELOGEOMETRY::Corner;
using KELOGEOMETRY::CText;

constexpr int kBorder = 5;
// Applies twice: to the middle on its own in `SetText`, and to the joined text in `Compose`.
constexpr std::size_t kMaxCharacters = 127;

Corner AlignmentToCorner(int alignment) {
    // By KVE_OverlayAlignment.
    constexpr Corner kCorners[] = {Corner::TopLeft,    Corner::Top,         Corner::TopRight,
                                   Corner::Right,      Corner::BottomRight, Corner::Bottom,
                                   Corner::BottomLeft, Corner::Left,        Corner::Center};
    // A number outside the table, negative ones included, lands in the bottom left. 0 gives the
    // top left, 4 the bottom right.
    return alignment >= 0 && alignment < std::ssize(kCorners) ? kCorners[alignment] : Corner::BottomLeft;
}

// Only texts at these four places share an edge with a label at its middle, so only they are
// shortened.
bool IsAtAnEndOfAnEdge(Corner corner) {
    return corner == Corner::TopLeft || corner == Corner::TopRight || corner == Corner::BottomLeft ||
           corner == Corner::BottomRight;
}

KELOGEOMETRY::Color ItemColor(const KVS_OverlayText& item) {
    const int16_t channels[] = {static_cast<int16_t>(item.Red), static_cast<int16_t>(item.Green),
                                static_cast<int16_t>(item.Blue)};
    // Brings the channels to the 0 to 1 scale that `commonColor_` uses: 255, 51, 0 becomes 1, 0.2,
    // 0.
    return Vec3::From(channels) / 255;
}

/// As much of a host's field as leaves room for the terminator that it may lack.
template <std::size_t N>
std::string ItemText(const char (&field)[N]) {
    return ToUtf8(CutToUnits(FieldText(field), N - 1));
}

/// Only blanks go: a host may place a text with line breaks.
std::string_view WithoutBlanks(std::string_view text) {
    // For a text of blanks alone the search returns npos, and the minimum turns that into removing
    // everything.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // With nothing left the search returns npos, and adding 1 wraps it to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void StoreSize(CCornerBase2D& corner, int id, windowing::Size size) {
    corner.SetWidth(id, size.width);
    corner.SetHeight(id, size.height);
}

}  // namespace

COverlayManager::COverlayManager(CKeloViewObject& view, CViewAgency& agency) : view_(view), agency_(agency) {
    CConfigMgr config;
    // A size that reads as 0 makes `ApplyFontSizeClass` hide the view's texts for windows of that
    // class.
    bigFontSize_ = config.Read("General", "OverlaySizeBig", 0);
    middleFontSize_ = config.Read("General", "OverlaySizeMiddle", 0);
    smallFontSize_ = config.Read("General", "OverlaySizeSmall", 0);
    useCommonColor_ = config.Read("General", "OverlayColorSetInAll", 0) != 0;
}

void COverlayManager::AddOverlayText(const KVS_OverlayText& item) {
    // The new item may belong to another corner. Without this the old corner would keep a text
    // under the same id.
    RemoveOverlay(item.ID);
    CCornerBase2D& corner = CreateCorner(AlignmentToCorner(item.Alignment));
    corner.AddText(item.ID, item.Row, item.Column);
    corner.SetTextColorByIndex(item.ID, useCommonColor_ ? commonColor_ : ItemColor(item));
    // Font size and colour must be set by now, since `CreateText2D` copies both from the corner's
    // text.
    ApplyFontSizeClass(corner);
    CreateText2D(corner, item.ID);
    // Has to precede `SetText`, which ignores ids that are not in `parts_`. The middle starts
    // empty, so an item whose first text is empty shows nothing, not even its prefix.
    parts_[item.ID] = {.prefix = ItemText(item.Prefix),
                       .suffix = ItemText(item.Suffix),
                       .corner = corner.GetAlignmentPoint(),
                       .mode = item.bInteractive ? item.Mode : KVEOverlayModeNone,
                       .mayShorten = !item.bInteractive && item.TextSource == KVEOverlayDicomTag};
    if (item.bInteractive) {
        BindLiveValue(item.ID, item.Mode);
    } else {
        SetText(item.ID, FixedText(item));
    }
}

std::string COverlayManager::FixedText(const KVS_OverlayText& item) const {
    if (item.TextSource == KVEOverlayUserDefined) return ItemText(item.Middle);
    if (item.TextSource != KVEOverlayDicomTag) return "";
    const char* value = view_.GetSeriesInformation(item.Group, item.Element);
    // A tag without a value gives an empty text, which hides the item's prefix and suffix as well.
    return value ? value : "";
}

void COverlayManager::BindLiveValue(int id, KVE_OverlayTextInterMode mode) {
    const std::optional<std::string> text = FirstText(mode);
    // The mode stays unbound, so `HasLiveValue` does not report it on this item's account.
    if (!text) return;
    // One id per mode: a second item with the same mode takes over the updates, and the first
    // keeps the text it had.
    liveIds_[mode] = id;
    // Both modes start with an empty text, so the item appears only when `SetLiveText` brings a
    // value.
    if (mode == KVEOverlayModePETPixelValue || mode == KVEOverlayModePETPixelBodyPos) {
        view_.OnCommand(UICommand::PickPixel);
    }
    SetText(id, *text);
}

std::optional<std::string> COverlayManager::FirstText(KVE_OverlayTextInterMode mode) const {
    const auto label = [&](OrientationLabels::Edge edge) {
        return std::string(FieldText(agency_.GetOrientationLabels().labels[edge]));
    };
    switch (mode) {
    case KVEOverlayModeViewerMode: return ViewerModeText(view_);
    case KVEOverlayModeSliceNumber: return SliceNumberText(agency_.GetSliceIndex(), agency_.GetSliceCount());
    case KVEOverlayModeSlicePosition: return GetSlicePositionText(view_);
    case KVEOverlayModeOrientationCharTop: return label(OrientationLabels::Top);
    case KVEOverlayModeOrientationCharRight: return label(OrientationLabels::Right);
    case KVEOverlayModeOrientationCharBottom: return label(OrientationLabels::Bottom);
    case KVEOverlayModeOrientationCharLeft: return label(OrientationLabels::Left);
    case KVEOverlayModeThickness: return ThicknessText(view_, 1);
    case KVEOverlayModeSliceThickness: return CutNumber(agency_.GetZoomFactor(), 1);
    case KVEOverlayModeDynamicPETImageTime: return AcquisitionTimeText(view_);
    case KVEOverlayModeSeriesIndex: return std::to_string(agency_.GetSeriesIndex());
    case KVEOverlayModeAge: return AgeText(view_);
    case KVEOverlayModeZoomRatio: return CutNumber(view_.GetViewWorldSize(), 1);
    // Empty is not the same as nothing: the mode is still bound and can receive values later.
    case KVEOverlayModeCursorValue:
    case KVEOverlayModePETPixelValue:
    case KVEOverlayModePETPixelBodyPos: return "";
    default: return FirstWindowText(mode);
    }
}

/// PET shows its window as a range in a unit, everything else as a width and a level.
std::optional<std::string> COverlayManager::FirstWindowText(KVE_OverlayTextInterMode mode) const {
    double width = 0, level = 0;
    agency_.GetWWWL(width, level);
    // A view without a series takes the other branch and gets width and level.
    if (view_.GetSeries() && view_.GetImageKind() == ViewModality::PET) {
        if (mode == KVEOverlayModeSUVType) return ShownUnitName(view_.GetSeries(), view_.GetPixelUnit());
        if (mode == KVEOverlayModeDose)
            return DoseText(width, level, view_.GetSeries(), view_.GetPixelUnit(), "~");
    } else {
        if (mode == KVEOverlayModeWW) return WindowWidthText(width);
        if (mode == KVEOverlayModeWL) return WindowLevelText(level);
    }
    // Reached by window modes that do not suit the image, such as a width for PET or a dose for
    // anything else, and by modes that neither switch nor branch names.
    return std::nullopt;
}

void COverlayManager::RemoveOverlay(int id) {
    // The extracted node keeps the parts alive, so their corner can still be read. An unknown id
    // ends here, which lets `AddOverlayText` call this unconditionally. The entry in `liveIds_`
    // stays; `SetLiveText` copes with that.
    const auto removed = parts_.extract(id);
    if (!removed) return;
    CCornerBase2D& corner = corners_.at(removed.mapped().corner);
    corner.DeleteText(id);
    agency_.DeleteText2D(id);
    LayoutCorner(corner);
}

void COverlayManager::DeleteAllText() {
    // The ids are known from `parts_`, so the agency's texts must go before the map is cleared.
    for (const auto& [id, parts] : parts_) agency_.DeleteText2D(id);
    parts_.clear();
    corners_.clear();
    liveIds_.clear();
}

void COverlayManager::Show() {
    // Set before the layout, because `ApplyFontSizeClass` may call `Hide` from there, and that
    // must have the last word.
    visible_ = true;
    agency_.ShowText2D(true);
    LayoutAll();
}

// Items stay and still accept new texts while hidden.
void COverlayManager::Hide() {
    visible_ = false;
    agency_.ShowText2D(false);
}

void COverlayManager::OnWindowSize() {
    // A hidden view can skip this, since `Show` lays everything out for the size it finds.
    if (visible_) LayoutAll();
}

void COverlayManager::SetText(int id, std::string_view text) {
    const auto found = parts_.find(id);
    if (found == parts_.end()) return;
    OverlayTextParts& parts = found->second;
    std::string middle = ToUtf8(WithoutBlanks(CutToCharacters(text, kMaxCharacters)));
    // Live values are often sent again unchanged; returning here saves measuring and moving the
    // whole corner.
    if (middle == parts.middle) return;

    // Stored first, because `SetText2DContent` composes from `parts_` and not from an argument.
    parts.middle = std::move(middle);
    CCornerBase2D& corner = corners_.at(parts.corner);
    SetText2DContent(corner, id);
    LayoutCorner(corner);
}

// Looks up the id by mode, then the item by id. If id 5 was bound to the window width and the host
// then gives 5 to a fixed item, that item's mode is `KVEOverlayModeNone`, and further widths are
// dropped.
void COverlayManager::SetLiveText(KVE_OverlayTextInterMode mode, std::string_view text) {
    const auto live = liveIds_.find(mode);
    if (live == liveIds_.end()) return;
    // The host may have given the id to another item since.
    const auto parts = parts_.find(live->second);
    if (parts != parts_.end() && parts->second.mode == mode) SetText(live->second, text);
}

std::string COverlayManager::OverlayTextParts::Compose() const {
    // The cut takes from the end. A prefix of 10 characters, a middle of 120 and a suffix of 5
    // make 135, so the suffix and the middle's last 3 are lost.
    return middle.empty() ? "" : std::string(CutToCharacters(prefix + middle + suffix, kMaxCharacters));
}

const CText* COverlayManager::PickText(int x, int y) const {
    // Corners are asked in the order of their keys, and the first hit wins where texts overlap.
    for (const auto& [place, corner] : corners_) {
        if (const CText* text = corner.IsTextPicked(x, y)) return text;
    }
    return nullptr;
}

int COverlayManager::GetTextIdentity(const CText* text) const {
    for (const auto& [place, corner] : corners_) {
        // A negative answer passes the question to the next corner, so this relies on item ids of
        // 0 or more.
        if (const int id = corner.GetIdentityIndex(text); id >= 0) return id;
    }
    return -1;
}

int COverlayManager::GetCornerRowCount(int alignment) const {
    const CCornerBase2D* corner = GetCorner(alignment);
    return corner ? corner->GetRowNumber() : 0;
}

std::string COverlayManager::GetCornerText(int alignment, int row) const {
    const CCornerBase2D* corner = GetCorner(alignment);
    std::string text;
    for (int column = 0; corner && column < corner->GetColumnNumber(row); ++column) {
        // Takes the composed text, so a name that the view shows shortened comes back without the
        // ellipsis.
        text += parts_.at(corner->GetTextID(row, column)).Compose();
    }
    return text;
}

CCornerBase2D& COverlayManager::CreateCorner(Corner place) {
    const auto [width, height] = agency_.GetWindowSize();
    // An existing corner keeps its texts; the size given here counts only for a new one.
    // `LayoutCorner` passes on later sizes.
    CCornerBase2D& corner = corners_.try_emplace(place, width, height, place).first->second;
    corner.SetBorder(kBorder);
    return corner;
}

const CCornerBase2D* COverlayManager::GetCorner(int alignment) const {
    // A corner exists from its first item until `DeleteAllText`, even if all its items were
    // removed in between.
    const auto found = corners_.find(AlignmentToCorner(alignment));
    return found == corners_.end() ? nullptr : &found->second;
}

void COverlayManager::ApplyFontSizeClass(CCornerBase2D& corner) {
    // These views keep the font size that the corner already has, and are not hidden for a size of
    // 0.
    if (view_.GetParentView() && view_.GetParentView()->GetViewName() == "DynamicPET") return;

    const auto [width, height] = agency_.GetWindowSize();
    // Big needs both dimensions, middle only one: 500 x 400 is big, 480 x 360 and 600 x 300 are
    // middle, and 600 x 200 is small, as neither dimension falls in a middle range.
    const bool isBig = width > 480 && height > 360;
    const bool isMiddle = (width >= 360 && width <= 480) || (height >= 270 && height <= 360);
    const int fontSize = isBig ? bigFontSize_ : isMiddle ? middleFontSize_ : smallFontSize_;
    if (fontSize == 0) {
        Hide();
    } else {
        corner.SetFontSizeOfAll(fontSize);
    }
}

// Passes no content, so `SetText2DContent` has to follow for the words to appear.
void COverlayManager::CreateText2D(CCornerBase2D& corner, int id) {
    const CText& text = *corner.GetText2DByIndex(id);
    Text2DSource source{.id = id, .fontSize = text.GetFontSize(), .color = text.GetTextColor()};
    StoreSize(corner, id, agency_.CreateText2D(source));
}

void COverlayManager::SetText2DContent(CCornerBase2D& corner, int id) {
    const OverlayTextParts& parts = parts_.at(id);
    const std::string text = parts.Compose();
    windowing::Size size = agency_.SetText2DContent(id, text);

    // A long name stops short of the label in the middle of its edge, and so of the opposite corner's texts.
    const int labelWidth = corner.GetText2DByIndex(id)->GetFontSize();
    // Never negative, because it is multiplied with an unsigned count below and would wrap. A
    // window 512 wide with a font size of 16 leaves 256 - 5 - 16 = 235.
    const int room = std::max(0, agency_.GetWindowSize().width / 2 - kBorder - labelWidth);
    // A count of 0 keeps texts that must stay whole out of the loop.
    std::size_t kept = parts.mayShorten && IsAtAnEndOfAnEdge(parts.corner) ? CountCharacters(text) : 0;
    // Shortens in proportion and measures again, as characters differ in width. With 235 of room,
    // 40 characters measuring 400 become 40 * 235 / 400 = 23 plus the ellipsis. Each pass keeps
    // fewer, since the room is less than the width, and one character is the least.
    while (kept > 1 && size.width > room) {
        kept = std::max<std::size_t>(1, kept * room / size.width);
        size = agency_.SetText2DContent(id, std::string(CutToCharacters(text, kept)) + "…");
    }
    StoreSize(corner, id, size);
}

// Moves every text of the corner, since a change in one text's size can shift its neighbours. The
// sizes must have been stored beforehand.
void COverlayManager::LayoutCorner(CCornerBase2D& corner) {
    const auto [width, height] = agency_.GetWindowSize();
    corner.Update(width, height);
    corner.ComputePositionByRowColumn();
    for (const int id : corner.GetAllTextIndex()) {
        const auto [x, y] = corner.GetText2DByIndex(id)->GetPosition();
        agency_.MoveText2D(id, {x, y});
    }
}

void COverlayManager::LayoutAll() {
    for (auto& [place, corner] : corners_) {
        ApplyFontSizeClass(corner);
        for (const int id : corner.GetAllTextIndex()) {
            // The font size may have changed, so each text is made anew and measured again.
            // `SetText` would not do here: it returns early when the middle is unchanged.
            CreateText2D(corner, id);
            SetText2DContent(corner, id);
        }
        // Once per corner, after all its texts have their new sizes.
        LayoutCorner(corner);
    }
}

}  // namespace KELOLUMAREX
