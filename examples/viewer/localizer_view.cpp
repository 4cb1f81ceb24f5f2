// Scan planning. The view only reports what the user does; this is the host that answers it.
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <cmath>

#include "catalogue.h"

namespace {

/// The scanner's limits, in millimetres and degrees.
constexpr float kLeastExtent = 10;
// Each bed after the first adds 80 - 20 = 60 mm, so two beds cover 140 mm.
constexpr float kBedHeight = 80;
constexpr float kBedOverlap = 20;
constexpr float kTiltStep = 5;
constexpr float kGreatestTilt = 30;

// The viewer's callbacks are plain functions.
struct Plan {
    // The template that Add copies and then cuts down to the shares it is given.
    KVS_LOCATION_PARAM wholeScout;
    // Has to match the ranges in the view, because Select walks it to mark one range and unmark
    // the others.
    std::vector<std::string> keys;
    std::string selected;
    // Counts both kinds together and does not go down on removal, so no id comes twice within a
    // plan. The first two ranges are "PET 1" and "CT 2".
    int created = 0;
} plan;

/// The range that covers the scout, from the end that is deeper in the gantry.
KVS_LOCATION_PARAM RangeOf(const Med_ImageHeader& scout) {
    // The position is an edge, half the height beyond the centre: a scout 500 mm high centred on 0
    // starts at 250. For the tilt status, a leading direction of (1, 0, 0) gives true and (0, 0,
    // 1) gives false.
    return {.scanningDirection = true,
            .tiltStatus = std::abs(scout.orientation[0]) > std::abs(scout.orientation[2]),
            .position = scout.position[1] + scout.heightMM / 2,
            .length = scout.heightMM,
            .centerX = scout.position[0],
            .centerY = scout.position[2],
            .width = scout.widthMM};
}

/// The nearest length at which a PET range ends where its last bed does.
float InWholeBeds(float length) {
    constexpr float kStep = kBedHeight - kBedOverlap;
    // A length of 250 is 230 / 60 = 3.83 steps past the overlap, which rounds to 4 and gives 260.
    // The lower bound of one step keeps a very short range at a single bed of 80.
    return kBedOverlap + kStep * std::max(1.f, std::round((length - kBedOverlap) / kStep));
}

/// Shows the selected series' numbers, and where its scan would begin.
void Report(int view) {
    KVS_LOCATION_PARAM range;
    // Without parameters for the selected key, the scanning line and the status text stay as they
    // were.
    if (!KV_GetLocationSeriesParam(view, plan.selected, range)) return;
    KV_SetScanningSeriesPos(view, range.position, range.tiltAngle);
    // The callbacks get a view id and no window, so the window is looked up under the mouse
    // pointer. With the pointer outside a main window, the message is dropped.
    if (auto* window = qobject_cast<QMainWindow*>(QApplication::topLevelAt(QCursor::pos()))) {
        window->statusBar()->showMessage(QString::asprintf(
            "%s: from %.1f, %.1f mm long, %.1f mm wide around %.1f, tilt %.1f", range.seriesID.c_str(),
            range.position, range.length, range.width, range.centerX + range.centerY, range.tiltAngle));
    }
}

int64_t Select(int view, std::string key) {
    plan.selected = std::move(key);
    for (const std::string& other : plan.keys) {
        KVS_LOCATION_SERIESSTATUS status;
        // Reads the status first, so that writing it back changes nothing but the selection.
        KV_GetLocationSeriesStatus(view, other, status);
        status.selected = other == plan.selected;
        KV_SetLocationSeriesStatus(view, other, status);
    }
    Report(view);
    return 0;
}

/// `start`, `length` and `width` are shares of the scout.
void Add(int view, bool isCT, float start, float length, float width) {
    // With a scout 500 mm long that starts at 250, AddCT's shares give a start of 250 - 60 = 190
    // and a length of 150. AddPET's give a start of 0 and a length of 175, which InWholeBeds turns
    // into 200.
    KVS_LOCATION_PARAM range = plan.wholeScout;
    range.seriesID = (isCT ? "CT " : "PET ") + std::to_string(++plan.created);
    range.locatorType = isCT;
    // Must come before the length is changed, since the start is a share of the whole scout's
    // length.
    range.position -= start * range.length;
    range.length = isCT ? length * range.length : InWholeBeds(length * range.length);
    range.width *= width;
    range.bedHeight = kBedHeight;
    range.bedOverlap = kBedOverlap;
    KV_AddLocationSeries(view, range);
    // The key has to be listed before Select runs, or the new range would not be marked as
    // selected.
    plan.keys.push_back(range.seriesID);
    Select(view, range.seriesID);
}

int64_t AddCT(int view) {
    Add(view, true, 0.12f, 0.3f, 0.6f);
    return 0;
}

void AddPET(int view) {
    Add(view, false, 0.5f, 0.35f, 0.75f);
}

// A range under 10 mm in length or width is not written to the view. Report then reads the view's
// own numbers, so the status line shows what the view holds and not the rejected drag.
int64_t Follow(int view, std::string key, const KVS_LOCATION_PARAM& range) {
    if (range.length >= kLeastExtent && range.width >= kLeastExtent)
        KV_SetLocationSeriesParam(view, key, range);
    Report(view);
    return 0;
}

int64_t SnapToBeds(int view, const KVS_LOCATION_PARAM& dragged) {
    KVS_LOCATION_PARAM range = dragged;
    // A drag to 250 mm is passed on as 260, the end of the fourth bed.
    if (range.bedHeight > 0) range.length = InWholeBeds(range.length);
    return Follow(view, range.seriesID, range);
}

int64_t Remove(int view, std::string key) {
    std::erase(plan.keys, key);
    return KV_RemoveLocationSeries(view, key);
}

int64_t RemoveAll(int view) {
    plan.keys.clear();
    return KV_RemoveAllLocationSeries(view);
}

void SetUpLocalizer(int view, Study& study) {
    MED_STRUCT_SERIES* scout = study.Series(0, support::DemoScout());
    KV_SetSeries(view, scout);
    KV_RegisterAddLocationSeriesCallBack(view, AddCT);
    KV_RegisterRemoveLocationSeriesCallBack(view, Remove);
    KV_RegisterRemoveAllLocationSeriesCallBack(view, RemoveAll);
    KV_RegisterLocationSeriesSelectedCallBack(view, Select);
    KV_RegisterLocationSeriesParamChangedCallBack(view, Follow);
    KV_RegisterPETLocationMatchCallBack(view, SnapToBeds);

    // The plan is a global that outlives the view, so the keys and the count of an earlier
    // localizer are dropped before ranges are added. The scout's range must follow the reset, and
    // both Add calls need it. The CT range is added last and ends up selected.
    plan = {};
    plan.wholeScout = RangeOf(scout->images->header);
    AddPET(view);
    AddCT(view);
}

/// Only a lateral scout shows the gantry's tilt.
void Tilt(int view, float degrees) {
    KVS_LOCATION_PARAM range;
    if (!KV_GetLocationSeriesParam(view, plan.selected, range)) return;
    // From 0, six steps of 5 degrees reach the limit of 30, and a seventh leaves the tilt there.
    range.tiltAngle = std::clamp(range.tiltAngle + degrees, -kGreatestTilt, kGreatestTilt);
    Follow(view, plan.selected, range);
}

void FillPlanMenu(QMenu& menu, int view) {
    menu.addAction("Add CT range", [=] { AddCT(view); });
    menu.addAction("Add PET beds", [=] { AddPET(view); });
    menu.addSeparator();
    menu.addAction("Start at the other end", [=] {
        KV_ReverseLocationSeries(view, plan.selected);
        // Reports again because the start shown in the status line comes from the view's
        // parameters, which the reversal may have changed.
        Report(view);
    });
    menu.addAction("Reverse direction", [=] { KV_ReverseLocationDirection(view, plan.selected); });
    menu.addAction("Tilt more", [=] { Tilt(view, kTiltStep); });
    menu.addAction("Tilt less", [=] { Tilt(view, -kTiltStep); });
    menu.addSeparator();
    AddSwitch(menu, "Scanning line", true, [=](bool on) {
        KV_InitLocalizer(view, {.localizerConfig = 0, .reserved = false, .showScanningLine = on});
        // Sends the scanning position to the view again after the localizer was initialised anew.
        Report(view);
    });
}

const Offer<ViewKind> kLocalizer({
    .order = 80,
    .name = "localizer",
    .title = "Localizer",
    .create = KV_CreateLocatorView,
    .setUp = SetUpLocalizer,
    .tools = {LeftButton("Plan", KV_SetBrowserViewMouseAction, KVEBrowserMouseActionSelector),
              LeftButton("Window", KV_SetBrowserViewMouseAction, KVEBrowserMouseActionWWWL),
              LeftButton("Zoom", KV_SetBrowserViewMouseAction, KVEBrowserMouseActionZoom),
              LeftButton("Move", KV_SetBrowserViewMouseAction, KVEBrowserMouseActionMove)},
});

const Offer<ToolMenu> kPlanMenu({.order = 5, .title = "Plan", .kinds = {"localizer"}, .fill = FillPlanMenu});

}  // namespace
